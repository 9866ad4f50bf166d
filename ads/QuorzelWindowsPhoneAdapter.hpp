#pragma once
// The Windows banner provider of the banner call set, on the child "WindowsBanner". It would
// drive a Windows host through its hooks; on Android nothing listens, so it only keeps its
// flags and alignment (the manager never starts it there).
#include <string>

#include "engine/core/Component.hpp"

class QuorzelWindowsPhoneAdapter : public engine::Component {
 public:
  enum class placementEnum { bot = 0, top = 1, right = 2, left = 3 };

  std::string windowsPhoneUnitId;
  std::string windowsPhoneAppId;
  std::string windowsStoreUnitId;
  std::string windowsStoreAppId;
  int storeBannerWidth = 728, storeBannerHeight = 90;
  int phoneBannerWidth = 480, phoneBannerHeight = 80;
  placementEnum placement = placementEnum::top;
  std::string alignment = "top";
  bool error = false;
  bool adOK = false;

  void ShowAd() { error = false; }
  void RemoveAd() {
    error = false;
    adOK = false;
  }
  void RefreshAd() {}
  std::string CheckAd() const { return error ? "error" : adOK ? "adOK" : "adNotOK"; }
  void SetPosition(const std::string& position) {
    if (position == "top") placement = placementEnum::top;
    else if (position == "bottom") placement = placementEnum::bot;
    else return;
    alignment = position == "top" ? "top" : "bot";
  }
};
