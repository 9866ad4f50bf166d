// Destroys from inside lifecycle callbacks: at once from wake, enable and disable (nothing may
// go on using what was freed), and queued ones (what waits for its end gets no more calls).
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <utility>

#include "engine/core/Object.hpp"
#include "engine/core/Scene.hpp"
#include "engine/testing/HeadlessApp.hpp"
#include "engine/testing/Probe.hpp"

using namespace engine;
using engine::testing::HeadlessApp;
using engine::testing::Journal;
using engine::testing::makeJournal;
using engine::testing::Probe;

namespace {

using Calls = std::vector<std::string>;

// A probe that also runs a hook in some of its callbacks.
class Hooked : public Probe {
 public:
  using Hook = std::function<void(Hooked&)>;
  using Probe::Probe;
  // Each hook is optional; an empty one is skipped, and the probe then only writes its journal
  // entry.
  Hook onAwake, onEnabled, onUpdate, onDisabled;

  void awake() override {
    // The base call comes first so that the entry is in the journal before the hook can destroy
    // this probe. For the same reason nothing follows the hook.
    Probe::awake();
    if (onAwake) onAwake(*this);
  }
  void onEnable() override {
    Probe::onEnable();
    if (onEnabled) onEnabled(*this);
  }
  void update() override {
    Probe::update();
    if (onUpdate) onUpdate(*this);
  }
  void onDisable() override {
    Probe::onDisable();
    if (onDisabled) onDisabled(*this);
  }
};

// Picks one probe's entries in call order and strips the label: for "d", the entry "d.awake"
// becomes "awake". The dot is part of the match, so a label that merely begins with the same
// letters is not picked up.
std::vector<std::string> only(const Journal& j, const std::string& label) {
  std::vector<std::string> out;
  for (const auto& e : *j)
    if (e.rfind(label + ".", 0) == 0) out.push_back(e.substr(label.size() + 1));
  return out;
}

enum class When { Awake, OnEnable };
enum class What { Itself, ItsObject, ItsRoot };

void arm(Hooked& h, When when, What what) {
  // The choice is captured by value because the hook runs long after arm has returned.
  Hooked::Hook hook = [what](Hooked& self) {
    if (what == What::Itself) destroyImmediate(&self);
    else if (what == What::ItsObject) destroyImmediate(self.object());
    else destroyImmediate(self.obj().root());
  };
  (when == When::Awake ? h.onAwake : h.onEnabled) = hook;
}

// Armed before it is attached, for a wake during addComponent.
class Armed : public Hooked {
 public:
  Armed(Journal j, When when, What what) : Hooked(std::move(j), "d") { arm(*this, when, what); }
};

// The ways a component comes to wake: attached to an active object, built from a template,
// switched on with its object, or switched on with its object's parent.
enum class Path { AddComponent, Instantiate, Activation, ParentActivation };

// The tree: "root" with the probes "before" and "after" and two children with "kid" and
// "late"; the destroyer "d" sits on the root between "before" and "after" (on "kid" for
// ItsRoot). Whatever comes after a destroyed object in the wake order never wakes.
TEST(DestroyInCallbacks, AtOnceFromWakeOrEnable) {
  struct Case {
    const char* name;
    Path path;
    When when;
    What what;
  } cases[] = {
      {"addComponent, itself in awake", Path::AddComponent, When::Awake, What::Itself},
      {"addComponent, itself in onEnable", Path::AddComponent, When::OnEnable, What::Itself},
      {"addComponent, its object in awake", Path::AddComponent, When::Awake, What::ItsObject},
      {"addComponent, its object in onEnable", Path::AddComponent, When::OnEnable, What::ItsObject},
      {"instantiate, itself in awake", Path::Instantiate, When::Awake, What::Itself},
      {"instantiate, its object in awake", Path::Instantiate, When::Awake, What::ItsObject},
      {"instantiate, its object in onEnable", Path::Instantiate, When::OnEnable, What::ItsObject},
      {"instantiate, the root from a child", Path::Instantiate, When::Awake, What::ItsRoot},
      {"activation, itself in onEnable", Path::Activation, When::OnEnable, What::Itself},
      {"activation, its object in awake", Path::Activation, When::Awake, What::ItsObject},
      {"activation, its object in onEnable", Path::Activation, When::OnEnable, What::ItsObject},
      {"parent activation, the root from a child", Path::ParentActivation, When::Awake, What::ItsRoot},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HeadlessApp h;
    auto j = makeJournal();
    // The order of the calls in here is the wake order the checks rely on: before, the destroyer,
    // after, then the children.
    auto fill = [&](Object& root) {
      root.addComponent<Probe>(j, "before");
      Object* kid = Object::create("kid", &root);
      kid->addComponent<Probe>(j, "kid");
      // For AddComponent the destroyer is left out here, since it is attached last, to a tree that
      // is already awake. On the other paths the hook is set after addComponent returns, which
      // works only because the tree has not woken yet.
      if (c.path != Path::AddComponent) {
        Object* at = c.what == What::ItsRoot ? kid : &root;
        arm(*at->addComponent<Hooked>(j, "d"), c.when, c.what);
      }
      root.addComponent<Probe>(j, "after");
      Object::create("late", &root)->addComponent<Probe>(j, "late");
    };
    // A handle turns false when its object is destroyed, so it can be tested afterwards, where a
    // raw pointer would dangle.
    Handle<Object> root;
    switch (c.path) {
      case Path::AddComponent: {
        Object* o = Object::create("root");
        root = o;
        fill(*o);
        // The component wakes inside the call and is gone before it returns, whether it destroyed
        // itself or its object, so the caller must get null and not a stale pointer.
        EXPECT_EQ(o->addComponent<Armed>(j, c.when, c.what), nullptr);
        break;
      }
      case Path::Instantiate: {
        Object* copy = instantiate(Template{"T", fill});
        root = copy;
        // The copy is returned only if the destroyer removed just itself; in the other cases the
        // copied object no longer exists.
        EXPECT_EQ(copy == nullptr, c.what != What::Itself);
        break;
      }
      case Path::Activation:
      case Path::ParentActivation: {
        const bool viaParent = c.path == Path::ParentActivation;
        // With a parent, the topmost object is "top", so destroying the root from "kid" takes
        // "top", "root" and everything below with it.
        Object* top = viaParent ? Object::create("top") : nullptr;
        Object* o = Object::create("root", top);
        root = o;
        (viaParent ? top : o)->setActive(false);
        // The tree is filled while switched off, so its first wake happens in the setActive(true)
        // that follows.
        fill(*o);
        (viaParent ? top : o)->setActive(true);
        break;
      }
    }
    EXPECT_EQ(only(j, "d").front(), "awake");
    EXPECT_EQ(bool(root), c.what == What::Itself);
    if (root) {
      EXPECT_EQ(root->getComponent<Hooked>(), nullptr);
      // A frame has to run for the survivors to show an update. This proves that the destroyer's
      // end did not cut the wake of its siblings and children short.
      h.step();
      for (const char* label : {"after", "kid", "late"}) {
        const Calls calls = only(j, label);
        EXPECT_NE(std::find(calls.begin(), calls.end(), "update"), calls.end()) << label;
      }
    } else if (c.path != Path::AddComponent) {
      // An empty journal means not even onDestroy: a component that never woke gets no closing
      // calls. The addComponent path is excluded because its tree was awake before the destroyer
      // came.
      EXPECT_EQ(only(j, "late"), Calls{});
      // When the root is destroyed from "kid", "after" sits on the root and comes earlier in the
      // wake order, so only the ItsObject cases can demand that it stayed asleep.
      if (c.what == What::ItsObject) {
        EXPECT_EQ(only(j, "after"), Calls{});
      }
      // Runs a frame after the tree is gone, so that anything still listed for a later call would
      // be touched here.
      h.step();
    }
  }
}

// A component whose onDisable destroys its object at once, while the object is switched off.
TEST(DestroyInCallbacks, AtOnceFromDisableDuringDeactivation) {
  HeadlessApp h;
  auto j = makeJournal();
  Object* o = Object::create("o");
  Handle<Object> ho(o);
  o->addComponent<Hooked>(j, "d")->onDisabled = [](Hooked& self) { destroyImmediate(self.object()); };
  o->addComponent<Probe>(j, "next");
  Object::create("kid", o)->addComponent<Probe>(j, "kid");
  h.step();
  // The switch-off still has "next" and "kid" to visit when "d" destroys the object under it. The
  // handle must be false as soon as the call returns, with no frame in between.
  o->setActive(false);
  EXPECT_FALSE(ho);
  EXPECT_EQ(only(j, "next").back(), "onDestroy");
  EXPECT_EQ(only(j, "kid").back(), "onDestroy");
}

// A kept service: the first instance stays, a later copy destroys its object in awake and must
// do nothing more (no start, no start-up routine, no per-frame calls).
class KeptService : public Probe {
 public:
  KeptService(Journal j, std::string label) : Probe(j, label), journal_(std::move(j)), label_(std::move(label)) {}
  // The static outlives a single test app, so the test clears it before each row and at the end.
  // Being a handle, it also reads as empty once the kept instance is destroyed, and the next one
  // can take its place.
  static Handle<KeptService>& first() {
    static Handle<KeptService> h;
    return h;
  }
  void awake() override {
    Probe::awake();
    if (first() && first().get() != this) {
      // This destroy is only queued, so the object lives on after awake returns. The early return
      // keeps the copy from replacing the first instance.
      destroy(object());
      return;
    }
    first() = this;
  }
  void start() override {
    Probe::start();
    startRoutine(startUp());
  }
  // Writes one entry before and one after the wait for the next frame, so the journal tells a
  // routine that never began from one that was cut off halfway.
  Routine startUp() {
    journal_->push_back(label_ + ".startUp");
    co_await nextFrame();
    journal_->push_back(label_ + ".request");
  }

