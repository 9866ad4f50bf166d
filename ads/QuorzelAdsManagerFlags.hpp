#pragma once
// The two banner switches of the banner manager on "QuorzelAdsManager", as a base of that
// component, so that the launch side can hold the banners without knowing the manager whole.
//
//   dontShowBannerLoading  static: while the loading spinner shows, the manager's per-frame
//                          banner check does no banner work (a banner already shown stays);
//                          written only by the spinner
//   dontShowBannerNow      while set (the privacy menu is open), the manager removes its
//                          banners and starts no rotation
#include "engine/core/Component.hpp"

class QuorzelAdsManagerFlags : public engine::Component {
 public:
  inline static bool dontShowBannerLoading = false;
  bool dontShowBannerNow = false;
};
