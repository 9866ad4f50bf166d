// Power-ups, the popup and the restart screen in the boat scene as the game builds it, behind
// the menus (the boat's object is off there, so nothing crashes it), with pick-ups built here
// and taken from the "Rings" pool like the track's.
#include <string>

#include "engine/anim/Pools.hpp"
#include "engine/core/Log.hpp"
#include "engine/ui/RectTransform.hpp"
#include "minigames/boat/PWLTInfoPopup.hpp"
#include "minigames/boat/PWLTPowerupCollectable.hpp"
#include "minigames/boat/PWLTPowerups.hpp"
#include "minigames/boat/PWLTRestartMenu.hpp"
#include "tests/minigames/boat/BoatFixture.hpp"

namespace {

// Most tests spawn a pick-up, call its OnCollected by hand and read the outcome from Manager's
// counts, the boat's speed multiplier, the pool and the canvas texts. The popup and restart tests
// call the screens directly in the same loaded scene. Time moves only through h.step and
// h.stepFor, so running effects are checked between steps. A template puts the collectable on the
// copy's root and the power-up on a child, whose infoText is the template's name. The lambda keeps
// only the pointer to that name, so the text must outlive the template, as a string literal does.
template <class P>
engine::Template pickup(const char* name) {
  return {name, [name](engine::Object& o) {
            o.addComponent<PWLTPowerupCollectable>();
            auto* p = engine::Object::create("Powerup", &o)->addComponent<P>();
            p->infoText = name;
          }};
}

class Powerups : public BoatScene {
 protected:
  void SetUp() override { load(); }
  engine::Object* spawn(const engine::Template& tpl) {
    return engine::Pools::current().spawn("Rings", tpl, {0, 0, 50});
  }
  void collect(engine::Object* o) { o->getComponent<PWLTPowerupCollectable>()->OnCollected(); }
  // The pointer may be asked about after the pick-up has gone back, because the pool keeps the
  // copy for its next spawn.
  static bool spawned(engine::Object* o) { return engine::Pools::current().isSpawned("Rings", o); }
  std::string popupText() { return text("Canvas/InfoPopup/Message"); }
};

// With a multiplier of 2, a bonus of 500 adds 1000 to the race, while the message is built from
// the 500.
TEST_F(Powerups, BonusCreditsAreMultipliedButTheMessageShowsTheAmountBefore) {
  Manager::SetCreditMultiplier(2.0f);
  engine::Object* o = spawn(pickup<PWLTBonusCredits>("Credits"));
  collect(o);
  EXPECT_EQ(Manager::CreditsThisRace(), 1000);
  EXPECT_EQ(popupText(), "Credits +500");
  EXPECT_FALSE(spawned(o));
  EXPECT_EQ(PWLTPowerupManager::ActivePowerup(), nullptr);  // done at once
}

TEST_F(Powerups, SlowMotionDuringABoostStartsFromOne) {
  auto boostTpl = pickup<PWLTSpeedBoost>("Boost");
  auto slowTpl = pickup<PWLTSlowMotion>("Slow");
  collect(spawn(boostTpl));
  // Long enough for the boost to be clearly under way, so that the exact 1.0 after the next
  // pick-up can only be a reset.
  h.stepFor(0.3);
  EXPECT_GT(boat().SpeedMultiplier(), 1.1f);
  collect(spawn(slowTpl));
  EXPECT_FLOAT_EQ(boat().SpeedMultiplier(), 1.0f);  // the boost's tween is gone
  h.stepFor(0.4);
  EXPECT_NEAR(boat().SpeedMultiplier(), 0.4f, 1e-3f);
  // The sum for both pick-ups: ending the boost early takes none of its credits back.
  EXPECT_EQ(Manager::CreditsThisRace(), 700);
  // The hold and the way back take 2.4 s of these 2.5, which leaves 0.1 s to spare.
  h.stepFor(2.5);  // 2 s at 0.4, then back to 1 over 0.4 s
  EXPECT_NEAR(boat().SpeedMultiplier(), 1.0f, 1e-4f);
  EXPECT_EQ(PWLTPowerupManager::ActivePowerup(), nullptr);
}

TEST_F(Powerups, ALifeAddsToBothCountsAndAReusedLifebuoyGivesItsContinueAgain) {
  auto tpl = pickup<PWLTLifeCollect>("Lifebuoy");
  engine::Object* o = spawn(tpl);
  collect(o);
  EXPECT_EQ(Manager::amountContinue(), 2);
  EXPECT_EQ(boat().continueamount, 2);
  EXPECT_EQ(Manager::CreditsThisRace(), 500);
  EXPECT_NE(PWLTPowerupManager::ActivePowerup(), nullptr);  // a life never completes
  // The track puts the same copy out again: a new collection.
  engine::Object* again = spawn(tpl);
  // If the pool handed out a different copy, the second collection would prove nothing about
  // reuse, so the test stops here.
  ASSERT_EQ(again, o);
  collect(again);
  EXPECT_EQ(Manager::amountContinue(), 3);
  EXPECT_EQ(boat().continueamount, 3);
}

TEST_F(Powerups, ACompletionLeavesACopyTheTrackHasPutBackAlone) {
  auto tpl = pickup<PWLTSlowMotion>("Slow");
  engine::Object* o = spawn(tpl);
  collect(o);
  EXPECT_FALSE(spawned(o));
  engine::Object* back = spawn(tpl);  // the same copy, ahead of the boat again
  ASSERT_EQ(back, o);
  // The slow motion ends about 2.8 s after the collection (0.4 down, 2 held, 0.4 back), so its
  // completion falls inside this wait, while the copy is out again. Returning the copy on
  // completion would take a pick-up off the track that nobody has collected.
  h.stepFor(3.0);
  EXPECT_EQ(PWLTPowerupManager::ActivePowerup(), nullptr);
  EXPECT_TRUE(spawned(back));
}

TEST_F(Powerups, APickupWithoutAPowerupOnlyGoesBack) {
  engine::LogCapture log;
  // The template adds the collectable but no child with a power-up, so the collection finds
  // nothing to start.
  engine::Object* o = spawn({"Empty", [](engine::Object& e) { e.addComponent<PWLTPowerupCollectable>(); }});
  collect(o);
  EXPECT_FALSE(spawned(o));
  EXPECT_TRUE(log.contains("carries no power-up"));
  EXPECT_EQ(Manager::CreditsThisRace(), 0);
}

// ---- popup ----

TEST_F(Powerups, ASecondMessageSlidesFromTheRightAndFadesOnFromWhereItIs) {
  auto* rect = object("Canvas/InfoPopup")->getComponent<engine::RectTransform>();
  Manager::ShowInfo("First", 0);
  // Stops inside the fade-in, so that the second message meets an alpha strictly between 0 and 1.
  h.stepFor(0.15);
  const float mid = alpha("Canvas/InfoPopup");
  EXPECT_GT(mid, 0.2f);
  EXPECT_LT(mid, 1.0f);
  EXPECT_LT(rect->anchoredPosition.x, 200.0f);
  Manager::ShowInfo("Second", 0);
  // The position jumps back to the right edge at once, while the alpha goes on from its present
  // value.
  EXPECT_FLOAT_EQ(rect->anchoredPosition.x, 200.0f);
  h.step();
  EXPECT_GE(alpha("Canvas/InfoPopup"), mid);  // no jump back to 0
  EXPECT_EQ(popupText(), "Second");
  h.stepFor(0.3);
  EXPECT_FLOAT_EQ(alpha("Canvas/InfoPopup"), 1.0f);
  h.stepFor(2.0 + 0.3);  // 2 s shown, then faded out with the slide
  EXPECT_FLOAT_EQ(alpha("Canvas/InfoPopup"), 0.0f);
  EXPECT_FLOAT_EQ(rect->anchoredPosition.x, -200.0f);
}

TEST_F(Powerups, APlainMessageHidesTheCountdownBarButLeavesItsTween) {
  auto* popup = object("Canvas/InfoPopup")->getComponent<PWLTInfoPopup>();
  Manager::ShowCountdown("Boost", 2.0f, 0.5f, 5);
  EXPECT_FLOAT_EQ(alpha("Canvas/InfoPopup/Countdown"), 1.0f);
  EXPECT_TRUE(shown("Canvas/InfoPopup/Icon"));
  // Half of the 2 s countdown is still to run, so the tween can't have ended by itself before the
  // last check.
  h.stepFor(1.0);
  Manager::ShowInfo("Plain", 0);
  EXPECT_FLOAT_EQ(alpha("Canvas/InfoPopup/Countdown"), 0.0f);
  EXPECT_FALSE(shown("Canvas/InfoPopup/Icon"));
  EXPECT_TRUE(popup->countdownTween.running());
}

// ---- restart screen ----

TEST_F(Powerups, RestartScreenCountsInTheViewItsEndNeeds) {
  struct Case {
    const char* what;
    float distance, record;
    bool newRecord;
  };
  const Case cases[] = {{"ended on the record", 812.0f, 812.0f, true}, {"below the record", 300.4f, 900.0f, false}};
  auto* restart = object("Canvas/RestartMenu")->getComponent<PWLTRestartMenu>();
  // Both cases use the same menu, so the second also checks that the new record view of the first
  // is hidden again.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Distance and record are set before Show, which picks the view from them: 812 against 812
    // counts as a new record, 300.4 against 900 does not.
    track().TotalDistance(c.distance);
    Manager::SetRecordDistance(c.record);
    manager().creditsThisRace = 640;
    restart->Show(0.0f, TransitionDirection::Forward);
    EXPECT_FLOAT_EQ(alpha("Canvas/RestartMenu/NewRecordScreen"), c.newRecord ? 1.0f : 0.0f);
    EXPECT_FLOAT_EQ(alpha("Canvas/RestartMenu/NormalScreen"), c.newRecord ? 0.0f : 1.0f);
    h.stepFor(0.05);  // the counts wait for their delays
    h.stepFor(2.0);
    if (c.newRecord) {
      EXPECT_EQ(text("Canvas/RestartMenu/NewRecordScreen/NewRecordMeters"), "812m");
    } else {
      // Metres are rounded up, not to the nearest: 300.4 reads 301, while a whole 812 stays 812.
      EXPECT_EQ(text("Canvas/RestartMenu/NormalScreen/DistanceMeters"), "301m");
      EXPECT_EQ(text("Canvas/RestartMenu/NormalScreen/RecordMeters"), "900m");
    }
    EXPECT_EQ(text("Canvas/RestartMenu/CreditScore"), "+640");
    // A backward show (leaving the store) counts nothing again.
    object("Canvas/RestartMenu/CreditScore")->getComponent<engine::Text>()->text = "kept";
    restart->Show(0.0f, TransitionDirection::Back);
    // The forward show reached its final credits in about this time, so a count started again
    // would have replaced the marker text by now.
    h.stepFor(2.0);
    EXPECT_EQ(text("Canvas/RestartMenu/CreditScore"), "kept");
  }
}

}  // namespace
