#include "engine/core/Math.hpp"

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

}  // namespace engine
