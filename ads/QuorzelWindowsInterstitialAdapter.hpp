#pragma once
// The Windows interstitial's place in the ad objects; it has nothing to do on Android.
#include "engine/core/Component.hpp"

class QuorzelWindowsInterstitialAdapter : public engine::Component {};
