#include "server/folder_lock.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <deque>
#include <filesystem>
#include <optional>
#include <vector>

#include "base/error.h"
#include "server/store/database.h"

namespace tormelix::server {
namespace {

// As many as the kernel follows in one path.
constexpr int kMaxLinks = 40;

// The id that the holder wrote, or none while it is still writing it.
std::string holderOf(int file) {
  char bytes[32] = {};
  const ssize_t count = pread(file, bytes, sizeof bytes - 1, 0);
  std::string_view id(bytes, count > 0 ? static_cast<size_t>(count) : 0);
  while (!id.empty() && (id.back() == '\n' || id.back() == ' ')) id.remove_suffix(1);
  if (id.empty() || id.find_first_not_of("0123456789") != std::string_view::npos) return "";
  return std::string(id);
}

// Why a folder above a data folder may not hold it: another user who owns it, or may write in it, could put a folder
// of his own in the data folder's place. In a sticky folder, only the owner of an entry may rename or remove it.
std::optional<std::string> NotSafeAbove(const std::string& path, const struct stat& status) {
  if (status.st_uid != 0 && status.st_uid != geteuid()) {
    return fmt::format(
        "{}: it is the OS user {}'s, who could put a folder of his own in place of the data folder in it; keep the "
        "data folder in folders of root's or of the server's own user's",
        path, status.st_uid);
  }
  if ((status.st_mode & (S_IWGRP | S_IWOTH)) != 0 && (status.st_mode & S_ISVTX) == 0) {
    return fmt::format(
        "{}: other users may write it, and so put a folder of their own in place of the data folder in it; make it "
        "its owner's alone (chmod go-w)",
        path);
  }
  return std::nullopt;
}

// Opens the folder of that name in `parent`, never through a link: the path was resolved, so a link in it now was put
// there since.
int openFolderIn(int parent, const std::string& name, bool isDataFolder) {
  return openat(parent, name.c_str(), (isDataFolder ? O_RDONLY : O_PATH) | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

std::string joined(const std::string& folder, const std::string& name) {
  return folder == "/" ? "/" + name : folder + "/" + name;
}

// The names of the folders from the root down to the one at `path`, with each link on the way followed, where it is
// root's or this process's user's: another user could point his at a folder of his own at any time. What is missing
// is taken as it is written, for it to be made or refused.
std::vector<std::string> resolvedNames(const std::string& path) {
  std::error_code failure;
  const std::filesystem::path absolute = std::filesystem::absolute(path, failure);
  if (failure) Fail(fmt::format("cannot open {}: {}", path, failure.message()));
  std::deque<std::string> pending;
  for (const std::filesystem::path& name : absolute.relative_path()) pending.push_back(name);
  std::vector<std::string> names;
  std::string reached = "/";
  const auto reach = [&] {
    reached = "/";
    for (const std::string& name : names) reached = joined(reached, name);
  };
  for (int links = 0; !pending.empty();) {
    const std::string name = std::move(pending.front());
    pending.pop_front();
    if (name.empty() || name == ".") continue;
    if (name == "..") {
      if (!names.empty()) names.pop_back();
      reach();
      continue;
    }
    const std::string next = joined(reached, name);
    // The link is read from what was looked at, so that its owner is the owner of what is followed.
    const int entry = open(next.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
    struct stat status {};
    if (entry < 0 && errno != ENOENT && errno != ENOTDIR) {
      Fail(fmt::format("cannot open {}: {}", next, std::strerror(errno)));
    }
    if (entry < 0 || fstat(entry, &status) != 0 || !S_ISLNK(status.st_mode)) {
      if (entry >= 0) close(entry);
      names.push_back(name);
      reached = next;
      continue;
    }
    if (status.st_uid != 0 && status.st_uid != geteuid()) {
      close(entry);
      Fail(fmt::format(
          "{}: it is a link of the OS user {}'s, who could point it at a folder of his own; the server follows only "
          "links of root's or of its own user's",
          next, status.st_uid));
    }
    std::vector<char> target(PATH_MAX + 1);
    const ssize_t size = readlinkat(entry, "", target.data(), target.size());
    const int readFailure = errno;
    close(entry);
    if (size < 0) Fail(fmt::format("cannot read the link {}: {}", next, std::strerror(readFailure)));
    if (static_cast<size_t>(size) >= target.size() || ++links > kMaxLinks) {
      Fail(fmt::format("cannot open {}: {}", next, std::strerror(ELOOP)));
    }
    const std::filesystem::path led(std::string(target.data(), static_cast<size_t>(size)));
    std::vector<std::string> ledNames;
    for (const std::filesystem::path& each : led.relative_path()) ledNames.push_back(each);
    pending.insert(pending.begin(), ledNames.begin(), ledNames.end());
    if (led.is_absolute()) names.clear();
    reach();
  }
  return names;
}

}  // namespace

DataFolder::DataFolder(const std::string& path, IfMissing ifMissing) {
  const std::vector<std::string> names = resolvedNames(path);
  given_ = std::filesystem::absolute(path).string();

  // From the root down, each folder is checked before a step is taken in it.
  std::string reached = "/";
  int folder = open("/", O_PATH | O_DIRECTORY | O_CLOEXEC);
  Assert(folder >= 0, fmt::format("cannot open /: {}", std::strerror(errno)));
  const auto refuse = [&](const std::string& why) {
    close(folder);
    Fail(why);
  };
  for (size_t index = 0; index < names.size(); ++index) {
    struct stat status {};
    if (fstat(folder, &status) != 0) refuse(fmt::format("cannot open {}: {}", reached, std::strerror(errno)));
    if (const std::optional<std::string> refusal = NotSafeAbove(reached, status)) refuse(*refusal);

    const std::string& name = names[index];
    const std::string next = joined(reached, name);
    const bool isDataFolder = index + 1 == names.size();
    int opened = openFolderIn(folder, name, isDataFolder);
    if (opened < 0 && errno == ENOENT && ifMissing == IfMissing::Make) {
      if (mkdirat(folder, name.c_str(), 0700) != 0 && errno != EEXIST) {
        refuse(fmt::format("cannot create {}: {}", next, std::strerror(errno)));
      }
      opened = openFolderIn(folder, name, isDataFolder);
    }
    if (opened < 0 && (errno == ENOTDIR || errno == ELOOP)) refuse(fmt::format("{}: it is no folder", next));
    if (opened < 0) refuse(fmt::format("cannot open {}: {}", next, std::strerror(errno)));
    close(folder);
    folder = opened;
    reached = next;
  }
  folder_ = folder;
  path_ = reached;

  struct stat status {};
  if (fstat(folder_, &status) != 0) refuse(fmt::format("cannot open {}: {}", path_, std::strerror(errno)));
  if (const std::optional<std::string> refusal = NotOwnedAlone(path_, status)) refuse(*refusal);
  device_ = status.st_dev;
  inode_ = status.st_ino;
  // The store reaches its files by a path through this process's open files, which must lead to this very folder.
  struct stat reachedStatus {};
  if (stat(PathInHeldFolder(folder_, "").c_str(), &reachedStatus) != 0 || reachedStatus.st_dev != status.st_dev ||
      reachedStatus.st_ino != status.st_ino) {
    refuse(fmt::format("{}: the store cannot reach it through /proc/self/fd, which it needs", path_));
  }
}

DataFolder::~DataFolder() { close(folder_); }

std::string DataFolder::Reach(std::string_view name) const { return PathInHeldFolder(folder_, name); }

std::optional<std::string> DataFolder::Lost() const {
  struct stat held {};
  if (fstat(folder_, &held) != 0 || held.st_nlink == 0) {
    return fmt::format("the data folder {} was removed while the server used it", path_);
  }
  // Followed wherever it leads, for this only compares.
  const std::string path = given_ == path_ ? path_ : fmt::format("{} (as {} leads)", path_, given_);
  struct stat there {};
  if (stat(given_.c_str(), &there) != 0) {
    return fmt::format("the data folder {} is no longer where the server opened it: {}", path, std::strerror(errno));
  }
  if (there.st_dev != device_ || there.st_ino != inode_) {
    return fmt::format("the data folder {} is no longer the one that the server opened: another was put in its place",
                       path);
  }
  return std::nullopt;
}

FolderLock::FolderLock(const std::string& dataDir, DataFolder::IfMissing ifMissing) : folder_(dataDir, ifMissing) {
  const std::string path = folder_.Path() + "/server.lock";
  // Each opening is a lock of its own, so that a second server in this same process is refused as well.
  file_ = openat(folder_.Descriptor(), "server.lock", O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (file_ < 0 && errno == ELOOP)
    Fail(fmt::format("{}: the store's file is a link, which the server never follows", path));
  Assert(file_ >= 0, fmt::format("cannot open {}: {}", path, std::strerror(errno)));
  struct stat status {};
  const bool isLooked = fstat(file_, &status) == 0;  // It cannot fail on a file just opened.
  if (const std::optional<std::string> refusal = NotOwnedAlone(path, status); isLooked && refusal) {
    close(file_);
    Fail(*refusal);
  }
  int locked = 0;
  while ((locked = flock(file_, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
  }
  if (locked != 0) {
    const int failure = errno;
    const std::string holder = failure == EWOULDBLOCK ? holderOf(file_) : "";
    close(file_);
    Assert(failure == EWOULDBLOCK, fmt::format("cannot lock {}: {}", path, std::strerror(failure)));
    Fail(holder.empty() ? fmt::format("{} is in use by another server", folder_.Path())
                        : fmt::format("{} is in use by the server of process {}", folder_.Path(), holder));
  }
  // The process id serves only the message of a server refused: on a full disk the lock holds without it.
  const std::string id = fmt::format("{}\n", getpid());
  if (ftruncate(file_, 0) == 0) (void)pwrite(file_, id.data(), id.size(), 0);
}

FolderLock::~FolderLock() { close(file_); }

std::optional<std::string> FolderLock::Lost() const {
  if (std::optional<std::string> lost = folder_.Lost()) return lost;
  struct stat held {};
  struct stat there {};
  if (fstat(file_, &held) != 0 || fstatat(folder_.Descriptor(), "server.lock", &there, AT_SYMLINK_NOFOLLOW) != 0 ||
      held.st_dev != there.st_dev || held.st_ino != there.st_ino) {
    return fmt::format(
        "the lock {}/server.lock is no longer the one that the server holds: it was removed or replaced, and another "
        "server could take the data folder {} beside this one",
        folder_.Path(), folder_.Path());
  }
  return std::nullopt;
}

}  // namespace tormelix::server
