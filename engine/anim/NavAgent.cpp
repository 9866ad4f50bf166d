/*
 * Moves the object one straight step per update and derives the velocity from that step. Arriving
 * does not clear the path, so the distance queries go on answering afterwards. The stopped flag is
 * separate from the path: a new destination does not lift it.
 */
#include "engine/anim/NavAgent.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.hpp"
#include "engine/core/Time.hpp"

namespace engine {

namespace {
Vec2 flat(const Vec3& v) { return Vec2(v.x, v.z); }
constexpr float kArriveEpsilon = 1e-4f;
}  // namespace

bool NavAgent::setDestination(const Vec3& target) {
  destination_ = target;
  hasPath_ = true;
  return true;
}

void NavAgent::resetPath() {
  hasPath_ = false;
  velocity_ = Vec3(0);
}

void NavAgent::warp(const Vec3& position) {
  if (object()) obj().setPosition(position);
  velocity_ = Vec3(0);
}

void NavAgent::setStopped(bool stopped) {
  stopped_ = stopped;
  if (stopped) velocity_ = Vec3(0);
}

float NavAgent::remainingDistance() const {
  if (!hasPath_ || !object()) return 0.0f;
  return glm::length(flat(destination_) - flat(obj().position()));
}

bool NavAgent::arrived() const { return hasPath_ && remainingDistance() <= stoppingDistance + kArriveEpsilon; }

void NavAgent::update() {
  const float dt = Time::deltaTime();
  if (!hasPath_ || stopped_) {
    velocity_ = Vec3(0);
    return;
  }
  if (dt <= 0.0f) return;  // game time stands still: so does the agent, velocity kept
  const Vec3 pos = obj().position();
  const Vec2 to = flat(destination_) - flat(pos);
  const float distance = glm::length(to);
  // Distance 5 with a stopping distance of 2 leaves 3 to walk.
  const float room = distance - std::max(0.0f, stoppingDistance);
  // Room never exceeds the distance, so past this check the division by distance cannot be by
  // zero.
  if (room <= kArriveEpsilon) {
    velocity_ = Vec3(0);
    return;
  }
  const Vec2 dir = to / distance;
  // Speed 3.5 over 0.1 s gives 0.35, cut to the room left.
  const float step = std::min(std::max(0.0f, speed) * dt, room);
  const Vec3 move(dir.x * step, 0.0f, dir.y * step);
  obj().setPosition(pos + move);
  velocity_ = move / dt;
  // Yaw is measured from +z towards +x: direction (1, 0) gives 90 degrees.
  if (updateRotation && step > 0.0f) obj().setRotation(glm::angleAxis(std::atan2(dir.x, dir.y), Vec3(0, 1, 0)));
}

}  // namespace engine
