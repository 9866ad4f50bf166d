#pragma once
// Vector, quaternion and colour types of the engine (glm underneath).
#include <cstdint>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/quaternion.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

// One RGBA pixel, 8 bits a channel (pictures and textures).
struct Color32 {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;
  bool operator==(const Color32&) const = default;
};

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr Color() = default;
  constexpr Color(float r, float g, float b, float a = 1.0f) : r(r), g(g), b(b), a(a) {}
  bool operator==(const Color&) const = default;
  static constexpr Color white() { return {1, 1, 1, 1}; }
  static constexpr Color black() { return {0, 0, 0, 1}; }
  static constexpr Color clear() { return {0, 0, 0, 0}; }
  // Tinting: channel by channel.
  constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
};

inline Quat identityQuat() { return Quat(1, 0, 0, 0); }
// Rotation from Euler angles in degrees, applied z, then x, then y (the usual game convention).
Quat eulerDegrees(const Vec3& degrees);
Vec3 toEulerDegrees(const Quat& q);

// The rotation whose forward (+z in our left-handed world, the way cameras and lights look)
// points along `forward`, with its up as close to `up` as it can be. A zero `forward` gives the
// identity; a `forward` along `up` keeps the turn from +z to it without a twist. Use this, not
// glm's look functions, which assume the other handedness unless told.
Quat lookRotation(const Vec3& forward, const Vec3& up = Vec3(0, 1, 0));

// `current` moved towards `target` by at most `maxDelta` (never past it; a negative
// `maxDelta` moves away).
float moveTowards(float current, float target, float maxDelta);
Vec3 moveTowards(const Vec3& current, const Vec3& target, float maxDelta);
Vec2 moveTowards(const Vec2& current, const Vec2& target, float maxDelta);

// Rounding to the nearest whole number with halves to the even one (2.5 -> 2, 3.5 -> 4,
// -2.5 -> -2), as a float and as an int.
float roundHalfEven(float value);
int roundHalfEvenToInt(float value);

}  // namespace engine
