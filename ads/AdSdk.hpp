#pragma once
// The advertising SDK as the game uses it: interstitials, one rewarded-video object per
// network, banner views, and a request builder with a test device, text extras and a
// child-directed tag. Every ad object carries its network ("admob", "adx") and its ad unit.
//
// Events (loaded, failed to load with a message, opening, closed, leaving the application,
// rewarded) are delivered on the main thread, at the input step of a frame, in the order they
// were raised; a destroyed object's events are dropped. Handlers are set on the object and may
// be replaced at any time.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace adsdk {

struct AdRequest {
  std::vector<std::string> testDevices;
  std::vector<std::pair<std::string, std::string>> extras;
  bool childDirected = false;

  // The extra of that name; empty when missing.
  std::string extra(const std::string& name) const {
    for (const auto& [k, v] : extras)
      if (k == name) return v;
    return {};
  }
};

class AdRequestBuilder {
 public:
  AdRequestBuilder& addTestDevice(std::string id) {
    request_.testDevices.push_back(std::move(id));
    return *this;
  }
  AdRequestBuilder& addExtra(std::string name, std::string value) {
    request_.extras.emplace_back(std::move(name), std::move(value));
    return *this;
  }
  AdRequestBuilder& tagForChildDirectedTreatment(bool on) {
    request_.childDirected = on;
    return *this;
  }
  AdRequest build() const { return request_; }

 private:
  AdRequest request_;
};

enum class AdKind { Interstitial, RewardedVideo, Banner };
enum class AdPosition { Top, Bottom };

struct AdEvents {
  std::function<void()> loaded;
  std::function<void(const std::string& message)> failedToLoad;
  std::function<void()> opening;
  std::function<void()> closed;
  std::function<void()> leavingApplication;
  std::function<void()> rewarded;  // rewarded video only
};

class AdObject {
 public:
  virtual ~AdObject() = default;
  virtual const std::string& network() const = 0;
  virtual const std::string& unit() const = 0;
  virtual AdKind kind() const = 0;
  AdEvents events;
};

class InterstitialAd : public AdObject {
 public:
  virtual void loadAd(const AdRequest& request) = 0;
  virtual bool isLoaded() const = 0;
  virtual void show() = 0;
  // After destroy the object neither loads nor shows, and its pending events are dropped.
  virtual void destroy() = 0;
};

class RewardedVideoAd : public AdObject {
 public:
  virtual void loadAd(const AdRequest& request, const std::string& unit) = 0;
  virtual bool isLoaded() const = 0;
  virtual void show() = 0;
};

class BannerView : public AdObject {
 public:
  virtual void loadAd(const AdRequest& request) = 0;
  virtual void show() = 0;
  virtual void hide() = 0;
  virtual void destroy() = 0;
  virtual AdPosition position() const = 0;
};

class AdSdk {
 public:
  virtual ~AdSdk() = default;
  virtual std::shared_ptr<InterstitialAd> createInterstitial(const std::string& network, const std::string& unit) = 0;
  // The network's one rewarded-video object.
  virtual RewardedVideoAd& rewardedVideo(const std::string& network) = 0;
  // A full-width banner at the top or bottom of the screen.
  virtual std::shared_ptr<BannerView> createBanner(const std::string& network, const std::string& unit,
                                                   AdPosition position) = 0;
};

}  // namespace adsdk
