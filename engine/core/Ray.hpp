#pragma once
// A half-line from an origin along a unit direction (what a camera casts through a screen
// point, and what the physics queries take).
#include "engine/core/Math.hpp"

namespace engine {

struct Ray {
  Vec3 origin{0, 0, 0};
  Vec3 direction{0, 0, 1};

  Ray() = default;
  Ray(const Vec3& origin, const Vec3& dir) : origin(origin), direction(glm::normalize(dir)) {}
  Vec3 getPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
