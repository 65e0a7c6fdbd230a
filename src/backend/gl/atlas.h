// Keeps pictures and glyphs together on a few large textures, so that one draw call can show hundreds of them.
#pragma once

#include <memory>
#include <vector>

#include "backend/bitmap.h"
#include "backend/pixel_box.h"
#include "engine/renderer.h"

namespace tormelix::backend {

struct AtlasPage;

// A bitmap's place on a texture, which is free again when this is destroyed.
struct AtlasImage final : engine::LoadedImage {
  AtlasImage() = default;
  AtlasImage(const AtlasImage&) = delete;
  ~AtlasImage() override;

  unsigned texture = 0;
  // In texture coordinates.
  float left = 0, top = 0, width = 0, height = 0;
  // A backdrop that hides what is behind it, and so can be drawn without blending.
  bool solidBackdrop = false;

  std::shared_ptr<AtlasPage> page;
  PixelBox box;
};

class Atlas {
 public:
  Atlas();

  // Backdrops get a texture of their own. Throws if the bitmap is larger than the device allows.
  std::unique_ptr<AtlasImage> Add(const Bitmap& bitmap);

 private:
  std::unique_ptr<AtlasImage> addAlone(const Bitmap& bitmap) const;
  std::unique_ptr<AtlasImage> addToPage(const Bitmap& bitmap);

  int largestSide_ = 0;
  int pageSide_ = 0;
  // A page lives as long as something is on it.
  std::vector<std::weak_ptr<AtlasPage>> pages_;
};

}  // namespace tormelix::backend
