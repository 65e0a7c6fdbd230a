// Where the scene graph sends what it draws, back to front, in design units. Batching, atlases, culling and the
// beginning and end of a frame are the implementation's business.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <span>
#include <string>

#include "engine/geometry.h"
#include "engine/platform.h"

namespace tormelix::engine {

// A special look for pictures: two source files and the values of their uniforms. Nodes share one by pointer.
struct Shader {
  // Full paths, as Resources::Locate gives them.
  std::string vertexFile;
  std::string fragmentFile;
  std::map<std::string, std::array<float, 4>> uniforms;
};

enum class Blend : uint8_t { Normal, Add, Opaque };

// How a picture is drawn.
struct Paint {
  Color color;
  Blend blend = Blend::Normal;
  // The look of a dimmed widget; a shader wins over it.
  bool grey = false;
  const Shader* shader = nullptr;
};

struct Quad {
  struct Corner {
    float x, y;
  };
  // Bottom left, bottom right, top right, top left.
  std::array<Corner, 4> corners;

  static Quad Of(const Rect& box, const Transform& transform) {
    const auto map = [&](double x, double y) {
      const Vec2 point = transform.Apply({x, y});
      return Corner{static_cast<float>(point.x), static_cast<float>(point.y)};
    };
    return {{map(box.x, box.y), map(box.Right(), box.y), map(box.Right(), box.Top()), map(box.x, box.Top())}};
  }
};

// A part of an image, in fractions of its size from its top left corner.
struct ImageRegion {
  float left = 0, top = 0, right = 1, bottom = 1;
};

// An image that a renderer has loaded. Each renderer derives its own, and may free it when the last holder lets go.
struct LoadedImage {
  virtual ~LoadedImage() = default;
};

struct PlacedGlyph {
  char32_t character;
  // The pen, on the baseline.
  float x, y;
};

struct TextPaint {
  Font font;
  Color color;
  double outlineWidth = 0;
  Color outlineColor = kBlack;
};

class Renderer {
 public:
  virtual ~Renderer() = default;

  // Called once for each cached texture, when it is first drawn. Throws an Error that names a broken file.
  virtual std::shared_ptr<const LoadedImage> LoadImage(const std::string& file) = 0;

  // A renderer that only looks at what a tree would draw, such as a check's log, keeps each image that it loads for as
  // long as it lives. A texture is loaded afresh for it each time, and keeps its image for the renderer of the screen.
  virtual bool OnlyLooks() const { return false; }

  virtual void DrawImage(const LoadedImage& image, const ImageRegion& region, const Quad& quad, const Paint& paint) = 0;
  virtual void DrawSolid(const Quad& quad, Color color) = 0;
  // All outlines go under all fills.
  virtual void DrawText(std::span<const PlacedGlyph> glyphs, const Transform& transform, const TextPaint& paint) = 0;

  // Clips nest: each one narrows the one before.
  virtual void PushClip(const Rect& box) = 0;
  virtual void PopClip() = 0;

  // What is drawn between BeginStencil and EndStencil does not show. Its pixels that are not fully transparent form
  // the shape inside which (or, inverted, outside which) drawing shows until PopStencil. Stencils nest.
  virtual void BeginStencil(bool inverted) = 0;
  virtual void EndStencil() = 0;
  virtual void PopStencil() = 0;
};

}  // namespace tormelix::engine
