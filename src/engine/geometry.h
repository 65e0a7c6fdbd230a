// Points, boxes, transforms and colours. The origin is at the bottom left and y grows upward.
#pragma once

#include <cstdint>

namespace tormelix::engine {

struct Vec2 {
  double x = 0;
  double y = 0;

  double Length() const;
  bool operator==(const Vec2&) const = default;
};

constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
constexpr Vec2 operator*(Vec2 a, double factor) { return {a.x * factor, a.y * factor}; }

struct Size {
  double width = 0;
  double height = 0;

  // The point at the given fractions of the width and the height.
  constexpr Vec2 At(Vec2 fractions) const { return {width * fractions.x, height * fractions.y}; }
  constexpr Vec2 Center() const { return At({0.5, 0.5}); }
  bool operator==(const Size&) const = default;
};

struct Rect {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;

  static constexpr Rect Of(Size size) { return {0, 0, size.width, size.height}; }
  static constexpr Rect Around(Vec2 center, Size size) {
    return {center.x - size.width / 2, center.y - size.height / 2, size.width, size.height};
  }
  constexpr double Right() const { return x + width; }
  constexpr double Top() const { return y + height; }
  constexpr Vec2 Center() const { return {x + width / 2, y + height / 2}; }
  // The borders count as inside.
  constexpr bool Contains(Vec2 point) const {
    return point.x >= x && point.x <= Right() && point.y >= y && point.y <= Top();
  }
  // Whether the two share some area: boxes that only touch share none. With a slack, whether they share more than
  // that much each way; a negative slack also takes boxes that lie within that much of each other.
  constexpr bool Overlaps(const Rect& other, double slack = 0) const {
    return x < other.Right() - slack && other.x < Right() - slack && y < other.Top() - slack && other.y < Top() - slack;
  }
  bool operator==(const Rect&) const = default;
};

struct Insets {
  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;

  static constexpr Insets All(double width) { return {width, width, width, width}; }
  constexpr Size Shrink(Size size) const { return {size.width - left - right, size.height - top - bottom}; }
  bool operator==(const Insets&) const = default;
};

// An affine map: (x, y) becomes (a x + c y + tx, b x + d y + ty).
struct Transform {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  // Scales, then skews, then turns clockwise, then moves. Angles are in degrees.
  static Transform Compose(Vec2 position, Vec2 scale = {1, 1}, double rotation = 0, Vec2 skew = {});

  constexpr Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // The smallest upright box around the mapped one.
  Rect Bounds(const Rect& box) const;
  // A map that collapses the plane has no inverse: the result then sends every point outside every box.
  Transform Inverse() const;
};

// Applies `inner` first.
constexpr Transform operator*(const Transform& outer, const Transform& inner) {
  const Vec2 origin = outer.Apply({inner.tx, inner.ty});
  return {outer.a * inner.a + outer.c * inner.b,
          outer.b * inner.a + outer.d * inner.b,
          outer.a * inner.c + outer.c * inner.d,
          outer.b * inner.c + outer.d * inner.d,
          origin.x,
          origin.y};
}

// Not premultiplied; white by default.
struct Color {
  uint8_t r = 255, g = 255, b = 255, a = 255;

  // Takes any integers and clamps them to 0..255.
  static Color Of(int r, int g, int b, int a = 255);
  // The grey of a dimmed thing of this colour.
  Color Greyed() const;
  bool operator==(const Color&) const = default;
};

constexpr Color operator*(Color x, Color y) {
  constexpr auto times = [](unsigned p, unsigned q) { return static_cast<uint8_t>((p * q + 127) / 255); };
  return {times(x.r, y.r), times(x.g, y.g), times(x.b, y.b), times(x.a, y.a)};
}

inline constexpr Color kWhite{255, 255, 255, 255};
inline constexpr Color kBlack{0, 0, 0, 255};
inline constexpr Color kClear{0, 0, 0, 0};

}  // namespace tormelix::engine
