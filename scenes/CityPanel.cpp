/*
 * Builds the city choice as one hidden panel with two components on it: one takes the button
 * presses, the other gets the note about endless runs. A local table describes the four cities,
 * and a single loop turns each row into a button, its press handler and, where the row names one,
 * a lock. The caller gets the panel still hidden and has to activate it to show it.
 */
#include "scenes/CityPanel.hpp"

#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "runner/ChooseCity.hpp"
#include "runner/CityController.hpp"
#include "scenes/game/GameParts.hpp"

namespace scenes {

using engine::Color;
using engine::Object;
using engine::Vec2;

engine::Object* buildCityPanel(Object* canvas) {
  using namespace game;
  const Color ink{0.18f, 0.2f, 0.3f, 1}, blue{0.35f, 0.6f, 0.95f, 1};
  Object* cities = ui::panel(canvas, "SelectCity", {0.5f, 0.5f}, {0, 0}, {1280, 720}, {0.1f, 0.12f, 0.2f, 0.4f});
  // Filled in while hidden: the panel works out what to show each time it opens.
  cities->setActive(false);
  auto* choose = cities->addComponent<ChooseCity>();
  auto* controller = cities->addComponent<CityController>();
  Object* card = ui::panel(cities, "Card", {0.5f, 0.5f}, {0, 0}, {760, 520}, {1, 0.97f, 0.9f, 0.96f});
  ui::label(card, "Title", {0.5f, 0.5f}, {0, 200}, {700, 70}, "Pick a city", 48, ink);

  struct City {
    const char* name;
    const char* text;
    Color colour;
    // Pointers to members let each row name its own handler and its own lock field, so the loop
    // needs no case for a particular city.
    void (ChooseCity::*press)();
    engine::Handle<Object> ChooseCity::*lock;
    Vec2 at;
  };
  // The columns lie 350 apart for buttons 320 wide, and the rows 120 apart for buttons 100 high,
  // which leaves gaps of 30 and 20.
  const City list[] = {
      {"NormalRun", "Sunny Town", {0.98f, 0.62f, 0.22f, 1}, &ChooseCity::NormalRun, nullptr, {-175, 90}},
      {"ChinaRun", "Lantern City", {0.9f, 0.3f, 0.3f, 1}, &ChooseCity::ChinaRun, &ChooseCity::LockChina, {175, 90}},
      {"ItalyRun", "Pizza Plaza", {0.35f, 0.75f, 0.45f, 1}, &ChooseCity::ItalyRun, &ChooseCity::LockIttaly, {-175, -30}},
      {"MixRun", "All Mixed", {0.65f, 0.45f, 0.9f, 1}, &ChooseCity::MixRun, &ChooseCity::LOckMix, {175, -30}},
  };
  for (const City& c : list) {
    engine::Button* b = ui::button(card, c.name, {0.5f, 0.5f}, c.at, {320, 100}, c.text, c.colour);
    b->onClick.bind(choose, c.press);
    // A null lock marks a city that has none, here the first one.
    if (!c.lock) continue;
    // Every city is open for now: the locks stay hidden.
    Object* lock = ui::panel(&b->obj(), "Lock", {0.5f, 0.5f}, {0, 0}, {320, 100}, {0.2f, 0.2f, 0.25f, 0.7f});
    ui::label(lock, "Locked", {0.5f, 0.5f}, {0, 0}, {320, 100}, "Locked", 30, Color::white());
    lock->setActive(false);
    // Stores the cover in the field this row points to, for example LockChina for "ChinaRun".
    choose->*c.lock = lock;
  }
  // Found by name, so this string has to stay the same as the one in the table's last row.
  choose->MixCity = card->findChild("MixRun");
  controller->deactivateOnLevel =
      ui::label(card, "EndlessNote", {0.5f, 0.5f}, {0, -120}, {700, 50}, "Endless run: the street never ends!", 28, ink)
          ->object();
  ui::button(card, "Home", {0.5f, 0.5f}, {0, -200}, {240, 70}, "Back", blue)->onClick.bind(choose, &ChooseCity::Home);
  return cities;
}

}  // namespace scenes
