/*
 * One routine plays the sound once after its wait, while update() moves the object independently
 * in steps scaled by frame time.
 */
#include "runner/BabyIntro.hpp"

#include "engine/core/Object.hpp"
#include "engine/core/Time.hpp"
#include "runner/AudioManager.hpp"

engine::Routine BabyIntro::Play() {
  co_await engine::waitSeconds(kAfter);
  AudioManager::PlaySoundFx(Sound);
}

void BabyIntro::update() { obj().translate(moveSpeed * engine::Time::deltaTime(), false); }
