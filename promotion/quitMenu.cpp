/*
 * Draws the quit dialog and the resume overlay and carries out what a tap on them asks for. A back
 * key leads through update() and escCheck() to quitActive, a pause or resume notification to
 * resumeActive, and onGUI() runs the pass of whichever flag is set. Each pass lays the picture out
 * afresh and ends in freezeTime(), which remembers the time scale and stops it. The buttons close
 * through closeOverlay() before they do anything else, so time is given back before a prompt, a
 * web page or the quit scene takes over.
 */
#include "promotion/quitMenu.hpp"

#include "ads/QuorzelBannerLayout.hpp"
#include "engine/core/App.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/Time.hpp"
#include "engine/input/Input.hpp"
#include "engine/platform/Analytics.hpp"
#include "engine/platform/Device.hpp"
#include "engine/platform/HttpForm.hpp"
#include "engine/platform/UrlOpener.hpp"
#include "engine/render/Screen.hpp"
#include "engine/render/Texture.hpp"
#include "engine/ui/Gui.hpp"
#include "launch/GlobalVariables.hpp"
#include "launch/QZWebRequest.hpp"
#include "launch/QueryForm.hpp"
#include "launch/ServerConfig.hpp"
#include "launch/TextEdit.hpp"
#include "launch/loadingActivityIndicator.hpp"
#include "promotion/RateItAutomatic.hpp"
#include "promotion/socialNetworks.hpp"

using engine::Gui;

namespace {

// The dialog's own step table on the screen's diagonal (500 mm and above halves it).
constexpr bannerlayout::Step kQuitSteps[] = {{800, 2.5f}, {600, 2.2f}, {500, 2.0f}, {400, 1.9f},
                                             {300, 1.8f}, {250, 1.7f}, {200, 1.5f}};

constexpr std::string_view kQuitController = "QuitController";
constexpr std::string_view kLoadingIndicator = "Loading Indicator";

void logQuitEvent(std::string_view value) { engine::app().service<engine::Analytics>().logEvent("quit", "quit", value); }

// A game stopped under the dialog would never finish the quit scene's game-time waits.
void letTimeRun() {
  // Only a full stop is lifted; a slowed game, say at scale 0.5, keeps its scale.
  if (engine::Time::timeScale() == 0) engine::Time::setTimeScale(1);
}

}  // namespace

// The handle is kept so that dialogPass() can read the edition again later. The premium picture
// has to be in place before createImage(), which takes the layout from the picture's size.
void quitMenu::start() {
  premiumCheck = GlobalVariables::find();
  if (GlobalVariables* gv = premiumCheck.get()) premiumApp = gv->premiumApp;
  if (premiumApp) imageBackground = imageBackgroundPremium;
  createImage();
}

// While the dialog is up the method returns before doNotCheckKey is cleared, so the flag lasts
// until the first update after closing, suppresses one Escape check there and is then spent.
void quitMenu::update() {
  if (amActive) faceCamera();
  if (quitActive) return;
  if (engine::Input::keyPressed(engine::Key::Escape) && !doNotCheckKey) startRoutine(escCheck());
  doNotCheckKey = false;
}

engine::Routine quitMenu::escCheck() {
  // dialogPass() treats Escape as cancel. Setting quitActive only at the end of the frame keeps
  // the press that opens the dialog from closing it again in the same frame's GUI pass. The
  // conditions are tested after the wait, so a menu or overlay that came up during this frame
  // still blocks the dialog.
  co_await engine::endOfFrame();
  if (socialMenuOpen() || resumeActive) co_return;
  quitActive = true;
  if (rayban) RayBanObject();
  if (timeFreeze) setTimeFreeze = true;
}

void quitMenu::onApplicationPause(bool paused) {
  // Recorded before the early return, so resumePass() knows the true state even when this
  // notification raises nothing.
  appPaused_ = paused;
  if (socialMenuOpen() || quitActive) return;
  resumeActive = true;
  if (rayban) RayBanObject();
  if (timeFreeze) setTimeFreeze = true;
}

// A missing menu object or component counts as closed, so scenes without the menu still get both
// overlays.
bool quitMenu::socialMenuOpen() const {
  engine::Object* menu = engine::find(socialNetworks::kObjectName);
  socialNetworks* social = menu ? menu->getComponent<socialNetworks>() : nullptr;
  return social && social->socialActive;
}

// The qualified name is needed: this method hides the base's method of the same name, which takes
// the blocker's name, position and distance.
void quitMenu::RayBanObject() { RayBan::RayBanObject(kBlockerName, obj().position(), raybanDistance); }

// ---- layout ----

