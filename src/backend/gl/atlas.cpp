/*
 * Places bitmaps on OpenGL textures and tells the caller which part of a texture each one got.
 * Small bitmaps share square pages, where a packer hands out boxes; large ones get a texture of
 * their own. Images own their page jointly while the atlas only watches it, so the texture is
 * deleted with the last image on it. Adding and destroying images both need the GL context to be
 * current.
 */
#include "backend/gl/atlas.h"

#include <GLES2/gl2.h>
#include <fmt/format.h>

#include "backend/gl/shelf_packer.h"
#include "backend/gl/submit_time.h"
#include "base/error.h"

namespace tormelix::backend {
namespace {

// Just under a power of two: with rows exactly that long, a picture's rows all compete for the same cache lines.
constexpr int kPageSide = 4080;
// This is 327680 pixels: a 640 by 512 picture may share a page, while one of 1024 by 321, with
// 328704, may not.
constexpr int kLargestSharedArea = 640 * 512;

// Repeats the edge pixels all round, so that filtering never reaches a neighbour.
Bitmap withBorder(const Bitmap& bitmap) {
  Bitmap bordered(bitmap.width + 2, bitmap.height + 2);
  for (int y = 0; y < bordered.height; ++y) {
    // For a height of 10, rows 0 and 1 of the 12 both copy source row 0, and rows 10 and 11 both
    // copy row 9.
    const int row = std::clamp(y - 1, 0, bitmap.height - 1);
    for (int x = 0; x < bordered.width; ++x) bordered.At(x, y) = bitmap.At(std::clamp(x - 1, 0, bitmap.width - 1), row);
  }
  return bordered;
}

}  // namespace

struct AtlasPage {
  AtlasPage(int width, int height, const void* pixels) {
    const SubmitTimer timer;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // The default filter expects mipmaps, without which the texture would count as incomplete.
    // OpenGL ES 2 also demands clamping for sides that are not powers of two.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
  }
  AtlasPage(const AtlasPage&) = delete;
  ~AtlasPage() { glDeleteTextures(1, &texture); }

  GLuint texture = 0;
  std::optional<ShelfPacker> packer;  // Absent on the texture of a single backdrop.
};

// The box goes back before the page pointer is released, since this may be the page's last owner.
AtlasImage::~AtlasImage() {
  if (page && page->packer) page->packer->GiveBack(box);
}

Atlas::Atlas() {
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largestSide_);
  pageSide_ = std::min(largestSide_, kPageSide);
}

std::unique_ptr<AtlasImage> Atlas::Add(const Bitmap& bitmap) {
  const int side = std::max(bitmap.width, bitmap.height);
  if (side > largestSide_) Fail(fmt::format("a side of {} pixels is more than this device's {}", side, largestSide_));
  const bool shares = side <= pageSide_ / 2 && bitmap.width * bitmap.height <= kLargestSharedArea;
  return shares ? addToPage(bitmap) : addAlone(bitmap);
}

std::unique_ptr<AtlasImage> Atlas::addAlone(const Bitmap& bitmap) const {
  auto image = std::make_unique<AtlasImage>();
  image->page = std::make_shared<AtlasPage>(bitmap.width, bitmap.height, bitmap.pixels.data());
  image->texture = image->page->texture;
  // With left and top at 0, the image covers its whole texture.
  image->width = image->height = 1;
  image->solidBackdrop = std::ranges::all_of(bitmap.pixels, [](engine::Color pixel) { return pixel.a == 255; });
  return image;
}

std::unique_ptr<AtlasImage> Atlas::addToPage(const Bitmap& bitmap) {
  const Bitmap bordered = withBorder(bitmap);
  auto image = std::make_unique<AtlasImage>();
  const auto placeOn = [&](std::shared_ptr<AtlasPage> page) {
    const auto box = page->packer->Take(bordered.width, bordered.height);
    if (!box) return false;
    image->page = std::move(page);
    image->box = *box;
    return true;
  };

  // With expired pages gone, lock below yields a live page for each entry.
  std::erase_if(pages_, [](const auto& page) { return page.expired(); });
  // The newest page first: pictures that are loaded together are drawn together.
  if (std::none_of(pages_.rbegin(), pages_.rend(), [&](const auto& page) { return placeOn(page.lock()); })) {
    // pages_ holds only a weak pointer, so this local one keeps the new page alive until the image
    // takes it.
    const auto page = std::make_shared<AtlasPage>(pageSide_, pageSide_, nullptr);
    page->packer.emplace(pageSide_);
    pages_.push_back(page);
    placeOn(page);
  }

  const PixelBox& box = image->box;
  image->texture = image->page->texture;
  {
    const SubmitTimer timer;
    glBindTexture(GL_TEXTURE_2D, image->texture);
    glTexSubImage2D(GL_TEXTURE_2D, 0, box.x, box.y, box.width, box.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    bordered.pixels.data());
  }
  const auto share = [this](int pixels) { return static_cast<float>(pixels) / static_cast<float>(pageSide_); };
  // Skips the border. On a page of 4080, a box at x 407 gives a left of 408 / 4080 = 0.1.
  image->left = share(box.x + 1);
  image->top = share(box.y + 1);
  image->width = share(bitmap.width);
  image->height = share(bitmap.height);
  return image;
}

}  // namespace tormelix::backend
