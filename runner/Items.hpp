#pragma once
// The data of a pickup object (tagged "Items"), read by the runner when it touches it.
//
//   onDestroy()  the pickup leaves the pool of objects waiting to be placed
#include <string>

#include "engine/core/Component.hpp"
#include "runner/clsAudio.hpp"
#include "runner/enumItemType.hpp"

class Items : public engine::Component {
 public:
  enumItemType ItemsType = enumItemType::Coin;
  int Coins = 0;             // what a coin pickup is worth
  int Points = 0;            // scene data
  bool isDestroye = false;   // a kart pickup with it set is destroyed when taken
  clsAudio clip;             // the pickup's sound
  std::string AnimationName; // scene data

  void onDestroy() override;
};
