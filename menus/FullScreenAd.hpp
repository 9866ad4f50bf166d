#pragma once
// How a screen asks for a full-screen ad. The ad service on "QuorzelVideoAds" answers the
// asking object once, by the message "QuorzelVideoAdFinished" with a bool, and the screen does
// its pending scene change or reward in that answer, whatever the bool says. Answers go to the
// whole object, so one asking component per object.
#include <string_view>

namespace engine {
class Object;
}

// The ad service's object.
inline constexpr std::string_view kVideoAdsObject = "QuorzelVideoAds";

// Sends `request` ("QuorzelShowVideoAd", "QuorzelShowVideoAdInstant",
// "QuorzelShowVideoAdIncentive" or "QuorzelShowVideoAdTimed") with `screen` as its argument to
// the ad service. Without the service the screen gets its answer at once: false. Returns
// whether the service was found.
bool askForFullScreenAd(engine::Object& screen, std::string_view request = "QuorzelShowVideoAd");
