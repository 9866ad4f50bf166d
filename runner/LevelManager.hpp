#pragma once
// The street of the run scene "Game": lays blocks in front of the runner, each one's back
// point "BP" on the front point "FP" of the one before, and takes them away behind it.
// Endless runs pick blocks of the city at random from the pool and raise the speed by stages;
// level runs make the level's blocks in advance and close them with the end block.
//
//   start()   a new run: mode, city, level or first stages, the runner's speed, the level
//             log object, then the first blocks (before the first frame)
//   update()  per frame: once the runner is far enough past the oldest block's front point,
//             the next stage and the next block
// The routines wait frames and game time.
//
// Index: statics; scene settings; run state; operations; routines.
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Routine.hpp"
#include "engine/core/Log.hpp"
#include "runner/BlockList.hpp"
#include "runner/ClsRoadMetrial.hpp"
#include "runner/MyCharacter.hpp"
#include "runner/OBjectPooling.hpp"
#include "runner/clsCharacterSelection.hpp"
#include "runner/clsItemsManagementHead.hpp"
#include "runner/clsLevelManager.hpp"

class LevelManager : public engine::Component {
 public:
  static inline engine::Handle<LevelManager> Instance;
  // The placed blocks, oldest first. Empty entries (destroyed blocks) are skipped.
  static inline std::vector<engine::Handle<engine::Object>> BlocksInScene;

  // ---- scene settings ----
  engine::Template log;  // the level-log object's template
  int _TestIndex = -1;   // not -1: the level to play instead of the stored one
  engine::Handle<::BlockList> _BlockList;
  int NumberOfBlockInScene = 5;
  int NumberOfActive = 2;
  engine::Handle<MyCharacter> Mc;
  std::vector<clsLevelManager> _LevelManager;
  std::vector<clsLevelManager> _InfinitySettings;
  std::vector<clsItemsManagementHead> _InfinityItemsSettings;
  std::vector<clsCharacterSelection> CharacterSelection;
  engine::Handle<OBjectPooling> _ObjectPooling;
  engine::Template GiftBox;
  engine::Template Potion;
  engine::Template Robot;
  std::vector<ClsRoadMetrial> BlockMaterials;
  int NextRestValue = 5000;
  bool debugOn = false;

  // ---- run state ----
  bool _InfinityMode = false;
  int CurrentLevelNo = 0;
  // Point into the lists above, which the scene fills before the run starts.
  const clsLevelManager* CurrentLevel = nullptr;
  int NumberOfBlocksSpawned = 0;
  bool StopSpawningBlocks = false;
  const clsItemsManagementHead* CurrentItemsSettings = nullptr;
  int nextLevelChangePoint = 0;
  int nextItemSettingsChange = 0;
  int itmeSettingsIndex = 0;
  std::vector<engine::Handle<engine::Object>> PreLoadLevels;
  bool isGiftBoxSpawned = false;
  bool isGiftBoxSpawned2 = false;
  int GiftBoxSpawnAt = 0;
  int GiftBoxSpawnAt2 = 0;
  bool isPotionSpawned = false;
  int PotionSpawnAt = 0;
  bool isRobotSpawned = false;
  int RobotSpawnAt = 0;
  int intBackGrounds = 0;
  int nextBackGroundImageChange = 0;
  int SpawnBlockCount = 0;
  float alteredSpeedSetting = 1;
  float obstaclesFactor = 1;
  int CityID = 0;
  bool isMultiCity = false;
  bool isLoadFinish = false;
  int PrevRandomNo = 0;
  bool isLoadCar = false;
  int LevelBlockIndex = 0;

  // ---- operations ----
  void SpeedSettings(float myspeed) { alteredSpeedSetting = myspeed; }
  void ObstacleSettings(float myobstacles) { obstaclesFactor = myobstacles; }
  // Switches on the effect of the selected character, when it has one.
  void LoadCharacter();
  // Moves the whole street back so that the first block starts at z 0, carrying the runner,
  // its dog and its camera; the move does not count as distance run.
  void ResetPos();
  void ChangeBlock();
  // Moves `block` (a pure move) so that its "BP" child lies on `at`.
  static void PlaceBackPointAt(engine::Object& block, const engine::Vec3& at);
  void ChangeBlockForLevel();
  // The level's blocks for the city in use, its start and its end block.
  const std::vector<engine::Template>* LevelBlockTemplates() const;
  // Logs a fallback the first time it is taken in this run.
  void LogFallbackOnce(const std::string& what);

  void start() override;
  void update() override;

  // ---- routines ----
  engine::Routine AddToPool(engine::Handle<engine::Object> block);
  engine::Routine LoadStartUpBlocksLevel();

 private:
  void placeStartUpBlocks();
  // The next endless block, switched as it comes: from the pool or a fresh copy. Null when
  // there is nothing to place.
  engine::Object* chooseBlock();
  void applyCityRule(engine::Object& block);
  void chain(engine::Object& block);
  void dropEmptyBlocks();
  void changeRoadLook();
  // Switches on the next pre-made level block and chains it.
  void placeNextPreloaded();
  const clsBlockLevelsWithCity* cityVariant() const;
  engine::Object* makeNamedCopy(const engine::Template& tpl);
  int randomInt(int min, int maxInclusive);

  engine::Logger log_{"LevelManager: "};
  std::vector<std::string> fallbacksLogged_;
};
