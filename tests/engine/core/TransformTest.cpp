/*
 * Changes object trees in many ways and compares the world values the objects report with ones
 * recomputed from the local values. fromLocals does that recomputation by walking up the parents
 * and keeps nothing, and expectWorldOf sets the world reads against it. The first test drives a
 * table of changes over one tree and reads a shifting share of the objects after each, so that
 * values kept from earlier reads are put to the test; the second follows the far end of a long
 * chain.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Object.hpp"
#include "engine/testing/HeadlessApp.hpp"

using namespace engine;
using engine::testing::HeadlessApp;

namespace {

// World values worked out afresh from the local values up the parents.
struct Pose {
  Mat4 matrix;
  Quat rotation;
  Vec3 scale;
};
Pose fromLocals(const Object& o) {
  // Applied to a point from right to left: scale, then rotation, then translation.
  const Mat4 local = glm::translate(Mat4(1), o.localPosition()) * glm::mat4_cast(o.localRotation()) *
                     glm::scale(Mat4(1), o.localScale());
  if (!o.parent()) return {local, o.localRotation(), o.localScale()};
  const Pose p = fromLocals(*o.parent());
  // Matrix and rotation multiply parent first, the scale component by component: under a parent
  // scaled (2, 0.5, 1.5), a child scaled (1, 2, 1) gets (2, 1, 1.5). Rotations between the two
  // don't enter into this scale.
  return {p.matrix * local, p.rotation * o.localRotation(), p.scale * o.localScale()};
}

constexpr float kTol = 1e-3f;

void expectNear(const Vec3& a, const Vec3& b, const std::string& what) {
  // The tolerance grows with the expected length but doesn't shrink below length 1: a vector of
  // length 10 may be off by 0.01, one of length 0.2 by 0.001.
  EXPECT_LT(glm::length(a - b), kTol * std::max(1.0f, glm::length(b))) << what;
}
void expectSameRotation(const Quat& a, const Quat& b, const std::string& what) {
  // q and -q are the same rotation, so the sign of the dot product is dropped; 1 means equal.
  EXPECT_GT(std::abs(glm::dot(a, b)), 1 - kTol) << what;
}
void expectNear(const Mat4& a, const Mat4& b, const std::string& what) {
  for (int c = 0; c < 4; ++c)
    for (int r = 0; r < 4; ++r) EXPECT_NEAR(a[c][r], b[c][r], kTol * std::max(1.0f, std::abs(b[c][r]))) << what;
}

// What every world read of `o` gives, against the fresh computation.
void expectWorldOf(const Object& o, const std::string& what) {
  const Pose p = fromLocals(o);
  const std::string at = what + " / " + o.name();
  expectNear(o.localToWorld(), p.matrix, at + " matrix");
  const Vec3 probe(0.5f, -2, 3);
  if (std::abs(glm::determinant(p.matrix)) > 1e-6f) {  // no way back from a flattened object
    expectNear(o.worldToLocal(), glm::inverse(p.matrix), at + " inverse");
    expectNear(o.inverseTransformPoint(probe), Vec3(glm::inverse(p.matrix) * Vec4(probe, 1)), at + " point back");
  }
  expectNear(o.position(), Vec3(p.matrix[3]), at + " position");
  expectSameRotation(o.rotation(), p.rotation, at + " rotation");
  expectNear(o.lossyScale(), p.scale, at + " scale");
  expectNear(o.transformPoint(probe), Vec3(p.matrix * Vec4(probe, 1)), at + " point");
  expectNear(o.forward(), p.rotation * Vec3(0, 0, 1), at + " forward");
}

// A sequence of changes to a small tree. After each change some of the objects are read
// (a different share each time, so that later reads meet values kept from earlier ones) and
// compared with the values worked out from the locals; some changes also check the value the
// caller asked for.
TEST(Transform, KeptWorldValuesFollowEveryKindOfChange) {
  HeadlessApp h;
  Object* a = Object::create("a");
  Object* b = Object::create("b", a);
  Object* c = Object::create("c", b);
  Object* d = Object::create("d", a);
  Object* e = Object::create("e");
  Object* f = Object::create("f", d);
  // The objects still alive; rows that destroy or create objects must keep this list in step, as
  // the loop below reads through it.
  std::vector<Object*> all{a, b, c, d, e, f};
  Vec3 kept;  // a world position that a change must leave in place
  Quat keptRotation;

  // The rows run in order on the same tree, so each change starts from what the earlier ones left;
  // an empty check is skipped.
  struct Row {
    const char* what;
    std::function<void()> change;
    std::function<void()> check;
  };
  const Row rows[] = {
      {"root moves", [&] { a->setLocalPosition({1, 2, 3}); }, {}},
      {"middle turns", [&] { b->setLocalRotation(eulerDegrees({10, 40, -20})); }, {}},
      {"root scales unevenly", [&] { a->setLocalScale({2, 0.5f, 1.5f}); }, {}},
      {"leaf placed in the world",
       [&] { c->setPosition({4, -1, 7}); },
       [&] { expectNear(c->position(), {4, -1, 7}, "asked"); }},
      {"leaf turned in the world",
       [&] { c->setRotation(eulerDegrees({0, 90, 0})); },
       [&] { expectSameRotation(c->rotation(), eulerDegrees({0, 90, 0}), "asked"); }},
      {"middle turns again, leaf placed after it",
       [&] {
         b->setLocalEulerAngles({-30, 5, 60});
         // The parent's new turn must already count here, or the local position worked out for the
         // leaf would be wrong.
         c->setPosition({-2, 3, 1});
       },
       [&] { expectNear(c->position(), {-2, 3, 1}, "asked"); }},
      {"the same value again", [&] { a->setLocalPosition(a->localPosition()); }, {}},
      {"middle moves to another root, keeping its place",
       [&] {
         e->setLocalPosition({-5, 0, 2});
         e->setLocalEulerAngles({0, -45, 0});
         kept = b->position();
         keptRotation = b->rotation();
         b->setParent(e, true);
       },
       [&] {
         expectNear(b->position(), kept, "middle stayed");
         expectSameRotation(b->rotation(), keptRotation, "middle kept its turn");
       }},
      {"middle becomes a root", [&] { b->setParent(nullptr, true); }, {}},
      {"middle under a sibling's branch, keeping its locals", [&] { b->setParent(d, false); }, {}},
      {"branch translated in its own space", [&] { d->translate({0, 0, 2}, true); }, {}},
      {"branch rotated in the world", [&] { d->rotate({0, 30, 0}, false); }, {}},
      {"branch looks at a point", [&] { d->lookAt({10, 0, 10}); }, {}},
      {"inactive root moves", [&] {
         a->setActive(false);
         a->setLocalPosition({0, -3, 0});
       }, {}},
      {"root active again and turned", [&] {
         a->setActive(true);
         a->setLocalRotation(eulerDegrees({0, 0, 15}));
       }, {}},
      {"leaf kept while its parent is destroyed",
       [&] {
         kept = f->position();
         // f has to leave d before d is destroyed, or it would be destroyed with it.
         f->setParent(e, true);
         std::erase(all, d);
         std::erase(all, b);
         std::erase(all, c);
         destroyImmediate(d);  // b and c go with it
       },
       [&] { expectNear(f->position(), kept, "leaf f stayed"); }},
      {"new child under the moved leaf", [&] {
         all.push_back(Object::create("g", f));
         all.back()->setLocalPosition({1, 1, 1});
       }, {}},
      {"zero scale on a parent", [&] { f->setLocalScale({0, 1, 1}); },
       [&] { EXPECT_FLOAT_EQ(all.back()->lossyScale().x, 0.0f); }},
      {"scale back", [&] { f->setLocalScale({1, 1, 1}); }, {}},
  };
  for (size_t i = 0; i < std::size(rows); ++i) {
    const Row& r = rows[i];
    r.change();
    if (r.check) r.check();
    // Each third row reads all objects; the others read every second one, the even indexes for an
    // even i and the odd ones for an odd i. Skipped objects carry values kept from an earlier read
    // into the next change.
    for (size_t k = 0; k < all.size(); ++k)
      if (i % 3 == 2 || (k + i) % 2 == 0) expectWorldOf(*all[k], r.what);
  }
  for (Object* o : all) expectWorldOf(*o, "at the end");
}

// A frame's reads of a moved object and the deep tree under it see the values of the move.
TEST(Transform, DeepTreeFollowsItsRootWithinAFrame) {
  HeadlessApp h;
  Object* root = Object::create("root");
  Object* at = root;
  for (int i = 0; i < 11; ++i) {
    at = Object::create("link", at);
    at->setLocalPosition({0, 1, 0});
    at->setLocalEulerAngles({0, 15, 0});
  }
  // This read comes before the moves, so values kept from it would be stale in the loop.
  expectWorldOf(*at, "before");
  for (int frame = 0; frame < 5; ++frame) {
    root->setLocalPosition({float(frame), 0, 0});
    root->setLocalEulerAngles({0, float(frame) * 20, 0});
    expectWorldOf(*at, "frame " + std::to_string(frame));
    h.step();
  }
}

}  // namespace
