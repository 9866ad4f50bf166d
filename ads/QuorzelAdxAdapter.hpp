#pragma once
// The ADX network banner on the child "AdxBanner" of the banner manager: the AdMob banner's
// design with its own units; a test request carries only "color_bg" = "FF0000", and a refresh
// loads a new request before showing. No backdrop is drawn behind it (the full-width size has
// no height to draw one from).
//
//   awake()   fills every empty unit with the maker's default (app settings "ads.adx.bannerUnit",
//             "ads.adx.bannerUnitIOS", "ads.adx.testUnit"); on iOS the iOS unit is taken;
//             with testAdx the test unit
#include <memory>
#include <string>

#include "ads/QuorzelNetworkBanner.hpp"

namespace engine {
class Texture;
}

class QuorzelAdxAdapter : public QuorzelNetworkBanner {
 public:
  std::string adxPublisherId;
  std::string adxPublisherIdIOS;
  bool printDebug = false;
  bool testAdx = false;
  std::shared_ptr<engine::Texture> background;

  QuorzelAdxAdapter() : QuorzelNetworkBanner("adx", "xda", "Adx android/ios banner: ") {}

  void RefreshAd() override;
  void awake() override;

 protected:
  std::string unitForView() override;
  adsdk::AdRequest makeRequest() override;
  bool debugOn() const override { return printDebug; }
};
