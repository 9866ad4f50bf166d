#pragma once
// A sphere collider of `radius` around `center`; the radius grows with the largest axis of
// the object's lossy scale.
#include "engine/physics/Collider.hpp"

namespace engine {

class SphereCollider : public Collider {
 public:
  float radius() const { return radius_; }
  void setRadius(float radius);

 protected:
  geom::Shape buildShape(const Mat4& m, const Quat& r, const Vec3& s) const override;

 private:
  float radius_ = 0.5f;
};

}  // namespace engine
