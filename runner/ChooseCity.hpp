#pragma once
// The city panel of the main menu. When it shows, the mixed-city button is offered only in
// endless mode. A city button does nothing while its lock object shows; otherwise it stores
// "CityID" (0, 1 China, 2 Italy, -1 mixed) and starts: endless runs load "Game", or the
// tutorial "howtoplay_run" on a player's first run ("runplayed" then becomes 1); level runs
// load the level map "select level". The back button hides the panel.
//
//   onEnable()  shows or hides `MixCity` by the stored mode ("IsInfinity", absent: 1)
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"

class ChooseCity : public engine::Component {
 public:
  engine::Handle<engine::Object> LockChina;   // shown while the China city is locked
  engine::Handle<engine::Object> LockIttaly;  // ... the Italy city
  engine::Handle<engine::Object> LOckMix;     // ... the mixed city
  engine::Handle<engine::Object> MixCity;     // the mixed-city button

  void NormalRun();
  void ChinaRun();
  void ItalyRun();
  void MixRun();
  // Hides the panel.
  void Home();

  void onEnable() override;

 private:
  void run(int city, const engine::Handle<engine::Object>& lock);
};
