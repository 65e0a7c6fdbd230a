// Images, the parts of them that nodes show, and bitmap fonts.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/geometry.h"
#include "engine/renderer.h"

namespace tormelix::engine {

// An image file. Its size is known at once; its pixels are loaded only if it is ever drawn.
class Texture {
 public:
  // Drawing must neither throw nor call out, so errors wait in such a list until the frame is over.
  using Problems = std::vector<std::string>;

  Texture(std::string file, Size size, std::shared_ptr<Problems> problems)
      : file_(std::move(file)), size_(size), problems_(std::move(problems)) {}

  const std::string& GetFile() const { return file_; }
  Size GetSize() const { return size_; }

  // Null for a broken file.
  const LoadedImage* Load(Renderer& renderer) const;

 private:
  std::shared_ptr<const LoadedImage> load(Renderer& renderer) const;

  mutable std::shared_ptr<const LoadedImage> loaded_;
  mutable bool asked_ = false;
  std::string file_;
  Size size_;
  std::shared_ptr<Problems> problems_;
};

// A whole image, or one picture of a sheet. An empty frame has no size and draws nothing.
struct Frame {
  std::shared_ptr<const Texture> texture;
  ImageRegion region;
  Size size;

  explicit operator bool() const { return texture != nullptr; }

  // The part inside a box that is measured, as in image editors, from the frame's top left corner.
  Frame Cropped(const Rect& box) const;

  // Stretches the frame over `box`.
  void Draw(Renderer& renderer, const Rect& box, const Transform& transform, const Paint& paint) const {
    if (const LoadedImage* image = texture ? texture->Load(renderer) : nullptr) {
      renderer.DrawImage(*image, region, Quad::Of(box, transform), paint);
    }
  }
};

// A frame and the way in which it fills a box.
struct Picture {
  Frame frame;
  // The borders that keep their thickness while the middle stretches: a nine-slice. With none, all of it stretches.
  Insets slice;
  Color tint;

  void Draw(Renderer& renderer, const Rect& box, const Transform& transform, Paint paint) const;
};

// A font whose glyphs are pictures.
struct BitmapFont {
  struct Glyph {
    Frame frame;
    double advance = 0;
  };
  double lineHeight = 0;
  std::map<char32_t, Glyph> glyphs;
};

}  // namespace tormelix::engine
