#pragma once
// Two small behaviours of the retained-UI app list ("More games"):
//   appListLoadGame  onClick(app) opens the app's store page, "market://details?id=" + app;
//                    an empty id takes the name of the sprite of the Image on the same object
//   appListExit      the back key (Escape going down) presses the Button on the same object
#include <string>

#include "engine/core/Component.hpp"

class appListLoadGame : public engine::Component {
 public:
  static constexpr std::string_view kStoreLink = "market://details?id=";
  void onClick(const std::string& app);
};

class appListExit : public engine::Component {
 public:
  void update() override;
};
