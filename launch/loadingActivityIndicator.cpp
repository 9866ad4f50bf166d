#include "launch/loadingActivityIndicator.hpp"

#include "ads/QuorzelAdsManagerFlags.hpp"
#include "engine/core/App.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/Time.hpp"
#include "launch/TurningPicture.hpp"
#include "engine/render/Screen.hpp"
#include "engine/render/Texture.hpp"
#include "engine/ui/Gui.hpp"

namespace {

engine::Handle<loadingActivityIndicator>& firstSpinner() {
  static engine::Handle<loadingActivityIndicator> first;
  return first;
}

bool sceneLoading() { return engine::app().scenes().loading(); }

}  // namespace

void loadingActivityIndicator::awake() {
  if (loadingActivityIndicator* first = firstSpinner().get(); first && first != this) {
    duplicate_ = true;
    setEnabled(false);
    engine::destroy(object());
    return;
  }
  firstSpinner() = this;
  if (DontDestroyOnLoadActive) engine::dontDestroyOnLoad(object());
}

// The counters: after a scene load ends the spinner still draws in the next two frames and
// hides in the third; after a timer it draws in the next frame and hides in the second; a
// timeOut hides it in the three frames after it was set and clears itself in the fourth.
// While nothing loads, the idle branch clears the banner flag every second frame.
void loadingActivityIndicator::update() {
  if (duplicate_) return;
  const bool loading = sceneLoading();
  if (loading || timerRunning) {
    if (!ObjectActive) QuorzelAdsManagerFlags::dontShowBannerLoading = true;
    ObjectActive = true;
    ObjectActiveTimer = 4;
  } else if (ObjectActiveTimer <= 3) {
    --ObjectActiveTimer;
    if (ObjectActiveTimer <= 0) {
      QuorzelAdsManagerFlags::dontShowBannerLoading = false;
      ObjectActiveTimer = 4;
      ObjectActive = false;
    }
  }
  if (!loading) --ObjectActiveTimer;
  if (timeOut) {
    --timeCount;
    if (timeCount >= 1) {
      ObjectActive = false;
    } else {
      timeCount = 4;
      timeOut = false;
    }
  }
}

void loadingActivityIndicator::onGUI() {
  using engine::Gui;
  if (duplicate_ || !ObjectActive || ObjectActiveTimer < 0) return;
  if (!loadImage || loadImage->empty()) return;
  const float W = float(engine::Screen::width()), H = float(engine::Screen::height());
  const float p = myProportion = turningPicture::fit(*loadImage, W, H);
  const glm::mat3 saved = Gui::matrix();
  turningPicture::step(rotAngle, savedTime);
  Gui::setDepth(setToFront);
  if (fullScreenBackground && backgroundTexture) Gui::drawTexture({0, 0, W, H}, backgroundTexture.get());
  if (myFont) {
    engine::GuiStyle style;
    style.font = myFont;
    style.fontSize = int(p * 7);
    style.normal.textColor = engine::Color::white();
    Gui::label({W / 2 - 20 * p, H / 2 + 18 * p, 300 * p, 160 * p}, "LOADING ...", style);
  }
  const engine::Rect picture = turningPicture::centred(*loadImage, p, {W / 2, H / 2});
  if (!fullScreenBackground && backgroundTexture) Gui::drawTexture(picture, backgroundTexture.get());
  // The pivot in whole pixels.
  const int sw = engine::Screen::width(), sh = engine::Screen::height();
  Gui::rotateAroundPivot(rotAngle, {float(sw / 2), float(sh / 2)});
  Gui::drawTexture(picture, loadImage.get());
  Gui::setMatrix(saved);
}

engine::Routine loadingActivityIndicator::loadingTimer(float seconds) {
  // The routine runs on the caller's behaviour and may outlive this spinner: reach it through
  // a handle only, and clear the flag however the routine ends.
  struct ClearWhenDone {
    engine::Handle<loadingActivityIndicator> spinner;
    ~ClearWhenDone() {
      if (loadingActivityIndicator* s = spinner.get()) s->timerRunning = false;
    }
  };
  ClearWhenDone guard{this};
  if (loadingActivityIndicator* s = guard.spinner.get()) s->timerRunning = true;
  co_await engine::waitSeconds(seconds);
}
