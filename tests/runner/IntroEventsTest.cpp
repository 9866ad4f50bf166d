// The level-start cutscene's events and the tunnel top that pushes the runner down.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimatorController.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "runner/EntryAnimation.hpp"
#include "runner/TunnelPushDown.hpp"
#include "tests/runner/RunFixture.hpp"

namespace {

using engine::Object;
using engine::Vec3;
using run::RunScene;

// The default of -1 is neither of the two picks, so a parameter that was never set can't pass for
// a 0 or a 1.
std::shared_ptr<const engine::AnimatorController> withInt(const char* name) {
  auto c = std::make_shared<engine::AnimatorController>();
  c->addParameter({.name = name, .type = engine::AnimatorParameterType::Int, .defaultInt = -1});
  c->addState({.name = "Idle", .length = 1, .loop = true});
  return c;
}

struct Cutscene {
  EntryAnimation* entry = nullptr;
  engine::Animator* own = nullptr;
  engine::Animator* dog = nullptr;

  // Creates its objects straight away, so the tests build the RunScene first. The entry's anim is
  // not assigned here; the first test expects it to be the animator on the same object.
  Cutscene() {
    Object* o = Object::create("Cutscene");
    own = o->addComponent<engine::Animator>();
    own->setController(withInt("Action"));
    entry = o->addComponent<EntryAnimation>();
    dog = Object::create("Dog")->addComponent<engine::Animator>();
    dog->setController(withInt("Fury"));
    entry->dogFury = dog;
    entry->DogRactionSound = run::sound("woof");
    entry->BangSound = run::sound("bang");
  }
};

TEST(EntryAnimation, OnePickServesTheActionAndTheDog) {
  RunScene r;
  // With two equally likely picks, twelve scenes would all agree only once in 2048 runs, so both
  // values should come up.
  std::vector<Cutscene> scenes(12);
  r.app.step();
  int ones = 0;
  for (Cutscene& c : scenes) {
    EXPECT_EQ(c.entry->anim.get(), c.own);
    ASSERT_TRUE(c.entry->r == 0 || c.entry->r == 1);
    c.entry->obj().sendMessage("ChangeAction");
    // The events are sent by name, and the string argument names the dog's animator parameter to
    // set.
    c.entry->obj().sendMessage("DogFuryAnim", std::string("Fury"));
    EXPECT_EQ(c.own->getInteger("Action"), c.entry->r);
    EXPECT_EQ(c.dog->getInteger("Fury"), c.entry->r);
    ones += c.entry->r;
  }
  EXPECT_GT(ones, 0);
  EXPECT_LT(ones, 12) << "both reactions come up";
  EXPECT_TRUE(r.played("woof"));
}

TEST(EntryAnimation, BangAndPowShowTheirBurstWithTheSoundAndOpenTheEyes) {
  // Both bursts start switched off, so each event must turn on its own and leave the other alone.
  // The two share one sound.
  for (const char* event : {"ActivateBang", "ActivatePow"}) {
    SCOPED_TRACE(event);
    RunScene r;
    Cutscene c;
    Object* bang = Object::create("Bang");
    Object* pow = Object::create("Pow");
    bang->setActive(false);
    pow->setActive(false);
    c.entry->bangFx = bang;
    c.entry->powFx = pow;
    auto* eyes = Object::create("Eyes")->addComponent<engine::MeshRenderer>();
    auto open = std::make_shared<engine::Material>();
    c.entry->EyeOpen = eyes;
    c.entry->material = open;
    r.app.step();
    c.entry->obj().sendMessage(event);
    const bool isBang = std::string(event) == "ActivateBang";
    EXPECT_EQ(bang->activeSelf(), isBang);
    EXPECT_EQ(pow->activeSelf(), !isBang);
    // Compares pointers: the eyes must carry this very material, not a copy.
    EXPECT_EQ(eyes->sharedMaterial(), open);
    EXPECT_TRUE(r.played("bang"));
  }
}

TEST(TunnelPushDown, ARunnerRisingIntoTheTunnelTopIsPushedDown) {
  RunScene r;
  r.release(0);
  r.app.step();
  // The tunnel's top comes down onto the rising runner.
  Object* top = Object::create("TunnelTop");
  // Starts 40 to the side, clear of the runner, for one step; only then is it moved over him.
  top->setPosition(Vec3(40, 0, 0));
  top->addComponent<engine::BoxCollider>()->setSize(Vec3(3, 0.5f, 3));
  // Kinematic, so the top stays where setPosition puts it and doesn't fall.
  top->addComponent<engine::Rigidbody>()->setIsKinematic(true);
  top->addComponent<TunnelPushDown>();
  r.app.step();
  top->setPosition(r.runner->obj().position() + Vec3(0, 1.2f, 0.5f));
  // Set right before the step in which they meet, so the runner is still rising at contact. The
  // push replaces the upward 8 with exactly -1 instead of merely slowing it.
  r.runner->MoveVector.y = 8;
  r.app.step();
  EXPECT_EQ(r.runner->MoveVector.y, -1);
}

}  // namespace
