// The city panel: what its buttons store and which scene they load, by mode and first run.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Object.hpp"
#include "engine/core/Scene.hpp"
#include "engine/platform/Prefs.hpp"
#include "engine/testing/HeadlessApp.hpp"
#include "runner/ChooseCity.hpp"
#include "runner/CityController.hpp"

namespace {

using engine::Object;

struct Panel {
  engine::testing::HeadlessApp h;
  ChooseCity* choose = nullptr;
  CityController* controller = nullptr;
  Object* locks[3] = {};
  Object* mix = nullptr;
  Object* endlessOnly = nullptr;

  Panel() {
    int index = 0;
    for (const char* name : {"Menu", "Game", "howtoplay_run", "select level"})
      h.app().scenes().registerScene(name, index++, [] {});
    h.app().scenes().loadScene("Menu");
    h.step();
    Object* panel = Object::create("SelectCity");
    panel->setActive(false);
    choose = panel->addComponent<ChooseCity>();
    controller = panel->addComponent<CityController>();
    // Iterating by reference fills the array itself. The locks start hidden, which the buttons
    // treat as unlocked.
    for (Object*& lock : locks) {
      lock = Object::create("Lock", panel);
      lock->setActive(false);
    }
    choose->LockChina = locks[0];
    choose->LockIttaly = locks[1];
    choose->LOckMix = locks[2];
    choose->MixCity = mix = Object::create("MixCity", panel);
    controller->deactivateOnLevel = endlessOnly = Object::create("EndlessOnly", panel);
  }
  void open() { choose->obj().setActive(true); }
  std::string scene() { return h.app().scenes().activeScene().name; }
};

TEST(CityPanel, TheMixedCityAndTheEndlessNoteShowOnlyInEndlessMode) {
  // A missing key counts as endless mode, the same as a stored 1.
  const struct {
    int mode;  // -1: no key stored
    bool shown;
  } cases[] = {{-1, true}, {1, true}, {0, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    Panel p;
    if (c.mode >= 0) engine::prefs().setInt("IsInfinity", c.mode);
    p.open();
    EXPECT_EQ(p.mix->activeSelf(), c.shown);
    EXPECT_EQ(p.endlessOnly->activeSelf(), c.shown);
  }
}

TEST(CityPanel, ACityButtonStoresTheCityAndLoadsTheNextScene) {
  enum Button { Normal, China, Italy, Mix };
  // In endless mode the first run goes through the tutorial scene and sets runplayed, and later
  // runs go straight to Game. Level mode opens the level list and leaves runplayed alone. A
  // visible lock on the pressed city stores nothing and stays in Menu. Each row needs empty
  // preferences: row five expects runplayed absent although earlier rows stored it.
  const struct {
    int mode;    // "IsInfinity"; -1: absent
    int played;  // "runplayed"; -1: absent
    Button button;
    int lock;    // index of the lock shown; -1: none
    int city;    // "CityID" after; -9: untouched
    const char* scene;
    int playedAfter;  // -1: absent
  } cases[] = {
      {1, -1, Normal, -1, 0, "howtoplay_run", 1},
      {1, 0, China, -1, 1, "howtoplay_run", 1},
      {1, 1, Italy, -1, 2, "Game", 1},
      {-1, 1, Mix, -1, -1, "Game", 1},
      {0, -1, Normal, -1, 0, "select level", -1},
      {0, 0, Italy, -1, 2, "select level", 0},
      {1, 1, China, 0, -9, "Menu", 1},
      {1, 0, Italy, 1, -9, "Menu", 0},
      {1, 1, Mix, 2, -9, "Menu", 1},
      {1, 1, Normal, 0, 0, "Game", 1},  // the default city has no lock
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << ", played " << c.played << ", button " << c.button
                                    << ", lock " << c.lock);
    Panel p;
    engine::Prefs& prefs = engine::prefs();
    if (c.mode >= 0) prefs.setInt("IsInfinity", c.mode);
    if (c.played >= 0) prefs.setInt("runplayed", c.played);
    p.open();
    if (c.lock >= 0) p.locks[c.lock]->setActive(true);
    // The table follows the order of the Button enum, so the two must change together.
    void (ChooseCity::*press[])() = {&ChooseCity::NormalRun, &ChooseCity::ChinaRun, &ChooseCity::ItalyRun,
                                     &ChooseCity::MixRun};
    (p.choose->*press[c.button])();
    p.h.step();
    // The fallback is -9 because -1 is the real id of the mixed city and could not show that
    // nothing was stored.
    EXPECT_EQ(prefs.getInt("CityID", -9), c.city);
    EXPECT_EQ(p.scene(), c.scene);
    EXPECT_EQ(prefs.getInt("runplayed", -1), c.playedAfter);
  }
}

TEST(CityPanel, HomeHidesThePanel) {
  Panel p;
  p.open();
  p.choose->Home();
  EXPECT_FALSE(p.choose->obj().activeSelf());
}

}  // namespace
