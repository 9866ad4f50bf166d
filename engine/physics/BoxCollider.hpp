#pragma once
// A box collider: `size` along the object's own axes around `center`, scaled by the object's
// lossy scale. A size of 0 on one axis makes a flat quad (a picture, a scratch card).
//
// Texture coordinates of ray hits run from 0 to 1 across the face that was hit, the same way
// from the front and from the back:
//   faces across z (+z, -z): u along +x, v along +y (a quad in the x-y plane)
//   faces across x (+x, -x): u along +z, v along +y
//   faces across y (+y, -y): u along +x, v along +z
#include "engine/physics/Collider.hpp"

namespace engine {

class BoxCollider : public Collider {
 public:
  const Vec3& size() const { return size_; }
  void setSize(const Vec3& size);

 protected:
  geom::Shape buildShape(const Mat4& m, const Quat& r, const Vec3& s) const override;
  Vec2 textureCoordAt(const geom::Shape& shape, const Vec3& point, const Vec3& normal) const override;

 private:
  Vec3 size_{1, 1, 1};
};

}  // namespace engine
