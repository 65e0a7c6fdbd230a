/*
 * Finds programs at two levels. Of looks up the pair of file names, and for a new pair compile
 * compares the source texts, so copies of the plain or grey look yield the built-in program.
 */
#include "backend/gl/program_library.h"

namespace tormelix::backend {

ProgramLibrary::ProgramLibrary(const std::string& folder)
    : vertexSource_(Program::Source::Read(folder + "/normal.vsh")),
      plainSource_(Program::Source::Read(folder + "/normal.fsh")),
      greySource_(Program::Source::Read(folder + "/gray.fsh")),
      plain_(vertexSource_, plainSource_),
      grey_(vertexSource_, greySource_),
      stencil_(vertexSource_, Program::Source::Read(folder + "/stencil.fsh")) {}

const Program& ProgramLibrary::Of(const engine::Shader& shader) {
  for (const Entry& entry : entries_) {
    if (entry.fragmentFile == shader.fragmentFile && entry.vertexFile == shader.vertexFile) return *entry.program;
  }
  // The entry is stored before compile, which may throw; later calls then find it and do not try
  // again.
  entries_.push_back({shader.vertexFile, shader.fragmentFile, &plain_});
  return *(entries_.back().program = &compile(shader));
}

const Program& ProgramLibrary::compile(const engine::Shader& shader) {
  const auto vertex = Program::Source::Read(shader.vertexFile);
  const auto fragment = Program::Source::Read(shader.fragmentFile);
  // Pictures batch together only if their program is the very same one.
  if (vertex.text == vertexSource_.text) {
    if (fragment.text == plainSource_.text) return plain_;
    if (fragment.text == greySource_.text) return grey_;
  }
  // The unique_ptr keeps the program's address fixed while the vector grows, as entries_ points to
  // it.
  return *compiled_.emplace_back(std::make_unique<Program>(vertex, fragment));
}

}  // namespace tormelix::backend
