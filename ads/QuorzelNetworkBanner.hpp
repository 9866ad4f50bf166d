#pragma once
// What the AdMob and ADX banner adapters share: one SDK banner view at the top or bottom of
// the screen, rebuilt after a turn of the device or a scene load, polled by the banner manager
// through ShowAd / RemoveAd / RefreshAd / CheckAd / SetPosition.
//
// Only the current view is listened to: a rebuild destroys the old view and drops its
// handlers first, and an event of a view that is no longer current changes nothing. The view
// goes with the component (the manager's object removed on a consent withdrawal) and at quit.
// A load that lands after RemoveAd leaves the banner down.
//
//   onEnable()/onDisable()  the scene-loaded subscription (levelWasLoaded)
//   onGUI()                 the network mark while a loaded banner is up (depth -99999999)
//   onDestroy(), onApplicationQuit()  the view is hidden and destroyed
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "ads/AdSdk.hpp"
#include "engine/core/Component.hpp"

class GlobalVariables;

class QuorzelNetworkBanner : public engine::Component {
 public:
  static constexpr int kMarkDepth = -99999999;

  adsdk::AdPosition placement = adsdk::AdPosition::Bottom;
  std::shared_ptr<adsdk::BannerView> bannerView;
  bool _bannerCreated = false;
  bool error = false;
  bool adOK = false;
  bool adLoaded = false;
  std::string myOrientation;
  std::string previousOrientation;
  bool levelWasLoaded = false;

  void ShowAd();
  void RemoveAd();
  virtual void RefreshAd();
  std::string CheckAd();
  void SetPosition(const std::string& position);
  void createBanner();

  // The age and family extras of a banner request, for the device's year `year`.
  static void setAgePermissions(adsdk::AdRequestBuilder& request, const GlobalVariables* settings, int year);
  // "Landscape" on a screen wider than tall, "Portrait" on one taller than wide, else empty.
  static std::string orientationWord();

  void onEnable() override;
  void onDisable() override;
  void onGUI() override;
  void onDestroy() override;
  void onApplicationQuit() override;

 protected:
  QuorzelNetworkBanner(std::string network, std::string mark, std::string prefix)
      : network_(std::move(network)), mark_(std::move(mark)), prefix_(std::move(prefix)) {}
  // The ad unit for a new view.
  virtual std::string unitForView() = 0;
  virtual adsdk::AdRequest makeRequest() = 0;
  virtual bool debugOn() const = 0;
  void debug(const std::string& line) const;
  void loadRequest();
  bool removed_ = false;  // RemoveAd since the last show or creation

 private:
  void recreate();
  void dropView();
  void retireView();
  bool onPhone() const;
  std::string network_, mark_, prefix_;
  std::uint64_t viewSerial_ = 0;
  std::shared_ptr<adsdk::BannerView> retired_;
};
