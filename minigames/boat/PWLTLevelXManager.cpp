#include "minigames/boat/PWLTLevelXManager.hpp"

#include <cmath>

#include "engine/core/Time.hpp"
#include "minigames/boat/PWLTGameSpaceRacerManager.hpp"
#include "minigames/boat/PWLTPlayerControl.hpp"

void PWLTLevelXManager::UpdateMe() {
  using GameState = PWLTGameSpaceRacerManager::GameState;
  speed_ = 0.0f;
  steering_ = 0.0f;
  switch (PWLTGameSpaceRacerManager::CurrentState()) {
    case GameState::Playing:
      if (const PWLTPlayerControl* boat = PWLTGameSpaceRacerManager::Player()) {
        speed_ = boat->Speed();
        steering_ = boat->Steer();
      }
      break;
    case GameState::InMenus: speed_ = kMenuSpeed; break;
    case GameState::Paused:
    case GameState::Dead: break;
  }
  const float dt = engine::Time::deltaTime();
  currentScrollPos -= speed_ * dt;
  currentScrollX = std::fmod(currentScrollX - steering_ * dt, kBlockSize);
  if (currentScrollX < 0.0f) currentScrollX += kBlockSize;
  totalDistance += speed_ * dt;
}

void PWLTLevelXManager::Reset() {
  currentSection = 0;
  currentScrollPos = 0.0f;
  currentScrollX = 0.0f;
  totalDistance = 0.0f;
}

void PWLTLevelXManager::SetCurrentSectionIndex(int index) { currentSection = index; }

void PWLTLevelXManager::StartGame() {
  Reset();
  SetCurrentSectionIndex(startSectionIndex);
}
