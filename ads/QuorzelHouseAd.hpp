#pragma once
// The house banner on the child "QuorzelHouseMultiAd" of the banner manager: a random picture
// from the scene's list, each advertising one of the maker's apps; a tap opens that app's page
// in the store (app setting "store.detailsUrl", ending in "?id=", followed by the identifier).
// A list without a picture or identifier for the pick shows nothing and checks "adNotOK".
//
//   awake()   the Android lists become the lists in use
//   start()   the optional pick on start; the size of the first picture
//   onGUI()   the banner while up (depth -90000000), with the mark "qha"; a new pick when the
//             screen size changed
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "ads/QuorzelBannerLayout.hpp"
#include "engine/core/Component.hpp"
#include "engine/render/DrawList2D.hpp"
#include "engine/ui/GuiStyle.hpp"

namespace engine {
class Texture;
}

class QuorzelHouseAd : public engine::Component {
 public:
  using placementList = bannerlayout::Anchor;
  static constexpr int kDepth = -90000000;
  static constexpr const char* kDefaultDetailsUrl = "https://play.google.invalid/store/apps/details?id=";

  std::vector<std::shared_ptr<engine::Texture>> bannerAndroid;
  std::vector<std::string> bannerAndroidLink;
  std::vector<std::shared_ptr<engine::Texture>> houseAdBanner;
  std::vector<std::string> houseAdBannerLink;
  std::shared_ptr<engine::Texture> singleHouseAdBanner;
  std::string singleHouseAdBannerLink;
  placementList placement = placementList::MiddleBottom;
  float bannerWidth = 320, bannerHeight = 50;
  bool SimulatePhoneInEditor = true;
  engine::GuiStyle myGuiStyle;
  bool debug = false, printDebugLog = false, printDebugStreamer = false, testBannerOnStart = false;
  int marginOverall = 0, marginLeft = 0, marginRight = 0, marginTop = 0, marginBottom = 0;
  bool showHouseAdBanner = false;
  float imageWidth = 0, imageHeight = 0;
  float myProportion = 0, adX = 0, adY = 0;
  engine::Rect rectBanner;

  void ShowAd() { createBanner(); }
  void RefreshAd() { createBanner(); }
  void createBanner();
  void CreateHouseAdBanner();
  void RemoveAd() { showHouseAdBanner = false; }
  std::string CheckAd() const { return showHouseAdBanner ? "adOK" : "adNotOK"; }
  void SetPosition(const std::string& position);
  // Seeds the pick (tests).
  void seed(unsigned value) { random_.seed(value); }

  void awake() override;
  void start() override;
  void onGUI() override;

 private:
  void place();
  void debugLine(const std::string& line) const;
  std::mt19937 random_{std::random_device{}()};
  int placedWidth_ = -1, placedHeight_ = -1;
};
