/*
 * Builds small object trees in a HeadlessApp and checks how objects and components are looked up,
 * how messages reach handlers and convert their arguments, and how events treat listeners that
 * change during a raise. Lookups are asked twice, once for active objects and once with inactive
 * ones included, and the oldest match wins. Scene loads, queued destroys and delayed calls take
 * effect only when the app is stepped, so those tests change something, step and then look.
 * Message tests read the result from a Probe's journal or from the fields of Receiver.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Event.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Scene.hpp"
#include "engine/testing/HeadlessApp.hpp"
#include "engine/testing/Probe.hpp"

using namespace engine;
using engine::testing::HeadlessApp;
using engine::testing::makeJournal;
using engine::testing::Probe;

namespace {

TEST(Find, NamesPathsAndInactiveObjects) {
  HeadlessApp h;
  Object* menu = Object::create("Menu");
  Object* panel = Object::create("Panel", menu);
  Object* button = Object::create("Button", panel);
  Object* hidden = Object::create("Hidden", menu);
  hidden->setActive(false);
  Object::create("Button");  // a second root named like the nested one

  // The first column of results is for find, the second for the search that includes inactive
  // objects. A path without a leading "/" may begin at any depth, so "Panel/Button" matches below
  // "Menu", while "/Panel/Button" needs "Panel" to be a root.
  struct Row {
    const char* query;
    Object* active;
    Object* any;
  } rows[] = {
      {"Menu", menu, menu},
      {"Menu/Panel/Button", button, button},
      {"Panel/Button", button, button},
      {"/Panel/Button", nullptr, nullptr},  // "/" starts at a root
      {"Hidden", nullptr, hidden},
      {"Menu/Hidden", nullptr, hidden},
      {"Nothing", nullptr, nullptr},
      {"", nullptr, nullptr},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(find(r.query), r.active) << r.query;
    EXPECT_EQ(findIncludingInactive(r.query), r.any) << r.query;
  }
  EXPECT_EQ(menu->findChild("Hidden"), hidden);  // children are found even when inactive
  EXPECT_EQ(menu->findChild("Panel/Button"), button);
  // A plain name is looked for among the direct children only; "Button" is one level deeper and
  // needs the path.
  EXPECT_EQ(menu->findChild("Button"), nullptr);
}

// Objects of the same name: find gives the oldest that qualifies, whatever was renamed,
// hidden or destroyed in between.
TEST(Find, SameNamesGiveTheOldestThatQualifies) {
  HeadlessApp h;
  Object* first = Object::create("Coin");
  Object* second = Object::create("Coin");
  Object* third = Object::create("Coin", Object::create("Lane"));
  Object* const none = nullptr;
  // The rows run in order on the same objects, and each one builds on the state left by those
  // before it, so they cannot be reordered. Age counts from creation: an object renamed away and
  // back stands ahead of younger ones again.
  struct Row {
    const char* what;
    std::function<void()> change;
    const char* query;
    // A pointer to the variable, not to the object, because some rows assign first or second anew
    // after this table has been built.
    Object* const* active;  // where the expected object is kept when the row runs
    Object* const* any;
  } rows[] = {
      {"three alike", [] {}, "Coin", &first, &first},
      {"oldest hidden", [&] { first->setActive(false); }, "Coin", &second, &first},
      {"middle renamed away", [&] { second->setName("Spent coin"); }, "Coin", &third, &first},
      {"found by its new name", [] {}, "Spent coin", &second, &second},
      {"renamed back: its place by age again", [&] { second->setName("Coin"); }, "Coin", &second, &first},
      {"renamed to its own name", [&] { second->setName("Coin"); }, "Coin", &second, &first},
      {"path picks the nested one", [] {}, "Lane/Coin", &third, &third},
      {"queued destroy still found this frame", [&] { destroy(second); }, "Coin", &second, &first},
      {"gone at the end of the frame", [&] { h.step(); }, "Coin", &third, &first},
      {"oldest destroyed at once", [&] { destroyImmediate(first); }, "Coin", &third, &third},
      {"parent hidden", [&] { third->parent()->setActive(false); }, "Coin", &none, &third},
      {"a newer one made", [&] { second = Object::create("Coin"); }, "Coin", &second, &third},
      {"every one destroyed", [&] {
         // Destroying the parent "Lane" takes the third coin with it; the first was destroyed in
         // an earlier row.
         destroyImmediate(third->parent());
         destroyImmediate(second);
       }, "Coin", &none, &none},
      {"a fresh one after all were gone", [&] { first = Object::create("Coin"); }, "Coin", &first, &first},
  };
  for (const Row& r : rows) {
    r.change();
    EXPECT_EQ(find(r.query), *r.active) << r.what;
    EXPECT_EQ(findIncludingInactive(r.query), *r.any) << r.what;
  }
}

// A kept object is found after loads; the objects of an unloaded scene are not, and the
// next scene's own object of the same name comes after the older kept one.
TEST(Find, KeptObjectsAcrossLoads) {
  HeadlessApp h;
  h.scenes().registerScene("Menu", 0, [] { Object::create("Music"); Object::create("Title"); });
  h.scenes().registerScene("Run", 1, [] { Object::create("Music"); Object::create("Runner"); });
  h.scenes().loadScene("Menu");
  h.step();
  Object* music = find("Music");
  ASSERT_NE(music, nullptr);
  // Only this object is kept; "Title" from the same scene goes with the next load.
  dontDestroyOnLoad(music);
  h.scenes().loadScene("Run");
  h.step();
  EXPECT_EQ(find("Music"), music);
  EXPECT_EQ(find("Title"), nullptr);
  ASSERT_NE(find("Runner"), nullptr);
  // Hiding the kept object brings out the scene's own "Music", which was there all along but is
  // younger.
  music->setActive(false);
  Object* runMusic = find("Music");
  EXPECT_NE(runMusic, nullptr);
  EXPECT_NE(runMusic, music);
  EXPECT_EQ(findIncludingInactive("Music"), music);
  // Loading the first scene again makes another "Music", and the kept one must still come first
  // because it is older.
  h.scenes().loadScene("Menu");
  h.step();
  EXPECT_EQ(findIncludingInactive("Music"), music);
  EXPECT_EQ(find("Runner"), nullptr);
  EXPECT_NE(find("Title"), nullptr);
}

// While a tree is destroyed, the parts already gone are not found from the callbacks.
class LooksForChildOnDestroy : public Component {
 public:
  // Points to a variable of the test, since the component itself no longer exists when the result
  // is read.
  Object** seen = nullptr;
  void onDestroy() override { *seen = findIncludingInactive("Gone child"); }
};

TEST(Find, PartsOfATreeBeingDestroyedAreNotFound) {
  HeadlessApp h;
  Object* parent = Object::create("Parent");
  Object::create("Gone child", parent);
  // Starts as something other than null, so a null at the end proves that the callback ran and
  // found nothing.
  Object* seen = parent;
  parent->addComponent<LooksForChildOnDestroy>()->seen = &seen;
  destroy(parent);
  h.step();
  EXPECT_EQ(seen, nullptr);
}

struct Marker : Component {};
struct Other : Component {};

TEST(Find, ComponentsOnSelfChildrenAndParents) {
  HeadlessApp h;
  Object* root = Object::create("root");
  Object* mid = Object::create("mid", root);
  Object* leaf = Object::create("leaf", mid);
  auto* m = leaf->addComponent<Marker>();
  auto* o = root->addComponent<Other>();
  EXPECT_EQ(root->getComponentInChildren<Marker>(), m);
  EXPECT_EQ(leaf->getComponentInParent<Other>(), o);
  // The search upwards begins with the object itself, so a component on the leaf is found from the
  // leaf.
  EXPECT_EQ(leaf->getComponentInParent<Marker>(), m);
  // The leaf's own switch is untouched; it counts as inactive because an object above it is off.
  mid->setActive(false);
  EXPECT_EQ(root->getComponentInChildren<Marker>(), nullptr);
  EXPECT_EQ(root->getComponentInChildren<Marker>(true), m);
  EXPECT_EQ(findObjectsOfType<Marker>().size(), 0u);
  EXPECT_EQ(findObjectsOfType<Marker>(true).size(), 1u);
  EXPECT_EQ(findObjectOfType<Marker>(), nullptr);
  EXPECT_EQ(findObjectOfType<Marker>(true), m);
  auto* later = Object::create("later")->addComponent<Marker>();
  EXPECT_EQ(findObjectOfType<Marker>(), later);
  mid->setActive(true);
  EXPECT_EQ(findObjectOfType<Marker>(), m);  // the older object first
}

TEST(Messages, ReachDisabledComponentsButNotInactiveObjects) {
  HeadlessApp h;
  auto j = makeJournal();
  Object* o = Object::create("o");
  o->addComponent<Probe>(j, "a");
  o->addComponent<Probe>(j, "b")->setEnabled(false);
  j->clear();
  o->sendMessage("Ping", 3);
  EXPECT_EQ(*j, (std::vector<std::string>{"a.msg:Ping(3)", "b.msg:Ping(3)"}));
  j->clear();
  o->setActive(false);
  // Switching the object off wrote entries of its own, which must go before the journal can show
  // that no message arrived.
  j->clear();
  LogCapture log;
  // The last argument asks for a receiver, so a message that nobody takes is logged. The inactive
  // object's probes do not count as receivers.
  EXPECT_FALSE(o->sendMessage("Ping", {}, true));
  EXPECT_TRUE(j->empty());
  EXPECT_TRUE(log.contains("has no receiver"));
}

TEST(Messages, BroadcastReachesActiveChildren) {
  HeadlessApp h;
  auto j = makeJournal();
  Object* root = Object::create("root");
  Object::create("kid", root)->addComponent<Probe>(j, "kid");
  Object* off = Object::create("off", root);
  off->addComponent<Probe>(j, "off");
  off->setActive(false);
  j->clear();
  root->broadcastMessage("Hello", std::string("x"));
  EXPECT_EQ(*j, (std::vector<std::string>{"kid.msg:Hello(x)"}));
}

class Receiver : public Component {
 public:
  bool onMessage(const Message& m) override {
    // Each route call compares the name and reports whether it took the message, so the chain
    // stops at the first match. A name that fits none gives false, which tells the sender that it
    // was not handled.
    return m.route("SetFlag", this, &Receiver::SetFlag) || m.route("SetCount", this, &Receiver::SetCount) ||
           m.route("SetSpeed", this, &Receiver::SetSpeed) || m.route("SetName", this, &Receiver::SetName) ||
           m.route("SetTarget", this, &Receiver::SetTarget) || m.route("Tick", this, &Receiver::Tick);
  }
  void SetFlag(bool b) { flag = b; }
  void SetCount(int i) { count = i; }
  void SetSpeed(float f) { speed = f; }
  void SetName(std::string s) { name = std::move(s); }
  void SetTarget(Handle<Object> o) { target = o; }
  void Tick() { ++ticks; }
  bool flag = false;
  int count = 0;
  float speed = 0;
  std::string name;
  Handle<Object> target;
  int ticks = 0;
};

TEST(Messages, ArgumentsOfEveryKind) {
  HeadlessApp h;
  Object* o = Object::create("o");
  auto* r = o->addComponent<Receiver>();
  o->sendMessage("SetFlag", true);
  o->sendMessage("SetCount", 7);
  o->sendMessage("SetSpeed", 2.5f);
  o->sendMessage("SetName", std::string("cat"));
  o->sendMessage("SetTarget", Handle<Object>(o));
  o->sendMessage("Tick", 99);  // a handler without a parameter ignores the argument
  // A fraction is cut off, not rounded: 3.9 arrives as 3 and replaces the 7 sent before.
  o->sendMessage("SetCount", 3.9f);
  EXPECT_TRUE(r->flag);
  EXPECT_EQ(r->count, 3);
  EXPECT_FLOAT_EQ(r->speed, 2.5f);
  EXPECT_EQ(r->name, "cat");
  EXPECT_EQ(r->target.get(), o);
  EXPECT_EQ(r->ticks, 1);
}

// Arguments sent to a handler of another type.
TEST(Messages, ArgumentsConvertToTheHandlersType) {
  HeadlessApp h;
  Object* o = Object::create("o");
  auto* r = o->addComponent<Receiver>();
  // Whole floats arrive without a decimal point, and bools are written with a capital letter.
  struct Text {
    MessageArg sent;
    const char* arrives;
  } texts[] = {{2.5f, "2.5"}, {3.0f, "3"}, {-0.125f, "-0.125"}, {7, "7"}, {true, "True"}, {false, "False"}};
  for (const Text& t : texts) {
    r->name = "?";
    o->sendMessage("SetName", t.sent);
    EXPECT_EQ(r->name, t.arrives);
  }
  // Among strings, "1" and the word true in the spellings listed count as true; "yes" and a
  // leading space do not. A number is true unless it is zero, and a missing argument is false.
  struct Flag {
    MessageArg sent;
    bool arrives;
  } flags[] = {
      {std::string("true"), true}, {std::string("True"), true}, {std::string("TRUE"), true},
      {std::string("1"), true},    {std::string("0"), false},   {std::string("false"), false},
      {std::string("yes"), false}, {std::string(""), false},    {std::string(" true"), false},
      {2, true},                   {0.0f, false},               {MessageArg{}, false},
  };
  for (const Flag& f : flags) {
    // Starting from the opposite value makes the check fail if the message does not arrive at all.
    r->flag = !f.arrives;
    o->sendMessage("SetFlag", f.sent);
    EXPECT_EQ(r->flag, f.arrives) << Message{"", f.sent}.asString();
  }
  o->sendMessage("SetSpeed", true);
  EXPECT_FLOAT_EQ(r->speed, 1.0f);
  o->sendMessage("SetSpeed", std::string("0.75"));
  EXPECT_FLOAT_EQ(r->speed, 0.75f);
}

TEST(Messages, DelayedCallsOnceAndRepeating) {
  HeadlessApp h;
  Object* o = Object::create("o");
  auto* r = o->addComponent<Receiver>();
  r->invoke("Tick", 0.5);
  // The call is due at 0.5 s: nothing has happened at 0.45 s, and it has run by about 0.55 s.
  h.stepFor(0.45);
  EXPECT_EQ(r->ticks, 0);
  h.stepFor(0.1);
  EXPECT_EQ(r->ticks, 1);
  h.stepFor(1.0);
  EXPECT_EQ(r->ticks, 1);
  r->invokeRepeating("Tick", 0.0, 0.25);
  h.stepFor(1.01);
  // One tick is left from the single call. The repeating one is due at 0, 0.25, 0.5, 0.75 and 1.0,
  // which makes 6; the lower bound allows for the last falling just outside the stepped time.
  EXPECT_GE(r->ticks, 5);
  EXPECT_LE(r->ticks, 6);
  EXPECT_TRUE(r->isInvoking("Tick"));
  // Without a name this cancels whatever the component has pending.
  r->cancelInvoke();
  int seen = r->ticks;
  h.stepFor(1.0);
  EXPECT_EQ(r->ticks, seen);
}

TEST(Events, ListenersAddedOrRemovedDuringARaise) {
  Event<int> ev;
  std::vector<std::string> calls;
  // The integers serve only as owners: their addresses are the keys under which listeners are
  // added and removed.
  int a = 0, b = 0, c = 0;
  ev.add(&a, [&](int v) {
    calls.push_back("a" + std::to_string(v));
    ev.remove(&b);  // still called in this raise: the raise walks the list it started with
    ev.add(&c, [&](int w) { calls.push_back("c" + std::to_string(w)); });
  });
  ev.add(&b, [&](int v) { calls.push_back("b" + std::to_string(v)); });
  ev.raise(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1"}));
  calls.clear();
  // Listener a would add c again in every raise, so it is removed first. The second raise then
  // finds only c, because b was removed during the first.
  ev.remove(&a);
  ev.raise(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"c2"}));
  ev.remove(&c);
  ev.remove(&c);  // removing twice is harmless
  EXPECT_TRUE(ev.empty());
}

TEST(Events, SelfRemovalDuringARaiseIsSafe) {
  Event<> ev;
  int calls = 0;
  int owner = 0;
  ev.add(&owner, [&] {
    ++calls;
    // The listener takes itself off the list while it is running, so the second raise finds nobody
    // and the count stays at 1.
    ev.remove(&owner);
  });
  ev.raise();
  ev.raise();
  EXPECT_EQ(calls, 1);
}

}  // namespace
