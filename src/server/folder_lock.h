// One server to a data folder: two stores on one database would hand the same players to two servers.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <string_view>

namespace tormelix::server {

// A data folder, opened once and held open for as long as this object lives: its files are reached from it and never
// by its path again, so that whatever is renamed or swapped along that path afterwards, they stay in this folder.
// The path is resolved first, following the links of root's and of this process's user's on the way, and refusing,
// naming it, a link of any other user's, who could point it elsewhere at any time. Each folder above the resolved one
// must be root's or this process's user's, and writable by no other user unless it is sticky: otherwise another user
// could swap the data folder for one of his own between its check and its opening. The data folder itself must be this
// user's, and writable by no other.
class DataFolder {
 public:
  enum class IfMissing { Refuse, Make };
  // With Make, a missing folder, and each missing one above it, is made for its owner alone. Throws an Error that
  // names the folder that is refused, or that cannot be opened or made.
  DataFolder(const std::string& path, IfMissing ifMissing);
  DataFolder(const DataFolder&) = delete;
  DataFolder& operator=(const DataFolder&) = delete;
  ~DataFolder();

  // Resolved: it names the folder in messages.
  const std::string& Path() const { return path_; }
  int Descriptor() const { return folder_; }
  // A path to the file of that name in this folder, for what opens files only by path, such as the store.
  std::string Reach(std::string_view name) const;
  // Why this is no longer the folder that its path leads to, naming it: it was removed, or another was put in its
  // place, as a restart would find it. None while it is. A few stat calls.
  std::optional<std::string> Lost() const;

 private:
  std::string path_;
  // As it was given, made absolute: what a restart would open.
  std::string given_;
  int folder_ = -1;
  dev_t device_ = 0;
  ino_t inode_ = 0;
};

// Holds the folder's lock file for as long as it lives, with this process's id in it. The operating system lets the
// lock go when the process ends, however it ends, so a lock left by a dead process stops nobody.
class FolderLock {
 public:
  // Throws an Error that names the process holding the folder, when another server holds it, and one that names the
  // folder or file that DataFolder refuses, or that is another user's or that others may write.
  explicit FolderLock(const std::string& dataDir, DataFolder::IfMissing ifMissing = DataFolder::IfMissing::Refuse);
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock();

  const DataFolder& Folder() const { return folder_; }
  // Why the folder is no longer this server's, naming it: see DataFolder::Lost; or its lock file was removed or
  // replaced, and another server could take the folder beside this one. None while it is. A few stat calls, cheap
  // enough to be asked before every write.
  std::optional<std::string> Lost() const;

 private:
  DataFolder folder_;
  int file_ = -1;
};

}  // namespace tormelix::server
