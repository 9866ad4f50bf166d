#pragma once
// One offer of the game-over popups, scene data: a character (by character id) or a kart (by
// kart id), its picture, name and coin price; karts carry their armour and jump levels too.
#include <string>

#include "engine/ui/Sprite.hpp"

struct clsPopPu {
  int ID = 0;
  engine::Sprite CatImage;
  int Coins = 0;  // shown and charged
  std::string Name;
  bool isPurchased = false;  // kept; nothing reads it
  int Amor = 0;   // karts: stored as "KartShield"
  int Jump = 0;   // karts: stored as "KartJump"
};
