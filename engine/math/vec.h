// Small value types shared by every module: points, sizes and colours.
#pragma once

#include <cmath>

namespace vx {

struct Vec2 {
  float x = 0, y = 0;
  constexpr Vec2() = default;
  constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
  Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  Vec2 operator*(float s) const { return {x * s, y * s}; }
  Vec2& operator+=(Vec2 o) {
    x += o.x;
    y += o.y;
    return *this;
  }
  Vec2& operator-=(Vec2 o) {
    x -= o.x;
    y -= o.y;
    return *this;
  }
  bool operator==(const Vec2&) const = default;
  float length() const { return std::sqrt(x * x + y * y); }
};

struct Vec3 {
  float x = 0, y = 0, z = 0;
  constexpr Vec3() = default;
  constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
  Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
  bool operator==(const Vec3&) const = default;
  Vec2 xy() const { return {x, y}; }
};

// RGBA, each channel 0..1.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  bool operator==(const Color&) const = default;
};

constexpr float kRadToDeg = 57.29578f;
constexpr float kDegToRad = 1.0f / 57.29578f;

// A 2D affine transform: [a c tx; b d ty]. Maps local points to the parent's space.
struct Affine2 {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
  static Affine2 trs(Vec2 t, float degrees, Vec2 s) {
    float r = degrees * kDegToRad, cs = std::cos(r), sn = std::sin(r);
    return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, t.x, t.y};
  }
  Affine2 operator*(const Affine2& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }
  Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  Vec2 applyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
  // A scale of 0 on an axis (a pinch may set one) has no inverse: such a parent maps every child
  // point to one line. The inverse used for setting world positions then stands a unit axis at
  // right angles to the one that keeps its length, so a point still lands exactly along that
  // axis, and nothing divides by zero.
  Affine2 inverse() const {
    float det = a * d - b * c;
    if (std::fabs(det) < 1e-12f) return regularized().inverse();
    float id = 1.0f / det;
    Affine2 r{d * id, -b * id, -c * id, a * id, 0, 0};
    r.tx = -(r.a * tx + r.c * ty);
    r.ty = -(r.b * tx + r.d * ty);
    return r;
  }
  float rotationDegrees() const { return std::atan2(b, a) * kRadToDeg; }

 private:
  // The same map with a collapsed axis replaced (see inverse); always invertible.
  Affine2 regularized() const {
    Vec2 u{a, b}, v{c, d};
    float lu = u.length(), lv = v.length();
    constexpr float kTiny = 1e-6f;
    if (lu < kTiny && lv < kTiny) {
      u = {1, 0};
      v = {0, 1};
    } else if (lu < kTiny) {
      u = Vec2{v.y, -v.x} * (1 / lv);
    } else {
      v = Vec2{-u.y, u.x} * (1 / lu);  // v collapsed, or both axes along one line
    }
    return {u.x, u.y, v.x, v.y, tx, ty};
  }
};

}  // namespace vx
