#pragma once
// Our own stand-in for the advertising SDK (AdSdk.hpp): no network is asked; every load
// answers by script, after a latency in real time.
//
// Scripts per network, from the app settings (a test may set them directly):
//   "ads.fill"            "ok", "fail", "fail:<message>" or "never" (the flag --ads sets it)
//   "ads.fill.<network>"  the same for one network ("ads.fill.adx")
//   "ads.latency"         seconds of real time before a load answers (default 1)
// While the network is unreachable every load fails ("No network").
//
// Per show (ShowScript): whether the app is paused under the advert, whether "closed" comes
// before the app's resume or N frames after it (or never), a reward, a click (leaving the app).
// A shown advert raises the app's cover and draws a card in front of every game depth: "TEST
// AD", "Not a real advert", network, kind, unit and a close button (Escape closes too); the
// rewarded card counts "Reward in 5" down. Without a window a show closes by itself after
// "ads.autoClose" seconds of real time (default 2). A banner is a full-width strip "TEST
// BANNER", drawn from its first filled load (without a call to show, as an SDK's banner view
// shows itself) until hidden; a tap on it raises opening, leaving the application and closed.
//
// Events, and a show's app pause and resume, form one ordered queue, handed out on the main
// thread at the input step; post() is safe from any thread. Every call is recorded with its
// real time and request.
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "ads/AdSdk.hpp"
#include "engine/core/App.hpp"
#include "engine/core/Handle.hpp"

namespace engine {
class Object;
}

class SimulatedAdSdk final : public engine::Service, public adsdk::AdSdk {
 public:
  enum class Fill { Ok, Fail, Never };
  struct FillScript {
    Fill fill = Fill::Ok;
    std::string message = "No fill";
  };
  struct ShowScript {
    bool pausesApp = true;
    bool closedBeforeResume = true;
    int closedFramesAfterResume = 2;  // when not before the resume; -1: never
    bool reward = true;               // rewarded video: the reward comes before closed
    bool click = false;               // leaving the application, before closed
    bool rewardAfterResume = false;   // rewarded video with a late closed: the reward comes just before it
  };
  struct Call {
    double realTime = 0;
    std::string call;  // "create", "load", "show", "destroy", "hide", "close"
    std::string network;
    std::string unit;
    adsdk::AdKind kind = adsdk::AdKind::Interstitial;
    adsdk::AdRequest request;
  };

  explicit SimulatedAdSdk(engine::App& app);
  ~SimulatedAdSdk() override;

  static SimulatedAdSdk& get();

  // ---- adsdk::AdSdk ----
  std::shared_ptr<adsdk::InterstitialAd> createInterstitial(const std::string& network, const std::string& unit) override;
  adsdk::RewardedVideoAd& rewardedVideo(const std::string& network) override;
  std::shared_ptr<adsdk::BannerView> createBanner(const std::string& network, const std::string& unit,
                                                  adsdk::AdPosition position) override;

  // ---- scripts ----
  FillScript fillFor(const std::string& network) const;
  void setFill(const std::string& network, FillScript script) { fills_[network] = std::move(script); }
  void setShowScript(ShowScript script) { show_ = script; }
  const ShowScript& showScript() const { return show_; }

  // ---- what tests read ----
  const std::vector<Call>& calls() const { return calls_; }
  // The advert on the screen, if any.
  bool showing() const { return bool(shown_); }
  // Closes the advert on the screen as its close button would.
  void closeShown();

  // Queues `event` for the main thread (any thread).
  void post(std::function<void()> event);

  void onInput() override;
  void onQuit() override;

  // The card and the banners; called by the overlay in the GUI pass.
  void drawOverlay();

 private:
  struct State;
  class Interstitial;
  class Rewarded;
  class Banner;
  friend class Interstitial;
  friend class Rewarded;
  friend class Banner;

  void record(const std::string& call, const State& s, const adsdk::AdRequest& request = {});
  void startLoad(const std::shared_ptr<State>& s, const adsdk::AdRequest& request);
  void startShow(const std::shared_ptr<State>& s);
  void postFor(const std::shared_ptr<State>& s, std::function<void(adsdk::AdEvents&)> event);
  void ensureOverlay();

  engine::App& app_;
  std::mutex mutex_;
  std::deque<std::function<void()>> queue_;
  std::deque<std::function<void()>> handing_;  // the events being handed out this frame
  struct PendingLoad {
    std::weak_ptr<State> state;
    double due;
    FillScript script;
  };
  std::vector<PendingLoad> loads_;
  struct LateClose {
    std::weak_ptr<State> state;
    int frames;
    bool reward;
  };
  std::vector<LateClose> lateCloses_;
  std::map<std::string, FillScript> fills_;
  ShowScript show_;
  std::vector<Call> calls_;
  std::map<std::string, std::unique_ptr<Rewarded>> rewarded_;
  std::vector<std::weak_ptr<State>> banners_;
  std::shared_ptr<State> shown_;
  double shownAt_ = 0;
  bool coverRaised_ = false;
  engine::Handle<engine::Object> overlay_;
};
