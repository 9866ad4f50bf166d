#pragma once
// The automatic rating prompt on "Rate It Automatic", as far as the quit dialog needs it:
// quitRating() answers whether the prompt takes over from the quit dialog. This one never
// does, so quitting always loads the quit scene.
#include <string_view>

#include "engine/core/Component.hpp"

class RateItAutomatic : public engine::Component {
 public:
  static constexpr std::string_view kObjectName = "Rate It Automatic";
  // Shows the prompt in quit mode; true when it is shown.
  virtual bool quitRating() { return false; }
};
