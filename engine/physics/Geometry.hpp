#pragma once
// Shape geometry of the physics layer, in world space: bounds, signed distances, ray casts,
// sweeps of spheres and capsules, overlap tests and contact manifolds for the solver.
// Plain functions on plain values; colliders turn themselves into a geom::Shape once per sync.
//
// Conventions: every normal is unit length; a contact normal points from shape B towards
// shape A (the direction in which A must move to separate); distances below zero mean overlap.
#include <cstdint>

#include "engine/core/Math.hpp"

namespace engine::geom {

struct Aabb {
  Vec3 min{0};
  Vec3 max{0};

  static Aabb empty();
  bool valid() const { return min.x <= max.x && min.y <= max.y && min.z <= max.z; }
  bool overlaps(const Aabb& o) const {
    return min.x <= o.max.x && max.x >= o.min.x && min.y <= o.max.y && max.y >= o.min.y &&
           min.z <= o.max.z && max.z >= o.min.z;
  }
  bool contains(const Vec3& p) const {
    return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y && p.z >= min.z && p.z <= max.z;
  }
  Aabb expanded(float by) const { return {min - Vec3(by), max + Vec3(by)}; }
  void include(const Vec3& p) {
    min = glm::min(min, p);
    max = glm::max(max, p);
  }
  void include(const Aabb& b) {
    min = glm::min(min, b.min);
    max = glm::max(max, b.max);
  }
  Vec3 center() const { return (min + max) * 0.5f; }
  Vec3 size() const { return max - min; }
};

enum class ShapeType : std::uint8_t { Box, Sphere, Capsule };

// A collider's shape placed in the world. Spheres are capsules with a zero segment.
struct Shape {
  ShapeType type = ShapeType::Box;
  Vec3 center{0};
  Quat rotation{1, 0, 0, 0};  // box only; set through setRotation, which keeps `axes`
  glm::mat3 axes{1};          // box only: its three axes (columns), from `rotation`
  Vec3 halfExtents{0};        // box only, each >= 0 (a zero makes a flat box: a quad)
  float radius = 0;           // sphere and capsule
  Vec3 axis{0, 1, 0};         // capsule: unit direction of its segment
  float halfSegment = 0;      // capsule: half the distance between its two cap centres

  void setRotation(const Quat& q) {
    rotation = glm::normalize(q);
    axes = glm::mat3_cast(rotation);
  }
  Vec3 toLocal(const Vec3& p) const { return (p - center) * axes; }  // transpose(axes) * (p - c)
  Vec3 toWorld(const Vec3& local) const { return center + axes * local; }
  bool round() const { return type != ShapeType::Box; }
  Vec3 segmentA() const { return center - axis * halfSegment; }
  Vec3 segmentB() const { return center + axis * halfSegment; }
  Shape translated(const Vec3& by) const {
    Shape s = *this;
    s.center += by;
    return s;
  }
};

Aabb bounds(const Shape& s);
float volume(const Shape& s);

// Signed distance from p to the surface (negative inside) and, when asked, the outward unit
// normal of the surface point nearest to p.
float signedDistance(const Shape& s, const Vec3& p, Vec3* normal = nullptr);
// The point of the shape nearest to p; p itself when it lies inside.
Vec3 closestPoint(const Shape& s, const Vec3& p);

// Of the box faces that a surface point lies on, the normal that points most upwards.
Vec3 upmostFaceNormal(const Shape& box, const Vec3& surfacePoint);

// Over the segment a-b: the smallest signed distance to the shape, the segment parameter t
// (0..1) where it is reached and the shape's outward normal there.
float segmentDistance(const Shape& s, const Vec3& a, const Vec3& b, float* t, Vec3* normal);

// Closest points of two segments p1-q1 and p2-q2 (parameters s, t in 0..1); returns the
// squared distance.
float closestSegmentSegment(const Vec3& p1, const Vec3& q1, const Vec3& p2, const Vec3& q2, float& s, float& t,
                            Vec3& c1, Vec3& c2);
Vec3 closestPointOnSegment(const Vec3& a, const Vec3& b, const Vec3& p, float* t = nullptr);

struct RayResult {
  float distance = 0;
  Vec3 normal{0, 1, 0};
};
// A ray from `origin` along unit `dir` up to `maxDistance`. A ray that starts inside the
// shape does not hit it.
bool raycast(const Shape& s, const Vec3& origin, const Vec3& dir, float maxDistance, RayResult* out);

// Sweeps a capsule (segment a-b, radius r; a == b for a sphere) along unit `dir` for up to
// `maxDistance`, by conservative advancement: it stops where the gap to the shape falls under
// `tolerance`. What happens when the two already touch at the start:
enum class StartTouch {
  Ignore,          // no hit (the usual rule for cast queries)
  HitWhenMovingIn  // a hit at distance 0 when the motion goes into the shape, else no hit
};
struct SweepResult {
  float distance = 0;     // how far the capsule travels before it touches
  Vec3 normal{0, 1, 0};   // the shape's outward normal at the touch
  Vec3 point{0};          // the touching point on the shape's surface
  bool startTouching = false;
};
bool sweep(const Shape& s, const Vec3& a, const Vec3& b, float r, const Vec3& dir, float maxDistance, float tolerance,
           StartTouch rule, SweepResult* out);

// Whether A and B come closer than `margin` (overlap when margin is 0).
bool overlaps(const Shape& a, const Shape& b, float margin);

// Contact points of A against B for the solver (up to 4, spread over the touching patch),
// with one normal from B to A.
struct Manifold {
  static constexpr int kMaxPoints = 4;
  Vec3 normal{0, 1, 0};
  int count = 0;
  Vec3 points[kMaxPoints];
  float separations[kMaxPoints];
  void add(const Vec3& p, float separation) {
    if (count < kMaxPoints) {
      points[count] = p;
      separations[count] = separation;
      ++count;
    }
  }
  float deepest() const;
};
// Fills `m` when A and B are within `margin` of each other.
bool collide(const Shape& a, const Shape& b, float margin, Manifold* m);

}  // namespace engine::geom
