#include "engine/render/MotionBlur.hpp"

#include "engine/core/Object.hpp"
#include "engine/core/Time.hpp"

namespace engine {

void MotionBlur::onEnable() {
  measuring_ = false;  // a blur switched on again does not streak over the time it was off
  measured_ = Vec3(0);
}

void MotionBlur::lateUpdate() {
  const Vec3 now = obj().position();
  const float dt = Time::unscaledDeltaTime();
  if (measuring_ && dt > 0) measured_ = glm::inverse(obj().rotation()) * ((now - lastPosition_) / dt);
  lastPosition_ = now;
  measuring_ = true;
}

}  // namespace engine
