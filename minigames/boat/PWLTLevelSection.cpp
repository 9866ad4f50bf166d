/*
 * Decides what each row of the track consists of, one policy per section kind, and lets a block
 * carry a pick-up. The track calls StartNewBlockRow before it asks for a row's blocks and
 * IsCompleted after them, so the counters already include the row just laid. All kinds lay through
 * spawnBlock, which turns a missing template or a failed spawn into a logged null. The counters
 * run on until Reset, which the track calls on leaving a completed section and at the start of a
 * game.
 */
#include "minigames/boat/PWLTLevelSection.hpp"

#include "engine/anim/Pools.hpp"
#include "engine/core/Log.hpp"
#include "engine/platform/Random.hpp"
#include "minigames/boat/PWLTGameSpaceRacerManager.hpp"
#include "minigames/boat/PWLTPlayerControl.hpp"

namespace {

engine::Random& gameRandom() { return engine::App::current().service<engine::RandomService>().random(); }

}  // namespace

void PWLTLevelSection::start() { powerupSpawner = getComponent<PWLTPowerupSpawner>(); }

engine::Object* PWLTLevelSection::spawnBlock(const engine::Template& block, float x, float z) {
  if (!block) {
    engine::logWarning("Section " + obj().name() + " has no block template to lay; block skipped");
    return nullptr;
  }
  engine::Object* o = engine::Pools::current().spawn(PoolName, block, {x, 0.0f, z});
  if (!o) engine::logWarning("Section " + obj().name() + " could not lay block " + block.name + "; block skipped");
  return o;
}

// ---- constant ----

void PWLTConstantSection::StartNewBlockRow(float) { ++rowCount; }
engine::Object* PWLTConstantSection::GenerateBlock(float xPos, float zPos) { return spawnBlock(block, xPos, zPos); }
// With length 3 the third row raises rowCount to 3 and is still laid, because the track asks only
// afterwards; the section gives exactly 3 rows.
bool PWLTConstantSection::IsCompleted() const { return !isInfinite && rowCount >= length; }
void PWLTConstantSection::Reset() { rowCount = 0; }

// ---- random ----

void PWLTRandomSection::StartNewBlockRow(float) {
  // Drawn once per row, not per block, so the blocks of a row shift together and keep their
  // spacing. The upper bound is exclusive: the draw gives -8 to 7, hence -32 to 28.
  rowXOffset = randomizeXPosition ? 4.0f * float(gameRandom().range(-8, 8)) : 0.0f;
  ++rowCount;
}

engine::Object* PWLTRandomSection::GenerateBlock(float xPos, float zPos) {
  // Handing over an empty template gives the usual warning and null, and keeps the draw below from
  // indexing an empty list.
  if (blocks.empty()) return spawnBlock({}, xPos, zPos);
  return spawnBlock(blocks[size_t(gameRandom().range(0, int(blocks.size())))], xPos + rowXOffset, zPos);
}

bool PWLTRandomSection::IsCompleted() const { return rowCount >= length; }
void PWLTRandomSection::Reset() { rowCount = 0; }

// ---- sequence ----

void PWLTSectionSequence::StartNewBlockRow(float) {
  // Three templates at 3 rows each: rows 3 and 6 move the index to 1 and 2, and row 9 wraps it to
  // 0 and makes loops 1. With repeats 1 the section ends with that ninth row.
  if (++blockCount != rowsPerBlock) return;
  blockCount = 0;
  if (++sequenceIndex != int(blockSequence.size())) return;
  sequenceIndex = 0;
  ++loops;
}

engine::Object* PWLTSectionSequence::GenerateBlock(float xPos, float zPos) {
  if (sequenceIndex < 0 || size_t(sequenceIndex) >= blockSequence.size()) return spawnBlock({}, xPos, zPos);
  return spawnBlock(blockSequence[size_t(sequenceIndex)], xPos, zPos);
}

bool PWLTSectionSequence::IsCompleted() const { return loops >= repeats; }

void PWLTSectionSequence::Reset() {
  sequenceIndex = 0;
  blockCount = 0;
  loops = 0;
}

// ---- spawner ----

void PWLTPowerupSpawner::SpawnPowerups(engine::Object* block) {
  if (!block) return;
  points_ = block->getComponentsInChildren<PWLTPowerupSpawnPoint>();
  if (points_.empty()) {
    engine::logWarning("Attempting to spawn powerup, but no spawn points found in block " + block->name());
    return;
  }
  engine::Random& r = gameRandom();
  // A frequency of 0.25 lets about one block in four through. The spawn points are checked before
  // this draw, so a block without them logs its warning whatever the chance.
  if (!(r.value01() < powerupFrequency)) return;
  PWLTPowerupSpawnPoint* point = points_[size_t(r.range(0, int(points_.size())))];
  if (powerupPrefabs.empty()) {
    engine::logWarning("Power-up spawner " + obj().name() + " has no pick-up templates; nothing spawned");
    return;
  }
  const engine::Template& tpl = powerupPrefabs[size_t(r.range(0, int(powerupPrefabs.size())))];
  engine::Object& at = point->obj();
  // The pick-up becomes a child of the spawn point. The track moves only the block, so this is
  // what carries the pick-up along and lets the track find it below the block later.
  if (!engine::Pools::current().spawn(PoolName, tpl, at.position(), at.rotation(), &at))
    engine::logWarning("Power-up spawner " + obj().name() + " could not spawn " + tpl.name);
}

// ---- listeners ----

bool PWLTSectionMessage::onMessage(const engine::Message& m) {
  if (m.name == "OnSectionStarted") {
    invoke("ShowMessage", 1.0);
    return true;
  }
  return m.route("ShowMessage", this, &PWLTSectionMessage::ShowMessage);
}

void PWLTSectionMessage::ShowMessage() { PWLTGameSpaceRacerManager::ShowInfo(message, 0); }

bool PWLTSpeedIncreaser::onMessage(const engine::Message& m) {
  return m.route("OnSectionStarted", this, &PWLTSpeedIncreaser::OnSectionStarted);
}

void PWLTSpeedIncreaser::OnSectionStarted() {
  // Increases compound: at factor 1.1 a speed of 50 becomes 55, then 60.5 at the next start of the
  // section.
  if (PWLTPlayerControl* boat = PWLTGameSpaceRacerManager::Player()) boat->speed *= increaseFactor;
  PWLTGameSpaceRacerManager::ShowInfo(message, 2);
}