void quitMenu::createImage() {
  sWidth = float(engine::Screen::width());
  sHeigth = float(engine::Screen::height());
  placingx = sWidth * 0.5f;
  placingy = sHeigth * 0.5f;
  // Starts again from the scene's value on every layout, so the division by the step divisor below
  // does not add up from pass to pass. A square screen counts as portrait.
  imageSize = sWidth > sHeigth ? imageSizeLandscape : imageSizePortrait;
  // Cleared before the early return: without a usable picture the passes then draw no picture and
  // offer no buttons over it.
  laidOut_ = false;
  const engine::Texture* picture = imageBackground.get();
  if (!picture || picture->width() <= 0 || picture->height() <= 0) {
    myProportion = 0;  // nothing to place
    return;
  }
  bannerlayout::Input in;
  in.screenWidth = sWidth;
  in.screenHeight = sHeigth;
  in.dpi = engine::Screen::dpi();
  in.pictureWidth = float(picture->width());
  in.pictureHeight = float(picture->height());
  in.turnOnWideScreen = false;
  in.unscaled = SimulatePhoneInEditor &&
                engine::app().service<engine::Device>().platform() == engine::PlatformKind::WindowsEditor;
  in.margins = {float(marginOverall), float(marginLeft), float(marginRight), float(marginTop), float(marginBottom)};
  myProportion = bannerlayout::fitProportion(in);
  imageSize /= bannerlayout::stepDivisor(in, kQuitSteps);
  // Sizes count in half picture pixels. With imageSize 1, a 512 x 256 picture gives 256 x 128,
  // which pictureRect() multiplies by myProportion to get screen pixels.
  imageSizeY = imageSize * (in.pictureHeight * 0.5f);
  imageSizeX = imageSize * (in.pictureWidth * 0.5f);
  in.bannerWidth = imageSizeX;
  in.bannerHeight = imageSizeY;

  using A = bannerlayout::Anchor;
  const std::pair<bool, A> anchors[] = {{LeftTop, A::LeftTop},           {MiddleTop, A::MiddleTop},
                                        {RightTop, A::RightTop},         {LeftMiddle, A::LeftMiddle},
                                        {Middle, A::Middle},             {RightMiddle, A::RightMiddle},
                                        {LeftBottom, A::LeftBottom},     {MiddleBottom, A::MiddleBottom},
                                        {RightBottom, A::RightBottom}};
  // With no anchor set, adX and adY keep the values they had.
  for (const auto& [on, anchor] : anchors) {
    if (!on) continue;
    const engine::Vec2 at = bannerlayout::position(in, anchor, myProportion);
    adX = at.x;
    adY = at.y;
  }
  laidOut_ = true;
}

engine::Rect quitMenu::pictureRect() const { return {adX, adY, imageSizeX * myProportion, imageSizeY * myProportion}; }

// Uses the same origin and scale as pictureRect(), so the areas stay on the painted buttons at any
// screen size. kMoreButton's x of 88, for instance, lies over picture pixel 176.
engine::Rect quitMenu::buttonRect(const engine::Rect& units) const {
  return bannerlayout::inPicture({adX, adY}, myProportion * imageSize, units);
}

// ---- the passes ----

void quitMenu::onGUI() {
  if (quitActive) dialogPass();
  if (resumeActive) resumePass();
}

void quitMenu::dialogPass() {
  if (GlobalVariables* gv = premiumCheck.get()) premiumApp = gv->premiumApp;
  // The edition can change while the dialog is up; the swap comes before createImage() so that the
  // layout fits the new picture.
  if (premiumApp && imageBackground != imageBackgroundPremium) imageBackground = imageBackgroundPremium;
  createImage();
  Gui::setDepth(setToFront);
  if (laidOut_) Gui::drawTexture(pictureRect(), imageBackground.get());
  // Alpha 0 hides the buttons drawn from here on, while they still take taps. It must follow the
  // picture, which would vanish too.
  Gui::setColor({1, 1, 1, 0});

  bool cancelled = false;
  if (laidOut_) {
    if (Gui::button(buttonRect(kQuitButton), "")) {
      closeOverlay();
      logQuitEvent("quit_click");
      if (engine::Object* controller = engine::find(kQuitController)) engine::destroy(controller);
      engine::Object* rating = engine::find(RateItAutomatic::kObjectName);
      RateItAutomatic* prompt = rating ? rating->getComponent<RateItAutomatic>() : nullptr;
      // When the prompt takes over, it leads to the quit scene through rateWaitLoadScene(), so the
      // direct load below must be skipped.
      if (prompt && prompt->quitRating()) {
        quitActive = false;
        return;
      }
      startRoutine(waitLoadScene(0));
    }
    if (!premiumApp && Gui::button(buttonRect(kMoreButton), "")) {
      closeOverlay();
      logQuitEvent("more");
      startRoutine(getRedirect(ServerConfig::url(kMoreAppsPath)));
    }
    cancelled = Gui::button(buttonRect(kCancelButton), "");
  }
  if (cancelled || engine::Input::keyPressed(engine::Key::Escape)) {
    closeOverlay();
    // Without this the press that cancelled the dialog could be taken by the next update() as a
    // new request to open it.
    doNotCheckKey = true;
    logQuitEvent("cancel");
    return;
  }
  freezeTime();
}

