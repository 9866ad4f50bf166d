#pragma once
// A capsule collider: a cylinder of `radius` capped by two half spheres, `height` long in
// all (caps included), along the object's x, y or z axis (`direction` 0, 1 or 2) through
// `center`. The height scales with that axis of the object's lossy scale, the radius with
// the larger of the other two. A height under twice the radius makes a sphere.
#include "engine/physics/Collider.hpp"

namespace engine {

class CapsuleCollider : public Collider {
 public:
  float radius() const { return radius_; }
  void setRadius(float radius);
  float height() const { return height_; }
  void setHeight(float height);
  int direction() const { return direction_; }
  void setDirection(int axis);

 protected:
  geom::Shape buildShape(const Mat4& m, const Quat& r, const Vec3& s) const override;

 private:
  float radius_ = 0.5f;
  float height_ = 2.0f;
  int direction_ = 1;
};

}  // namespace engine
