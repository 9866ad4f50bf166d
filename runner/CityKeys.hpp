#pragma once
// The per-city preference keys of the level map: the level to play and the unlocked levels.
// Only the four cities have keys (0, 1 China, 2 Italy, -1 mixed); any other city gets none (an
// empty key), which its callers read as "locked" or "store nothing".
#include <string>

namespace cityKeys {

// "CurrentLevelNo", "CurrentLevelNo-C", "CurrentLevelNo-I", "CurrentLevelNo-M".
inline std::string currentLevel(int city) {
  switch (city) {
    case 0: return "CurrentLevelNo";
    case 1: return "CurrentLevelNo-C";
    case 2: return "CurrentLevelNo-I";
    case -1: return "CurrentLevelNo-M";
    default: return {};
  }
}

// "Level-", "Level-C", "Level-I" or "Level-M" followed by the level index.
inline std::string unlocked(int city, int level) {
  const char* prefix = nullptr;
  switch (city) {
    case 0: prefix = "Level-"; break;
    case 1: prefix = "Level-C"; break;
    case 2: prefix = "Level-I"; break;
    case -1: prefix = "Level-M"; break;
    default: return {};
  }
  return prefix + std::to_string(level);
}

}  // namespace cityKeys
