#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include "base/disk.h"
#include "base/error.h"

namespace tormelix {

// A fresh folder that goes with this object.
class TempDir {
 public:
  TempDir() { Assert(mkdtemp(path_.data()), "cannot make a temporary folder"); }
  TempDir(const TempDir&) = delete;
  ~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }

  const std::string& Path() const { return path_; }
  std::string operator/(const std::string& name) const { return path_ + "/" + name; }

  // Also makes the file's folders.
  void Write(const std::string& name, std::string_view content) const {
    std::filesystem::create_directories(std::filesystem::path(*this / name).parent_path());
    Assert(WriteFile(*this / name, content), "cannot write " + name);
  }

 private:
  std::string path_ = std::filesystem::temp_directory_path() / "tormelix-XXXXXX";
};

}  // namespace tormelix