void quitMenu::resumePass() {
  // createImage() measures imageBackground, so the resume picture is drawn in the dialog picture's
  // rectangle and kResumeButton counts in that picture's units.
  createImage();
  // Between a pause and its resume (a desktop keeps drawing): time stands, nothing shows.
  if (appPaused_) {
    freezeTime();
    return;
  }
  if (!doNotShowResume && laidOut_) {
    Gui::setDepth(setToFront);
    Gui::drawTexture(pictureRect(), imageBackgroundResume.get());
    Gui::setColor({1, 1, 1, 0.7f});
  }
  freezeTime();
  // The skipped overlay still passes through freezeTime() first; resumeAgain() then gives the
  // scale back within the same pass, so the game goes on as it was.
  if (doNotShowResume) {
    doNotShowResume = false;
    resumeAgain();
    return;
  }
  // Without a picture there is nothing to tap: the game goes on at once. The button has no
  // face of its own: the picture's "go on" face lies under it.
  if (!laidOut_ || Gui::button(buttonRect(kResumeButton), " ", engine::GuiStyle::none())) resumeAgain();
}

void quitMenu::freezeTime() {
  // Only an overlay that is still up remembers the scale: one closed in this pass has given
  // its scale back already.
  if (!quitActive && !resumeActive) return;
  // The test keeps the remembered scale from being overwritten by the stop itself: at scale 1 the
  // first pass saves 1 and sets 0, and later passes see 0 and change nothing. Without
  // setTimeFreeze the scale is only recorded.
  if (engine::Time::timeScale() > 0) {
    savedTimeScale = engine::Time::timeScale();
    if (setTimeFreeze) engine::Time::setTimeScale(0);
  }
}

// ---- closing ----

void quitMenu::closeOverlay() {
  // At 0 there is nothing to give back, so a second call in the same pass leaves the time scale
  // alone.
  if (savedTimeScale > 0) {
    engine::Time::setTimeScale(savedTimeScale);
    savedTimeScale = 0;  // given back once: a later opening over a stopped game keeps it stopped
  }
  setTimeFreeze = false;
  amActive = false;
  if (rayban) removeBlocker();
  quitActive = false;
}

void quitMenu::resumeAgain() {
  closeOverlay();
  resumeActive = false;
}

// ---- leaving ----

void quitMenu::loadQuitScene() {
  // Needed even after closeOverlay(): a dialog opened over a stopped game leaves the scale at 0,
  // and the quit scene would start with time standing.
  letTimeRun();
  engine::app().scenes().loadSceneAsync(gotoQuitLevel);
}

engine::Routine quitMenu::waitLoadScene(float time) {
  loadQuitScene();
  co_await engine::waitRealSeconds(time);
}

engine::Routine quitMenu::rateWaitLoadScene(float time) {
  // Runs on the rating prompt's component: this dialog may go before the wait ends.
  engine::Handle<quitMenu> self(this);
  quitActive = false;
  // Must come before the spinner starts, since its timer counts game time and would not advance at
  // scale 0.
  letTimeRun();
  if (engine::Object* indicator = engine::find(kLoadingIndicator))
    if (auto* spinner = indicator->getComponent<loadingActivityIndicator>()) startRoutine(spinner->loadingTimer(time));
  co_await engine::waitRealSeconds(time);
  // After the wait the members may be reached only through the handle, which yields null once the
  // dialog is gone. rateDone lets just the first of several waiting runs load the scene.
  quitMenu* me = self.get();
  if (!me || me->rateDone) co_return;
  me->rateDone = true;
  me->loadQuitScene();
}

// The address is taken by value because the routine outlives the call, and the caller passes a
// temporary.
engine::Routine quitMenu::getRedirect(std::string url) {
  engine::HttpForm form;
  if (GlobalVariables* gv = GlobalVariables::find()) addQueryToForm(form, gv->global_app_query);
  form.add("pl", "y");
  form.add("os", "android");
  form.add("appquitmenu", "appquitmenu");
  QuorzelWeb::RequestGuard request(QuorzelWeb::QZWeb::Instance());
  request->retrieveText(std::move(url), form, 5.0f, 15.0f);
  while (request.running()) co_await engine::nextFrame();
  // A failed request opens nothing. The slash before a query is dropped: "page/?a=1" becomes
  // "page?a=1".
  if (request.succeeded()) engine::openURL(replaceAll(request->textResult, "/?", "?"));
}
