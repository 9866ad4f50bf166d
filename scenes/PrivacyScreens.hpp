#pragma once
// The privacy screens of the game, built in code: the birth-year gate and the consent screen
// of the launch scene, and the settings button with the privacy menu of the scene after it.
class CallJavaBridge;

namespace scenes {

// The canvases "Quorzel Age Verification" (year list, confirm button, privacy link, question)
// and "Consent Canvas" (statement, accept toggle, OK, policy note), linked to the launch
// controller.
void buildAgeGate(CallJavaBridge& launch);
// A settings button that opens the privacy menu, and the menu's canvas "Privacy Menu".
void buildPrivacyMenu();

}  // namespace scenes
