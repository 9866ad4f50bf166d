// The animator's IK pass on a small arm (shoulder, elbow, hand) without a controller: the
// listener's goal is reached in the arm's own plane, weight 0 keeps the pose, the head looks.
#include <gtest/gtest.h>

#include "engine/anim/Animator.hpp"
#include "engine/core/Object.hpp"
#include "engine/testing/HeadlessApp.hpp"

using engine::AvatarIKGoal;
using engine::Object;
using engine::Vec3;

namespace {

struct Goals : engine::Component {
  Vec3 hand{0};
  float weight = 1.0f;
  Vec3 look{0};
  int calls = 0;
  bool onMessage(const engine::Message& m) override {
    if (m.name != "OnAnimatorIK") return false;
    ++calls;
    auto* a = getComponent<engine::Animator>();
    a->setIKPositionWeight(AvatarIKGoal::RightHand, weight);
    a->setIKPosition(AvatarIKGoal::RightHand, hand);
    a->setLookAtWeight(1.0f);
    a->setLookAtPosition(look);
    return true;
  }
};

struct Rig {
  Object* root = Object::create("Rider");
  Object* shoulder = Object::create("Shoulder", root);
  Object* elbow = Object::create("Elbow", shoulder);
  Object* hand = Object::create("Hand", elbow);
  Object* head = Object::create("Head", root);
  engine::Animator* animator = root->addComponent<engine::Animator>();
  Goals* goals = root->addComponent<Goals>();
  Rig() {
    // A slightly bent arm hanging down along -y, bent forward (+z) at the elbow.
    elbow->setLocalPosition({0, -1, 0.1f});
    hand->setLocalPosition({0, -1, -0.1f});
    head->setLocalPosition({0, 1, 0});
    engine::IKRig rig;
    rig.head = "Head";
    rig.limbs[int(AvatarIKGoal::RightHand)] = {"Shoulder", "Shoulder/Elbow", "Shoulder/Elbow/Hand"};
    animator->setIKRig(rig);
  }
};

TEST(AnimatorIK, TheHandReachesAGoalWithinReachAndTheHeadLooksAtItsPoint) {
  engine::testing::HeadlessApp h;
  Rig r;
  r.goals->hand = {0, -1.0f, 1.2f};
  r.goals->look = {5, 1, 0};
  h.step();
  EXPECT_GE(r.goals->calls, 1);
  EXPECT_NEAR(glm::distance(r.hand->position(), r.goals->hand), 0.0f, 1e-3f);
  // The bones keep their lengths; the elbow stays in the arm's plane (x = 0).
  EXPECT_NEAR(glm::distance(r.shoulder->position(), r.elbow->position()), glm::length(Vec3(0, -1, 0.1f)), 1e-4f);
  EXPECT_NEAR(r.elbow->position().x, 0.0f, 1e-4f);
  EXPECT_NEAR(glm::dot(r.head->forward(), Vec3(1, 0, 0)), 1.0f, 1e-4f);
}

TEST(AnimatorIK, WeightZeroKeepsThePoseAndAGoalOutOfReachStretchesTowardsIt) {
  engine::testing::HeadlessApp h;
  Rig r;
  r.goals->weight = 0.0f;
  r.goals->hand = {0, 0, 5};
  const Vec3 before = r.hand->position();
  h.step();
  EXPECT_NEAR(glm::distance(r.hand->position(), before), 0.0f, 1e-5f);
  r.goals->weight = 1.0f;
  h.step();
  const Vec3 reach = glm::normalize(r.hand->position() - r.shoulder->position());
  EXPECT_NEAR(glm::dot(reach, Vec3(0, 0, 1)), 1.0f, 1e-3f);
}

}  // namespace
