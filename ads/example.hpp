#pragma once
// A demo screen of the full-screen ad service: two buttons ask for an advert now or when its
// timed wait is over; the answer is logged and the game's menu scene (build index 2) loaded.
// No game scene carries it.
#include <string_view>

#include "engine/core/Component.hpp"
#include "engine/render/DrawList2D.hpp"

class example : public engine::Component {
 public:
  static constexpr std::string_view kShowLabel = "SHOW VIDEO ADS";
  static constexpr std::string_view kTimedLabel = "SHOW VIDEO ADS when Time is arrived";
  static constexpr engine::Rect kShowRect{215, 525, 450, 100};
  static constexpr engine::Rect kTimedRect{215, 725, 450, 100};

  void QuorzelVideoAdFinished(bool played);

  void onGUI() override;
  bool onMessage(const engine::Message& message) override;
};
