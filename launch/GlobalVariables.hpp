#pragma once
// The shared settings object of the framework: one component on the persistent object
// "_QZ Global Variable - do not destroy", made by the launch controller when no object of that
// name exists and found by that name by everyone who reads it. Every field starts empty, false
// or 0; the launch controller, the device-speed optimizer, the birth-year gate and the
// cross-promotion pre-downloaders fill them.
//
//   awake()  sets the screen never to sleep.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.hpp"

namespace engine {
class Texture;
}

class GlobalVariables : public engine::Component {
 public:
  static constexpr std::string_view kObjectName = "_QZ Global Variable - do not destroy";
  // The component on the active object of that name; null when there is none.
  static GlobalVariables* find();

  using Pictures = std::vector<std::shared_ptr<engine::Texture>>;

  std::string global_app_query;     // the device query text
  std::string global_app_name;      // the app name, lower case, letters and digits only
  std::string global_app_build_id;  // the cleaned package identifier
  std::string global_postpread;     // "pread" or "postad": the latest launch-scene entry
  std::string userid;               // not used
  bool premiumApp = false;
  bool optimizeAppSlow = false;
  std::int32_t optimizeOriginalWidth = 0;
  std::int32_t optimizeOriginalHeight = 0;
  std::int32_t newResolutionWidth = 0;
  std::int32_t newResolutionHeight = 0;
  std::vector<std::string> appSpotlistArrayAndroid;
  std::int32_t appSpotNumberAndroid = 0;
  std::vector<std::string> appSpotlistArrayIOS;
  std::int32_t appSpotNumberIOS = 0;
  std::vector<std::string> appSpotlistArrayIOSPremium;
  std::int32_t appSpotNumberIOSPremium = 0;
  std::vector<std::string> appSpotlistArrayWindows;
  std::int32_t appSpotNumberWindows = 0;
  Pictures appSpotsImgAndroid;
  Pictures appSpotsImgIOS;
  Pictures appSpotsImgIOSPremium;
  Pictures appSpotsImgWindows;
  std::vector<std::string> shopSpotlistArrayAndroid;
  std::int32_t shopSpotNumberAndroid = 0;
  std::vector<std::string> shopSpotlistArrayIOS;
  std::int32_t shopSpotNumberIOS = 0;
  std::vector<std::string> shopSpotlistArrayWindows;
  std::int32_t shopSpotNumberWindows = 0;
  Pictures shopSpotsImgAndroid;
  Pictures shopSpotsImgIOS;
  Pictures shopSpotsImgWindows;
  bool familyApp = false;
  bool ageVerification = false;
  std::int32_t ageVerifYear = 0;  // the stored birth year, 0 while unknown
  bool TagForChildDirectedTreatment = false;

  void awake() override;
};
