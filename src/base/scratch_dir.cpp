/*
 * Makes a uniquely named folder, whose final name mkdtemp writes into `path_`, and removes it on
 * destruction, ignoring errors.
 */
#include "base/scratch_dir.h"

#include <cstdlib>
#include <filesystem>

#include "base/error.h"

namespace tormelix {

ScratchDir::ScratchDir() : path_(std::filesystem::temp_directory_path() / "tormelix-XXXXXX") {
  Assert(mkdtemp(path_.data()), "cannot make a temporary folder");
}

ScratchDir::~ScratchDir() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace tormelix
