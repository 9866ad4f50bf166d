/*
 * Stateless helpers for rotations, stepping and rounding. The two Euler conversions share one
 * rotation order and must change together. The vector overloads of moveTowards share a template,
 * and rounding to int builds on the float version.
 */
#include "engine/core/Math.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

Quat eulerDegrees(const Vec3& d) {
  const Vec3 r = glm::radians(d);
  // z first, then x, then y (extrinsic), i.e. q = y * x * z.
  return glm::angleAxis(r.y, Vec3(0, 1, 0)) * glm::angleAxis(r.x, Vec3(1, 0, 0)) *
         glm::angleAxis(r.z, Vec3(0, 0, 1));
}

Vec3 toEulerDegrees(const Quat& qIn) {
  const Quat q = glm::normalize(qIn);
  // Inverse of eulerDegrees for the y * x * z order.
  const float sinX = 2.0f * (q.w * q.x - q.y * q.z);
  float x, y, z;
  // Near x = 90 or -90 degrees, y and z turn about the same axis and only their combination can be
  // recovered. So z becomes 0 and y takes the whole turn: (90, 30, 10) reads back as about (90,
  // 20, 0).
  if (std::abs(sinX) >= 0.9999f) {
    x = std::copysign(glm::half_pi<float>(), sinX);
    y = std::atan2(-2.0f * (q.x * q.z - q.w * q.y), 1.0f - 2.0f * (q.y * q.y + q.z * q.z));
    z = 0.0f;
  } else {
    x = std::asin(sinX);
    y = std::atan2(2.0f * (q.x * q.z + q.w * q.y), 1.0f - 2.0f * (q.x * q.x + q.y * q.y));
    z = std::atan2(2.0f * (q.x * q.y + q.w * q.z), 1.0f - 2.0f * (q.x * q.x + q.z * q.z));
  }
  Vec3 deg = glm::degrees(Vec3(x, y, z));
  for (int i = 0; i < 3; ++i)
    if (deg[i] < 0) deg[i] += 360.0f;
  return deg;
}

Quat lookRotation(const Vec3& forward, const Vec3& up) {
  const float len = glm::length(forward);
  // Negated so that a NaN length also gives the identity.
  if (!(len > 1e-6f)) return identityQuat();
  const Vec3 f = forward / len;
  const float upLen = glm::length(up);
  if (!(upLen > 1e-6f) || glm::length(glm::cross(f, up / upLen)) < 1e-6f)
    return glm::rotation(Vec3(0, 0, 1), f);  // no usable up: the shortest turn
  return glm::quatLookAtLH(f, up / upLen);
}

float moveTowards(float current, float target, float maxDelta) {
  const float d = target - current;
  if (std::abs(d) <= maxDelta) return target;
  return current + (d > 0 ? maxDelta : -maxDelta);
}

namespace {
template <class V>
V moveTowardsVec(const V& current, const V& target, float maxDelta) {
  const V d = target - current;
  const float dist = glm::length(d);
  // The zero test matters for a negative maxDelta, which would otherwise divide by zero when
  // already at the target.
  if (dist <= maxDelta || dist == 0.0f) return target;
  return current + d / dist * maxDelta;
}
}  // namespace

Vec3 moveTowards(const Vec3& current, const Vec3& target, float maxDelta) {
  return moveTowardsVec(current, target, maxDelta);
}
Vec2 moveTowards(const Vec2& current, const Vec2& target, float maxDelta) {
  return moveTowardsVec(current, target, maxDelta);
}

float roundHalfEven(float value) {
  if (!std::isfinite(value)) return value;
  const float below = std::floor(value);
  const float frac = value - below;  // exact for floats
  if (frac < 0.5f) return below;
  if (frac > 0.5f) return below + 1.0f;
  // An exact half: 2.5 has below = 2, even and kept; -2.5 has below = -3, odd, so it gives -2.
  return std::fmod(below, 2.0f) == 0.0f ? below : below + 1.0f;
}

int roundHalfEvenToInt(float value) {
  // NaN would pass through the clamp, and converting it to int is undefined. The upper bound is
  // the largest float that fits an int.
  if (std::isnan(value)) return 0;
  // Outside the int range the nearest end of it.
  return int(std::clamp(roundHalfEven(value), -2147483648.0f, 2147483520.0f));
}

}  // namespace engine
