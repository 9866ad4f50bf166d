#pragma once
// The boat game's world and track: the sandy floor under see-through water with its caustic
// light, the blocks of the track (open water, rocks, buoys, a pier with a gap, a reef, an islet)
// with their spawn points and fish, the pick-ups (credits, a lifebuoy, slow motion, boost), the
// sections the track plays, the boat's pick-up sparkle, crash puff and spin clips, and the
// popup's icons.
#include <vector>

#include "engine/core/Math.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/Sprite.hpp"

class PWLTLevelXManager;
class PWLTPlayerControl;

namespace scenes::boat {

// The physics layer of the pick-ups; obstacles stay on the default layer.
inline constexpr int kPickupLayer = 8;
inline constexpr const char* kBlockPool = "Blocks";
inline constexpr const char* kPickupPool = "Rings";
inline constexpr const char* kFishPool = "Fish";
// Icon ids of the popup: 1 credits, 2 speed up, 3 extra continue, 4 slow motion, 5 boost.
enum Icon { kIconCredits = 1, kIconSpeedUp = 2, kIconLife = 3, kIconSlow = 4, kIconBoost = 5 };

// The sea floor, the water, the caustics and the fish spawn manager.
void buildWorld();
// The track's sections below `track`, which gets its pools and horizon.
void buildTrack(PWLTLevelXManager* track);
// How a ship model's cat looks and steers: where it sits on the model, its fur and outfit, and
// whether its paws hold a tiller or a wheel.
struct Rider {
  engine::Vec3 seat{0, 0.7f, 0.1f};  // the spin clips hop it up from this height
  engine::Color fur{1.0f, 0.6f, 0.2f, 1};
  engine::Color dress{0.25f, 0.45f, 0.9f, 1};
  engine::Color belt{0.95f, 0.25f, 0.25f, 1};
  bool wheel = false;
};
// The cat of a ship model ("Cat" under `model`): its three materials, paws on the model's tiller
// or wheel, a look ahead and the face turning with the steering.
void buildRider(engine::Object& model, const Rider& rider);
// The boat's sparkle, crash puff and spin clips; the clips twirl the cat of each ship model.
void fitBoat(PWLTPlayerControl* boat);
// Icons by id (entry 0 empty), drawn once per run.
const std::vector<engine::Sprite>& popupIcons();

}  // namespace scenes::boat
