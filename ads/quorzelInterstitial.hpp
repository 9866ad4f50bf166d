#pragma once
// The maker's own full-screen interstitial, on a child of the ad service "QuorzelVideoAds".
// It keeps one picture ready at a time: it asks the promotion server which picture to show
// (id, portrait and landscape address, separated by "§"), takes each picture from the media
// cache ("it/"), else from the pictures shipped under "_QuorzelBasic/it/", else downloads and
// caches it, and names the id ready. Showing zooms the picture in while it turns, then offers
// a close button; a tap on the picture asks the server for the page to open.
//
// A picture counts only once it decodes: an undecodable cached file is deleted and counts as
// missing, an undecodable download is not written; cache writes go through a temporary file.
// The id names the cached files, so it must be a plain file name.
//
//   update()  the first activation once the ad service switched it on; the re-arm after the
//             screen turned away from the loaded picture
//   onGUI()   the interstitial while it shows (depth setToFront)
//   onApplicationPause(false)  a return to the app while it shows closes it
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/ui/GuiStyle.hpp"

#include "engine/platform/HttpForm.hpp"

namespace engine {
class Texture;
class GraphicRaycaster;
}  // namespace engine

class quorzelInterstitial : public engine::Component {
 public:
  static constexpr std::string_view kListPath = "/android/ad/interstitial/interstitial_orvel.pl";
  static constexpr std::string_view kRedirectPath = "/android/ad/interstitial/interstitial_redirect_orvel.pl";
  static constexpr std::string_view kResourceFolder = "_QuorzelBasic/it/";

  bool interstitialActive = false;
  bool started = false;
  std::string isReady;
  bool readyToShow = false;
  std::shared_ptr<engine::Texture> ImagePortrait;
  std::shared_ptr<engine::Texture> ImageLandscape;
  bool autoRotateScreenOrientation = false;
  std::string orientation;
  std::string myRedirectFilename;
  float sizeInterstitial = 1000;
  float rotAngle = 0;
  double savedTime = 0;
  float myProportion = 1;
  std::vector<engine::Handle<engine::GraphicRaycaster>> grObjects;
  std::string myInterstitialUrl;
  std::string myRedirectURL;
  bool premiumApp = false;
  int setToFront = -999995;
  engine::GuiStyle myGuiStyle;
  bool debugMessages = false;

  engine::Routine getIntersticials();
  void showQzInterstitial();
  void blockCanvas();
  void resumeCanvas();
  engine::Routine getRedirect(std::string url, std::string query);

  // Whether the screen shows a landscape picture now (by orientation and shape).
  static bool landscapeScreen();
  // The last load no longer fits the screen's shape.
  bool turnedAway() const;

  void update() override;
  void onGUI() override;
  void onApplicationPause(bool paused) override;

 private:
  // Cache, shipped resource, download: true when a picture decoded into `into`.
  engine::Routine loadPicture(std::string fileName, std::string url, std::shared_ptr<engine::Texture>* into,
                              bool* decoded, bool landscape);
  void close();
  // The device query's fields, "spottype"="p" for a premium spot's object, "pl"="y".
  engine::HttpForm serverForm() const;
  void debug(const std::string& line) const;
  bool duplicate_ = false;
  engine::RoutineHandle loading_;
};
