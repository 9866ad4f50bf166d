// The small platform pieces of the launch framework: call states pausing sound, runtime
// permissions, the settings-page control, the landscape lock, the second brand's objects and
// the one-time preset of ".underground." builds.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioListener.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/platform/PhoneServices.hpp"
#include "engine/platform/Prefs.hpp"
#include "engine/render/Screen.hpp"
#include "engine/testing/HeadlessApp.hpp"
#include "launch/QZCallStateBridge.hpp"
#include "launch/LandscapeOrientation.hpp"
#include "launch/QZPermission.hpp"
#include "launch/permissionTools.hpp"
#include "launch/sgRemove.hpp"
#include "launch/undergroundSettings.hpp"
#include "promotion/quitMenuFlags.hpp"

namespace {

using engine::Object;
using engine::PermissionState;
using engine::testing::HeadlessApp;
using engine::testing::HeadlessOptions;

// The result goes to the app's constructor, so the identifier is in place before a component can
// look at it.
HeadlessOptions withIdentifier(const std::string& id) {
  HeadlessOptions o;
  o.settings["app.identifier"] = id;
  return o;
}

// Puts a scripted phone in place of the app's own. The platform object takes ownership, so the
// reference holds only while `h` lives, and each new app needs its own call.
engine::ScriptedPhoneServices& scriptedPhone(HeadlessApp& h) {
  return h.app().service<engine::PhonePlatform>().install(std::make_unique<engine::ScriptedPhoneServices>());
}

TEST(QZCallStateBridge, RingingAndCallsPauseAllSoundUntilAnyOtherState) {
  HeadlessApp h;
  // The phone posts call states to an object by name, so this name and the one given to
  // `setCallStateObject` must agree.
  Object::create("_QZ Global Variable - do not destroy")->addComponent<QZCallStateBridge>();
  auto& phone = h.app().service<engine::PhonePlatform>();
  phone.setCallStateObject("_QZ Global Variable - do not destroy");
  struct Case {
    const char* state;
    bool paused;
  };
  // The second "2" starts a new pause, so that "x" has one to end: a state other than "1" and "2"
  // gives the sound back.
  for (const Case c : std::vector<Case>{{"1", true}, {"2", true}, {"0", false}, {"2", true}, {"x", false}}) {
    phone.postCallState(c.state);
    h.step();
    EXPECT_EQ(engine::AudioListener::pause(), c.paused) << "after state " << c.state;
  }
}

TEST(QZPermission, AnswersFollowThePlatformAndTheQuitDialogIsSparedItsResumeOverlay) {
  struct Case {
    std::string type;
    PermissionState state;
    enum { Active, Inactive, Missing } quitMenu;
    std::string checked;
    bool granted;
    bool requested;
    bool resumeSuppressed;
  };
  std::vector<Case> cases;
  for (const std::string type : {"RECORD_AUDIO", "WRITE_EXTERNAL_STORAGE", "READ_EXTERNAL_STORAGE", "CAMERA"}) {
    const bool handled = type != "CAMERA";
    // Four types, three quit menus and three states make 36 cases. A handled type is requested in
    // each state, even when granted or denied already; only the answer differs. The resume overlay
    // is suppressed in one combination, when the player must still be asked and the quit menu is
    // active. CAMERA gives an empty answer, no request and no grant.
    for (const auto quit : {Case::Active, Case::Inactive, Case::Missing}) {
      cases.push_back({type, PermissionState::Denied, quit, handled ? "denied" : "", false, handled, false});
      cases.push_back({type, PermissionState::Granted, quit, handled ? "granted" : "", handled, handled, false});
      cases.push_back({type, PermissionState::ShouldAsk, quit, handled ? "shouldask" : "", handled, handled,
                       handled && quit == Case::Active});
    }
  }
  for (const Case& c : cases) {
    HeadlessApp h;
    auto& phone = scriptedPhone(h);
    const std::string platformName = "android.permission." + c.type;
    phone.states[platformName] = c.state;
    // The system dialog answers "granted" only when the player was asked; a refused
    // permission stays refused.
    phone.requestAnswers[platformName] = c.state == PermissionState::Denied ? PermissionState::Denied
                                                                             : PermissionState::Granted;
    quitMenuFlags* quit = nullptr;
    if (c.quitMenu != Case::Missing) {
      Object* o = Object::create("Quit Menu");
      quit = o->addComponent<quitMenuFlags>();
      if (c.quitMenu == Case::Inactive) o->setActive(false);
    }
    const std::string what = c.type + " state " + std::to_string(int(c.state)) + " quit " + std::to_string(c.quitMenu);
    EXPECT_EQ(QZPermission::checkPermission(c.type), c.checked) << what;
    EXPECT_EQ(QZPermission::askPermission(c.type), c.granted) << what;
    // Both calls above have run by now, so a single entry means that checking and asking made one
    // request between them.
    EXPECT_EQ(phone.permissionsRequested, c.requested ? std::vector<std::string>{platformName} : std::vector<std::string>{})
        << what;
    if (quit) {
      EXPECT_EQ(quit->doNotShowResume, c.resumeSuppressed) << what;
    }
  }
}

TEST(permissionTools, GoesToTheAppsSettingsPageAndHidesTheCanvasEvenWhenThePageFails) {
  for (const bool opens : {true, false}) {
    HeadlessApp h(withIdentifier("com.quorzel.whiskerdash"));
    auto& phone = scriptedPhone(h);
    phone.settingsPageOpens = opens;
    Object* canvas = Object::create("PermissionCanvas");
    auto* tools = Object::create("Settings Button")->addComponent<permissionTools>();
    tools->PermissionCanvas = canvas;
    tools->object()->sendMessage("goToSettings");
    EXPECT_EQ(phone.settingsPagesOpened, std::vector<std::string>{"com.quorzel.whiskerdash"});
    EXPECT_FALSE(canvas->activeSelf()) << "page opens: " << opens;
  }
}

TEST(sgRemove, OnlyTheSecondBrandKeepsItsObject) {
  for (const auto& [id, kept] : std::vector<std::pair<std::string, bool>>{
           {"com.sorvantic.catrun", true}, {"com.quorzel.whiskerdash", false}, {"", false}}) {
    HeadlessApp h(withIdentifier(id));
    Object* o = Object::create("Sorvantic Logo");
    o->addComponent<sgRemove>();
    // No frame runs before this check, so the object has to be switched off while the component is
    // being added. An empty identifier counts as not the second brand.
    EXPECT_EQ(o->activeSelf(), kept) << id;
  }
}

// The identifier of `h` contains ".underground.", so the preset works here without
// `emulateUnderground`. A test can start several presets in the same app to see what the stored
// marker does.
class Underground : public ::testing::Test {
 protected:
  // Starts a scene object carrying the preset (its start runs in the next frame).
  void startPreset(HeadlessApp& h, const std::vector<setPrefs>& records, bool emulate = false, bool reset = false) {
    auto* preset = Object::create("Underground Settings")->addComponent<undergroundSettings>();
    // Filled after the component is added but before the frame in which it starts, so the start
    // reads the finished values.
    preset->prefSettings = records;
    preset->emulateUnderground = emulate;
    preset->QuorzelUndergroundValueResetForTest = reset;
    preset->debugOn = true;
    h.step();
  }
  HeadlessApp h{withIdentifier("com.quorzel.underground.whiskerdash")};
};

TEST_F(Underground, RecordsAreWrittenInOrderAndAddToWhatIsStored) {
  engine::Prefs& prefs = engine::prefs(h.app());
  prefs.setString("greeting", "world");
  prefs.setInt("coins", 5);
  prefs.setInt("lives", 5);
  prefs.setFloat("volume", 0.25f);
  engine::LogCapture log;
  // Each record gives a name, a type, the integer, string and float values, and whether to add.
  // Adding a string puts the record in front of the stored text: "hello " + "world". Adding
  // numbers gives 5 + 100 = 105 and 0.25 + 0.5 = 0.75; without adding, "lives" loses its 5 and
  // becomes 100.
  startPreset(h, {{"greeting", valuetype::String, 0, "hello ", 0, true},
                  {"coins", valuetype::Integer, 100, "", 0, true},
                  {"lives", valuetype::Integer, 100, "", 0, false},
                  {"volume", valuetype::Float, 0, "", 0.5f, true},
                  {"speed", valuetype::Float, 0, "", 1.5f, false}});
  EXPECT_EQ(prefs.getString("greeting"), "hello world");
  EXPECT_EQ(prefs.getInt("coins"), 105);
  EXPECT_EQ(prefs.getInt("lives"), 100);
  EXPECT_FLOAT_EQ(prefs.getFloat("volume"), 0.75f);
  EXPECT_FLOAT_EQ(prefs.getFloat("speed"), 1.5f);
  // The marker that later starts look for; once it is stored they write nothing.
  EXPECT_EQ(prefs.getInt("QuorzelUndergroundValuesSetted"), 1);
  EXPECT_TRUE(log.contains("Underground Settings (String): hello world"));
  EXPECT_TRUE(log.contains("Underground Settings (Int):105"));
  EXPECT_TRUE(log.contains("Underground Settings (Float): 1.5"));
}

TEST_F(Underground, RunsOnceUnlessResetForATest) {
  engine::Prefs& prefs = engine::prefs(h.app());
  const std::vector<setPrefs> addCoins = {{"coins", valuetype::Integer, 100, "", 0, true}};
  startPreset(h, addCoins);
  startPreset(h, addCoins);
  EXPECT_EQ(prefs.getInt("coins"), 100) << "a second start writes nothing";
  // The reset lets the records run again on top of what is stored, 100 + 100 = 200, and the marker
  // is 1 again afterwards.
  startPreset(h, addCoins, false, true);
  EXPECT_EQ(prefs.getInt("coins"), 200);
  EXPECT_EQ(prefs.getInt("QuorzelUndergroundValuesSetted"), 1);
}

TEST(UndergroundOrdinaryBuild, WritesNothingUnlessEmulated) {
  HeadlessApp h(withIdentifier("com.quorzel.whiskerdash"));
  engine::Prefs& prefs = engine::prefs(h.app());
  auto start = [&](bool emulate) {
    auto* preset = Object::create("Underground Settings")->addComponent<undergroundSettings>();
    preset->prefSettings = {{"coins", valuetype::Integer, 100, "", 0, false}};
    preset->emulateUnderground = emulate;
    h.step();
  };
  start(false);
  EXPECT_FALSE(prefs.hasKey("coins"));
  // No marker either: with one stored, the emulated start below would be blocked.
  EXPECT_FALSE(prefs.hasKey("QuorzelUndergroundValuesSetted"));
  start(true);
  EXPECT_EQ(prefs.getInt("coins"), 100);
}

TEST(LandscapeOrientation, LaysAnUprightScreenDownOnce) {
  using engine::Screen;
  using engine::ScreenOrientation;
  struct Case {
    const char* what;
    int width, height;
    std::optional<ScreenOrientation> set;  // what the game set before, if anything
    ScreenOrientation orientation;
    // True when automatic rotation ends up off in all four directions, which are checked together.
    bool rotationOff;
    int expectWidth, expectHeight;
  };
  // Both rows set to portrait are turned and lose automatic rotation. The 720 x 1280 screen also
  // swaps its sides, while the 1280 x 720 one keeps its size. With nothing set, a wide window ends
  // at landscape-left with rotation still on, just like one that was set to landscape-left before.
  const Case cases[] = {
      {"upright screen", 720, 1280, ScreenOrientation::Portrait, ScreenOrientation::LandscapeLeft, true, 1280, 720},
      {"already landscape-left", 1280, 720, ScreenOrientation::LandscapeLeft, ScreenOrientation::LandscapeLeft, false,
       1280, 720},
      {"wide screen set to portrait", 1280, 720, ScreenOrientation::Portrait, ScreenOrientation::LandscapeLeft, true,
       1280, 720},
      {"wide window, nothing set", 1280, 720, std::nullopt, ScreenOrientation::LandscapeLeft, false, 1280, 720},
  };
  for (const Case& c : cases) {
    HeadlessApp h;
    // Size and orientation are set before the component is added, because it acts at once and no
    // frame is stepped before the checks.
    Screen::setResolution(c.width, c.height);
    if (c.set) Screen::setOrientation(*c.set);
    Object::create("Landscape")->addComponent<LandscapeOrientation>();
    EXPECT_EQ(Screen::orientation(), c.orientation) << c.what;
    EXPECT_EQ(Screen::autorotateToPortrait(), !c.rotationOff) << c.what;
    EXPECT_EQ(Screen::autorotateToPortraitUpsideDown(), !c.rotationOff) << c.what;
    EXPECT_EQ(Screen::autorotateToLandscapeLeft(), !c.rotationOff) << c.what;
    EXPECT_EQ(Screen::autorotateToLandscapeRight(), !c.rotationOff) << c.what;
    EXPECT_EQ(Screen::width(), c.expectWidth) << c.what;
    EXPECT_EQ(Screen::height(), c.expectHeight) << c.what;
  }
}

}  // namespace
