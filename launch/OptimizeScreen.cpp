// The device-speed optimizer: wake cases; measuring and the quality level; loading; the
// resolution switch; the running-scene check; the overlay.
#include "launch/OptimizeScreen.hpp"

#include <algorithm>

#include "engine/core/App.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/Time.hpp"
#include "engine/platform/Device.hpp"
#include "engine/render/QualitySettings.hpp"
#include "engine/render/Screen.hpp"
#include "engine/render/Texture.hpp"
#include "engine/ui/Gui.hpp"
#include "launch/CallJavaBridge.hpp"
#include "launch/DeviceQuery.hpp"
#include "launch/GlobalVariables.hpp"
#include "launch/TurningPicture.hpp"
#include "launch/loadingActivityIndicator.hpp"

// Null while nothing is pending. It is static because the component is not kept across loads: the
// next scene's component must find the load that an earlier one started.
std::shared_ptr<engine::AsyncLoad> OptimizeScreen::async;

namespace {

// Logged as a warning by both the launch measurement and the running-scene check whenever a test
// flag is set, whatever the device's speed.
constexpr std::string_view kTestWarning = "testSlowVersion is still active for test in Optimize Screen Resolution!!!!";

// Scenes in which the original resolution belongs.
bool originalResolutionScene(std::string_view scene) { return scene == "PrePostAd" || scene == "VideoAd"; }

// The three store builds differ in processor type alone and share the _WP8 set of thresholds and
// dividers in awake.
bool windowsStore(engine::PlatformKind k) {
  return k == engine::PlatformKind::WindowsStoreArm || k == engine::PlatformKind::WindowsStoreX86 ||
         k == engine::PlatformKind::WindowsStoreX64;
}

engine::PlatformKind platform() { return engine::app().service<engine::Device>().platform(); }

}  // namespace

// The overlay is laid out by these two sizes rather than by the screen, so StartSceneAfterWait has
// to update them after a switch.
OptimizeScreen::OptimizeScreen()
    : GUIwidth(float(engine::Screen::width())), GUIheight(float(engine::Screen::height())) {}

// Null both when the object is missing and when it lacks the component, so callers test one
// pointer.
OptimizeScreen* OptimizeScreen::find() {
  engine::Object* o = engine::find(kObjectName);
  return o ? o->getComponent<OptimizeScreen>() : nullptr;
}

// Not a pure query: a finished load is dropped here, which is what lets a later LoadLevel start
// afresh. After a true result async is non-null, and callers dereference it without another test.
bool OptimizeScreen::hasPendingLoad() {
  if (async && async->isDone()) async.reset();  // its scene has activated
  return async != nullptr;
}

void OptimizeScreen::resetForNewRun() { async.reset(); }

// The line is already built when the switch is tested, so calculateOptimization puts its long
// block of lines behind debugShowSpeed itself.
void OptimizeScreen::debug(const std::string& line) const {
  if (debugShowSpeed) engine::logLine(engine::LogLevel::Debug, line);
}

// Index i holds level i + 1. The arrays are copies of the current fields, so awake must have put
// the platform's values in place before this is called.
OptimizeScreen::Levels OptimizeScreen::levels() const {
  return {{activateLevel1, activateLevel2, activateLevel3, activateLevel4},
          {level1DeltaTime, level2DeltaTime, level3DeltaTime, level4DeltaTime},
          {level1ResolutionDivider, level2ResolutionDivider, level3ResolutionDivider, level4ResolutionDivider},
          {testSlowVersionLevel1, testSlowVersionLevel2, testSlowVersionLevel3, testSlowVersionLevel4}};
}

// A test flag counts even when its level is not active.
bool OptimizeScreen::anyTest(const Levels& l) { return std::find(l.test.begin(), l.test.end(), true) != l.test.end(); }

// Thresholds are strict: a frame time must be above one to reach its level.
bool OptimizeScreen::anyMeasured(const Levels& l, float t) {
  // With the default thresholds a time of 0.055 is above 0.04 and 0.05 and gives true; 0.03 is
  // above none. A level that is not active is passed over.
  for (size_t i = 0; i < 4; ++i)
    if (l.active[i] && t > l.deltaTime[i]) return true;
  return false;
}

