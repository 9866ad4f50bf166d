/*
 * Plays the part of an ad network inside the app: ad objects ask for loads and shows, and answers
 * return later as queued events. An ad object and its State point at each other; the service's
 * lists hold the State weakly, so an abandoned ad drops out by itself. A load waits in loads_
 * until onInput finds it due and posts its result. A show sets shown_, drawOverlay paints it, and
 * closeShown queues the reward, click, close and resume in scripted order. Handlers run only from
 * the hand-out at the end of onInput, never inside the call that caused them.
 */
#include "ads/SimulatedAdSdk.hpp"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>

#include "engine/core/Object.hpp"
#include "engine/core/Time.hpp"
#include "engine/input/Input.hpp"
#include "engine/platform/Reachability.hpp"
#include "engine/render/Screen.hpp"
#include "engine/ui/Gui.hpp"

using adsdk::AdKind;

namespace {

constexpr int kCardDepth = INT_MIN;  // in front of every depth the game draws at

double settingSeconds(engine::App& app, const char* name, double fallback) {
  const std::string text = app.setting(name);
  double v = 0;
  const auto r = std::from_chars(text.data(), text.data() + text.size(), v);
  // The whole text must be a finite number of zero or more: "1.5" gives 1.5, while "1.5s", "-1",
  // "inf" and an empty setting give the fallback.
  return r.ec == std::errc() && r.ptr == text.data() + text.size() && std::isfinite(v) && v >= 0 ? v : fallback;
}

const char* kindName(AdKind k) {
  switch (k) {
    case AdKind::Interstitial: return "interstitial";
    case AdKind::RewardedVideo: return "rewarded video";
    case AdKind::Banner: return "banner";
  }
  return "";
}

// Draws the card and the banners of the stand-in network in the GUI pass.
class SdkOverlay final : public engine::Component {
 public:
  void onGUI() override {
    // The service is looked up on each pass, so an overlay that finds none draws nothing.
    if (auto* sdk = engine::app().findService<SimulatedAdSdk>()) sdk->drawOverlay();
  }
};

}  // namespace

// The part of an ad shared between its object and the service. It can outlive the object, for
// instance while its advert is on the screen, so owner must be checked before use.
struct SimulatedAdSdk::State {
  std::string network;
  std::string unit;
  AdKind kind = AdKind::Interstitial;
  adsdk::AdObject* owner = nullptr;  // null once destroyed
  bool loaded = false;
  // Banners: a view is on the screen from its first filled load until hidden, as an SDK's banner
  // view shows itself when its ad arrives; a reload keeps the ad it has until the new one comes.
  bool visible = true;
  // Stays true after the first filled load, while loaded drops at each new request; drawing by
  // this flag keeps the strip up during a reload.
  bool filled = false;
  adsdk::AdPosition position = adsdk::AdPosition::Bottom;
};

class SimulatedAdSdk::Interstitial final : public adsdk::InterstitialAd {
 public:
  Interstitial(SimulatedAdSdk& sdk, std::shared_ptr<State> s) : sdk_(sdk), s_(std::move(s)) { s_->owner = this; }
  // Clearing the raw pointer here makes events still in the queue find no owner and be dropped.
  ~Interstitial() override { s_->owner = nullptr; }
  const std::string& network() const override { return s_->network; }
  const std::string& unit() const override { return s_->unit; }
  AdKind kind() const override { return AdKind::Interstitial; }
  void loadAd(const adsdk::AdRequest& request) override {
    if (s_->owner) sdk_.startLoad(s_, request);
  }
  bool isLoaded() const override { return s_->owner && s_->loaded; }
  void show() override {
    if (s_->owner) sdk_.startShow(s_);
  }
  void destroy() override {
    if (!s_->owner) return;
    // Recorded before the owner goes, so the log gets one entry; a second destroy returns above,
    // and later loads and shows do nothing.
    sdk_.record("destroy", *s_);
    s_->owner = nullptr;
    s_->loaded = false;
  }