 private:
  Journal journal_;
  std::string label_;
};

TEST(DestroyInCallbacks, QueuedDestroyInAwakeMeansNoStart) {
  struct Row {
    const char* name;
    std::function<void(HeadlessApp&, Journal)> makeCopy;
  } rows[] = {
      {"between frames", [](HeadlessApp&, Journal j) { Object::create("copy")->addComponent<KeptService>(j, "copy"); }},
      {"mid-frame", [](HeadlessApp&, Journal j) {
         // The spawner updates in every frame, so it looks in the journal first and makes only one
         // copy.
         Object::create("spawner")->addComponent<Hooked>(j, "spawner")->onUpdate = [j](Hooked&) {
           if (only(j, "copy").empty()) Object::create("copy")->addComponent<KeptService>(j, "copy");
         };
       }},
      {"in a scene load", [](HeadlessApp& h, Journal j) {
         h.scenes().registerScene("Next", 1, [j] { Object::create("copy")->addComponent<KeptService>(j, "copy"); });
         h.scenes().loadScene("Next");
       }},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    HeadlessApp h;
    KeptService::first() = nullptr;
    auto j = makeJournal();
    Object* kept = Object::create("kept");
    // Without this the scene load in the third row would take the first instance away, and the
    // copy would become the kept one.
    dontDestroyOnLoad(kept);
    kept->addComponent<KeptService>(j, "kept");
    r.makeCopy(h, j);
    h.steps(3);
    // onEnable still comes because a queued destroy does not interrupt the wake; start, updates
    // and both routine entries must be missing.
    EXPECT_EQ(only(j, "copy"), (Calls{"awake", "onEnable", "onDisable", "onDestroy"}));
    EXPECT_EQ(std::count(j->begin(), j->end(), "kept.startUp"), 1);
    EXPECT_EQ(std::count(j->begin(), j->end(), "kept.request"), 1);
    EXPECT_EQ(KeptService::first().get(), kept->getComponent<KeptService>());
  }
  KeptService::first() = nullptr;
}

// Queued in the middle of a frame: the rest of that frame's calls are left out, the end comes.
TEST(DestroyInCallbacks, QueuedDestroyStopsTheFramesCalls) {
  struct Row {
    const char* name;
    std::function<void(Hooked& killer, Object& victim)> kill;
  } rows[] = {
      {"the component", [](Hooked&, Object& v) { destroy(v.getComponent<Probe>()); }},
      {"its object", [](Hooked&, Object& v) { destroy(&v); }},
      {"its parent", [](Hooked&, Object& v) { destroy(v.parent()); }},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    HeadlessApp h;
    auto j = makeJournal();
    Object* parent = Object::create("parent");
    auto* killer = parent->addComponent<Hooked>(j, "killer");
    Object* victim = Object::create("victim", parent);
    victim->addComponent<Probe>(j, "victim");
    // This frame also gets the victim's first calls over with, so that after the clear the journal
    // holds only what the frame with the destroy adds.
    h.step(0.001);  // no physics step in these frames
    j->clear();
    bool done = false;
    killer->onUpdate = [&](Hooked& k) {
      // The exchange lets the kill run once, even if the killer were updated again.
      if (!std::exchange(done, true)) r.kill(k, *victim);
    };
    h.step(0.001);
    // The killer sits on the parent and is created first, so it acts before the victim's turn. The
    // victim gets no update of any kind, and its two closing calls come within the same step.
    EXPECT_EQ(only(j, "victim"), (Calls{"onDisable", "onDestroy"}));
  }
}

}  // namespace