// There is no early exit, so a higher level overwrites a lower one. With the defaults a time of
// 0.065 reaches levels 1, 2 and 3 and gives 3; with level 3 inactive it gives 2. A test flag on
// level 4 gives 4 at any speed.
int OptimizeScreen::highestReached(const Levels& l, float t) {
  int level = 0;
  for (size_t i = 0; i < 4; ++i)
    if ((l.active[i] && t > l.deltaTime[i]) || l.test[i]) level = int(i) + 1;
  return level;
}

// Level 3 reads index 2. Level 0 has no entry and gets the divider 1, which leaves a size as it
// is.
float OptimizeScreen::chosenDivider(const Levels& l, int level) const {
  const float d = level > 0 ? l.divider[size_t(level - 1)] : 1.0f;
  debug("----------> calculateOptimization: I'm using Level " + std::to_string(level) + " and the divider is " +
        DeviceQuery::floatText(d) + " <----------");
  return d;
}

// ---- wake cases ----

void OptimizeScreen::awake() {
  const engine::PlatformKind kind = platform();
  // The plain fields are overwritten, so the rest of the class reads one set whatever the
  // platform. On other platforms they keep the values they were set to.
  if (kind == engine::PlatformKind::IPhone) {
    level1DeltaTime = level1DeltaTime_IOS, level2DeltaTime = level2DeltaTime_IOS;
    level3DeltaTime = level3DeltaTime_IOS, level4DeltaTime = level4DeltaTime_IOS;
    level1ResolutionDivider = level1ResolutionDivider_IOS, level2ResolutionDivider = level2ResolutionDivider_IOS;
    level3ResolutionDivider = level3ResolutionDivider_IOS, level4ResolutionDivider = level4ResolutionDivider_IOS;
  } else if (windowsStore(kind)) {
    level1DeltaTime = level1DeltaTime_WP8, level2DeltaTime = level2DeltaTime_WP8;
    level3DeltaTime = level3DeltaTime_WP8, level4DeltaTime = level4DeltaTime_WP8;
    level1ResolutionDivider = level1ResolutionDivider_WP8, level2ResolutionDivider = level2ResolutionDivider_WP8;
    level3ResolutionDivider = level3ResolutionDivider_WP8, level4ResolutionDivider = level4ResolutionDivider_WP8;
  }
  GlobalVariables* gv = GlobalVariables::find();
  // This instance is new in its scene; the shared flag tells it that an earlier scene already
  // found the device slow.
  if (gv) optimizeAppSlow = gv->optimizeAppSlow;
  // Without the shared object there are no stored sizes to restore or re-apply.
  if (!optimizeAppSlow || !gv) return;
  const int sw = engine::Screen::width(), sh = engine::Screen::height();
  if (originalResolutionScene(engine::app().scenes().activeScene().name) || resetToOriginalResolution) {
    // Restore: the original size comes back; the lowered one stays stored for later scenes.
    myOriginalWidth = gv->optimizeOriginalWidth;
    myOriginalHeight = gv->optimizeOriginalHeight;
    // Already at the original size: a switch would cost several frames and change nothing.
    if (sw == myOriginalWidth && sh == myOriginalHeight) return;
    startRoutine(StartSceneAfterWait(myOriginalWidth, myOriginalHeight, true, true));
  } else {
    // Re-apply the lowered size in a later scene.
    const int w = gv->newResolutionWidth, h = gv->newResolutionHeight;
    // One matching side is enough to skip, as is a stored size of 0, which means none was stored.
    // A stored 960x540 on a 1920x1080 screen differs in both sides and is applied.
    if (w == sw || w <= 0 || h <= 0 || h == sh) return;
    startRoutine(StartSceneAfterWait(w, h, false, true));
  }
}

// ---- measuring and the quality level ----

