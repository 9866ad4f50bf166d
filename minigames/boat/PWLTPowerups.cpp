/*
 * Turns each collected power-up into calls on the game manager and, for the two speed kinds, into
 * a chain of two tweens on the boat's speed factor. The first stage starts the second when it
 * completes, and the second reports the power-up as done. Cancelling does not report, so the
 * manager clears its own record then.
 */
#include "minigames/boat/PWLTPowerups.hpp"

#include <string>

#include "minigames/boat/PWLTGameSpaceRacerManager.hpp"
#include "minigames/boat/PWLTPlayerControl.hpp"

namespace {

std::string message(const std::string& infoText, int amount) { return infoText + " +" + std::to_string(amount); }

// Tweens the boat's speed factor to `end` over `time` after `delay`; the start is read now.
engine::TweenHandle speedFactorTo(float end, float time, float delay, engine::Object* owner) {
  // Held as a handle and checked at each step: if the boat goes away, the tween reads 1 and writes
  // nothing.
  engine::Handle<PWLTPlayerControl> boat = PWLTGameSpaceRacerManager::Player();
  return engine::Tween::current()
      .floatTo([boat] { return boat ? boat->SpeedMultiplier() : 1.0f; },
               [boat](float f) {
                 if (boat) boat->SpeedMultiplier(f);
               },
               end, time)
      .setDelay(delay)
      .setOwner(owner);
}

void stopSpeedChain(engine::TweenHandle& tween) {
  // An empty handle, as a finished chain leaves it, means there is nothing to undo, so the factor
  // stays as it is.
  if (!tween) return;
  tween.remove();
  tween = {};
  if (PWLTPlayerControl* boat = PWLTGameSpaceRacerManager::Player()) boat->SpeedMultiplier(1.0f);
}

}  // namespace

void PWLTBonusCredits::ApplyPowerup() {
  PWLTGameSpaceRacerManager::AwardCredits(bonusAmount);
  PWLTGameSpaceRacerManager::ShowInfo(message(infoText, bonusAmount), 1);
  PWLTPowerupManager::OnPowerupCompleted(this);
}

void PWLTLifeCollect::ApplyPowerup() {
  PWLTGameSpaceRacerManager::ShowInfo(message(infoText, creditBonus), ID);
  PWLTGameSpaceRacerManager::ApplyLife(lifesplus);
  PWLTGameSpaceRacerManager::AwardCredits(creditBonus);
}

void PWLTSlowMotion::ApplyPowerup() {
  PWLTGameSpaceRacerManager::ShowCountdown(message(infoText, creditBonus), duration, fadeTime, ID);
  PWLTGameSpaceRacerManager::AwardCredits(creditBonus);
  // With the defaults the factor eases to 0.4 in 0.4 s, holds for 2 s (the second tween's delay)
  // and eases back in 0.4 s, 2.8 s in all. The second tween is built only on completion because
  // its start value is read when it is built. Each stage overwrites `tween`, so Cancel finds the
  // one that is running.
  tween = speedFactorTo(speedFactor, fadeTime, 0.0f, object()).setOnComplete([this] {
    tween = speedFactorTo(1.0f, fadeTime, duration, object()).setOnComplete([this] {
      tween = {};
      PWLTPowerupManager::OnPowerupCompleted(this);
    });
  });
}

void PWLTSlowMotion::Cancel() { stopSpeedChain(tween); }

void PWLTSpeedBoost::ApplyPowerup() {
  PWLTGameSpaceRacerManager::ShowCountdown(message(infoText, creditBonus), boostTime, fadeInTime, ID);
  PWLTGameSpaceRacerManager::AwardCredits(creditBonus);
  // The same two stages: with the defaults 0.5 s up to 1.3, 2 s held and 1 s back to 1, 3.5 s in
  // all.
  tween = speedFactorTo(boostAmount, fadeInTime, 0.0f, object()).setOnComplete([this] {
    tween = speedFactorTo(1.0f, fadeOutTime, boostTime, object()).setOnComplete([this] {
      tween = {};
      PWLTPowerupManager::OnPowerupCompleted(this);
    });
  });
}

void PWLTSpeedBoost::Cancel() { stopSpeedChain(tween); }
