/*
 * Keeps a grid of pooled blocks scrolling under the boat. Each frame UpdateMe first adds rows
 * until the next row's place, currentScrollPos, reaches the horizon, then takes a speed from the
 * game state and shifts the blocks and the scroll offsets by the same step. GenerateBlocks has the
 * current section fill a row, passes on to the next section when that one completes, and returns
 * the oldest blocks beyond the limit. StartGame empties the track before it announces the first
 * section.
 */
#include "minigames/boat/PWLTLevelXManager.hpp"

#include <cmath>

#include "engine/anim/Pools.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/ScratchStack.hpp"
#include "engine/core/Time.hpp"
#include "engine/render/RenderSettings.hpp"
#include "minigames/boat/PWLTGameSpaceRacerManager.hpp"
#include "minigames/boat/PWLTLevelSection.hpp"
#include "minigames/boat/PWLTPlayerControl.hpp"
#include "minigames/boat/PWLTPowerupCollectable.hpp"

void PWLTLevelXManager::start() {
  levelSections.clear();
  for (PWLTLevelSection* s : obj().getComponentsInChildren<PWLTLevelSection>()) levelSections.emplace_back(s);
  if (levelSections.empty()) {
    engine::logWarning("Track " + obj().name() + " has no sections; it lays no blocks");
  } else if (startSectionIndex < 0 || size_t(startSectionIndex) >= levelSections.size()) {
    engine::logWarning("Track start section " + std::to_string(startSectionIndex) + " is not one of its " +
                       std::to_string(levelSections.size()) + " sections; it starts and wraps at 0");
    startSectionIndex = 0;
  }
  engine::RenderSettings::get().fogEndDistance = horizonDist;
}

// Halving and doubling again makes the count odd, so one column is always centred. A width of 300
// gives 300 / 64 = 4.69, rounded up to 5 columns; 6 would become 7. For a distance of 300,
// rowsKept gives 4.69 + 0.5, rounded up to 6, so 30 blocks at most.
int PWLTLevelXManager::columns() const { return 2 * (int(std::ceil(horizonWidth / kBlockSize)) / 2) + 1; }
int PWLTLevelXManager::rowsKept() const { return int(std::ceil(horizonDist / kBlockSize + 0.5f)); }

void PWLTLevelXManager::UpdateMe() {
  // GenerateBlocks indexes the list, so an empty one must not reach it. From position 0 with a
  // horizon of 300, rows go down at 0, 64, 128, 192 and 256; the next, at 320, waits until the
  // track has moved more than 20 units.
  if (!levelSections.empty())
    while (currentScrollPos < horizonDist) GenerateBlocks();

  using GameState = PWLTGameSpaceRacerManager::GameState;
  // Zero is the default, so a paused or ended game, or one being played without a boat, stands
  // still.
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
  const engine::Vec3 move{-steering_ * dt, 0.0f, -speed_ * dt};
  for (const auto& b : blocks)
    if (engine::Object* o = b.get()) o->setPosition(o->position() + move);
  // Must shrink by the same step as the blocks moved, or the next row would leave a gap or overlap
  // the last one.
  currentScrollPos -= speed_ * dt;
  // A sideways shift of 64 is one whole column and leaves the same grid, so only the remainder is
  // kept. fmod keeps the sign of its input: 1 - 3 gives -2, which the next line turns into 62.
  currentScrollX = std::fmod(currentScrollX - steering_ * dt, kBlockSize);
  if (currentScrollX < 0.0f) currentScrollX += kBlockSize;
  totalDistance += speed_ * dt;
}

