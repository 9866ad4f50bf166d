#pragma once
// The boat game's world and track: the sandy floor under see-through water with its caustic
// light, the blocks of the track (open water, rocks, buoys, a pier with a gap, a reef, an islet)
// with their spawn points and fish, the pick-ups (credits, a lifebuoy, slow motion, boost), the
// sections the track plays, the boat's pick-up sparkle, crash puff and spin clips, and the
// popup's icons.
#include <vector>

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
// The cat at the tiller under `boat` ("Cat"): its three materials, paws on the tiller, a look
// ahead and the face turning with the steering.
void buildRider(engine::Object* boat);
// The boat's sparkle, crash puff and spin clips (the boat's cat is "Cat").
void fitBoat(PWLTPlayerControl* boat);
// Icons by id (entry 0 empty), drawn once per run.
const std::vector<engine::Sprite>& popupIcons();

}  // namespace scenes::boat
