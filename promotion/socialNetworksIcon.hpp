#pragma once
// The small picture button that opens the social-network menu: drawn with the immediate-mode
// GUI (also while the menu is open, which lies in front of it), laid out like the app spot's
// icon on the set iconSize; a tap sets socialActive of "Social Networks Menu". Nothing is drawn
// in the premium edition, also when it starts while the scene runs.
//
//   start()   icon size, editions, layout
//   onGUI()   premium re-read, layout, the button
#include <cstdint>
#include <memory>

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/ui/GuiStyle.hpp"

namespace engine {
class Texture;
}
class GlobalVariables;

class socialNetworksIcon : public engine::Component {
 public:
  void start() override;
  void onGUI() override;

  void createIcon();
  // Opens the maker's page through the social network's app link and then, when the scene
  // clock has moved by no more than 1 s meanwhile, through its web address.
  void OpenFacebookPage();

  std::shared_ptr<engine::Texture> facebookIcon;  // (scene)
  bool LeftTop = false, MiddleTop = false, RightTop = false, LeftMiddle = false, Middle = false,
       RightMiddle = false, LeftBottom = false, MiddleBottom = false, RightBottom = false;
  std::int32_t marginOverall = 0, marginLeft = 0, marginRight = 0, marginTop = 0, marginBottom = 0;
  float iconSize = 0;  // (scene)
  bool SimulatePhoneInEditor = true;
  std::int32_t setToFront = -1000000;
  bool DeactivateOnFamilyApp = false;
  engine::GuiStyle myGuiStyle;
  float iconHeight = 0, iconWidth = 0;
  float myProportion = 0, adX = 0, adY = 0;
  bool premiumApp = false;
  engine::Handle<GlobalVariables> premiumCheck;

  // The icon's side in pixels at the last layout (d x p).
  float side() const { return side_ * myProportion; }

 private:
  float side_ = 0;
};