void OptimizeScreen::calculateOptimization() {
  const engine::DeviceInfo& info = engine::app().service<engine::Device>().info();
  const float smooth = engine::Time::smoothDeltaTime(), last = engine::Time::deltaTime();
  if (debugShowSpeed) {
    debug("graphicsMemorySize: " + std::to_string(info.graphicsMemoryMB));
    debug("graphicsMultiThreaded: False");
    debug("processorCount: " + std::to_string(info.processorCount));
    debug("systemMemorySize: " + std::to_string(info.systemMemoryMB));
    debug("processorType: " + info.processorType);
    debug("smoothDeltaTime: " + DeviceQuery::floatText(smooth));
    debug("deltaTime: " + DeviceQuery::floatText(last));
  }
  // A smoothed time of 0 would be above no positive threshold, so the last frame's time stands in
  // for it.
  const float t = smooth == 0.0f ? last : smooth;
  const Levels l = levels();
  const bool test = anyTest(l);
  // Once the device counts as slow, measuring again has no effect; a test flag enters the block
  // regardless.
  if ((!optimizeAppSlow && anyMeasured(l, t)) || test) {
    if (test) engine::logWarning(kTestWarning);
    // Keeps a second call from dividing a screen that may already be lowered.
    if (!optimizeAppSlow) {
      optimizeAppSlow = true;
      if (GlobalVariables* gv = GlobalVariables::find()) gv->optimizeAppSlow = true;
      const float d = chosenDivider(l, highestReached(l, t));
      // The cast cuts the fraction off. A 1920x1080 screen at level 1 with divider 1.5 gives
      // 1280x720; with divider 1.1 the width is 1745.45 and becomes 1745.
      calculatedWidth = std::int32_t(float(engine::Screen::width()) / d);
      calculatedHeight = std::int32_t(float(engine::Screen::height()) / d);
    }
    optimizeAppSlow = true;
  }

  // The quality level depends on the processor count alone, not on the measured speed.
  const engine::PlatformKind kind = platform();
  if (kind == engine::PlatformKind::Android || kind == engine::PlatformKind::WindowsEditor) {
    const int n = info.processorCount;
    // With the default limits, 1 or 2 processors take the low setting, 3 or 4 the middle one and 5
    // or more the high one. When low is inactive, a device with 2 processors falls through to the
    // middle branch.
    if (n <= androidLowProcessors && androidLowActive) {
      applyQuality(androidLowQualitySettingName, "low");
    } else if (n > androidMiddleProcessors) {
      // High is applied only when a lower setting is active as well; alone it leaves the quality
      // level untouched.
      if (androidHighActive && (androidMiddleActive || androidLowActive)) applyQuality(androidHighQualitySettingName, "high");
    } else if (androidMiddleActive) {
      applyQuality(androidMiddleQualitySettingName, "middle");
    }
  }

  // The pre-load comes last, after the measurement, so starting it cannot disturb the frame times
  // read above.
  if (engine::Object* preAd = engine::find(CallJavaBridge::kObjectName))
    if (auto* launch = preAd->getComponent<CallJavaBridge>()) LoadLevel(launch->nextLevel);
}

// Every level of that name is selected in turn, so the last one wins.
void OptimizeScreen::applyQuality(const std::string& name, const char* what) {
  const std::vector<std::string> names = engine::QualitySettings::names();
  for (size_t i = 0; i < names.size(); ++i) {
    // A name that matches no level leaves the current quality level in place.
    if (names[i] != name) continue;
    engine::QualitySettings::setQualityLevel(int(i), true);
    debug(std::string("Optimizer: level ") + what + " " + std::to_string(i));
  }
}

// ---- loading ----

std::shared_ptr<engine::AsyncLoad> OptimizeScreen::startLoad() const {
  engine::SceneManager& scenes = engine::app().scenes();
  // Build index 0 cannot be asked for by number: 0 and below reload the active scene by name.
  return levelNumber > 0 ? scenes.loadSceneAsync(levelNumber) : scenes.loadSceneAsync(scenes.activeScene().name);
}

void OptimizeScreen::loadDirectly() {
  // The handle is not stored in async, so hasPendingLoad does not see this load; isloading is what
  // stops a second one.
  if (!isloading) startLoad();
  isloading = true;
}

void OptimizeScreen::LoadLevel(int level) {
  // Stored before the checks, so it changes even when the call starts nothing. A load already
  // pending keeps the scene it was started with.
  levelNumber = level;
  if (hasPendingLoad() || isloading) return;
  async = startLoad();
  if (!async) return;
  // The background priority is low only while the load is started and normal right after it,
  // so the stored load runs at normal priority.
  async->priority = engine::LoadPriority::Normal;
  // Held until the last step of StartSceneAfterWait, so the new scene does not appear before the
  // resolution has been switched.
  async->allowSceneActivation = false;
}

