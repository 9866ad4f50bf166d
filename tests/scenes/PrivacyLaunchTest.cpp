// The game's privacy screens with the launch controller's presets: the adult preset that skips
// the year list asks only for the consent, which then sends the launch on.
#include "engine/core/App.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Toggle.hpp"
#include "launch/QuorzelAge.hpp"
#include "scenes/PrivacyScreens.hpp"
#include "tests/launch/LaunchSceneFixture.hpp"

namespace {

class PrivacyLaunch : public LaunchSceneFixture {
 protected:
  void SetUp() override {
    LaunchSceneFixture::SetUp();
    answerPictureRequest(pictureAddress("com.quorzel.whiskerdash_pp_landscape.jpg"));
    configure = [](CallJavaBridge& c) {
      c.ageVerification = true;
      c.noAgeGateShow = true;
      scenes::buildAgeGate(c);
    };
  }
  static bool active(const char* name) { return engine::find(name) != nullptr; }
  // The picture is left through its lower half: the consent screen opens.
  void leavePicture() {
    ASSERT_TRUE(stepUntilPictureShown());
    tap({640, 600});
    ASSERT_TRUE(stepUntil([&] { return active("Consent Canvas"); }));
  }
};

TEST_F(PrivacyLaunch, AcceptingAfterTheAdultPresetKeepsItsYearAndGoesOn) {
  start();
  leavePicture();
  EXPECT_FALSE(active("Quorzel Age Verification"));
  engine::find("Consent Canvas/Consent Card/Accept")->getComponent<engine::Toggle>()->setIsOn(true);
  engine::Button* ok = engine::find("Consent Canvas/Consent Card/OK")->getComponent<engine::Button>();
  ASSERT_TRUE(ok->interactable);
  ok->press();
  EXPECT_EQ(prefs().getInt("QZAVerification"), 1900) << "not the empty pick";
  EXPECT_EQ(prefs().getInt("QZGDPRset"), 1);
  EXPECT_EQ(shared()->ageVerifYear, 1900);
  ASSERT_TRUE(stepUntilScene("MainMenue")) << "the launch that did not wait is sent on";
  ASSERT_TRUE(stepUntil([&] { return !requestsTo("/android/ad/pread/age_gate.pl").empty(); }));
  EXPECT_EQ(requestsTo("/android/ad/pread/age_gate.pl")[0].field("y"), "1900");
}

TEST_F(PrivacyLaunch, TheConsentBackKeyAfterThePresetBringsTheYearListBackInSight) {
  start();
  leavePicture();
  pressBack();
  app->steps(4);
  EXPECT_TRUE(active("Quorzel Age Verification/Age Panel"));
  EXPECT_FALSE(active("Consent Canvas"));
  EXPECT_FALSE(app->app().quitRequested()) << "not on the same press";
  EXPECT_FALSE(prefs().hasKey("QZGDPRset"));
}

}  // namespace
