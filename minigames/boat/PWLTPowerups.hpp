#pragma once
// The four power-ups the boat collects. Each message is its infoText, " +" and the credits it
// gives before the credit multiplier (the manager multiplies the award itself).
//
//   PWLTBonusCredits  credits, done at once
//   PWLTLifeCollect   a continue more and credits; it stays the active power-up until another
//                     one comes or all are cancelled
//   PWLTSlowMotion    the boat's speed factor eases down, stays, eases back to 1
//   PWLTSpeedBoost    the same upwards
// The two speed chains keep their running stage in `tween` (game time); Cancel removes it and
// puts the factor back to 1.
#include "engine/anim/Tween.hpp"
#include "minigames/boat/PWLTPowerupManager.hpp"

class PWLTBonusCredits : public PWLTSpacerRacerPowerup {
 public:
  int bonusAmount = 500;
  void ApplyPowerup() override;
  void Cancel() override {}
};

class PWLTLifeCollect : public PWLTSpacerRacerPowerup {
 public:
  int creditBonus = 500;
  int lifesplus = 1;
  int ID = 0;
  void ApplyPowerup() override;
  void Cancel() override {}
};

class PWLTSlowMotion : public PWLTSpacerRacerPowerup {
 public:
  float speedFactor = 0.4f;
  float duration = 2.0f;
  float fadeTime = 0.4f;
  int creditBonus = 200;
  int ID = 0;
  engine::TweenHandle tween;
  void ApplyPowerup() override;
  void Cancel() override;
};

class PWLTSpeedBoost : public PWLTSpacerRacerPowerup {
 public:
  float boostAmount = 1.3f;
  float boostTime = 2.0f;
  float fadeInTime = 0.5f;
  float fadeOutTime = 1.0f;
  int creditBonus = 500;
  int ID = 0;
  engine::TweenHandle tween;
  void ApplyPowerup() override;
  void Cancel() override;
};
