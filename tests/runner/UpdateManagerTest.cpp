/*
 * Checks the shared update loop: a behaviour registers with the live UpdateManager when it is
 * made, and the manager then calls its UpdateMe once per frame in registration order. LoopCounter
 * records those calls, and Loop sets up an app, a manager and the list the counters write to. The
 * tests follow the registry through removal, destruction, growth during a pass and a change of
 * manager. The last one runs AutoRotate on the same setup.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/testing/HeadlessApp.hpp"
#include "runner/AutoRotate.hpp"
#include "runner/OverridableBehaviour.hpp"
#include "runner/UpdateManager.hpp"

using engine::Object;
using engine::testing::HeadlessApp;

namespace {

// The two counting behaviours: one on the engine's own per-frame call, one on the loop.
class EngineCounter : public engine::Component {
 public:
  int i = 0;
  void update() override { ++i; }
};

class LoopCounter : public OverridableBehaviour {
 public:
  int i = 0;
  std::vector<std::string>* order = nullptr;
  std::function<void()> onUpdate;
  // Counts before it runs the hook, so a hook can tell the first call by i == 1.
  void UpdateMe() override {
    ++i;
    if (order) order->push_back(name());
    if (onUpdate) onUpdate();
  }
};

struct Loop {
  HeadlessApp app;
  // Members are initialised in declaration order, so the app is already up when this object is
  // created.
  UpdateManager* manager = Object::create("UpdateManager")->addComponent<UpdateManager>();
  std::vector<std::string> order;
  LoopCounter* add(const std::string& name) {
    auto* c = Object::create(name)->addComponent<LoopCounter>();
    // Registration has happened by now, but no call comes before the next step, so the list is set
    // in time.
    c->order = &order;
    return c;
  }
  std::vector<std::string> slots() const {
    std::vector<std::string> out;
    // A slot whose behaviour has been destroyed reads as null and is shown as "-".
    for (const auto& h : manager->array) out.push_back(h ? h->name() : "-");
    return out;
  }
};

TEST(UpdateManager, CallsEveryBehaviourInRegistrationOrder) {
  Loop loop;
  EXPECT_EQ(UpdateManager::instance.get(), loop.manager);
  auto* a = loop.add("A");
  loop.add("B");
  loop.add("C");
  auto* engineCounter = Object::create("E")->addComponent<EngineCounter>();
  loop.app.steps(2);
  EXPECT_EQ(loop.order, (std::vector<std::string>{"A", "B", "C", "A", "B", "C"}));
  EXPECT_EQ(loop.manager->count, 3);
  // One call per frame on either path: both counters stand at 2.
  EXPECT_EQ(a->i, engineCounter->i);
}

TEST(UpdateManager, RemovalRebuildsTheRegistryOneSlotShorter) {
  struct Case {
    const char* name;
    std::vector<std::string> registered;
    std::string destroyed;  // destroyed before the removal ("" none)
    std::string removed;    // "?" one that never registered
    bool ok;
    std::vector<std::string> after;
  };
  // A removal copies the live entries other than the given one into a registry one slot shorter.
  // With A destroyed and B removed from three, C alone fills two slots and the last stays empty.
  // With A destroyed, an unregistered one still gives true, because dropping the dead entry makes
  // the rest fit; true therefore does not prove that the item was registered. If nothing can be
  // dropped, the result is false and the registry stays as it was.
  const Case cases[] = {
      {"B from A, B, C", {"A", "B", "C"}, "", "B", true, {"A", "C"}},
      {"B with A destroyed", {"A", "B", "C"}, "A", "B", true, {"C", "-"}},
      {"an unregistered one", {"A", "B"}, "", "?", false, {"A", "B"}},
      {"an unregistered one with A destroyed", {"A", "B"}, "A", "?", true, {"B"}},
      {"from an empty registry", {}, "", "?", false, {}},
      {"the only one", {"A"}, "", "A", true, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Loop loop;
    std::vector<LoopCounter*> made;
    for (const auto& n : c.registered) made.push_back(loop.add(n));
    // A behaviour made while no manager is live is never registered.
    UpdateManager::instance = nullptr;
    auto* stranger = Object::create("?")->addComponent<LoopCounter>();
    // Put back before the removal, which is static and is checked against this manager's registry.
    UpdateManager::instance = loop.manager;
    LoopCounter* removed = stranger;
    for (LoopCounter* m : made) {
      // Immediate, because no frame runs before the removal and the slot must already be dead by
      // then.
      if (m->name() == c.destroyed) engine::destroyImmediate(m->object());
      else if (m->name() == c.removed) removed = m;
    }
    EXPECT_EQ(UpdateManager::RemoveSpecificItem(removed), c.ok);
    EXPECT_EQ(loop.slots(), c.after);
    EXPECT_EQ(loop.manager->count, int(c.after.size()));
  }
}

TEST(UpdateManager, RemoveAndDestroy) {
  Loop loop;
  auto* a = loop.add("A");
  auto* b = loop.add("B");
  EXPECT_TRUE(UpdateManager::RemoveSpecificItemAndDestroyIt(a));
  // The slot is gone at once, while the object is looked for after the next frame.
  EXPECT_EQ(loop.slots(), (std::vector<std::string>{"B"}));
  loop.app.step();
  EXPECT_EQ(engine::find("A"), nullptr);
  EXPECT_EQ(b->i, 1);
}

TEST(UpdateManager, ThePassSkipsTheDestroyedAndCallsTheInactive) {
  Loop loop;
  auto* a = loop.add("A");
  auto* b = loop.add("B");
  auto* c = loop.add("C");
  loop.app.step();
  engine::destroy(b->object());
  // Neither a disabled component nor an inactive object drops out of the loop; a behaviour that
  // should pause has to be removed or check for itself.
  a->setEnabled(false);
  c->object()->setActive(false);
  loop.app.step();  // the destroy takes effect at the end of this frame
  // Forgets the calls made up to the frame in which B was destroyed, so that two clean passes are
  // compared.
  loop.order.clear();
  loop.app.steps(2);
  EXPECT_EQ(loop.order, (std::vector<std::string>{"A", "C", "A", "C"}));
  EXPECT_EQ(loop.manager->count, 3);  // the destroyed one keeps its slot until a removal
}

TEST(UpdateManager, OneRegisteredDuringThePassIsCalledInIt) {
  Loop loop;
  auto* a = loop.add("A");
  a->onUpdate = [&] {
    // The new one is appended behind B while the pass is still at A, and the pass goes on to the
    // grown end. Without the condition, A would add another in every frame.
    if (a->i == 1) loop.add("late");
  };
  loop.add("B");
  loop.app.step();
  EXPECT_EQ(loop.order, (std::vector<std::string>{"A", "B", "late"}));
}

TEST(UpdateManager, ALaterManagerTakesOver) {
  Loop loop;
  auto* first = loop.add("A");
  auto* next = Object::create("UpdateManager2")->addComponent<UpdateManager>();
  EXPECT_EQ(UpdateManager::instance.get(), next);
  // Goes to the new manager alone; A is not moved over, so next->count ends at 1.
  auto* second = loop.add("B");
  loop.app.step();
  EXPECT_EQ(first->i, 1);  // the first manager still runs its own registry
  EXPECT_EQ(second->i, 1);
  EXPECT_EQ(next->count, 1);
}

TEST(AutoRotate, TurnsFortyDegreesPerSecondAboutItsOwnVerticalAxis) {
  Loop loop;
  auto* o = Object::create("windmill");
  o->setLocalEulerAngles({90, 0, 0});
  auto* spin = o->addComponent<AutoRotate>();
  EXPECT_EQ(spin->speed, engine::Vec3(0, 40, 0));
  const engine::Vec3 before = o->up();
  loop.app.stepFor(1.0);
  // The spin stands on the right of the tilt, so it turns about the object's own axis; the other
  // order would turn it about the parent's vertical. One second at 40 degrees per second gives the
  // 40.
  const engine::Quat turned = engine::eulerDegrees({90, 0, 0}) * engine::eulerDegrees({0, 40, 0});
  const engine::Quat q = o->localRotation();
  EXPECT_NEAR(std::abs(glm::dot(q, turned)), 1.0f, 1e-5f);
  EXPECT_NEAR(glm::length(o->up() - before), 0.0f, 1e-4f);  // the own vertical axis stays put
}

}  // namespace
