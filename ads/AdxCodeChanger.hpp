#pragma once
// Picks the ADX interstitial unit of the ad service on its own object by the system language,
// when it wakes (it is added after the service). A test unit the service chose stays.
#include <string>

#include "engine/core/Component.hpp"
#include "engine/platform/Device.hpp"

class AdxCodeChanger : public engine::Component {
 public:
  std::string firstWorldCode = "whiskerdash-adx-interstitial-first";
  std::string secondWorldCode = "whiskerdash-adx-interstitial-second";
  std::string thirdWorldCode = "whiskerdash-adx-interstitial-third";

  // English, Japanese: first; German, Italian, Spanish, Danish, Hebrew, Finnish, Korean,
  // French: second; any other: third.
  const std::string& codeFor(engine::SystemLanguage language) const;

  void awake() override;
};
