#pragma once
// The framework version record on the object "About" in the launch scene. The launch
// controller reads its version part of the device query (`alltogether`, built when the record
// wakes) and its patch version for the version label of the promotional picture screen.
#include <string>

#include "engine/core/Component.hpp"

class About : public engine::Component {
 public:
  // Builds `alltogether` from the version fields, as they stand at that moment.
  void awake() override;

  // `verQuorzel` when it is greater than the base version 145.4, else 145.4.
  float patchVersion() const;

  // "vaqz=145.4&vaam=...&vaqzva=...&vawa=...&vagps=..." for the current fields.
  std::string buildAlltogether() const;

  // Fields, in declaration order.
  float verQuorzel = 145.4f;
  std::string verAdmobAndroidIOS = "18.2.0 - GoogleAD v4.0.0 - Firebase 6.6.0";
  std::string verQuorzelVideoAd = "1.2.1";
  std::string verWindowsAds = "2016.01.05";
  std::string verGooglePlayServices = "18.2.0";
  std::string alltogether;
  std::string fillAllCodes;

  static constexpr float kBaseVersion = 145.4f;
};
