/*
 * Holds the shop tables and turns them into the data that popups and wallets use. The two
 * catalogues are fixed tables built on first use; the offers are made from them anew on each call,
 * while their pictures are painted once and then shared. A new kart or cat therefore needs only a
 * new table row with an id of its own, since the id also forms the picture's key.
 */
#include "scenes/Catalogue.hpp"

#include <map>
#include <memory>
#include <string>

#include "scenes/Painter.hpp"

namespace scenes {
namespace {

// The shade darkens or lightens the three colour channels only; the result is fully opaque
// whatever alpha the colour had.
Rgba rgba(engine::Color c, float shade = 1) { return {c.r * shade, c.g * shade, c.b * shade, 1}; }

// A kart seen from the side: body, seat, two wheels.
std::shared_ptr<engine::Texture> paintKart(engine::Color colour) {
  // Rows count downwards and later shapes cover earlier ones. The wheels reach from row 54 to row
  // 86, so they must come after the body, which ends at row 66.
  Painter p(128, 96);
  p.roundRect(14, 34, 114, 66, 12, rgba(colour));
  p.roundRect(40, 18, 76, 40, 8, rgba(colour, 0.75f));
  p.line(84, 36, 98, 16, 6, {0.3f, 0.3f, 0.35f, 1});
  for (float x : {34.0f, 94.0f}) {
    p.disc(x, 70, 16, {0.15f, 0.15f, 0.2f, 1});
    p.disc(x, 70, 7, {0.85f, 0.85f, 0.9f, 1});
  }
  return p.texture("kart");
}

// A cat's face: head, ears, eyes and nose.
std::shared_ptr<engine::Texture> paintCat(engine::Color fur) {
  Painter p(128, 128);
  // The ears come before the head, so that its disc hides their inner corners and leaves just the
  // tips showing.
  p.triangle(22, 52, 34, 10, 60, 40, rgba(fur, 0.9f));
  p.triangle(106, 52, 94, 10, 68, 40, rgba(fur, 0.9f));
  p.disc(64, 70, 46, rgba(fur));
  p.disc(64, 88, 22, {1, 1, 1, 0.45f});
  for (float x : {46.0f, 82.0f}) {
    p.disc(x, 64, 9, {0.12f, 0.12f, 0.18f, 1});
    p.disc(x + 3, 61, 3, {1, 1, 1, 1});
  }
  p.triangle(58, 80, 70, 80, 64, 88, {1, 0.5f, 0.6f, 1});
  return p.texture("cat face");
}

// Pictures live as long as the program: images point at them.
template <class Paint>
const engine::Texture* keep(const std::string& key, Paint paint) {
  // The map belongs to one Paint type, so the kart painter and the cat painter each fill their
  // own. Within a map the key alone decides: a key already there returns the first picture and the
  // new painter isn't run.
  static std::map<std::string, std::shared_ptr<engine::Texture>> kept;
  std::shared_ptr<engine::Texture>& slot = kept[key];
  if (!slot) slot = paint();
  return slot.get();
}

}  // namespace

const std::vector<KartEntry>& kartCatalogue() {
  // Callers get a reference to this one table, which stays valid until the program ends.
  static const std::vector<KartEntry> karts = {
      {0, "Go-kart", 0, 1, 1, {0.95f, 0.3f, 0.3f, 1}},
      {1, "Bumble Buggy", 300, 2, 2, {1.0f, 0.8f, 0.2f, 1}},
      {2, "Leaf Racer", 600, 2, 4, {0.35f, 0.8f, 0.4f, 1}},
      {3, "Sky Zoomer", 900, 3, 5, {0.35f, 0.6f, 0.95f, 1}},
      {4, "Rock Roller", 1200, 5, 3, {0.6f, 0.45f, 0.85f, 1}},
  };
  return karts;
}

const std::vector<CharacterEntry>& characterCatalogue() {
  static const std::vector<CharacterEntry> cats = {
      {0, "Ginger", 0, {1.0f, 0.6f, 0.2f, 1}, 0, 0, "Quick paws and a big smile.", {0.35f, 0.6f, 0.95f, 1}},
      {1, "Snowball", 250, {0.95f, 0.95f, 0.97f, 1}, 0, 0, "Fluffy as a cloud, fast as the wind.",
       {0.95f, 0.45f, 0.62f, 1}},
      {2, "Smokey", 500, {0.55f, 0.57f, 0.62f, 1}, 0, 0, "Loves puddles and never gets wet.",
       {0.35f, 0.75f, 0.45f, 1}},
      {3, "Pumpkin", 750, {0.95f, 0.45f, 0.15f, 1}, 5, 0, "Hugs every teddy bear in town.",
       {1.0f, 0.82f, 0.2f, 1}},
      {4, "Midnight", 1000, {0.25f, 0.25f, 0.32f, 1}, 0, 3, "Drinks a magic potion and sparkles!",
       {0.6f, 0.45f, 0.9f, 1}, true},
  };
  return cats;
}

std::vector<clsUpgrade> upgradePriceList() {
  std::vector<clsUpgrade> list;
  for (enumItemType kind : {enumItemType::Shield, enumItemType::Magnet, enumItemType::Fly, enumItemType::JumpBall}) {
    clsUpgrade u;
    u.ItemType = kind;
    // The price grows with the square of the level: 100, 400, 900 and 1600 coins for levels 1 to
    // 4.
    for (int level = 1; level <= 4; ++level) u.UpgradeDetails.push_back({level, 100 * level * level, 0, 0});
    list.push_back(std::move(u));
  }
  return list;
}

namespace {

// One offer: id, name, price and the picture kept under `key`.
template <class Paint>
clsPopPu offer(int id, const char* name, int price, const std::string& key, Paint paint) {
  clsPopPu o;
  o.ID = id;
  o.Name = name;
  o.Coins = price;
  // The sprite refers to the kept texture, so offers can be copied or dropped without painting the
  // picture again.
  o.CatImage = engine::Sprite::of(keep(key, paint), name);
  return o;
}

}  // namespace

std::vector<clsPopPu> kartOffers() {
  std::vector<clsPopPu> out;
  for (const KartEntry& k : kartCatalogue()) {
    out.push_back(offer(k.id, k.name, k.price, "kart" + std::to_string(k.id), [&] { return paintKart(k.colour); }));
    // The shared helper fills only what both kinds of offer have, so the kart's own levels are
    // added to the entry just pushed.
    out.back().Amor = k.Amor;
    out.back().Jump = k.Jump;
  }
  return out;
}

std::vector<clsPopPu> characterOffers() {
  // Only the coin price goes into an offer. The teddy bears and potions that some cats also ask
  // for stay in the catalogue.
  std::vector<clsPopPu> out;
  for (const CharacterEntry& c : characterCatalogue())
    out.push_back(offer(c.id, c.name, c.price, "cat" + std::to_string(c.id), [&] { return paintCat(c.fur); }));
  return out;
}

}  // namespace scenes
