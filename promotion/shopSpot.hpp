#pragma once
// The shop spot: a cross-promotion picture on a retained-UI raw-image button (shopSpotButton,
// whose click is bound to click()), on an object whose name holds "Android" (the scenes use
// "Shop Spot Android"). Fed by the shop-spot list like the app spot (see SpotCore); every
// load logs "shopspot"/"shopspot"/"show" after its first wait. The button is off and clear
// from waking until the first picture is put on it; the premium edition switches a shown spot
// off for good. A click's reply is opened as it stands.
//
//   awake()   the button off and clear, platform by the object name, the stored list and N
//   start()   see SpotCore
//   onGUI()   premium watch, the picture onto the button once, the reload, the spinner
#include "engine/core/Math.hpp"
#include "promotion/SpotCore.hpp"

namespace engine {
class Image;
}

class shopSpot : public SpotCore {
 public:
  static constexpr std::string_view kObjectName = "Shop Spot Android";
  static const SpotKind kKind;

  shopSpot() : SpotCore(kKind) {}

  void awake() override;
  void onGUI() override;
  // Bound to the click of shopSpotButton.
  void click();

  engine::Handle<engine::Image> shopSpotButton;  // (scene)
  engine::Color color = engine::Color::white();
  std::int32_t& shopSpotnumber = storedNumber_;
  bool& shopSpotActive = spotActive_;
  bool& shopSpotShow = spotShown_;
  bool setShopSpot = false;

 protected:
  bool platformActive() const override;
  void addListFields(engine::HttpForm& form) const override;
  void addRedirectFields(engine::HttpForm& form, const std::string& query) const override;
  void afterFirstWait() override;
  void showPicture() override;
  void answered(const std::string& reply) override;

 private:
  void buttonShown(bool on);
  Picture onButton_;  // keeps the button's picture alive until the next one is put on
};
