// A compiled look. Its fragment source defines `vec4 look(vec4 texel)`, and is completed here (docs/art.md).
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/renderer.h"

namespace tormelix::backend {

// Everything that differs from picture to picture travels with the vertices, so that none of it ends a batch.
struct Vertex {
  engine::Quad::Corner position;
  float u, v;
  // Premultiplied; with an alpha of 0 the picture is added to what is behind it.
  engine::Color color;
  // Where the corner is on its picture, and whether the batch's look applies; each 0 or 255.
  uint8_t localX, localY, hasLook, unused;
  std::array<float, 4> param;

  // Describes this layout to GL, for the buffer that is bound.
  static void EnableAttributes();
};

class Program {
 public:
  struct Source {
    std::string file;
    std::string text;

    // Throws if the file cannot be read.
    static Source Read(std::string file);
  };

  // Throws, naming the file and the line, if a source does not compile.
  Program(const Source& vertex, const Source& fragment);
  Program(const Program&) = delete;
  ~Program();

  // Makes it current, for a world of that size. `shader` may give values to further uniforms, each a vec4.
  void Use(engine::Size visible, const engine::Shader* shader = nullptr) const;

 private:
  unsigned program_ = 0;
  int worldSize_ = -1;
};

}  // namespace tormelix::backend
