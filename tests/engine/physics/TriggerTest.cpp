// Trigger contacts: who takes part, and Enter/Stay/Exit exactly once per side however the
// contact ends (moving out, a teleport, deactivation, disabling, destruction, from inside a
// handler too).
#include <algorithm>
#include <functional>

#include "PhysicsFixture.hpp"

using namespace physics_test;

namespace {

size_t count(const Calls& calls, const std::string& entry) { return size_t(std::count(calls.begin(), calls.end(), entry)); }

class PhysicsTriggerTest : public PhysicsTest {};

TEST_F(PhysicsTriggerTest, MoverPassingThroughGetsEnterStayExitOnceOnBothSides) {
  Object* zone = box("Zone", Vec3(0), Vec3(2), true);
  Object* runner = mover("Runner", Vec3(-5, 0, 0));
  listen(zone, "zone");
  listen(runner, "runner");
  step();
  EXPECT_TRUE(take().empty());
  runner->setPosition(Vec3(-0.5f, 0, 0));
  step();
  EXPECT_EQ(take(), (Calls{"zone.enter:Runner", "runner.enter:Zone"}));
  runner->setPosition(Vec3(0.5f, 0, 0));
  step();
  EXPECT_EQ(take(), (Calls{"zone.stay:Runner", "runner.stay:Zone"}));
  runner->setPosition(Vec3(5, 0, 0));
  step();
  EXPECT_EQ(take(), (Calls{"zone.exit:Runner", "runner.exit:Zone"}));
  step(3);
  EXPECT_TRUE(take().empty());
}

// Who takes part: a trigger pair reports only when one side has a rigid body (kinematic too)
// or a character controller; solid pairs need a rigid body, kinematic or not.
struct PairCase {
  const char* name;
  bool aTrigger;
  int aBody;  // 0 none, 1 kinematic, 2 dynamic (no gravity), 3 controller
  bool bTrigger;
  int bBody;
  bool reports;
};

class PhysicsPairRuleTest : public PhysicsTest, public ::testing::WithParamInterface<PairCase> {};

TEST_P(PhysicsPairRuleTest, ReportsOnlyWhenTheRulesSaySo) {
  const PairCase& pc = GetParam();
  auto make = [&](const char* name, bool trigger, int body, float x) {
    Object* o = Object::create(name);
    o->setPosition(Vec3(x, 0, 0));
    if (body == 3) {
      o->addComponent<CharacterController>();
    } else {
      auto* c = o->addComponent<SphereCollider>();
      c->setIsTrigger(trigger);
    }
    if (body == 1 || body == 2) {
      auto* rb = o->addComponent<Rigidbody>();
      rb->setIsKinematic(body == 1);
      rb->setUseGravity(false);
    }
    return o;
  };
  Object* a = make("A", pc.aTrigger, pc.aBody, 0.0f);
  Object* b = make("B", pc.bTrigger, pc.bBody, 0.6f);
  listen(a, "a");
  listen(b, "b");
  step();
  const Calls calls = take();
  EXPECT_EQ(!calls.empty(), pc.reports) << pc.name;
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, PhysicsPairRuleTest,
    ::testing::Values(PairCase{"static trigger, static solid", true, 0, false, 0, false},
                      PairCase{"static trigger, static trigger", true, 0, true, 0, false},
                      PairCase{"static trigger, kinematic solid", true, 0, false, 1, true},
                      PairCase{"kinematic trigger, static solid", true, 1, false, 0, true},
                      PairCase{"static trigger, controller", true, 0, false, 3, true},
                      PairCase{"static solid, controller", false, 0, false, 3, false},
                      PairCase{"static solid, kinematic solid", false, 0, false, 1, true},
                      PairCase{"kinematic solid, kinematic solid", false, 1, false, 1, true},
                      PairCase{"controller, kinematic solid", false, 3, false, 1, true},
                      PairCase{"kinematic trigger, kinematic solid", true, 1, false, 1, true},
                      PairCase{"static solid, dynamic solid", false, 0, false, 2, true},
                      PairCase{"kinematic solid, dynamic solid", false, 1, false, 2, true},
                      PairCase{"static trigger, dynamic solid", true, 0, false, 2, true}),
    [](const auto& info) {
      std::string n = info.param.name;
      std::replace_if(n.begin(), n.end(), [](char ch) { return !std::isalnum(static_cast<unsigned char>(ch)); }, '_');
      return n;
    });

// The runner and the traffic: a kinematic runner moved by its transform meets a kinematic car
// with a trigger sensor ahead of it; both sides hear the sensor's and the bodies' contacts
// begin and end, once each.
TEST_F(PhysicsTriggerTest, KinematicRunnerAndKinematicCarSeeEachOther) {
  Object* runner = box("Runner", Vec3(0, 0, -6));
  runner->addComponent<Rigidbody>()->setIsKinematic(true);
  Object* car = box("Car", Vec3(0, 0, 0), Vec3(1, 1, 2));
  car->addComponent<Rigidbody>()->setIsKinematic(true);
  Object* sensor = Object::create("Sensor", car);
  sensor->setLocalPosition(Vec3(0, 0, -2));
  sensor->addComponent<BoxCollider>()->setIsTrigger(true);
  listen(runner, "runner");
  listen(car, "car");
  struct Stop {
    float z;
    Calls calls;
  } stops[] = {
      {-6, {}},
      {-2.8f, {"car.enter:Runner", "runner.enter:Sensor"}},  // the sensor (its events go to the car's body)
      {-1.45f, {"car.stay:Runner", "runner.stay:Sensor", "runner.hit:Car", "car.hit:Runner"}},
      {-1.4f, {"car.stay:Runner", "runner.stay:Sensor", "runner.touch:Car", "car.touch:Runner"}},
      {-6, {"car.exit:Runner", "runner.exit:Sensor", "runner.part:Car", "car.part:Runner"}},
      {-6, {}},
  };
  for (const Stop& s : stops) {
    runner->setPosition(Vec3(0, 0, s.z));
    step();
    Calls got = take(), want = s.calls;
    std::sort(got.begin(), got.end());
    std::sort(want.begin(), want.end());
    EXPECT_EQ(got, want) << "runner at z " << s.z;
  }
  EXPECT_EQ(runner->position().z, -6) << "kinematic bodies push nothing";
  EXPECT_EQ(car->position().z, 0);
}

// Every way a contact can end, each giving exactly one Exit per side and nothing after.
struct EndCase {
  const char* name;
  std::function<void(Object* zone, Object* runner)> end;
  bool exitBeforeStep;  // the Exit comes at once (during the call), not at the next step
};

class PhysicsEndingTest : public PhysicsTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(PhysicsEndingTest, ExactlyOneExitPerSide) {
  const EndCase& ec = GetParam();
  Object* zone = box("Zone", Vec3(0), Vec3(2), true);
  Object* runner = mover("Runner", Vec3(0));
  listen(zone, "zone");
  listen(runner, "runner");
  step();
  ASSERT_EQ(take(), (Calls{"zone.enter:Runner", "runner.enter:Zone"}));
  ec.end(zone, runner);
  if (ec.exitBeforeStep) {
    const Calls now = take();
    EXPECT_EQ(count(now, "zone.exit:Runner"), 1u) << ec.name;
    EXPECT_EQ(count(now, "runner.exit:Zone"), 1u) << ec.name;
    EXPECT_EQ(now.size(), 2u) << ec.name;
  }
  step();
  Calls after = take();
  if (!ec.exitBeforeStep) {
    EXPECT_EQ(count(after, "zone.exit:Runner"), 1u) << ec.name;
    EXPECT_EQ(count(after, "runner.exit:Zone"), 1u) << ec.name;
    after.clear();
  }
  step(3);
  for (const auto& e : take()) after.push_back(e);
  // A zone made solid goes on touching the kinematic runner as a collision; no trigger call may
  // follow the Exit.
  std::erase_if(after, [](const std::string& e) {
    return e.find(".hit:") != std::string::npos || e.find(".touch:") != std::string::npos;
  });
  EXPECT_TRUE(after.empty()) << ec.name << ": " << (after.empty() ? "" : after.front());
}

INSTANTIATE_TEST_SUITE_P(
    Endings, PhysicsEndingTest,
    ::testing::Values(
        EndCase{"moved_out", [](Object*, Object* r) { r->setPosition(Vec3(3, 0, 0)); }, false},
        EndCase{"teleported_far", [](Object*, Object* r) { r->setPosition(Vec3(5000, 0, -300)); }, false},
        EndCase{"runner_deactivated", [](Object*, Object* r) { r->setActive(false); }, true},
        EndCase{"zone_deactivated", [](Object* z, Object*) { z->setActive(false); }, true},
        EndCase{"zone_collider_disabled", [](Object* z, Object*) { z->getComponent<Collider>()->setEnabled(false); },
                true},
        EndCase{"runner_collider_destroyed_now", [](Object*, Object* r) { destroyImmediate(r->getComponent<Collider>()); },
                true},
        EndCase{"zone_destroyed_now", [](Object* z, Object*) { destroyImmediate(z); }, true},
        EndCase{"parent_of_runner_deactivated",
                [](Object*, Object* r) {
                  Object* parent = Object::create("Parent");
                  r->setParent(parent);
                  parent->setActive(false);
                },
                true},
        EndCase{"runner_body_made_plain_collider",
                [](Object*, Object* r) { destroyImmediate(r->getComponent<Rigidbody>()); }, false},
        EndCase{"zone_made_solid", [](Object* z, Object*) { z->getComponent<Collider>()->setIsTrigger(false); }, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTriggerTest, DestroyAtEndOfFrameEndsTheContactInThatFrame) {
  Object* zone = box("Zone", Vec3(0), Vec3(2), true);
  Object* runner = mover("Runner", Vec3(0));
  listen(zone, "zone");
  listen(runner, "runner");
  step();
  take();
  destroy(runner);
  EXPECT_TRUE(take().empty());  // it still runs until the end of the frame
  step();
  const Calls calls = take();
  EXPECT_EQ(count(calls, "zone.exit:Runner"), 1u);
  EXPECT_EQ(count(calls, "runner.exit:Zone"), 1u);
  step(2);
  EXPECT_TRUE(take().empty());
}

TEST_F(PhysicsTriggerTest, ReactivatedInsideEntersAgainAtTheNextStep) {
  Object* zone = box("Zone", Vec3(0), Vec3(2), true);
  Object* runner = mover("Runner", Vec3(0));
  listen(zone, "zone");
  step();
  take();
  runner->setActive(false);
  EXPECT_EQ(take(), (Calls{"zone.exit:Runner"}));
  runner->setActive(true);
  EXPECT_TRUE(take().empty());
  step();
  EXPECT_EQ(take(), (Calls{"zone.enter:Runner"}));
}

// A pickup that switches itself off when touched, as coins do.
class SwitchOffOnEnter : public Component, public ContactListener {
 public:
  void onTriggerEnter(Collider&) override { obj().setActive(false); }
};

// An obstacle that removes whatever touches it at once.
class RemoveOtherOnEnter : public Component, public ContactListener {
 public:
  void onTriggerEnter(Collider& other) override { destroyImmediate(other.object()); }
};

TEST_F(PhysicsTriggerTest, PickupSwitchingItselfOffInsideEnterEndsOnceForBothSides) {
  Object* runner = mover("Runner", Vec3(-5, 0, 0));
  listen(runner, "runner");
  std::vector<Object*> coins;
  for (int i = 0; i < 3; ++i) {
    Object* coin = sphere("Coin" + std::to_string(i), Vec3(float(i) * 0.3f, 0, 0), 0.3f, true);
    coin->addComponent<SwitchOffOnEnter>();
    listen(coin, "coin" + std::to_string(i));
    coins.push_back(coin);
  }
  step();
  runner->setPosition(Vec3(0.3f, 0, 0));  // touches all three at once
  step();
  Calls calls = take();
  for (int i = 0; i < 3; ++i) {
    const std::string c = "Coin" + std::to_string(i), l = "coin" + std::to_string(i);
    EXPECT_EQ(count(calls, "runner.enter:" + c), count(calls, "runner.exit:" + c)) << c;
    EXPECT_LE(count(calls, "runner.enter:" + c), 1u) << c;
    EXPECT_EQ(count(calls, l + ".enter:Runner"), count(calls, l + ".exit:Runner")) << c;
    EXPECT_FALSE(coins[size_t(i)]->activeSelf());
  }
  step(3);
  EXPECT_TRUE(take().empty());
}

TEST_F(PhysicsTriggerTest, HandlerDestroyingTheOtherSideAtOnceIsSafe) {
  Object* hazard = box("Hazard", Vec3(0), Vec3(2), true);
  listen(hazard, "hazard");  // called before the remover, so it sees the Enter and then the Exit
  hazard->addComponent<RemoveOtherOnEnter>();
  Object* runner = mover("Runner", Vec3(0.5f, 0, 0));
  listen(runner, "runner");
  step();
  const Calls calls = take();
  EXPECT_EQ(count(calls, "hazard.enter:Runner"), 1u);
  EXPECT_EQ(count(calls, "hazard.exit:Runner"), 1u);
  EXPECT_EQ(count(calls, "runner.enter:Hazard"), count(calls, "runner.exit:Hazard"));
  EXPECT_EQ(findIncludingInactive("Runner"), nullptr);
  step(2);
  EXPECT_TRUE(take().empty());
}

TEST_F(PhysicsTriggerTest, ChildColliderReportsToItsObjectAndToTheBodyObject) {
  Object* zone = box("Zone", Vec3(0), Vec3(2), true);
  Object* cart = Object::create("Cart");
  cart->addComponent<Rigidbody>()->setIsKinematic(true);
  Object* wheel = sphere("Wheel", Vec3(5, 0, 0), 0.3f);
  wheel->setParent(cart);
  listen(cart, "cart");
  listen(wheel, "wheel");
  listen(zone, "zone");
  step();
  cart->setPosition(Vec3(-5, 0, 0));
  step();
  const Calls calls = take();
  EXPECT_EQ(count(calls, "wheel.enter:Zone"), 1u);
  EXPECT_EQ(count(calls, "cart.enter:Zone"), 1u);
  EXPECT_EQ(count(calls, "zone.enter:Wheel"), 1u);
}

TEST_F(PhysicsTriggerTest, IgnoredLayersNeverMeet) {
  world().ignoreLayerCollision(8, 9);
  Object* zone = box("Zone", Vec3(0), Vec3(2), true);
  zone->setLayer(8);
  Object* runner = mover("Runner", Vec3(0));
  runner->setLayer(9);
  listen(zone, "zone");
  step(2);
  EXPECT_TRUE(take().empty());
  world().ignoreLayerCollision(8, 9, false);
  step();
  EXPECT_EQ(take(), (Calls{"zone.enter:Runner"}));
}

TEST_F(PhysicsTriggerTest, DisabledListenersStillHearTheirContacts) {
  Object* zone = box("Zone", Vec3(0), Vec3(2), true);
  listen(zone, "zone")->setEnabled(false);
  mover("Runner", Vec3(0));
  step();
  EXPECT_EQ(take(), (Calls{"zone.enter:Runner"}));
}

TEST_F(PhysicsTriggerTest, RotatedTriggerIsRespected) {
  // A long thin trigger turned 90 degrees about y lies along z, not x.
  Object* gate = box("Gate", Vec3(0), Vec3(10, 1, 1), true);
  gate->setEulerAngles(Vec3(0, 90, 0));
  listen(gate, "gate");
  Object* runner = mover("Runner", Vec3(4, 0, 0), 0.2f);
  step();
  EXPECT_TRUE(take().empty());
  runner->setPosition(Vec3(0, 0, 4));
  step();
  EXPECT_EQ(take(), (Calls{"gate.enter:Runner"}));
}

}  // namespace

namespace {

// A trap that removes itself at once when whatever was in it leaves.
class RemoveSelfOnExit : public Component, public ContactListener {
 public:
  void onTriggerExit(Collider&) override { destroyImmediate(object()); }
};

TEST_F(PhysicsTriggerTest, ExitHandlerRemovingTheLeavingObjectAtOnceIsSafe) {
  Object* zone = box("Zone", Vec3(0), Vec3(2), true);
  listen(zone, "zone");
  Object* runner = mover("Runner", Vec3(0));
  runner->addComponent<RemoveSelfOnExit>();
  step();
  take();
  runner->getComponent<Collider>()->setEnabled(false);  // its own Exit handler destroys it
  EXPECT_EQ(findIncludingInactive("Runner"), nullptr);
  EXPECT_EQ(take(), (Calls{"zone.exit:Runner"}));
  step(2);
  EXPECT_TRUE(take().empty());
  EXPECT_EQ(world().colliderCount(), 1u);
}

}  // namespace

namespace {

// A wheel (child collider) in a zone, moved by the kinematic body of its parent cart; then
// the body it belongs to changes while it stays in the zone. Every object that heard an
// Enter hears exactly one Exit, and nobody hears an Exit without an Enter.
struct BodyChangeCase {
  const char* name;
  std::function<void(Object* cart, Object* wheel, Object* truck)> change;
  const char* newBody;  // the body object that joins the contact with the change, or ""
  bool stillTouching;   // the wheel's contact goes on (it still has a body)
};

class PhysicsBodyChangeTest : public PhysicsTest, public ::testing::WithParamInterface<BodyChangeCase> {};

TEST_P(PhysicsBodyChangeTest, EveryEnterGetsOneExit) {
  const BodyChangeCase& bc = GetParam();
  Object* zone = box("Zone", Vec3(0), Vec3(2), true);
  Object* cart = Object::create("Cart");
  cart->addComponent<Rigidbody>()->setIsKinematic(true);
  Object* truck = Object::create("Truck");
  truck->setPosition(Vec3(0, 0, 30));
  truck->addComponent<Rigidbody>()->setIsKinematic(true);
  Object* wheel = sphere("Wheel", Vec3(0), 0.3f);
  wheel->setParent(cart);
  for (auto [o, label] : {std::pair{zone, "zone"}, {cart, "cart"}, {wheel, "wheel"}, {truck, "truck"}}) listen(o, label);
  step();
  Calls calls = take();
  ASSERT_EQ(calls, (Calls{"zone.enter:Wheel", "wheel.enter:Zone", "cart.enter:Zone"}));

  bc.change(cart, wheel, truck);
  step(2);
  const Calls changed = take();
  EXPECT_EQ(count(changed, "cart.exit:Zone"), 1u) << bc.name;
  EXPECT_EQ(count(changed, "cart.stay:Zone"), 0u) << bc.name;
  const std::string joined = bc.newBody;
  if (!joined.empty()) {
    EXPECT_EQ(count(changed, joined + ".enter:Zone"), 1u) << bc.name;
  }
  if (bc.stillTouching) {
    EXPECT_EQ(count(changed, "wheel.exit:Zone"), 0u) << bc.name;  // the wheel never left
    EXPECT_EQ(count(changed, "zone.exit:Wheel"), 0u) << bc.name;
    EXPECT_EQ(count(changed, "wheel.enter:Zone"), 0u) << bc.name;
  }

  wheel->setPosition(Vec3(100, 0, 0));
  step(2);
  calls.insert(calls.end(), changed.begin(), changed.end());
  for (const auto& e : take()) calls.push_back(e);
  for (const char* label : {"zone", "cart", "wheel", "truck"}) {
    size_t enters = 0, exits = 0;
    for (const auto& e : calls) {
      if (e.rfind(std::string(label) + ".enter:", 0) == 0) ++enters;
      if (e.rfind(std::string(label) + ".exit:", 0) == 0) ++exits;
    }
    EXPECT_EQ(enters, exits) << bc.name << ": " << label;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Changes, PhysicsBodyChangeTest,
    ::testing::Values(
        BodyChangeCase{"cart_body_destroyed",
                       [](Object* c, Object*, Object*) { destroyImmediate(c->getComponent<Rigidbody>()); }, "", false},
        BodyChangeCase{"cart_body_disabled",
                       [](Object* c, Object*, Object*) { c->getComponent<Rigidbody>()->setEnabled(false); }, "", false},
        BodyChangeCase{"wheel_given_its_own_body",
                       [](Object*, Object* w, Object*) { w->addComponent<Rigidbody>()->setIsKinematic(true); }, "", true},
        BodyChangeCase{"wheel_moved_onto_the_truck", [](Object*, Object* w, Object* t) { w->setParent(t); }, "truck", true}),
    [](const auto& info) { return std::string(info.param.name); });

// A one-shot pickup sensor that removes itself at once when it has fired.
class RemoveSelfOnEnter : public Component, public ContactListener {
 public:
  void onTriggerEnter(Collider&) override { destroyImmediate(static_cast<Component*>(this)); }
};

TEST_F(PhysicsTriggerTest, ListenerRemovingItselfDoesNotHideTheNextOne) {
  Object* zone = box("Zone", Vec3(0), Vec3(2), true);
  zone->addComponent<RemoveSelfOnEnter>();
  listen(zone, "zone");
  Object* runner = mover("Runner", Vec3(0));
  step();
  EXPECT_EQ(take(), (Calls{"zone.enter:Runner"}));
  runner->setPosition(Vec3(10, 0, 0));
  step();
  EXPECT_EQ(take(), (Calls{"zone.exit:Runner"}));
}

}  // namespace
