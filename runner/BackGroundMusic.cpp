/*
 * A routine waits out kAfter, then hands Music over once.
 */
#include "runner/BackGroundMusic.hpp"

#include "runner/AudioManager.hpp"

engine::Routine BackGroundMusic::Play() {
  co_await engine::waitSeconds(kAfter);
  AudioManager::PlayMusic(Music);
}
