#pragma once
// The AdMob network banner on the child "AdMobBanner Android IOS" of the banner manager.
// The store build's unit is chosen from the package identifier at each new view; test
// requests carry only the test device, real ones the age and family extras.
//
//   start()   fills every empty ad unit with the maker's default (app settings
//             "ads.admob.bannerUnit", "ads.admob.bannerUnitIOS")
#include <string>

#include "ads/QuorzelNetworkBanner.hpp"

class QuorzelAdMobAndroidIOSAdapter : public QuorzelNetworkBanner {
 public:
  std::string adMobPublisherId;
  std::string adMobPublisherIdAmazon;
  std::string adMobPublisherIdSamsung;
  std::string adMobPublisherIdHuawei;
  std::string adMobPublisherIdIOS;
  bool printDebugs = false;
  bool testAdMob = false;

  QuorzelAdMobAndroidIOSAdapter() : QuorzelNetworkBanner("admob", "mda", "Admob android/ios banner: ") {}

  // The unit of a store build: Amazon, then Samsung, then Huawei (the last match wins).
  std::string storeUnit(const std::string& packageId) const;

  void start() override;

 protected:
  std::string unitForView() override;
  adsdk::AdRequest makeRequest() override;
  bool debugOn() const override { return printDebugs; }
};
