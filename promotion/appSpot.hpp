#pragma once
// The app spot: a small cross-promotion picture button drawn with the immediate-mode GUI on
// an object whose name holds "Android" (the scenes use "App Spot Android"). It shows one
// picture of the promotion server's app-spot list (see SpotCore), pulsing gently; a tap asks
// the server for the promoted app's link and opens it, with a spinner for up to 5 s. While
// shown it picks again every waitTimeNextReload seconds of real time. The premium edition
// draws nothing and reloads nothing, also when it starts while the spot is shown.
//
// Drawing units: while IconPulseON is set the icon is laid out in quarter pixels (x4) and
// drawn under a quarter-scale GUI matrix, so the pulse moves in quarter-pixel steps.
//
//   awake()   screen, platform by the object name, the stored list and N
//   start()   see SpotCore
//   onGUI()   premium re-read, the icon (pulse, grow-in, tap), the reload, the spinner
#include "engine/ui/GuiStyle.hpp"
#include "engine/render/DrawList2D.hpp"
#include "promotion/SpotCore.hpp"

class appSpot : public SpotCore {
 public:
  static constexpr std::string_view kObjectName = "App Spot Android";
  static const SpotKind kKind;

  appSpot() : SpotCore(kKind) {}

  void awake() override;
  void onGUI() override;

  // Layout of the icon; also run at every pass while shown.
  void placeImage();

  bool LeftTop = false, MiddleTop = false, RightTop = false, LeftMiddle = false, Middle = false,
       RightMiddle = false, LeftBottom = false, MiddleBottom = false, RightBottom = false;
  std::int32_t marginOverall = 0, marginLeft = 0, marginRight = 0, marginTop = 0, marginBottom = 0;
  float iconSize = 0;  // (scene)
  bool SimulatePhoneInEditor = true;
  float inch = 25.4f;
  engine::GuiStyle myGuiStyle;
  bool IconPulseON = true;
  float IconPulseSize = 2;
  float PulseChangeTime = 0.05f;
  std::int32_t growPerFrame = 1;

  std::int32_t& appSpotnumber = storedNumber_;
  bool& appSpotActive = spotActive_;
  bool& appSpotShow = spotShown_;
  float myProportion = 0, adX = 0, adY = 0;
  engine::Rect rectIcon{};
  float rectIconSize = 0, rectIconX = 0, rectIconY = 0;
  bool IconGrowLoadON = true;
  float IconGrowLoad = 0;
  float iconGrow = 0;
  double myPulseTime = 0;
  bool minusState = false;

 protected:
  bool platformActive() const override;
  void addListFields(engine::HttpForm& form) const override;
  void addRedirectFields(engine::HttpForm& form, const std::string& query) const override;
  void showPicture() override;
  void answered(const std::string& reply) override;

 private:
  bool premiumSpot() const;  // the object name asks for the premium list ("spottype")
};
