#pragma once
// A scene's word on the banner: at the bottom, at the top or none, told to the banner manager
// "QuorzelAdsManager" each time the active scene changes and on SetPlacement.
//
//   awake()     the active-scene subscription; NoBanner in the family edition when asked
//   onDestroy() leaves the subscription
#include <string>

#include "engine/core/Component.hpp"

class QuorzelBannerController : public engine::Component {
 public:
  enum class myPlacement { Bottom = 0, Top = 1, NoBanner = 2 };

  myPlacement adPlacement = myPlacement::Bottom;
  bool DeactivateOnFamilyApp = false;

  // "top", "bottom" or "nobanner"; any other text keeps the placement; applied at once.
  void SetPlacement(const std::string& adplace);
  void applyPlacement();

  void awake() override;
  void onDestroy() override;
};
