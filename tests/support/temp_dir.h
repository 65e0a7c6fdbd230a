// A scratch folder that is easy to fill with a test's files.
#pragma once

#include <filesystem>
#include <string>

#include "base/disk.h"
#include "base/error.h"
#include "base/scratch_dir.h"

namespace tormelix {

class TempDir : public ScratchDir {
 public:
  std::string operator/(const std::string& name) const { return Path() + "/" + name; }

  // Also makes the file's folders.
  void Write(const std::string& name, std::string_view content) const {
    std::filesystem::create_directories(std::filesystem::path(*this / name).parent_path());
    Assert(WriteFile(*this / name, content), "cannot write " + name);
  }
};

}  // namespace tormelix
