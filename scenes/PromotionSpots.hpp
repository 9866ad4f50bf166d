#pragma once
// The cross-promotion corner of a scene: the pulsing app spot "App Spot Android" in the middle
// of the right edge, the shop spot "Shop Spot Android" (a raw-image button at the left edge),
// the group "Social Networks" (its icon at the top left and "Social Networks Menu"), both spot
// pre-downloaders, and a "More games" button that opens a panel of the maker's games
// (appListLoadGame buttons, one taking its id from its picture's name), closed by its close
// button or the back key (appListExit).
class appSpot;
class shopSpot;
class socialNetworks;
class socialNetworksIcon;

namespace scenes {

struct PromotionSpots {
  appSpot* app = nullptr;
  shopSpot* shop = nullptr;
  socialNetworks* menu = nullptr;
  socialNetworksIcon* icon = nullptr;
};

PromotionSpots buildPromotionSpots();

}  // namespace scenes
