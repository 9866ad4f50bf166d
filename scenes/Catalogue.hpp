#pragma once
// What the shops sell, in one table: the karts (id, name, price, armour and jump levels) and
// the coin-priced characters, with their pictures painted in code. Id 0 of each is the one
// every player starts with. The end screens' offers are made from it.
#include <vector>

#include "menus/clsPopPu.hpp"
#include "runner/clsUpgrade.hpp"
#include "engine/core/Math.hpp"

namespace scenes {

struct KartEntry {
  int id;
  const char* name;
  int price;
  int Amor;  // 1 to 5
  int Jump;  // 1 to 5
  engine::Color colour;
};
struct CharacterEntry {
  int id;
  const char* name;
  int price;  // coins
  engine::Color fur;
  int robots = 0;   // teddy bears; the character shop asks these first
  int potions = 0;  // then these
  const char* description = "";
  engine::Color dress{1, 1, 1, 1};
  bool sparkles = false;  // runs with a trail of stars
};

const std::vector<KartEntry>& kartCatalogue();
const std::vector<CharacterEntry>& characterCatalogue();

// The wallet's upgrade price list: levels 1 to 4 of the shield, the magnet, the plane and the
// spring shoes, at rising prices. Every scene's wallet gets it.
std::vector<clsUpgrade> upgradePriceList();

// The offers of the end screens' popups, with their pictures.
std::vector<clsPopPu> kartOffers();
std::vector<clsPopPu> characterOffers();

}  // namespace scenes
