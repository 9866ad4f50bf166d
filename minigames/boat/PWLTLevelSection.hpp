#pragma once
// The track's sections: what the rows of the endless track are made of. The track plays them in
// order and, after the last, again from its start index (see PWLTLevelXManager).
//
//   start()  a section looks up the power-up spawner on its own object (none: no pick-ups)
//
// Each kind takes its blocks from the pool named by its own PoolName (the track's block pool).
// A row begins with StartNewBlockRow, then GenerateBlock lays each block of it; a block that
// cannot be laid (no template, or the pool made nothing) comes back null and is skipped.
//
// Also here: the power-up spawner and its spawn points inside block templates, and the two
// listeners that react when their section starts (the track sends "OnSectionStarted" to the
// section's object): a message after 1 s, and a speed increase of the boat.
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"

class PWLTPowerupSpawner;

class PWLTLevelSection : public engine::Component {
 public:
  std::string PoolName;
  engine::Handle<PWLTPowerupSpawner> powerupSpawner;

  void start() override;
  PWLTPowerupSpawner* PowerupSpawner() const { return powerupSpawner.get(); }

  // A new row begins at zPos: advance the section's counters.
  virtual void StartNewBlockRow(float zPos) = 0;
  // One block of the row from the pool, placed at (xPos, 0, zPos); null when none could be laid.
  virtual engine::Object* GenerateBlock(float xPos, float zPos) = 0;
  virtual bool IsCompleted() const = 0;
  // Back to the section's first row.
  virtual void Reset() = 0;

 protected:
  engine::Object* spawnBlock(const engine::Template& block, float x, float z);
};

// Every block of every row is the one template `block`; `length` rows, or without end.
class PWLTConstantSection : public PWLTLevelSection {
 public:
  engine::Template block;
  int length = 3;
  bool isInfinite = false;
  int rowCount = 0;

  void StartNewBlockRow(float zPos) override;
  engine::Object* GenerateBlock(float xPos, float zPos) override;
  bool IsCompleted() const override;
  void Reset() override;
};

// Every block a template drawn from `blocks`; `length` rows, each shifted sideways by a step of
// 4 units in [-32, 28] when randomizeXPosition is set.
class PWLTRandomSection : public PWLTLevelSection {
 public:
  std::vector<engine::Template> blocks;
  int length = 10;
  bool randomizeXPosition = true;
  int rowCount = 0;
  float rowXOffset = 0.0f;

  void StartNewBlockRow(float zPos) override;
  engine::Object* GenerateBlock(float xPos, float zPos) override;
  bool IsCompleted() const override;
  void Reset() override;
};

// The templates of `blockSequence` in turn, `rowsPerBlock` rows each, the whole list `repeats`
// times. The counters move before a row is laid, so A, B, C lays A, A, B, B, B, C, C, C, A.
class PWLTSectionSequence : public PWLTLevelSection {
 public:
  std::vector<engine::Template> blockSequence;
  int rowsPerBlock = 3;
  int repeats = 1;
  int sequenceIndex = 0;
  int blockCount = 0;
  int loops = 0;

  void StartNewBlockRow(float zPos) override;
  engine::Object* GenerateBlock(float xPos, float zPos) override;
  bool IsCompleted() const override;
  void Reset() override;
};

// Puts a pick-up on a spawn point of some blocks of its section.
class PWLTPowerupSpawner : public engine::Component {
 public:
  float powerupFrequency = 0.25f;  // chance per block
  std::vector<engine::Template> powerupPrefabs;
  std::string PoolName = "Rings";

  void SpawnPowerups(engine::Object* block);

 private:
  std::vector<class PWLTPowerupSpawnPoint*> points_;
};

// Marks a place inside a block template where a pick-up may be put.
class PWLTPowerupSpawnPoint : public engine::Component {};

// Shows `message` (no icon) 1 s after its section started.
class PWLTSectionMessage : public engine::Component {
 public:
  std::string message;

  bool onMessage(const engine::Message& m) override;
  void ShowMessage();
};

// Makes the boat faster each time its section starts, until the next start of a game.
class PWLTSpeedIncreaser : public engine::Component {
 public:
  float increaseFactor = 1.1f;
  std::string message = "Speed Increased!";

  bool onMessage(const engine::Message& m) override;
  void OnSectionStarted();
};
