// Compiles each pair of shader sources once.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "backend/gl/program.h"

namespace tormelix::backend {

class ProgramLibrary {
 public:
  // `folder` holds the sources of the renderer's own looks.
  explicit ProgramLibrary(const std::string& folder);

  const Program& Plain() const { return plain_; }
  const Program& Grey() const { return grey_; }
  // Leaves out the pixels that are fully transparent.
  const Program& Stencil() const { return stencil_; }

  // Throws the first time for a broken source, and gives the plain program from then on.
  const Program& Of(const engine::Shader& shader);

 private:
  struct Entry {
    std::string vertexFile;
    std::string fragmentFile;
    const Program* program;
  };

  const Program& compile(const engine::Shader& shader);

  Program::Source vertexSource_;
  Program::Source plainSource_;
  Program::Source greySource_;
  Program plain_;
  Program grey_;
  Program stencil_;
  std::vector<Entry> entries_;
  std::vector<std::unique_ptr<Program>> compiled_;
};

}  // namespace tormelix::backend
