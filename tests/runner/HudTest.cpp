// The run's heads-up display: the button refresh with its tutorial hands, the power-up
// buttons, the lives text, the resume countdown and the back button's place.
#include <gtest/gtest.h>

#include <string>

#include "RunFixture.hpp"
#include "engine/core/Time.hpp"
#include "engine/render/Screen.hpp"
#include "runner/CountDown.hpp"
#include "runner/IconBackToMenu.hpp"
#include "runner/POwerUpButtons.hpp"

namespace {

using engine::Object;
using run::RunScene;

// The five buttons (icon, badge with its count text, hand) and the runner's karts.
void buttons(RunScene& s) {
  // Works on the GUI script's own object, so the icons, badges and hands all become children of
  // the HUD.
  GUIScript* g = s.gui;
  Object* hud = &g->obj();
  // Holds pointers to the script's handles, not copies, so each assignment in the loop fills the
  // GUI field itself.
  struct Slots {
    engine::Handle<engine::Image>*icon, *badge;
    engine::Handle<Object>* hand;
  };
  // Each row must keep the member order of Slots: icon, badge, hand. Icon and badge have the same
  // type, so swapping them would still compile.
  for (Slots b : {Slots{&g->SupperPowerImage, &g->SupperPowerNumber, &g->HandSupperPower},
                  Slots{&g->SpringShoueImage, &g->SpringShoueNumber, &g->HandShoue},
                  Slots{&g->MagnetImage, &g->MagnetNumbrs, &g->HandMagnet},
                  Slots{&g->kartImagel, &g->kartNumber, &g->HandWheel}, Slots{&g->JetIMage, &g->JetNumber, &g->HandRocket}}) {
    *b.icon = Object::create("Icon", hud)->addComponent<engine::Image>();
    (*b.icon)->color.a = 0.25f;
    *b.badge = Object::create("Badge", hud)->addComponent<engine::Image>();
    // The count text hangs under the badge, which is where Hud::count looks for it.
    Object::create("Count", &(*b.badge)->obj())->addComponent<engine::Text>();
    (*b.badge)->obj().setActive(false);
    *b.hand = Object::create("Hand", hud);
    (*b.hand)->setActive(false);
  }
  Object* keys = Object::create("Keys", hud);
  g->Keys = keys->addComponent<engine::Text>();
  // The spawn point has to exist first, because the kart is created as its child.
  s.runner->KartSpawnPoint = Object::create("KartSpawnPoint", &s.runner->obj());
  s.runner->kartObject.push_back(Object::create("Kart", s.runner->KartSpawnPoint.get()));
  s.runner->kartObject[0]->setActive(false);
  s.runner->Motor_Bike = Object::create("Motor_Bike", &s.runner->obj());
  // Added to the GUI's own object, which is why Hud::press can fetch it from gui.
  auto* press = hud->addComponent<POwerUpButtons>();
  press->AudioClip = run::sound("press");
  ShopData::MagnetInHjand = 1;
  ShopData::KartInHand = 1;
}

struct Hud : RunScene {
  // Passes buttons as the scene builder, so the GUI fields are filled before a test body runs.
  Hud() : RunScene(buttons) {}
  POwerUpButtons* press() const { return gui->getComponent<POwerUpButtons>(); }
  // Dereferences the text it finds, so the badge must be set and must have a text below it.
  const std::string& count(const engine::Handle<engine::Image>& badge) const {
    return badge->obj().getComponentInChildren<engine::Text>(true)->text;
  }
};

TEST(Hud, TheFirstRefreshesPointOneHandAtTheFirstStockedButton) {
  Hud s;  // a fresh install: "HandShow" 0; one magnet and one kart stored
  // One magnet is in stock, so its badge comes on with "1" and the icon goes from alpha 0.25 to 1.
  // The super power badge stays off.
  EXPECT_TRUE(s.gui->MagnetNumbrs->obj().activeSelf());
  EXPECT_EQ(s.count(s.gui->MagnetNumbrs), "1");
  EXPECT_EQ(s.gui->MagnetImage->color.a, 1);
  EXPECT_TRUE(s.gui->kartNumber->obj().activeSelf());
  EXPECT_FALSE(s.gui->SupperPowerNumber->obj().activeSelf());
  // Magnet and kart are both stocked, yet only the magnet's hand appears, and "HandShow" rises
  // from 0 to 1.
  EXPECT_TRUE(s.gui->HandMagnet->activeSelf());
  EXPECT_FALSE(s.gui->HandWheel->activeSelf()) << "one hand per refresh";
  EXPECT_EQ(engine::prefs().getInt("HandShow"), 1);

  // At 5 a refresh shows no hand and leaves the counter alone. The magnet's hand is switched off
  // first, since it is still on from the first refresh.
  engine::prefs().setInt("HandShow", 5);
  s.gui->HandMagnet->setActive(false);
  s.gui->startRoutine(s.gui->UpdatePuwerUpas());
  s.app.step();
  EXPECT_FALSE(s.gui->HandMagnet->activeSelf());
  EXPECT_FALSE(s.gui->HandWheel->activeSelf());
  EXPECT_EQ(engine::prefs().getInt("HandShow"), 5);
}

TEST(Hud, APressSpendsOneStoredPowerUpOnlyWhenItStarts) {
  {
    Hud s;
    // Two karts leave one after the press, in ShopData and in the stored preference alike. The
    // three jets show that other stock is untouched.
    ShopData::KartInHand = 2;
    ShopData::JetInHand = 3;
    s.press()->StartKart();
    EXPECT_TRUE(s.runner->isInkart);
    EXPECT_EQ(ShopData::KartInHand, 1);
    EXPECT_EQ(engine::prefs().getInt("KartInHand"), 1);
    EXPECT_EQ(ShopData::JetInHand, 3);
    EXPECT_TRUE(s.played("press"));
    s.app.step();
    EXPECT_EQ(s.count(s.gui->kartNumber), "1") << "the badge follows";
  }
  {
    Hud s;
    // With nothing in stock the press neither starts the shield nor plays the sound.
    ShopData::SupperPowerInHand = 0;
    s.press()->StartShiledAction();
    EXPECT_FALSE(s.runner->isShiledStarted);
    EXPECT_FALSE(s.played("press"));
  }
  {
    Hud s;  // on the motorcycle: the kart is refused and stays stored
    // The motorcycle has to be started before the press; the one stored kart from the scene set-up
    // shows that stock alone is not enough.
    s.runner->startRoutine(s.runner->StartMotorCyle(nullptr));
    s.press()->StartKart();
    EXPECT_FALSE(s.runner->isInkart);
    EXPECT_EQ(ShopData::KartInHand, 1);
    EXPECT_FALSE(s.played("press"));
  }
}

TEST(Hud, TheLivesTextFollowsWithinAFrame) {
  Hud s;
  ShopData::KeyInHand = 12;
  s.app.step();
  EXPECT_EQ(s.gui->Keys->text, "12");
}

TEST(Hud, TheCountdownRunsInRealTimeAndThenLetsTheGameGo) {
  for (float seconds : {3.0f, 0.0f}) {
    SCOPED_TRACE(seconds);
    Hud s;
    Object* o = Object::create("CountDown");
    // Stays inactive until its duration is set and the start time taken, so the countdown begins
    // at the activation below.
    o->setActive(false);
    auto* text = o->addComponent<engine::Text>();
    o->addComponent<CountDown>()->countDownTime = seconds;
    // Game time stands still from here, so both the countdown and the loop's limit must go by real
    // time. The five seconds end the loop if the object never switches itself off.
    engine::Time::setTimeScale(0);
    const double start = engine::Time::realtimeSinceStartup();
    o->setActive(true);
    std::string shown;
    int zeros = 0;
    while (o->activeSelf() && engine::Time::realtimeSinceStartup() - start < 5) {
      s.app.step();
      // Adds the text only when its last character changes, so three seconds give "210" however
      // many frames each digit lasts. The next line counts the frames that show "0".
      if (shown.empty() || shown.back() != text->text.back()) shown += text->text;
      zeros += text->text == "0";
    }
    EXPECT_FALSE(o->activeSelf());
    EXPECT_EQ(engine::Time::timeScale(), 1);
    if (seconds == 3) {
      EXPECT_EQ(shown, "210");
      EXPECT_EQ(zeros, 1) << "0 shows for a single frame";
    } else {
      EXPECT_NEAR(engine::Time::realtimeSinceStartup() - start, 0.02, 1e-6) << "the first frame";
    }
  }
}

TEST(Hud, TheBackButtonSitsNearTheUpperRightCorner) {
  Hud s;
  // Set before the step so the button is laid out for this size. Its right edge is then 1196.67 +
  // 81.33 = 1278, two short of the screen's 1280.
  engine::Screen::setResolution(1280, 720);
  auto* back = Object::create("Back")->addComponent<IconBackToMenu>();
  s.app.step();
  const engine::Rect r = back->buttonRect();
  EXPECT_NEAR(r.x, 1196.67f, 0.01f);
  EXPECT_NEAR(r.y, 140, 0.01f);
  EXPECT_NEAR(r.width, 81.33f, 0.01f);
  EXPECT_NEAR(r.height, 81.33f, 0.01f);
  EXPECT_EQ(back->halfwidth, 630);
  EXPECT_EQ(back->HomeLevelNumber, 16);
}

TEST(Hud, PauseStopsGameTime) {
  Hud s;
  Object* root = Object::create("PaueRoot");
  root->setActive(false);
  s.gui->PaueRoot = root;
  s.gui->Pause();
  EXPECT_TRUE(root->activeSelf());
  EXPECT_EQ(engine::Time::timeScale(), 0);
  // Pause leaves the static time scale at 0, so the test puts it back to 1 itself.
  engine::Time::setTimeScale(1);
}

}  // namespace
