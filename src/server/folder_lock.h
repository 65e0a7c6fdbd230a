// One server to a data folder: two stores on one database would hand the same players to two servers.
#pragma once

#include <string>

namespace tormelix::server {

// Holds the folder's lock file for as long as it lives, with this process's id in it. The operating system lets the
// lock go when the process ends, however it ends, so a lock left by a dead process stops nobody.
// Makes the folder, and each folder above it that is missing, for its owner alone; one that exists stays as it is.
// Throws an Error that names the folder that cannot be made.
void MakeOwnFolder(const std::string& path);

class FolderLock {
 public:
  // Throws an Error that names the process holding the folder, when another server holds it, and one that names the
  // folder when it is another user's or others may write it.
  explicit FolderLock(const std::string& dataDir);
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock();

 private:
  int file_ = -1;
};

}  // namespace tormelix::server
