/*
 * Answers distance, ray, sweep, overlap and contact queries by reducing them to a few shared
 * primitives. Spheres and capsules are treated as a core segment with a radius, so a query between
 * a round shape and another shape becomes segmentDistance minus that radius; box queries move into
 * the box's own frame, where the faces line up with the axes. Two boxes go through boxSat, which
 * overlaps uses as it stands and boxContact extends with contact points. The overlap and contact
 * queries reject distant pairs by bounding spheres first. The functions share no state and write
 * results through pointers.
 */
#include "engine/physics/Geometry.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

// Index: bounds and volume; distances; segments; rays; sweeps; overlap and contacts.

namespace engine::geom {

namespace {

constexpr float kPi = 3.14159265358979f;
// Stands for "nothing found yet" in minimum searches. Aabb::empty uses it inverted (min at kBig,
// max at -kBig), so valid() is false until the first include() replaces both ends.
constexpr float kBig = std::numeric_limits<float>::max();

// Expects a unit vector. The helper axis changes once v is within 0.9 of X, so the cross product
// keeps a length of at least about 0.43 and normalizing it cannot divide by zero.
Vec3 anyPerpendicular(const Vec3& v) {
  const Vec3 a = std::abs(v.x) < 0.9f ? Vec3(1, 0, 0) : Vec3(0, 1, 0);
  return glm::normalize(glm::cross(v, a));
}

// The threshold is on the squared length: vectors shorter than about 1e-10 give the fallback
// instead of a division by almost zero.
Vec3 safeNormalize(const Vec3& v, const Vec3& fallback) {
  const float len2 = glm::dot(v, v);
  return len2 > 1e-20f ? v / std::sqrt(len2) : fallback;
}


// Box signed distance in the box's own frame.
float boxDistanceLocal(const Vec3& h, const Vec3& p, Vec3* nLocal) {
  // Each component of q is the distance beyond the face pair on that axis, negative between the
  // faces. With h = (1,1,1) and p = (3,0,0), q is (2,-1,-1) and the distance is 2.
  const Vec3 q = glm::abs(p) - h;
  if (q.x > 0 || q.y > 0 || q.z > 0) {
    const Vec3 outside = glm::max(q, Vec3(0));
    const float d = glm::length(outside);
    if (nLocal) {
      const Vec3 closest = glm::clamp(p, -h, h);
      *nLocal = safeNormalize(p - closest, Vec3(0, 1, 0));
    }
    return d;
  }
  // Inside, the nearest face is the one with the largest (least negative) q. For h = (1,1,1) and p
  // = (0.5,0,-0.8), q is (-0.5,-1,-0.2), which gives axis z, normal -z and distance -0.2. Ties
  // keep the earlier axis.
  int axis = 0;
  if (q.y > q[axis]) axis = 1;
  if (q.z > q[axis]) axis = 2;
  if (nLocal) {
    Vec3 n(0);
    n[axis] = p[axis] < 0 ? -1.0f : 1.0f;
    *nLocal = n;
  }
  return q[axis];
}

// First t >= 0 where a ray from outside enters the sphere (c, r).
bool raySphere(const Vec3& o, const Vec3& d, const Vec3& c, float r, float& t) {
  // Solves t*t + 2*b*t + cc = 0, which holds for a unit d alone. From (-5,0,0) along +X against a
  // unit sphere at the origin, b = -5, cc = 24 and disc = 1, so t = 4. An origin inside the sphere
  // yields t = 0, so callers rule that case out first.
  const Vec3 m = o - c;
  const float b = glm::dot(m, d);
  const float cc = glm::dot(m, m) - r * r;
  if (cc > 0 && b > 0) return false;
  const float disc = b * b - cc;
  if (disc < 0) return false;
  t = std::max(0.0f, -b - std::sqrt(disc));
  return true;
}

// The box's corners, without repeats for flat boxes.
int boxCorners(const Shape& s, Vec3* out) {
  const glm::mat3& r = s.axes;
  const Vec3 ax = r[0] * s.halfExtents.x, ay = r[1] * s.halfExtents.y, az = r[2] * s.halfExtents.z;
  int n = 0;
  // An axis with zero half extent runs its loop once, so a quad gives 4 corners and a full box 8.
  // The caller's array must have room for 8.
  for (int i = 0; i < (s.halfExtents.x > 0 ? 2 : 1); ++i)
    for (int j = 0; j < (s.halfExtents.y > 0 ? 2 : 1); ++j)
      for (int k = 0; k < (s.halfExtents.z > 0 ? 2 : 1); ++k)
        out[n++] = s.center + (i ? -ax : ax) + (j ? -ay : ay) + (k ? -az : az);
  return n;
}

// Half the box's extent along unit direction L.
float boxRadius(const glm::mat3& r, const Vec3& h, const Vec3& L) {
  // Sums what each box axis contributes along L. An unrotated cube with half extents 1 reaches
  // 1.414 along the XY diagonal.
  return h.x * std::abs(glm::dot(r[0], L)) + h.y * std::abs(glm::dot(r[1], L)) + h.z * std::abs(glm::dot(r[2], L));
}

// When separated is set, overlap and axis still hold values from the axes tested before the
// separating one, so they mean something only for a pair that is not separated.
struct Sat {
  bool separated = false;
  float overlap = kBig;  // smallest overlap found (negative: a gap)
  Vec3 axis{0, 1, 0};
};

// Separating axis test over up to 15 directions: three face normals of each box and nine edge
// cross products. The axis of least overlap becomes the contact normal. A gap of up to margin does
// not count as separation, so nearly touching boxes still get contacts.
Sat boxSat(const Shape& a, const Shape& b, float margin) {
  const glm::mat3 &ra = a.axes, &rb = b.axes;
  const Vec3 t = b.center - a.center;
  Sat best;
  auto test = [&](Vec3 L, bool edge) {
    const float len = glm::length(L);
    // Parallel edges give a cross product near zero, which has no usable direction; the face axes
    // already cover that case.
    if (len < 1e-5f) return true;
    L /= len;
    // Both half extents along L minus the distance between the centres: two cubes of half extent 1
    // whose centres are 1.5 apart along X overlap by 0.5 there.
    const float o = boxRadius(ra, a.halfExtents, L) + boxRadius(rb, b.halfExtents, L) - std::abs(glm::dot(t, L));
    if (o < -margin) {
      best.separated = true;
      return false;
    }
    // Edge axes must be clearly better than a face axis: keeps resting contacts steady.
    const bool better = edge ? o * 1.05f + 1e-3f < best.overlap : o < best.overlap;
    // Face axes are tested first, so an edge axis has a face result to beat. Against a face
    // overlap of 0.100, an edge overlap of 0.095 loses (0.10075) and 0.094 wins (0.0997).
    if (better) {
      best.overlap = o;
      best.axis = L;
    }
    return true;
  };
  for (int i = 0; i < 3; ++i)
    if (!test(ra[i], false)) return best;
  for (int i = 0; i < 3; ++i)
    if (!test(rb[i], false)) return best;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      if (!test(glm::cross(ra[i], rb[j]), true)) return best;
  // Normal from B to A.
  if (glm::dot(t, best.axis) > 0) best.axis = -best.axis;
  return best;
}

// Shape a must be round; b may be any type. The normal is b's outward normal at the point nearest
// to a's core segment, so it points from b to a.
bool roundContact(const Shape& a, const Shape& b, float margin, Manifold* m) {
  const Vec3 a0 = a.segmentA(), a1 = a.segmentB();
  float u = 0;
  Vec3 n;
  const float d = segmentDistance(b, a0, a1, &u, &n) - a.radius;
  if (d > margin) return false;
  m->normal = n;
  m->count = 0;
  const Vec3 p = a0 + (a1 - a0) * u;
  // Places the point midway between the two surfaces. With radius 0.5 and the core 0.4 above the
  // surface, d is -0.1 and the point lies 0.45 below the core, between the depths 0.4 and 0.5.
  m->add(p - n * (a.radius + d * 0.5f), d);
  if (a.type == ShapeType::Capsule && a.halfSegment > 0) {
    // A capsule lying on a surface rests on both of its ends.
    const float ends[2] = {0.0f, 1.0f};
    for (float e : ends) {
      // An end this close to the nearest parameter is already represented by the first point.
      if (std::abs(u - e) < 0.05f) continue;
      const Vec3 q = e == 0.0f ? a0 : a1;
      Vec3 ne;
      const float de = signedDistance(b, q, &ne) - a.radius;
      // The manifold has a single normal, so an end counts only if its own normal lies within
      // about 18 degrees of it. This keeps out an end that hangs past an edge and faces another
      // side.
      if (de < margin && glm::dot(ne, n) > 0.95f) m->add(q - n * (a.radius + de * 0.5f), de);
    }
  }
  return true;
}

bool boxContact(const Shape& a, const Shape& b, float margin, Manifold* m) {
  const Sat sat = boxSat(a, b, margin);
  if (sat.separated) return false;
  const Vec3 n = sat.axis;
  const glm::mat3 &ra = a.axes, &rb = b.axes;
  // The supporting planes of the two boxes that face each other along n: the far side of b and the
  // near side of a. Corner separations are measured against them, negative when a corner has
  // passed the plane.
  const float planeB = glm::dot(n, b.center) + boxRadius(rb, b.halfExtents, n);
  const float planeA = glm::dot(n, a.center) - boxRadius(ra, a.halfExtents, n);
  // Sized for the worst case, all eight corners of both boxes.
  Vec3 pts[16];
  float seps[16];
  int count = 0;
  Vec3 corners[8];
  // Being under the plane is not enough: a corner must also be near the other box itself, or
  // corners beside the face would count. The extra 1e-3 keeps corners that are flush with an edge
  // from flickering in and out through rounding.
  const float lateral = margin + 1e-3f;
  int k = boxCorners(a, corners);
  for (int i = 0; i < k; ++i) {
    const float sep = glm::dot(n, corners[i]) - planeB;
    if (sep < margin && signedDistance(b, corners[i]) < lateral) {
      pts[count] = corners[i] - n * (sep * 0.5f);
      seps[count++] = sep;
    }
  }
  k = boxCorners(b, corners);
  for (int i = 0; i < k; ++i) {
    const float sep = planeA - glm::dot(n, corners[i]);
    if (sep < margin && signedDistance(a, corners[i]) < lateral) {
      pts[count] = corners[i] + n * (sep * 0.5f);
      seps[count++] = sep;
    }
  }
  m->normal = n;
  m->count = 0;
  if (count == 0) {
    // Edge against edge: one point between the two boxes.
    const Vec3 p = 0.5f * (closestPoint(b, a.center) + closestPoint(a, b.center));
    // Separation is the negated overlap: an overlap of 0.03 is stored as -0.03, while a gap within
    // margin comes out positive.
    m->add(p, -sat.overlap);
    return true;
  }
  if (count > Manifold::kMaxPoints) {
    // Four points that span the patch: the deepest, the one farthest from it, and the two
    // farthest to either side of the line between them.
    int pick[4] = {0, -1, -1, -1};
    for (int i = 1; i < count; ++i)
      if (seps[i] < seps[pick[0]]) pick[0] = i;
    float best = -1;
    for (int i = 0; i < count; ++i)
      if (const float d = glm::dot(pts[i] - pts[pick[0]], pts[i] - pts[pick[0]]); d > best) best = d, pick[1] = i;
    const Vec3 line = pts[pick[1]] - pts[pick[0]];
    // Starting both at zero means that a side with no point off the line keeps its pick at -1, and
    // the copy loop below skips it.
    float most = 0, least = 0;
    for (int i = 0; i < count; ++i) {
      // The sign along n tells on which side of the line the point lies, and the size grows with
      // its distance from the line.
      const float side = glm::dot(glm::cross(line, pts[i] - pts[pick[0]]), n);
      if (side > most) most = side, pick[2] = i;
      if (side < least) least = side, pick[3] = i;
    }
    Vec3 keptP[4];
    float keptS[4];
    int kept = 0;
    for (int k : pick)
      if (k >= 0) {
        keptP[kept] = pts[k];
        keptS[kept++] = seps[k];
      }
    for (int i = 0; i < kept; ++i) m->add(keptP[i], keptS[i]);
    return true;
  }
  for (int i = 0; i < count; ++i) m->add(pts[i], seps[i]);
  return true;
}

}  // namespace

// ---- bounds and volume ----

Aabb Aabb::empty() { return {Vec3(kBig), Vec3(-kBig)}; }

Aabb bounds(const Shape& s) {
  switch (s.type) {
    case ShapeType::Box: {
      const glm::mat3& r = s.axes;
      const Vec3 h = s.halfExtents;
      // Each world axis adds the absolute contributions of the three box axes. A cube with half
      // extents 1 turned 45 degrees about Y gets 1.414 in X and Z and stays 1 in Y.
      const Vec3 e(std::abs(r[0].x) * h.x + std::abs(r[1].x) * h.y + std::abs(r[2].x) * h.z,
                   std::abs(r[0].y) * h.x + std::abs(r[1].y) * h.y + std::abs(r[2].y) * h.z,
                   std::abs(r[0].z) * h.x + std::abs(r[1].z) * h.y + std::abs(r[2].z) * h.z);
      return {s.center - e, s.center + e};
    }
    case ShapeType::Sphere:
      return {s.center - Vec3(s.radius), s.center + Vec3(s.radius)};
    case ShapeType::Capsule: {
      const Vec3 a = s.segmentA(), b = s.segmentB();
      return {glm::min(a, b) - Vec3(s.radius), glm::max(a, b) + Vec3(s.radius)};
    }
  }
  return {};
}

float volume(const Shape& s) {
  switch (s.type) {
    case ShapeType::Box:
      // A flat box has volume 0, so a caller must not divide by the result unchecked.
      return 8.0f * s.halfExtents.x * s.halfExtents.y * s.halfExtents.z;
    case ShapeType::Sphere:
      return 4.0f / 3.0f * kPi * s.radius * s.radius * s.radius;
    case ShapeType::Capsule:
      // A cylinder between the cap centres plus one whole sphere for the two caps. Radius 0.5 and
      // half segment 0.5 give 0.785 + 0.524 = 1.309.
      return kPi * s.radius * s.radius * (2.0f * s.halfSegment) + 4.0f / 3.0f * kPi * s.radius * s.radius * s.radius;
  }
  return 0;
}

// ---- distances ----

float signedDistance(const Shape& s, const Vec3& p, Vec3* normal) {
  switch (s.type) {
    case ShapeType::Box: {
      Vec3 nl;
      const float d = boxDistanceLocal(s.halfExtents, s.toLocal(p), normal ? &nl : nullptr);
      if (normal) *normal = s.axes * nl;
      return d;
    }
    case ShapeType::Sphere:
    case ShapeType::Capsule: {
      const Vec3 c = s.type == ShapeType::Sphere ? s.center : closestPointOnSegment(s.segmentA(), s.segmentB(), p);
      const Vec3 v = p - c;
      const float len = glm::length(v);
      // A point on the core has no direction of its own: a capsule then uses some direction across
      // its axis, and a sphere uses up.
      if (normal) *normal = len > 1e-9f ? v / len : (s.type == ShapeType::Capsule ? anyPerpendicular(s.axis) : Vec3(0, 1, 0));
      return len - s.radius;
    }
  }
  return kBig;
}

Vec3 closestPoint(const Shape& s, const Vec3& p) {
  switch (s.type) {
    case ShapeType::Box: {
      return s.toWorld(glm::clamp(s.toLocal(p), -s.halfExtents, s.halfExtents));
    }
    case ShapeType::Sphere:
    case ShapeType::Capsule: {
      Vec3 n;
      const float d = signedDistance(s, p, &n);
      return d <= 0 ? p : p - n * d;
    }
  }
  return p;
}

Vec3 upmostFaceNormal(const Shape& box, const Vec3& surfacePoint) {
  const Vec3 local = box.toLocal(surfacePoint);
  const glm::mat3& r = box.axes;
  Vec3 best(0);
  float bestY = -kBig;
  for (int i = 0; i < 3; ++i) {
    // The tolerance grows with the box, since rounding in the local coordinates does too: a half
    // extent of 10 allows 0.002.
    const float tol = 1e-3f + 1e-4f * box.halfExtents[i];
    if (std::abs(local[i]) < box.halfExtents[i] - tol) continue;
    const Vec3 n = r[i] * (local[i] < 0 ? -1.0f : 1.0f);
    if (n.y > bestY) {
      bestY = n.y;
      best = n;
    }
  }
  // The point was on none of the faces within tolerance, so the normal of the nearest surface
  // point is used instead.
  if (bestY == -kBig) signedDistance(box, surfacePoint, &best);
  return best;
}

// ---- segments ----

Vec3 closestPointOnSegment(const Vec3& a, const Vec3& b, const Vec3& p, float* t) {
  const Vec3 ab = b - a;
  const float len2 = glm::dot(ab, ab);
  // A segment of almost no length counts as the point a, with parameter 0.
  float u = len2 > 1e-20f ? std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
  if (t) *t = u;
  return a + ab * u;
}

float closestSegmentSegment(const Vec3& p1, const Vec3& q1, const Vec3& p2, const Vec3& q2, float& s, float& t,
                            Vec3& c1, Vec3& c2) {
  const Vec3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
  const float a = glm::dot(d1, d1), e = glm::dot(d2, d2), f = glm::dot(d2, r);
  constexpr float eps = 1e-12f;
  if (a <= eps && e <= eps) {
    s = t = 0;
  } else if (a <= eps) {
    s = 0;
    t = std::clamp(f / e, 0.0f, 1.0f);
  } else {
    const float c = glm::dot(d1, r);
    if (e <= eps) {
      t = 0;
      s = std::clamp(-c / a, 0.0f, 1.0f);
    } else {
      const float b = glm::dot(d1, d2);
      const float denom = a * e - b * b;
      // Parallel segments have no unique closest pair, so s starts at 0 and the clamping of t
      // below corrects it.
      s = denom > eps ? std::clamp((b * f - c * e) / denom, 0.0f, 1.0f) : 0.0f;
      // The best t for this s. If it falls outside 0..1 it is clamped and s is solved again for
      // that end. For (0,0,0)-(2,0,0) and (3,1,0)-(5,1,0), s = 0 gives t = -1.5, so t becomes 0
      // and s becomes 1, with squared distance 2.
      t = (b * s + f) / e;
      if (t < 0) {
        t = 0;
        s = std::clamp(-c / a, 0.0f, 1.0f);
      } else if (t > 1) {
        t = 1;
        s = std::clamp((b - c) / a, 0.0f, 1.0f);
      }
    }
  }
  c1 = p1 + d1 * s;
  c2 = p2 + d2 * t;
  return glm::dot(c1 - c2, c1 - c2);
}

float segmentDistance(const Shape& s, const Vec3& a, const Vec3& b, float* tOut, Vec3* normal) {
  switch (s.type) {
    case ShapeType::Sphere: {
      float t;
      const Vec3 p = closestPointOnSegment(a, b, s.center, &t);
      const Vec3 v = p - s.center;
      const float len = glm::length(v);
      if (tOut) *tOut = t;
      if (normal) *normal = len > 1e-9f ? v / len : safeNormalize(glm::cross(b - a, Vec3(0, 1, 0)), Vec3(0, 1, 0));
      return len - s.radius;
    }
    case ShapeType::Capsule: {
      float u, t;
      Vec3 c1, c2;
      const float d2 = closestSegmentSegment(a, b, s.segmentA(), s.segmentB(), u, t, c1, c2);
      const float len = std::sqrt(d2);
      if (tOut) *tOut = u;
      if (normal) {
        // Where the two cores cross, the direction between the closest points vanishes, so the
        // normal is taken across both segments, or across the axis when they are parallel.
        Vec3 side = glm::cross(b - a, s.axis);
        if (glm::dot(side, side) < 1e-12f) side = anyPerpendicular(s.axis);
        *normal = len > 1e-9f ? (c1 - c2) / len : glm::normalize(side);
      }
      return len - s.radius;
    }
    case ShapeType::Box: {
      // The signed distance of a convex shape is convex along a segment: golden-section search.
      const Vec3 la = s.toLocal(a), lb = s.toLocal(b);
      const Vec3 ld = lb - la;
      auto f = [&](float t) { return boxDistanceLocal(s.halfExtents, la + ld * t, nullptr); };
      float best = 0;
      if (glm::dot(ld, ld) > 1e-14f) {
        // Each golden-section step keeps 0.618 of the interval and reuses one of the two samples,
        // so it costs one new evaluation. After 36 steps the interval is about 3e-8 of the
        // segment.
        constexpr float g = 0.6180339887f;
        float lo = 0, hi = 1;
        float x1 = hi - g * (hi - lo), x2 = lo + g * (hi - lo);
        float f1 = f(x1), f2 = f(x2);
        for (int i = 0; i < 36; ++i) {
          if (f1 < f2) {
            hi = x2;
            x2 = x1;
            f2 = f1;
            x1 = hi - g * (hi - lo);
            f1 = f(x1);
          } else {
            lo = x1;
            x1 = x2;
            f1 = f2;
            x2 = lo + g * (hi - lo);
            f2 = f(x2);
          }
        }
        best = 0.5f * (lo + hi);
        float fb = f(best);
        // The search approaches the ends without reaching them, so they are tested exactly. On a
        // tie the start wins: a capsule lying flat on a face gets parameter 0, and roundContact
        // then adds the other end.
        if (const float f0 = f(0); f0 <= fb) best = 0, fb = f0;
        if (const float f1e = f(1); f1e < fb) best = 1;
      }
      Vec3 nl;
      const float d = boxDistanceLocal(s.halfExtents, la + ld * best, &nl);
      if (tOut) *tOut = best;
      if (normal) *normal = s.axes * nl;
      return d;
    }
  }
  return kBig;
}

// ---- rays ----

bool raycast(const Shape& s, const Vec3& origin, const Vec3& dir, float maxDistance, RayResult* out) {
  switch (s.type) {
    case ShapeType::Box: {
      // Multiplying dir by the axes from the left applies the inverse rotation without the
      // translation. Lengths are kept, so distances found in the local frame are also world
      // distances.
      const Vec3 o = s.toLocal(origin), d = dir * s.axes;
      const Vec3 h = s.halfExtents;
      // Intersects the ranges of t in which the ray is between each pair of faces. From (-3,0,0)
      // along +X against half extents 1, the X range is 2 to 4, so the hit is at 2 with normal -X.
      float tmin = -kBig, tmax = kBig;
      int axis = -1;
      float sign = 1;
      for (int i = 0; i < 3; ++i) {
        // A ray parallel to a face pair either stays between the two faces or misses the box;
        // dividing would give no usable range.
        if (std::abs(d[i]) < 1e-12f) {
          if (o[i] < -h[i] || o[i] > h[i]) return false;
          continue;
        }
        const float inv_d = 1.0f / d[i];
        float t1 = (-h[i] - o[i]) * inv_d, t2 = (h[i] - o[i]) * inv_d;
        if (t1 > t2) std::swap(t1, t2);
        if (t1 > tmin) {
          tmin = t1;
          axis = i;
          sign = d[i] > 0 ? -1.0f : 1.0f;
        }
        tmax = std::min(tmax, t2);
        if (tmin > tmax) return false;
      }
      if (axis < 0 || tmin < 0 || tmin > maxDistance) return false;  // behind, inside, or too far
      Vec3 n(0);
      n[axis] = sign;
      out->distance = tmin;
      out->normal = s.axes * n;
      return true;
    }
    case ShapeType::Sphere: {
      if (glm::dot(origin - s.center, origin - s.center) < s.radius * s.radius) return false;
      float t;
      if (!raySphere(origin, dir, s.center, s.radius, t) || t > maxDistance) return false;
      out->distance = t;
      out->normal = safeNormalize(origin + dir * t - s.center, -dir);
      return true;
    }
    case ShapeType::Capsule: {
      // Needed before the cap tests, because raySphere reports an origin inside a cap as a hit at
      // 0.
      if (signedDistance(s, origin) < 0) return false;
      const Vec3 a = s.segmentA(), b = s.segmentB();
      float best = kBig;
      Vec3 normal(0);
      float t;
      if (raySphere(origin, dir, a, s.radius, t) && t < best) {
        best = t;
        normal = safeNormalize(origin + dir * t - a, -dir);
      }
      if (raySphere(origin, dir, b, s.radius, t) && t < best) {
        best = t;
        normal = safeNormalize(origin + dir * t - b, -dir);
      }
      // The side of the cylinder between the caps.
      const Vec3 u = s.axis;
      const Vec3 m = origin - a;
      const float md = glm::dot(m, u), dd = glm::dot(dir, u);
      // Removing the parts along the axis turns the side test into a ray against a circle in the
      // plane across it. The direction is no longer unit length, hence the factor qa.
      const Vec3 dp = dir - u * dd, mp = m - u * md;
      const float qa = glm::dot(dp, dp);
      if (qa > 1e-12f) {
        const float qb = glm::dot(mp, dp), qc = glm::dot(mp, mp) - s.radius * s.radius;
        const float disc = qb * qb - qa * qc;
        if (disc >= 0) {
          t = (-qb - std::sqrt(disc)) / qa;
          const float along = md + t * dd;
          // The infinite cylinder counts only between the cap centres, measured from a; beyond
          // them the cap spheres decide.
          if (t >= 0 && along >= 0 && along <= 2.0f * s.halfSegment && t < best) {
            best = t;
            normal = safeNormalize(mp + dp * t, -dir);
          }
        }
      }
      if (best > maxDistance) return false;
      out->distance = best;
      out->normal = normal;
      return true;
    }
  }
  return false;
}

// ---- sweeps ----

bool sweep(const Shape& s, const Vec3& a, const Vec3& b, float r, const Vec3& dir, float maxDistance, float tolerance,
           StartTouch rule, SweepResult* out) {
  // The gap along a straight motion is convex in the distance travelled, so both the plain
  // conservative step (the gap) and a Newton step from the near side never pass the first
  // touch; the larger of the two is taken.
  auto gap = [&](float t, float* u, Vec3* n) { return segmentDistance(s, a + dir * t, b + dir * t, u, n) - r; };
  float t = 0, tPrev = 0;
  for (int iter = 0; iter < 48; ++iter) {
    float u;
    Vec3 n;
    float d = gap(t, &u, &n);
    if (d <= tolerance) {
      if (iter == 0) {
        // Under Ignore a starting touch ends the whole sweep with no hit. Under the other rule,
        // sliding along the surface or moving away is no hit either, so a body at rest on a floor
        // can still move sideways.
        if (rule == StartTouch::Ignore || glm::dot(dir, n) >= -1e-4f) return false;
        out->startTouching = true;
      } else if (d < -4.0f * tolerance) {
        // Rounding carried the step past the touch: bisect back to it.
        float lo = tPrev, hi = t;
        for (int k = 0; k < 24; ++k) {
          const float mid = 0.5f * (lo + hi);
          if (gap(mid, nullptr, nullptr) > tolerance)
            lo = mid;
          else
            hi = mid;
        }
        t = hi;
        d = gap(t, &u, &n);
      }
      const Vec3 p = a + (b - a) * u + dir * t;
      out->distance = t;
      out->normal = n;
      out->point = p - n * (r + std::max(d, 0.0f));
      return true;
    }
    const float rate = glm::dot(dir, n);
    if (rate >= -1e-6f) return false;  // the gap only grows from here on
    // The Newton step aims at half the tolerance, so that it lands inside the accepted band. With
    // d = 1, tolerance 0.01 and rate -0.5 it moves 1.99 instead of 1.
    const float step = std::max(d, (d - 0.5f * tolerance) / -rate);
    tPrev = t;
    t += step;
    if (t > maxDistance) return false;  // safe steps: the touch lies beyond the cast
  }
  return false;
}

// ---- overlap and contacts ----

namespace {
// Cheap rejection before the exact tests: the spheres around the two shapes do not meet.
bool farApart(const Shape& a, const Shape& b, float margin) {
  // For a box the radius is its half diagonal, which holds for every rotation.
  auto reach = [](const Shape& s) {
    return s.type == ShapeType::Box ? glm::length(s.halfExtents) : s.radius + s.halfSegment;
  };
  const float r = reach(a) + reach(b) + margin;
  const Vec3 d = a.center - b.center;
  return glm::dot(d, d) > r * r;
}
}  // namespace

bool overlaps(const Shape& a, const Shape& b, float margin) {
  if (farApart(a, b, margin)) return false;
  // Any pair with a round shape is solved from the round one's segment, as segmentDistance accepts
  // all shape types on the other side.
  if (a.round()) return segmentDistance(b, a.segmentA(), a.segmentB(), nullptr, nullptr) - a.radius < margin;
  if (b.round()) return segmentDistance(a, b.segmentA(), b.segmentB(), nullptr, nullptr) - b.radius < margin;
  return !boxSat(a, b, margin).separated;
}

// An empty manifold returns kBig, which reads as far apart.
float Manifold::deepest() const {
  float d = kBig;
  for (int i = 0; i < count; ++i) d = std::min(d, separations[i]);
  return d;
}

// When this returns false, m is left as it was; on success its earlier points are replaced.
bool collide(const Shape& a, const Shape& b, float margin, Manifold* m) {
  if (farApart(a, b, margin)) return false;
  if (a.round()) return roundContact(a, b, margin, m);
  if (b.round()) {
    // roundContact needs the round shape first, so the pair is swapped and the normal turned back
    // to point from b to a. The points lie midway between the surfaces and need no change.
    if (!roundContact(b, a, margin, m)) return false;
    m->normal = -m->normal;
    return true;
  }
  return boxContact(a, b, margin, m);
}

}  // namespace engine::geom