 private:
  SimulatedAdSdk& sdk_;
  std::shared_ptr<State> s_;
};

class SimulatedAdSdk::Rewarded final : public adsdk::RewardedVideoAd {
 public:
  Rewarded(SimulatedAdSdk& sdk, std::shared_ptr<State> s) : sdk_(sdk), s_(std::move(s)) { s_->owner = this; }
  ~Rewarded() override { s_->owner = nullptr; }
  const std::string& network() const override { return s_->network; }
  const std::string& unit() const override { return s_->unit; }
  AdKind kind() const override { return AdKind::RewardedVideo; }
  void loadAd(const adsdk::AdRequest& request, const std::string& unit) override {
    // One object serves the whole network, so the unit comes with each load and replaces the last;
    // a show is recorded under the unit loaded last.
    s_->unit = unit;
    sdk_.startLoad(s_, request);
  }
  bool isLoaded() const override { return s_->loaded; }
  void show() override { sdk_.startShow(s_); }

 private:
  SimulatedAdSdk& sdk_;
  std::shared_ptr<State> s_;
};

class SimulatedAdSdk::Banner final : public adsdk::BannerView {
 public:
  Banner(SimulatedAdSdk& sdk, std::shared_ptr<State> s) : sdk_(sdk), s_(std::move(s)) { s_->owner = this; }
  ~Banner() override { s_->owner = nullptr; }
  const std::string& network() const override { return s_->network; }
  const std::string& unit() const override { return s_->unit; }
  AdKind kind() const override { return AdKind::Banner; }
  void loadAd(const adsdk::AdRequest& request) override {
    if (s_->owner) sdk_.startLoad(s_, request);
  }
  void show() override {
    if (!s_->owner) return;
    sdk_.record("show", *s_);
    // Being visible is not enough to be drawn: the strip also needs a filled load.
    s_->visible = true;
    sdk_.ensureOverlay();
  }
  void hide() override {
    if (!s_->owner) return;
    sdk_.record("hide", *s_);
    s_->visible = false;
  }
  void destroy() override {
    if (!s_->owner) return;
    sdk_.record("destroy", *s_);
    s_->owner = nullptr;
    s_->visible = false;
  }
  adsdk::AdPosition position() const override { return s_->position; }

 private:
  SimulatedAdSdk& sdk_;
  std::shared_ptr<State> s_;
};

SimulatedAdSdk::SimulatedAdSdk(engine::App& app) : app_(app) {}
SimulatedAdSdk::~SimulatedAdSdk() {
  // onQuit lowers the cover and clears the flag, so this acts only if the service goes with the
  // cover still up.
  if (coverRaised_) app_.lowerCover();
}

SimulatedAdSdk& SimulatedAdSdk::get() { return engine::app().service<SimulatedAdSdk>(); }

void SimulatedAdSdk::record(const std::string& call, const State& s, const adsdk::AdRequest& request) {
  calls_.push_back({app_.time().realtimeSinceStartup, call, s.network, s.unit, s.kind, request});
}

std::shared_ptr<adsdk::InterstitialAd> SimulatedAdSdk::createInterstitial(const std::string& network,
                                                                          const std::string& unit) {
  auto s = std::make_shared<State>();
  s->network = network;
  s->unit = unit;
  s->kind = AdKind::Interstitial;
  record("create", *s);
  return std::make_shared<Interstitial>(*this, std::move(s));
}

adsdk::RewardedVideoAd& SimulatedAdSdk::rewardedVideo(const std::string& network) {
  // Created on first use and then kept: repeated calls for a network return the same object, with
  // the handlers set on it.
  auto& slot = rewarded_[network];
  if (!slot) {
    auto s = std::make_shared<State>();
    s->network = network;
    s->kind = AdKind::RewardedVideo;
    slot = std::make_unique<Rewarded>(*this, std::move(s));
  }
  return *slot;
}

