#pragma once
// The server banner on the child "QuorzelBanner" of the banner manager (provider code 2): a
// picture the ad server chooses, downloaded with the device query, drawn as a button over a
// full-width dark strip; a tap asks the server for the address to open. The picture's file
// name from the server is used only when it is a plain file name; the opened address goes
// through the URL opener's rules.
//
//   start()   the placeholder picture, the edition, the server's addresses
//   onGUI()   the banner while shown (depth setToFront), with the mark "qzi"
#include <memory>
#include <string>
#include <string_view>

#include "ads/QuorzelBannerLayout.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/render/DrawList2D.hpp"
#include "engine/ui/GuiStyle.hpp"

namespace engine {
class Texture;
}
class GlobalVariables;

class QuorzelBanner : public engine::Component {
 public:
  static constexpr std::string_view kPicturePath = "/android/ad/houseads/houseads.pl";
  static constexpr std::string_view kRedirectPath = "/android/ad/appspot/redirect.pl";

  bool printDebug = false;
  bool showTestGUIButtons = false;
  bool LeftTop = false, MiddleTop = false, RightTop = false;
  bool LeftMiddle = false, Middle = false, RightMiddle = false;
  bool LeftBottom = false, MiddleBottom = false, RightBottom = false;
  int marginOverall = 0, marginLeft = 0, marginRight = 0, marginTop = 0, marginBottom = 0;
  float bannerSizeWidth = 320, bannerSizeHeight = 50;
  bool SimulatePhoneInEditor = true;
  std::string myBannerUrl;
  std::string myRedirectURL;
  std::shared_ptr<engine::Texture> tempImage;
  std::string myPictureName;
  bool _bannerCreated = false;
  bool showBanner = false;
  bool loadingStatus = false;
  bool error = false;
  bool adOK = false;
  float imageWidth = 0, imageHeight = 0;
  float myProportion = 0, adX = 0, adY = 0, adBackgroundX = 0;
  engine::Rect rectBanner;
  int setToFront = -1000000;
  engine::GuiStyle myGuiStyle;
  bool premiumApp = false;
  engine::Handle<GlobalVariables> premiumCheck;

  void ShowAd();
  void RemoveAd();
  void RefreshAd();
  std::string CheckAd() const;
  void SetPosition(const std::string& position);
  void createBanner();
  engine::Routine getRedirect(std::string url, std::string query);

  // Lays the banner out on the current screen (the later true flag wins; none keeps the last).
  void placeBanner();

  void start() override;
  void onGUI() override;

 private:
  engine::Routine download();
  void debug(const std::string& line, const std::string& streamerLine = {}) const;
  engine::RoutineHandle downloading_;
  engine::Vec2 lastPosition_{0, 0};
};
