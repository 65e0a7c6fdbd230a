// A fresh temporary folder that goes, with all that is in it, when this object does.
#pragma once

#include <string>

namespace tormelix {

class ScratchDir {
 public:
  ScratchDir();
  ScratchDir(const ScratchDir&) = delete;
  ~ScratchDir();

  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace tormelix