std::shared_ptr<adsdk::BannerView> SimulatedAdSdk::createBanner(const std::string& network, const std::string& unit,
                                                                adsdk::AdPosition position) {
  auto s = std::make_shared<State>();
  s->network = network;
  s->unit = unit;
  s->kind = AdKind::Banner;
  s->position = position;
  record("create", *s);
  banners_.push_back(s);
  // The overlay is needed from creation on, since a banner appears after its load without a call
  // to show.
  ensureOverlay();
  return std::make_shared<Banner>(*this, std::move(s));
}

SimulatedAdSdk::FillScript SimulatedAdSdk::fillFor(const std::string& network) const {
  // A script set in code wins over the network's own setting, which wins over the general one.
  // Text that is neither "never" nor a form of "fail" fills normally.
  if (auto it = fills_.find(network); it != fills_.end()) return it->second;
  std::string text = app_.setting("ads.fill." + network);
  if (text.empty()) text = app_.setting("ads.fill");
  FillScript script;
  if (text == "never") {
    script.fill = Fill::Never;
  } else if (text == "fail" || text.starts_with("fail:")) {
    script.fill = Fill::Fail;
    // "fail:Busy" gives the message "Busy"; "fail" and "fail:" have nothing after the fifth
    // character and keep the default message.
    if (text.size() > 5) script.message = text.substr(5);
  }
  return script;
}

void SimulatedAdSdk::startLoad(const std::shared_ptr<State>& s, const adsdk::AdRequest& request) {
  record("load", *s, request);
  // The ad held so far can't be shown from here on, even if the new load fails or never answers.
  s->loaded = false;
  FillScript script = fillFor(s->network);
  // The outcome is settled at the request, not when the answer falls due: a connection lost during
  // the latency changes nothing. Being offline overrides the script, so even a "never" network
  // then reports a failure.
  if (!engine::Reachability::internetReachable()) script = {Fill::Fail, "No network"};
  const double latency = settingSeconds(app_, "ads.latency", 1.0);
  loads_.push_back({s, app_.time().realtimeSinceStartup + latency, script});
}

void SimulatedAdSdk::post(std::function<void()> event) {
  std::lock_guard lock(mutex_);
  queue_.push_back(std::move(event));
}

void SimulatedAdSdk::postFor(const std::shared_ptr<State>& s, std::function<void(adsdk::AdEvents&)> event) {
  std::weak_ptr<State> weak = s;
  // Owner and handlers are looked up at delivery, not when posting, so a handler set in between is
  // still heard.
  post([weak, event = std::move(event)] {
    const auto state = weak.lock();
    if (state && state->owner) event(state->owner->events);  // a destroyed object hears nothing
  });
}

void SimulatedAdSdk::ensureOverlay() {
  if (overlay_) return;
  engine::Object* o = engine::Object::create("Test Ad Overlay");
  o->addComponent<SdkOverlay>();
  engine::dontDestroyOnLoad(o);
  overlay_ = engine::Handle<engine::Object>(o);
}

void SimulatedAdSdk::startShow(const std::shared_ptr<State>& s) {
  // Recorded before the check, so a refused show is in the log too.
  record("show", *s);
  if (!s->loaded || shown_) return;  // nothing to show, or another advert covers the app
  // A load pays for one show; the next needs a new load.
  s->loaded = false;
  shown_ = s;
  shownAt_ = app_.time().realtimeSinceStartup;
  if (!coverRaised_) app_.raiseCover();
  // The cover goes up at once, while opening and the pause wait in the queue, in that order.
  coverRaised_ = true;
  ensureOverlay();
  postFor(s, [](adsdk::AdEvents& e) {
    if (e.opening) e.opening();
  });
  if (show_.pausesApp) post([this] { app_.setApplicationPaused(true); });
}

