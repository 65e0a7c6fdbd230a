/*
 * Loads image files when they are first drawn, and draws parts of them stretched whole or as nine
 * slices. Picture::Draw gets the pixels through Texture::Load, and regionOf turns a box in a
 * frame's own units into image coordinates. A failed load adds its message to the shared problem
 * list and gives null, on which nothing is drawn.
 */
#include "engine/texture.h"

#include <array>

namespace tormelix::engine {
namespace {

// The four lines that bound the three slices along one axis. In a length too short for both borders, they shrink.
std::array<double, 4> sliceLines(double length, double first, double last) {
  // Borders of 30 and 10 in a length of 20 are halved to 15 and 5. The lines are then 0, 15, 15
  // and 20, which leaves the middle empty.
  const double shrink = first + last > length ? length / (first + last) : 1;
  return {0, first * shrink, length - last * shrink, length};
}

ImageRegion regionOf(const Frame& frame, const Rect& box) {
  const ImageRegion& whole = frame.region;
  const auto u = [&](double x) {
    return static_cast<float>(whole.left + (whole.right - whole.left) * x / frame.size.width);
  };
  const auto v = [&](double y) {
    return static_cast<float>(whole.top + (whole.bottom - whole.top) * y / frame.size.height);
  };
  // Here y counts downwards, so box.y is the upper edge and box.Top() the lower one.
  return {u(box.x), v(box.y), u(box.Right()), v(box.Top())};
}

}  // namespace

const LoadedImage* Texture::Load(Renderer& renderer) const {
  if (renderer.OnlyLooks()) return load(renderer).get();
  // asked_ records the attempt, not its success, so a broken file is tried and reported here only
  // once.
  if (!asked_) asked_ = true, loaded_ = load(renderer);
  return loaded_.get();
}

std::shared_ptr<const LoadedImage> Texture::load(Renderer& renderer) const {
  try {
    return renderer.LoadImage(file_);
  } catch (const std::exception& error) {
    problems_->push_back(error.what());
    return nullptr;
  }
}

Frame Frame::Cropped(const Rect& box) const {
  if (!texture) return {};
  return {texture, regionOf(*this, box), {box.width, box.height}};
}

void Picture::Draw(Renderer& renderer, const Rect& box, const Transform& transform, Paint paint) const {
  paint.color = paint.color * tint;
  if (!frame || paint.color.a == 0 || box.width <= 0 || box.height <= 0) return;
  if (slice == Insets{}) return frame.Draw(renderer, box, transform, paint);

  const LoadedImage* image = frame.texture->Load(renderer);
  if (!image) return;
  const auto sourceX = sliceLines(frame.size.width, slice.left, slice.right);
  const auto sourceY = sliceLines(frame.size.height, slice.top, slice.bottom);
  const auto x = sliceLines(box.width, slice.left, slice.right);
  const auto y = sliceLines(box.height, slice.top, slice.bottom);
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      // Slice lines count down from the top, but y in the target counts up. With a box 100 high at
      // y 0 and borders of 20, row 0 lies at y 80 and is 20 high.
      const Rect target{box.x + x[column], box.Top() - y[row + 1], x[column + 1] - x[column], y[row + 1] - y[row]};
      if (target.width <= 0 || target.height <= 0) continue;
      const Rect source{sourceX[column], sourceY[row], sourceX[column + 1] - sourceX[column],
                        sourceY[row + 1] - sourceY[row]};
      renderer.DrawImage(*image, regionOf(frame, source), Quad::Of(target, transform), paint);
    }
  }
}

}  // namespace tormelix::engine
