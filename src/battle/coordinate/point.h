// Points and vectors of the battlefield, in grid cells. x runs along the line of battle, with the attackers at positive
// x; y runs across the rows, from 0 to 5 toward the viewer; z is the height.
#pragma once

#include <algorithm>
#include <cmath>

namespace tormelix {

struct Point3 {
  double x = 0;
  double y = 0;
  double z = 0;

  bool operator==(const Point3&) const = default;
  constexpr Point3& operator+=(const Point3& other) { return *this = {x + other.x, y + other.y, z + other.z}; }
};
using Vector3 = Point3;

constexpr Point3 operator+(Point3 a, const Vector3& b) { return a += b; }
constexpr Vector3 operator-(const Point3& a, const Point3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
constexpr Vector3 operator-(const Vector3& v) { return {-v.x, -v.y, -v.z}; }
constexpr Vector3 operator*(const Vector3& v, double k) { return {v.x * k, v.y * k, v.z * k}; }
constexpr Vector3 operator/(const Vector3& v, double k) { return {v.x / k, v.y / k, v.z / k}; }

struct Box {
  Point3 min;
  Point3 max;

  // The box of something that stands on `foot`.
  static constexpr Box Standing(const Point3& foot, const Vector3& size) {
    return {foot - Vector3{size.x / 2, size.y / 2, 0}, foot + Vector3{size.x / 2, size.y / 2, size.z}};
  }
};

namespace VECTOR {

// A movement, split into a unit direction and a length.
struct Way {
  Vector3 direction;
  double length = 0;
};

constexpr double Dot(const Vector3& a, const Vector3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline double Length(const Vector3& v) { return std::sqrt(Dot(v, v)); }

// The zero vector gives a zero direction.
inline Way Normalize(const Vector3& v) {
  const double length = Length(v);
  return length > 0 ? Way{v / length, length} : Way{};
}

// In radians, from 0 to pi; 0 when either is the zero vector.
inline double AngleE(const Vector3& a, const Vector3& b) {
  const double lengths = Length(a) * Length(b);
  return lengths > 0 ? std::acos(std::clamp(Dot(a, b) / lengths, -1.0, 1.0)) : 0;
}

}  // namespace VECTOR

namespace POINT {

inline double GetDistance(const Point3& a, const Point3& b) { return VECTOR::Length(b - a); }

}  // namespace POINT
}  // namespace tormelix
