#pragma once
// What the boat scene is made of: its generated sounds, the ship models (the classic boat, a
// duck boat and a tug).
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.hpp"
#include "engine/core/Object.hpp"

namespace scenes::boat {

struct BoatSounds {
  std::vector<std::shared_ptr<engine::AudioClip>> effects;  // "ButtonPress", "Pause", "ButtonInvalid", "Explosion"
  std::vector<std::shared_ptr<engine::AudioClip>> music;    // "IntroLoop" and the game tunes
};
// Made once per run and shared by every load of the scene.
const BoatSounds& boatSounds();
// The names of the tunes a game draws from.
std::vector<std::string> gameTunes();

engine::Template classicBoat();
engine::Template duckBoat();
engine::Template tugBoat();
engine::Template amphibiousCar();

}  // namespace scenes::boat
