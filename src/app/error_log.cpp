#include "app/error_log.h"

#include <fmt/format.h>

#include <filesystem>

#include "base/disk.h"
#include "core/file.h"

namespace tormelix {

void ErrorLog::Write(std::string_view error) {
  const std::scoped_lock lock(mutex_);
  // A broken timer fails on every frame, and would soon push out the error that broke it.
  if (error == last_) return;
  last_ = error;

  FILES::MkDir(folder_);
  const std::string path = folder_ + "/errors.txt";
  std::error_code failure;
  if (std::filesystem::file_size(path, failure) >= kMostBytes && !failure) {
    std::filesystem::rename(path, folder_ + "/errors.old.txt", failure);
  }
  const auto [year, month, day, hour, minute, second] = clock_.ToLocal(clock_.Seconds());
  AppendToFile(path,
               fmt::format("{}-{:02}-{:02} {:02}:{:02}:{:02}\t{}\n", year, month, day, hour, minute, second, error));
}

}  // namespace tormelix
