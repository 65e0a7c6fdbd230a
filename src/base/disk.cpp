/*
 * Wraps a file descriptor in an object that closes it, and builds reading, replacing and appending
 * of whole files on that. A failed open is not told at once: the object then holds a negative
 * descriptor, and the first read or write answers for it.
 */
#include "base/disk.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>

#include "base/text.h"

namespace tormelix {
namespace {

class OpenFile {
 public:
  OpenFile(const std::string& path, int flags, int mode = 0)
      : descriptor_(open(path.c_str(), flags | O_CLOEXEC, mode)) {}
  // A copy would close the same descriptor a second time.
  OpenFile(const OpenFile&) = delete;
  ~OpenFile() {
    if (descriptor_ >= 0) close(descriptor_);
  }

  std::optional<std::string> ReadAll() const {
    struct stat status {};
    // This also catches a failed open, as fstat refuses a negative descriptor. A folder can be
    // opened for reading, hence the check of the type.
    if (fstat(descriptor_, &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    std::string content(status.st_size, '\0');
    for (size_t done = 0; done < content.size();) {
      const ssize_t count = read(descriptor_, content.data() + done, content.size() - done);
      if (count < 0 && errno == EINTR) continue;
      // The size was taken once, so a file that ends before it gives no value instead of a short
      // one.
      if (count <= 0) return std::nullopt;
      done += count;
    }
    return content;
  }

  bool WriteAll(std::string_view content) const {
    // The failure to open is the one to tell.
    if (descriptor_ < 0) return false;
    while (!content.empty()) {
      const ssize_t count = write(descriptor_, content.data(), content.size());
      if (count < 0 && errno == EINTR) continue;
      if (count <= 0) return false;
      // write may take fewer bytes than it was offered, and the loop goes on with the rest.
      content.remove_prefix(count);
    }
    return true;
  }

  bool Sync() const { return fsync(descriptor_) == 0; }

 private:
  int descriptor_;
};

}  // namespace

std::optional<std::string> ReadFile(const std::string& path) { return OpenFile(path, O_RDONLY).ReadAll(); }

bool WriteFile(const std::string& path, std::string_view content, int mode) {
  const std::string draftPath = path + ".new";
  // A draft left by a crash would keep its old permissions.
  unlink(draftPath.c_str());
  // With O_EXCL the file is sure to be new, so `mode`, less the umask, applies to it.
  const OpenFile draft(draftPath, O_WRONLY | O_CREAT | O_EXCL, mode);
  // The sync must come before the rename, or a crash could leave the final name on content that
  // never reached the disk.
  if (draft.WriteAll(content) && draft.Sync() && std::rename(draftPath.c_str(), path.c_str()) == 0) return true;
  // unlink can set errno itself, so the cause is put back after it.
  const int cause = errno;
  unlink(draftPath.c_str());
  errno = cause;
  return false;
}

bool AppendToFile(const std::string& path, std::string_view content) {
  return OpenFile(path, O_WRONLY | O_CREAT | O_APPEND, 0644).WriteAll(content);
}

std::string DiskFailureText(int error) {
  switch (error) {
    case ENOSPC:
    case EDQUOT: return "磁盘空间已满";
    case EROFS: return "磁盘是只读的";
    case EACCES:
    case EPERM: return "没有写入文件的权限";
    case EIO: return "磁盘读写出错";
    default: return "无法写入磁盘";
  }
}

bool IsContainedPath(std::string_view path) {
  if (path.empty() || path.front() == '/' || path.find('\0') != std::string_view::npos) return false;
  // Only a whole component counts: "a/../b" is refused, "a..b" is not.
  return std::ranges::count(Split(path, "/"), "..") == 0;
}

}  // namespace tormelix