void SimulatedAdSdk::closeShown() {
  if (!shown_) return;
  // Emptied before anything is queued, so a second close finds nothing. The local pointer keeps
  // the State alive until the end of the method.
  const std::shared_ptr<State> s = std::exchange(shown_, nullptr);
  record("close", *s);
  if (coverRaised_) app_.lowerCover();
  coverRaised_ = false;
  const bool lateClose = show_.pausesApp && !show_.closedBeforeResume;
  // The reward is held back only for a rewarded video whose script asks for it and whose close
  // comes after the resume; otherwise it is queued here, ahead of click and close.
  const bool rewardNow = s->kind == AdKind::RewardedVideo && show_.reward && !(lateClose && show_.rewardAfterResume);
  if (rewardNow)
    postFor(s, [](adsdk::AdEvents& e) {
      if (e.rewarded) e.rewarded();
    });
  if (show_.click)
    postFor(s, [](adsdk::AdEvents& e) {
      if (e.leavingApplication) e.leavingApplication();
    });
  auto closed = [](adsdk::AdEvents& e) {
    if (e.closed) e.closed();
  };
  if (!show_.pausesApp) {
    postFor(s, closed);
    return;
  }
  if (show_.closedBeforeResume) {
    postFor(s, closed);
    // Resume is posted by itself rather than through postFor, so the app wakes even if the ad
    // object was destroyed meanwhile.
    post([this] { app_.setApplicationPaused(false); });
    return;
  }
  const int frames = show_.closedFramesAfterResume;
  const bool lateReward = s->kind == AdKind::RewardedVideo && show_.reward && !rewardNow;
  std::weak_ptr<State> weak = s;
  post([this, weak, frames, lateReward] {
    app_.setApplicationPaused(false);
    // Counting starts only once the resume has been handed out. A negative number drops the close,
    // and a held-back reward with it.
    if (frames >= 0) lateCloses_.push_back({weak, frames, lateReward});
  });
}

void SimulatedAdSdk::onInput() {
  const double now = app_.time().realtimeSinceStartup;
  // Checked first, so the events of an automatic close are handed out in this same step.
  if (shown_ && app_.config().headless && now - shownAt_ >= settingSeconds(app_, "ads.autoClose", 2.0)) closeShown();

  for (size_t i = 0; i < loads_.size();) {
    if (loads_[i].due > now) {
      ++i;
      continue;
    }
    // Moved out before the erase, which shifts the next entry into slot i; that is why i doesn't
    // advance here.
    PendingLoad load = std::move(loads_[i]);
    loads_.erase(loads_.begin() + std::ptrdiff_t(i));
    const auto s = load.state.lock();
    // A load that never fills, or whose ad was destroyed, ends here without an event.
    if (!s || !s->owner || load.script.fill == Fill::Never) continue;
    if (load.script.fill == Fill::Ok) {
      s->loaded = true;
      s->filled = true;
      postFor(s, [](adsdk::AdEvents& e) {
        if (e.loaded) e.loaded();
      });
    } else {
      postFor(s, [message = load.script.message](adsdk::AdEvents& e) {
        if (e.failedToLoad) e.failedToLoad(message);
      });
    }
  }

  for (size_t i = 0; i < lateCloses_.size();) {
    // With a count of 2, the two input steps after the resume lower it to 0; the third posts the
    // events, which go out in that same step.
    if (lateCloses_[i].frames-- > 0) {
      ++i;
      continue;
    }
    if (const auto s = lateCloses_[i].state.lock(); s && s->owner) {
      if (lateCloses_[i].reward)
        postFor(s, [](adsdk::AdEvents& e) {
          if (e.rewarded) e.rewarded();
        });
      postFor(s, [](adsdk::AdEvents& e) {
        if (e.closed) e.closed();
      });
    }
    lateCloses_.erase(lateCloses_.begin() + std::ptrdiff_t(i));
  }

  // Handed out from a list of its own (kept, so that a quiet frame allocates nothing): an event
  // may post the next one, which waits for the next frame.
  {
    // The lock covers only the swap. Handlers may call post, which takes the same mutex, so
    // running them under the lock would deadlock.
    std::lock_guard lock(mutex_);
    handing_.swap(queue_);
  }
  for (auto& event : handing_) event();
  handing_.clear();
}

