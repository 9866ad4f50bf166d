#pragma once
// The boat game's screens: found by object name when the menu system wakes (every screen of the
// scene is active then), kept in a history so a screen can go back to the one that opened it,
// together with the HUD and the continue button the game manager uses.
//
//   awake()  registers the active screens by object name and finds the HUD
//   start()  before the first frame: switches off every screen but the current one
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "minigames/boat/PWLTMenuScreen.hpp"

class PWLTHUD;

class PWLTMenuSystem : public engine::Component {
 public:
  std::map<std::string, engine::Handle<PWLTMenuScreen>, std::less<>> screens;
  std::vector<engine::Handle<PWLTMenuScreen>> screenHistory;  // back is the current screen
  engine::Handle<PWLTHUD> hud;
  engine::Handle<engine::Object> ContinueButton;

  void awake() override;
  void start() override;

  // The screen of that object name; none (and a logged warning) for a name no screen carries.
  PWLTMenuScreen* GetScreen(std::string_view name) const;
  PWLTMenuScreen* CurrentScreen() const;
  // Hides the current screen, then shows `screen` (with fade 0 both in this call).
  void ShowScreen(PWLTMenuScreen* screen, float fade, std::function<void()> callback = {});
  // Back to the screen before the current one; nothing on an empty history.
  void GoBack(float fade, std::function<void()> callback = {});
  // Hides the current screen and forgets the history; nothing on an empty history.
  void ExitAll(float fade, std::function<void()> callback = {});
  void ShowContinueButton(bool status);
  PWLTHUD* HUD() const { return hud.get(); }
};