void OptimizeScreen::LoadLevelAndOptimize(int level) {
  if (hasPendingLoad()) async->priority = engine::LoadPriority::Normal;
  levelNumber = level;
  // The size is looked for in three places in turn: measured by this instance, stored by an
  // earlier scene, and finally measured now after a wait.
  if (calculatedWidth == 0 && calculatedHeight == 0) {
    // A lowered size stored earlier in the process, when it differs from the screen.
    if (GlobalVariables* gv = GlobalVariables::find();
        gv && gv->newResolutionWidth != engine::Screen::width() && gv->newResolutionHeight != engine::Screen::height()) {
      // When nothing was stored this copies 0 and 0, and the next check still sends the call to
      // the measuring routine.
      calculatedWidth = gv->newResolutionWidth;
      calculatedHeight = gv->newResolutionHeight;
    }
    if (calculatedWidth == 0 && calculatedHeight == 0) {
      startRoutine(LoadLevelAndOptimizeNoNetwork(levelNumber));
      return;
    }
  }
  int w = calculatedWidth, h = calculatedHeight;
  if (w <= 0 || h <= 0) {
    if (!hasPendingLoad()) {
      loadDirectly();
      return;
    }
    // A pending load is held back and needs the routine to release it, so the routine runs with
    // the screen's present size.
    w = engine::Screen::width();
    h = engine::Screen::height();
  }
  startRoutine(StartSceneAfterWait(w, h, false));
}

engine::Routine OptimizeScreen::LoadLevelAndOptimizeNoNetwork(int level) {
  levelNumber = level;
  for (int i = 0; i < 10; ++i) co_await engine::nextFrame();
  // A measurement also pre-loads the launch controller's next scene through LoadLevel, and that
  // sets levelNumber anew.
  if (calculatedWidth == 0 && calculatedHeight == 0) calculateOptimization();
  // A chosen size is switched to. On a device that is fast enough, a pending load still goes
  // through the routine at the present size, because its activation has to be released there. With
  // neither, the scene is loaded directly.
  if (calculatedWidth > 0 && calculatedHeight > 0)
    startRoutine(StartSceneAfterWait(calculatedWidth, calculatedHeight, false));
  else if (hasPendingLoad())
    startRoutine(StartSceneAfterWait(engine::Screen::width(), engine::Screen::height(), false));
  else
    loadDirectly();
}

// ---- the resolution switch ----

engine::Routine OptimizeScreen::StartSceneAfterWait(int width, int height, bool doNotSave, bool switchOnly) {
  // 1. The pending load (or, switching only, nothing) goes on at normal priority.
  if (hasPendingLoad()) async->priority = engine::LoadPriority::Normal;
  if (switchOnly || hasPendingLoad()) {
    co_await engine::nextFrame();
  } else {
    showOptimize = true;  // the overlay covers the load
    co_await engine::endOfFrame();
    // 2. The load, held back.
    if (!isloading) {
      isloading = true;
      async = startLoad();
    }
    // async can be null here: the start may have returned nothing, or a direct load may be under
    // way whose handle was not kept.
    if (async) async->allowSceneActivation = false;
    co_await engine::nextFrame();
  }
  // 3. The sizes; the spinner steps aside for the switch.
  isloading = false;
  GlobalVariables* gv = GlobalVariables::find();
  if (gv) {
    // A restore passes doNotSave; storing the original size here would leave later scenes with no
    // lowered size to return to.
    if (!doNotSave) {
      gv->newResolutionWidth = width;
      gv->newResolutionHeight = height;
    }
    // Taken once, and before the switch below. After a first run at 1920x1080, a later run on a
    // screen lowered to 1280x720 finds the height set and keeps 1920x1080.
    if (gv->optimizeOriginalHeight == 0) {
      gv->optimizeOriginalHeight = engine::Screen::height();
      gv->optimizeOriginalWidth = engine::Screen::width();
    }
  }
  // Hides the overlay from the next onGUI on; nothing in this class turns it back.
  RemoveGUI = true;
  if (engine::Object* o = gv ? engine::find(CallJavaBridge::kLoadingIndicatorObject) : nullptr)
    if (auto* spinner = o->getComponent<loadingActivityIndicator>()) spinner->timeOut = true;
  // A whole frame passes with overlay and spinner told to go before the screen changes size.
  co_await engine::nextFrame();
  // 4.
  co_await engine::endOfFrame();
  // 5. The switch, in a frame of its own.
  debug("Optimizer: setting " + std::to_string(width) + "x" + std::to_string(height) + ", screen is " +
        std::to_string(engine::Screen::width()) + "x" + std::to_string(engine::Screen::height()));
  // With all four levels inactive the screen keeps its size, though the sizes above were stored
  // and the scene below is still released.
  if (activateLevel1 || activateLevel2 || activateLevel3 || activateLevel4) engine::Screen::setResolution(width, height, true);
  co_await engine::endOfFrame();
  // 6. The scene activates in the next frame.
  GUIheight = float(height);
  GUIwidth = float(width);
  // A switch-only run leaves a pre-load that happens to be pending held back.
  if (!switchOnly && hasPendingLoad()) async->allowSceneActivation = true;
}

