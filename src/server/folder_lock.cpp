#include "server/folder_lock.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string_view>

#include "base/error.h"
#include "server/store/database.h"

namespace tormelix::server {
namespace {

// The id that the holder wrote, or none while it is still writing it.
std::string holderOf(int file) {
  char bytes[32] = {};
  const ssize_t count = pread(file, bytes, sizeof bytes - 1, 0);
  std::string_view id(bytes, count > 0 ? static_cast<size_t>(count) : 0);
  while (!id.empty() && (id.back() == '\n' || id.back() == ' ')) id.remove_suffix(1);
  if (id.empty() || id.find_first_not_of("0123456789") != std::string_view::npos) return "";
  return std::string(id);
}

}  // namespace

void MakeOwnFolder(const std::string& path) {
  if (mkdir(path.c_str(), 0700) == 0 || errno == EEXIST) return;
  const size_t slash = path.find_last_of('/', path.find_last_not_of('/'));
  if (errno == ENOENT && slash != std::string::npos && slash != 0) {
    MakeOwnFolder(path.substr(0, slash));
    if (mkdir(path.c_str(), 0700) == 0 || errno == EEXIST) return;
  }
  Fail(fmt::format("cannot create {}: {}", path, std::strerror(errno)));
}

FolderLock::FolderLock(const std::string& dataDir) {
  // Followed if it is a link, since a user may well keep the folder elsewhere; what counts is the folder itself.
  struct stat status {};
  Assert(stat(dataDir.c_str(), &status) == 0, fmt::format("cannot open {}: {}", dataDir, std::strerror(errno)));
  Assert(S_ISDIR(status.st_mode), fmt::format("{}: it is no folder", dataDir));
  if (const std::optional<std::string> refusal = NotOwnedAlone(dataDir, status)) Fail(*refusal);
  const std::string path = dataDir + "/server.lock";
  // Each opening is a lock of its own, so that a second server in this same process is refused as well.
  file_ = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  Assert(file_ >= 0, fmt::format("cannot open {}: {}", path, std::strerror(errno)));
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
    Fail(holder.empty() ? fmt::format("{} is in use by another server", dataDir)
                        : fmt::format("{} is in use by the server of process {}", dataDir, holder));
  }
  // The process id serves only the message of a server refused: on a full disk the lock holds without it.
  const std::string id = fmt::format("{}\n", getpid());
  if (ftruncate(file_, 0) == 0) (void)pwrite(file_, id.data(), id.size(), 0);
}

FolderLock::~FolderLock() { close(file_); }

}  // namespace tormelix::server
