#pragma once
// The social-network menu on "Social Networks Menu", as far as the quit dialog needs it: while
// socialActive is set the menu is open, the back key does not open the quit dialog and no
// resume overlay is raised.
#include <string_view>

#include "engine/core/Component.hpp"

class socialNetworks : public engine::Component {
 public:
  static constexpr std::string_view kObjectName = "Social Networks Menu";
  bool socialActive = false;
};
