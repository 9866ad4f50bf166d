// The track builder's tables: the endless speed and item stages, and 60 levels for each of
// the three cities. A level grows with its number: more blocks, more of them placed at the
// start, a faster cat, more obstacles and more power-ups. The first ten levels of the default
// city are the ones the game always had.
#include <algorithm>
#include <iterator>
#include <memory>
#include <vector>

#include "runner/LevelManager.hpp"
#include "scenes/game/GameParts.hpp"

namespace scenes::game {
namespace {

using engine::Template;
using P = engine::PrimitiveType;

const enumItemType kPowerUps[] = {enumItemType::Shield,     enumItemType::Magnet,       enumItemType::Fly,
                                  enumItemType::kart,       enumItemType::JumpBall,     enumItemType::Motorcycle,
                                  enumItemType::jumping_ball, enumItemType::jet_pack,   enumItemType::Life};

// A template whose copies share one builder: the level tables hold thousands of entries.
Template shared(Template t) {
  auto builder = std::make_shared<const Template>(std::move(t));
  return {builder->name, [builder](engine::Object& o) { builder->build(o); }};
}

// Each city's blocks by kind, normal and fixed, made once.
struct CityBlocks {
  std::vector<Template> kinds[kCityCount][2];
  CityBlocks() {
    for (int city = 0; city < kCityCount; ++city)
      for (int fixed = 0; fixed < 2; ++fixed)
        for (int kind = 0; kind < cityBlockKinds(city); ++kind)
          kinds[city][fixed].push_back(shared(cityLevelBlock(city, kind, fixed == 1)));
  }
};

// The tunnel entry of each city and the exit that must follow it.
int tunnelEntry(int city) { return city == 0 ? 4 : 3; }

// The block kinds of level n in play order: the first ten levels of the default city keep
// their street, crossing, market and roadworks; later levels use every block of the city,
// each tunnel entry followed by its exit.
std::vector<int> levelKinds(int city, int n, int count) {
  std::vector<int> kinds;
  const int plain = city == 0 && n < 10 ? 4 : cityBlockKinds(city);
  for (int i = 0; static_cast<int>(kinds.size()) < count; ++i) {
    int kind = n == 0 ? (i % 2 == 0 ? 0 : 2) : (n * 3 + i * (n % 3 + 1)) % plain;
    if (kind == tunnelEntry(city) + 1) kind = 0;  // an exit only after its entry
    kinds.push_back(kind);
    if (kind == tunnelEntry(city) && static_cast<int>(kinds.size()) < count) kinds.push_back(kind + 1);
  }
  return kinds;
}

}  // namespace

void fillStages(LevelManager& track) {
  // Four speed stages of 400 m, the last for the rest of the run; the China and Italy cities
  // start on their own start block.
  track._InfinitySettings.clear();
  const float speeds[] = {9, 10.5f, 12, 13.5f};
  for (int i = 0; i < 4; ++i) {
    clsLevelManager s;
    s.LevelNo = i < 3 ? 400 : 1000000;
    s.Speed = speeds[i];
    s.ObsticlsSpawnPercentage = 60;
    if (i == 0) {
      s.StartBlock = startBlock();
      for (int city = 1; city < kCityCount; ++city) s.BlockLevelWithCity.push_back({city, {}, cityStartBlock(city), {}});
    }
    track._InfinitySettings.push_back(std::move(s));
  }
  // Item stages: coins and the magnet first; then every power-up and lives, commoner the
  // farther the run goes; the last stage holds for the rest of the run.
  const Template coins = streetCoins();
  const Template gift = streetSpecial("Gift", enumItemType::Gift, {0.95f, 0.35f, 0.55f}, P::Cube);
  track._InfinityItemsSettings = {
      {300, {itemRow(enumItemType::Coin, coins, 70),
             itemRow(enumItemType::Magnet, powerUpPickup(enumItemType::Magnet), 12, 60, 2, 120)}}};
  const struct {
    int until, percent;
  } stages[] = {{1000, 10}, {2000, 14}, {3500, 18}, {1000000, 22}};
  for (const auto& stage : stages) {
    clsItemsManagementHead head;
    head.Score = stage.until;
    head.Items = {itemRow(enumItemType::Coin, coins, 70), itemRow(enumItemType::Gift, gift, 8, 300, 3, 150)};
    for (enumItemType kind : kPowerUps) head.Items.push_back(itemRow(kind, powerUpPickup(kind), stage.percent, 300, 6, 200));
    track._InfinityItemsSettings.push_back(std::move(head));
  }
}

void fillLevels(LevelManager& track) {
  const CityBlocks blocks;
  const Template coins = streetCoins();
  Template starts[kCityCount], ends[kCityCount];
  for (int city = 0; city < kCityCount; ++city) {
    starts[city] = shared(city == 0 ? startBlock() : cityStartBlock(city));
    ends[city] = shared(city == 0 ? endBlock() : cityEndBlock(city));
  }
  Template powerUps[std::size(kPowerUps)];
  for (size_t k = 0; k < std::size(kPowerUps); ++k) powerUps[k] = shared(powerUpPickup(kPowerUps[k]));
  const Template life = shared(powerUpPickup(enumItemType::Life));

  track._LevelManager.clear();
  for (int n = 0; n < kLevelCount; ++n) {
    clsLevelManager level;
    level.LevelNo = n;
    const int count = n < 10 ? 5 + n : 14 + (n - 9) / 2;
    level.Speed = n < 10 ? 8 + 0.5f * float(n) : 12.5f + 0.15f * float(n - 9);
    level.NumberOfBlocksToSpawn = std::min(count, n < 10 ? 8 : 8 + (n - 10) / 10);
    level.ObsticlsSpawnPercentage = n < 10 ? 50 + 5 * n : std::min(100, 95 + (n - 9) / 10);
    level.StartBlock = starts[0];
    level.EndBlock = ends[0];
    level.ItemManager = {itemRow(enumItemType::Coin, coins, n == 0 ? 100 : 70)};
    // From the second level on, power-ups of the level's own (more kinds and commoner later)
    // and now and then a life.
    if (n >= 1) {
      const int kinds = n < 10 ? 2 : 2 + (n - 10) / 15;
      const int percent = n < 10 ? 15 : 15 + (n - 10) / 5;
      for (int k = 0; k < kinds; ++k) {
        const size_t kind = size_t(n * 2 + k) % std::size(kPowerUps);
        level.ItemManager.push_back(itemRow(kPowerUps[kind], powerUps[kind], percent, -1, 2, 100));
      }
      level.ItemManager.push_back(itemRow(enumItemType::Life, life, 8, -1, 1, 150));
    }
    const bool fixed = n == 0;
    for (int kind : levelKinds(0, n, count)) level.LevelBlocks.push_back(blocks.kinds[0][fixed][size_t(kind)]);
    for (int city = 1; city < kCityCount; ++city) {
      clsBlockLevelsWithCity variant;
      variant.CityID = city;
      for (int kind : levelKinds(city, n, count)) variant.blocks.push_back(blocks.kinds[city][fixed][size_t(kind)]);
      variant.StartBlock = starts[city];
      variant.EndBlock = ends[city];
      level.BlockLevelWithCity.push_back(std::move(variant));
    }
    track._LevelManager.push_back(std::move(level));
  }
}

}  // namespace scenes::game