void PWLTLevelXManager::GenerateBlocks() {
  if (currentSection < 0 || size_t(currentSection) >= levelSections.size()) currentSection = 0;
  PWLTLevelSection* section = levelSections[size_t(currentSection)].get();
  if (section) {
    // Has to come before the blocks: the kinds advance their counters here and the random one
    // picks the row's offset.
    section->StartNewBlockRow(currentScrollPos);
    const int half = columns() / 2;
    for (int i = -half; i <= half; ++i) {
      engine::Object* block = section->GenerateBlock(float(i) * kBlockSize + currentScrollX, currentScrollPos);
      if (!block) continue;
      if (PWLTPowerupSpawner* spawner = section->PowerupSpawner()) spawner->SpawnPowerups(block);
      blocks.emplace_back(block);
    }
  }
  // A section gone with its object counts as completed, so the track moves on.
  if (!section || section->IsCompleted()) {
    // Reset on leaving, so that the section starts from its first row when the track comes round
    // to it again.
    if (section) section->Reset();
    int next = currentSection + 1;
    // Wraps to the start index, not to 0: with start index 1, section 0 is left out of the
    // repeated laps.
    if (next == int(levelSections.size())) next = startSectionIndex;
    SetCurrentSectionIndex(next);
  }
  // Advances even if nothing was laid, which is what ends the loop in UpdateMe.
  currentScrollPos += kBlockSize;
  // The limit counts blocks, not rows, so when sections skip blocks, older rows stay on the track
  // longer.
  const size_t most = size_t(columns() * rowsKept());
  size_t drop = blocks.size() > most ? blocks.size() - most : 0;
  for (size_t i = 0; i < drop; ++i) returnBlock(blocks[i].get());
  blocks.erase(blocks.begin(), blocks.begin() + std::ptrdiff_t(drop));
}

namespace {

// The active pick-ups riding on `o` and below it, taken into `out` before any goes back (a
// despawn takes the pick-up off the block).
void collectPickups(const engine::Object& o, engine::ScratchStack<engine::Handle<engine::Component>>::Snapshot& out) {
  // An inactive object ends the search of its branch, so pick-ups that are already switched off
  // are not despawned again.
  if (!o.activeInHierarchy()) return;
  for (const auto& c : o.components())
    if (auto* pickup = dynamic_cast<PWLTPowerupCollectable*>(c.get())) out.push_back(pickup);
  for (const engine::Object* child : o.children()) collectPickups(*child, out);
}

}  // namespace

void PWLTLevelXManager::returnBlock(engine::Object* block) {
  if (!block) return;
  {
    engine::ScratchStack<engine::Handle<engine::Component>>::Snapshot pickups(
        engine::ScratchStack<engine::Handle<engine::Component>>::shared());
    // Pick-ups go back first; otherwise the block would carry them into its next use. The handle
    // is read again for each one, as a despawn may change what the others refer to.
    collectPickups(*block, pickups);
    for (size_t i = 0; i < pickups.size(); ++i)
      if (auto* pickup = static_cast<PWLTPowerupCollectable*>(pickups[i].get())) pickup->DespawnThis();
  }
  // Blocks were spawned from their section's PoolName but go back under the track's own, so the
  // two names have to match.
  engine::Pools::current().despawn(PoolName, block);
}

void PWLTLevelXManager::Reset() {
  // Set directly, not through SetCurrentSectionIndex, so a reset sends no "OnSectionStarted".
  currentSection = 0;
  currentScrollPos = 0.0f;
  currentScrollX = 0.0f;
  totalDistance = 0.0f;
  for (const auto& s : levelSections)
    if (PWLTLevelSection* section = s.get()) section->Reset();
  for (const auto& b : blocks) returnBlock(b.get());
  blocks.clear();
}

// An index outside the list is stored but announces nothing; GenerateBlocks then replaces it with
// 0.
void PWLTLevelXManager::SetCurrentSectionIndex(int index) {
  currentSection = index;
  if (index >= 0 && size_t(index) < levelSections.size())
    if (PWLTLevelSection* section = levelSections[size_t(index)].get()) section->obj().sendMessage("OnSectionStarted");
}

// The order matters: Reset sets the current section to 0 and would overwrite the start index.
void PWLTLevelXManager::StartGame() {
  Reset();
  SetCurrentSectionIndex(startSectionIndex);
}