void SimulatedAdSdk::onQuit() {
  if (coverRaised_) app_.lowerCover();
  coverRaised_ = false;
  // The advert is dropped without events: nothing is queued for its close, reward or resume.
  shown_.reset();
}

void SimulatedAdSdk::drawOverlay() {
  using engine::Gui;
  const float W = float(engine::Screen::width()), H = float(engine::Screen::height());
  const engine::Pointer pointer = engine::Input::overlayPointer();
  Gui::setDepth(kCardDepth);
  Gui::setColor({1, 1, 1, 1});

  // Entries whose ad object is gone are removed here; a view destroyed but still held stays listed
  // and is skipped below for want of an owner.
  banners_.erase(std::remove_if(banners_.begin(), banners_.end(), [](const std::weak_ptr<State>& w) { return w.expired(); }),
                 banners_.end());
  for (const auto& weak : banners_) {
    const auto s = weak.lock();
    if (!s || !s->owner || !s->visible || !s->filled) continue;
    // The strip is 8% of the screen height but at least 50: 153.6 on a height of 1920, 50 on a
    // height of 600.
    const float h = std::max(50.0f, H * 0.08f);
    const engine::Rect strip{0, s->position == adsdk::AdPosition::Top ? 0 : H - h, W, h};
    Gui::drawRect(strip, {0.95f, 0.85f, 0.2f, 1});
    Gui::label(strip, "TEST BANNER");
    // An advert on the screen covers the strips, so they take no taps while it is up.
    if (!shown_ && pointer.released && strip.contains(pointer.releasePosition)) {
      record("tap", *s);
      for (auto event : {&adsdk::AdEvents::opening, &adsdk::AdEvents::leavingApplication, &adsdk::AdEvents::closed})
        postFor(s, [event](adsdk::AdEvents& e) {
          if (e.*event) (e.*event)();
        });
    }
  }

  if (!shown_) return;
  const State& s = *shown_;
  Gui::drawRect({0, 0, W, H}, {0.1f, 0.1f, 0.14f, 1});
  const float cw = std::min(W * 0.8f, 700.0f), ch = std::min(H * 0.7f, 420.0f);
  const engine::Rect card{(W - cw) / 2, (H - ch) / 2, cw, ch};
  Gui::drawRect(card, {0.97f, 0.97f, 1, 1});
  const float line = ch / 8;
  Gui::label({card.x + 20, card.y + line * 1, cw - 40, line}, "TEST AD");
  Gui::label({card.x + 20, card.y + line * 2, cw - 40, line}, "Not a real advert");
  Gui::label({card.x + 20, card.y + line * 3, cw - 40, line}, s.network);
  Gui::label({card.x + 20, card.y + line * 4, cw - 40, line}, kindName(s.kind));
  Gui::label({card.x + 20, card.y + line * 5, cw - 40, line}, s.unit);
  if (s.kind == AdKind::RewardedVideo) {
    const double left = 5.0 - (app_.time().realtimeSinceStartup - shownAt_);
    // Rounded up, so 3.2 seconds left reads 4 and the text goes at zero. The countdown is display
    // only: closing early doesn't change the reward.
    if (left > 0)
      Gui::label({card.x + 20, card.y + line * 6, cw - 40, line}, "Reward in " + std::to_string(int(std::ceil(left))));
  }
  const engine::Rect closeArea{card.x + cw - 70, card.y + 10, 60, 60};
  Gui::drawRect(closeArea, {0.2f, 0.2f, 0.25f, 1});
  Gui::label(closeArea, "X");
  // Closing has to come last: it empties shown_ and may free the State that s refers to.
  if ((pointer.released && closeArea.contains(pointer.releasePosition)) ||
      engine::Input::overlayKeyReleased(engine::Key::Escape))
    closeShown();
}
