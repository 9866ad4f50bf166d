#pragma once
// The consent screen (QZGDPR), the privacy menu with the consent withdrawal (QZGDPRSettings),
// the withdraw control's age check (deactivateWithdraw) and the layout switch of a canvas
// (resolutionCheck).
//
// QZGDPR, on the consent screen: sets its five texts in the device's language when it starts,
// opens the privacy link (OnClick), and the back key returns to the year list and stores
// nothing. Acceptance is the gate's PlayButton::OnClickAfterGDPR, bound to the screen's OK.
//
// QZGDPRSettings, on the privacy menu's canvas:
//   activateSettings   hides "Shop Spot Android", "App Spot Android", "Social Networks" and
//                      "Quit Menu" (missing ones skipped), holds the banners back and runs Init
//   Init               the five texts, then shows Menu and backgroundPanel
//   exit               shows the hidden objects again, gives the banner flag back, hides all panels
//   Leave              exit, then the privacy link
//   OnClick            the withdrawal: the banner manager, the ad service and the shared settings
//                      object go into the active scene, the consent and age keys are deleted, a
//                      lowered screen gets its original size back, and build index 0 is loaded
//   back key           a sub-panel back to Menu, Menu to closed
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/platform/Device.hpp"

namespace engine {
class Text;
}

namespace QuorzelGDPR {

class QZGDPR : public engine::Component {
 public:
  std::string QZPrivacyLink;
  std::string SGPrivacyLink;
  engine::SystemLanguage mylanguage = engine::SystemLanguage::Unknown;
  std::string languageISO = "eng";
  bool debugOn = false;
  engine::Handle<engine::Text> bubbleText;      // (scene)
  engine::Handle<engine::Text> AcceptButton;    // (scene)
  engine::Handle<engine::Text> AcceptedButton;  // (scene)
  engine::Handle<engine::Text> OKButton;        // (scene)
  engine::Handle<engine::Text> Policy;          // (scene)
  std::string myName = "Quorzel GmbH";
  engine::Handle<engine::Object> ageVerfication;  // (scene) the year-list panel

  QZGDPR();
  void awake() override;
  void start() override;
  void update() override;
  void OnClick();
  void setLanguage(int ignored);

 private:
  void setTexts();
  int previewStep_ = -1;
};

class QZGDPRSettings : public engine::Component {
 public:
  std::string QZPrivacyLink;
  std::string SGPrivacyLink;
  engine::SystemLanguage mylanguage = engine::SystemLanguage::Unknown;
  std::string languageISO = "eng";
  bool debugOn = false;
  engine::Handle<engine::Text> wdTitle;          // (scene)
  engine::Handle<engine::Text> wdText;           // (scene)
  engine::Handle<engine::Text> wdYes;            // (scene)
  engine::Handle<engine::Text> wdNo;             // (scene)
  engine::Handle<engine::Text> wdPrivacyPolicy;  // (scene)
  engine::Handle<engine::Text> wdTitleMenu;      // (scene)
  engine::Handle<engine::Object> shopspot;
  engine::Handle<engine::Object> appspot;
  engine::Handle<engine::Object> socialNetwork;
  engine::Handle<engine::Object> myQuitMenu;
  engine::Handle<engine::Object> myQuorzelAdsManager;
  bool mydontShowBannerNow = false;
  std::string myName = "Quorzel GmbH";
  engine::Handle<engine::Object> Menu;             // (scene)
  engine::Handle<engine::Object> withdrawPanel;    // (scene)
  engine::Handle<engine::Object> privacyPanel;     // (scene)
  engine::Handle<engine::Object> backgroundPanel;  // (scene)

  QZGDPRSettings();
  void awake() override;
  void update() override;

  void activateSettings();
  void activateWithdrawPanel();
  void activatePrivacyPanel();
  void OnClick();
  void exit();
  void Leave();
  void Init();
  void setLanguage(int ignored);

 private:
  void debug(const std::string& line) const;
  int previewStep_ = -1;
};

// On the withdraw control: hides it unless the stored birth year makes the player 16 or older.
class deactivateWithdraw : public engine::Component {
 public:
  void start() override;
};

// Three layouts of one canvas, chosen once per frame by screen height / width: from 1.5
// Portrait, up to 0.67 Landscape, Cube in between.
class resolutionCheck : public engine::Component {
 public:
  engine::Handle<engine::Object> Landscape;  // (scene)
  engine::Handle<engine::Object> Portrait;   // (scene)
  engine::Handle<engine::Object> Cube;       // (scene)

  void update() override;
};

}  // namespace QuorzelGDPR
