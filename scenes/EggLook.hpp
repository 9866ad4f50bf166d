#pragma once
// The surprise eggs' painted look, shared by the egg menu and the opening scene: 25 skins (each
// its own colours and pattern of stripes, dots, zigzags, stars or hearts), the soft music and
// the scratch sounds.
#include <memory>
#include <vector>

#include "engine/core/Math.hpp"
#include "menus/clsEggSkins.hpp"

namespace engine {
class AudioClip;
class Object;
}  // namespace engine

namespace scenes::eggs {

// A fresh egg scene's look, sound and wallet, its main camera (at `at`, tipped down by `tilt`
// degrees, over a plain `sky`) and a soft sun.
void stage(engine::Vec3 at, float tilt, float fieldOfView, engine::Color sky);
// Skins 0 to 24, painted once and kept for the program's life.
const std::vector<clsEggSkins>& skins();
// The egg music: a short cheerful loop.
std::shared_ptr<engine::AudioClip> tune();
// The music object with its EggAudio (a looping source of the tune).
engine::Object* music();

}  // namespace scenes::eggs