// ---- the running-scene check ----

void OptimizeScreen::optimizeScreenResolutionNow() {
  const float t = engine::Time::smoothDeltaTime();  // no fallback: 0 reaches no level
  debug("smoothDeltaTime: " + DeviceQuery::floatText(t));
  const Levels l = levels();
  const bool test = anyTest(l);
  GlobalVariables* gv = GlobalVariables::find();
  // The shared state counts too: this check may run before this component woke.
  const bool slow = optimizeAppSlow || (gv && gv->optimizeAppSlow);
  // A device already known to be slow is not lowered twice. A test flag passes this check, but the
  // switch below still needs a device not yet marked slow.
  if ((slow || !anyMeasured(l, t)) && !test) return;
  if (test) engine::logWarning(kTestWarning);
  // The two advertisement scenes keep the original resolution; there the check marks this
  // component alone and leaves the shared flag as it was.
  if (!originalResolutionScene(engine::app().scenes().activeScene().name) && !slow) {
    optimizeAppSlow = true;
    if (gv) gv->optimizeAppSlow = true;
    const float d = chosenDivider(l, highestReached(l, t));
    // Switches without loading, and saves the size so that awake can re-apply it in later scenes.
    // 1280x720 at level 2 with divider 2 becomes 640x360.
    startRoutine(StartSceneAfterWait(std::int32_t(float(engine::Screen::width()) / d),
                                     std::int32_t(float(engine::Screen::height()) / d), false, true));
  }
  optimizeAppSlow = true;
}

// ---- the overlay ----

void OptimizeScreen::onGUI() {
  using engine::Gui;
  if (!showOptimize || RemoveGUI || !loadImage || loadImage->empty()) return;
  const float p = myProportion = turningPicture::fit(*loadImage, GUIwidth, GUIheight);
  // The rotation below changes the drawing matrix; without putting this copy back, whatever is
  // drawn afterwards would be turned too.
  const glm::mat3 saved = Gui::matrix();
  turningPicture::step(rotAngle, savedTime);
  Gui::setDepth(optimizeScreenGUIDepth);
  const engine::Rect picture = turningPicture::centred(*loadImage, p, {GUIwidth / 2, GUIheight / 2});
  // Drawn before the rotation, so the backdrop stays upright and lies under the turning picture,
  // in the same rectangle.
  Gui::drawTexture(picture, backgroundTexture.get());
  Gui::rotateAroundPivot(rotAngle, {GUIwidth / 2, GUIheight / 2});
  Gui::drawTexture(picture, loadImage.get());
  Gui::setMatrix(saved);
}

// The first route that accepts the message ends the search; false means that neither name fitted.
bool OptimizeScreen::onMessage(const engine::Message& message) {
  return message.route("LoadLevel", this, &OptimizeScreen::LoadLevel) ||
         message.route("LoadLevelAndOptimize", this, &OptimizeScreen::LoadLevelAndOptimize);
}
