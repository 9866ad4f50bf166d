// The run's screens: the heads-up display with the score and the coins, and, hidden until
// the run needs them, the revive screen with its ring, the gift box, the prize wheel, the
// game-over and the level-won screens; plus the play-mode panel and the get-ready sign of the
// intro. Small retained-UI helpers shared with the menu.
#include "engine/core/Object.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "launch/QuorzelLevelLogs.hpp"
#include "menus/GiftManager.hpp"
#include "menus/MyProgress.hpp"
#include "menus/ReviewUI.hpp"
#include "menus/UIGameOver.hpp"
#include "menus/UIGameOverWin.hpp"
#include "menus/WheelGIfts.hpp"
#include "runner/GUIScript.hpp"
#include "runner/MyCharacter.hpp"
#include "scenes/game/GameParts.hpp"

namespace scenes::game {

using engine::Color;
using engine::Object;
using engine::Vec2;

namespace ui {

Object* canvas(const char* name, int sortOrder) {
  Object* o = Object::create(name);
  o->addComponent<engine::RectTransform>();
  auto* c = o->addComponent<engine::Canvas>();
  c->sortOrder = sortOrder;
  c->scaleMode = engine::CanvasScaleMode::ScaleWithScreenSize;
  c->referenceResolution = {1280, 720};
  c->matchWidthOrHeight = 1;
  return o;
}

void ensureEventSystem() {
  if (!engine::findObjectOfType<engine::EventSystem>(true))
    Object::create("EventSystem")->addComponent<engine::EventSystem>();
}

Object* panel(Object* parent, const char* name, Vec2 anchor, Vec2 at, Vec2 size, Color colour) {
  Object* o = Object::create(name, parent);
  // The layout reads bottom-up: anchor y 1 is the top edge and positive y goes up.
  o->addComponent<engine::RectTransform>()->place({anchor.x, 1 - anchor.y}, {at.x, -at.y}, size);
  if (colour.a > 0) o->addComponent<engine::Image>()->color = colour;
  return o;
}

engine::Text* label(Object* parent, const char* name, Vec2 anchor, Vec2 at, Vec2 size, std::string text, int fontSize,
                    Color colour) {
  Object* o = panel(parent, name, anchor, at, size, {0, 0, 0, 0});
  auto* t = o->addComponent<engine::Text>();
  t->text = std::move(text);
  t->fontSize = fontSize;
  t->color = colour;
  t->alignment = engine::TextAnchor::MiddleCenter;
  t->raycastTarget = false;
  return t;
}

engine::Button* button(Object* parent, const char* name, Vec2 anchor, Vec2 at, Vec2 size, std::string text,
                       Color colour) {
  Object* o = panel(parent, name, anchor, at, size, colour);
  auto* b = o->addComponent<engine::Button>();
  b->setTargetGraphic(o->getComponent<engine::Image>());
  engine::Text* t = label(o, "Label", {0.5f, 0.5f}, {0, 0}, size, std::move(text), 30, Color::white());
  t->fontStyle = engine::FontStyle::Bold;
  return b;
}

}  // namespace ui

namespace {

const Color kInk{0.18f, 0.2f, 0.3f, 1};
const Color kOrange{0.98f, 0.62f, 0.22f, 1};
const Color kGreen{0.35f, 0.75f, 0.45f, 1};
const Color kCard{1, 0.97f, 0.9f, 0.96f};
const Vec2 kCentre{0.5f, 0.5f};

Object* card(Object* root, const char* title) {
  Object* c = ui::panel(root, "Card", kCentre, {0, 0}, {620, 460}, kCard);
  ui::label(c, "Title", kCentre, {0, 170}, {600, 70}, title, 48, kInk);
  return c;
}

Object* hiddenRoot(Object* canvas, const char* name) {
  Object* o = ui::panel(canvas, name, kCentre, {0, 0}, {1280, 720}, {0.1f, 0.12f, 0.2f, 0.35f});
  o->setActive(false);
  return o;
}

}  // namespace

Screens buildScreens(MyCharacter& runner) {
  ui::ensureEventSystem();
  Screens s;
  Object* hud = ui::canvas("Canvas", 10);
  s.canvas = hud;
  auto* gui = hud->addComponent<GUIScript>();
  s.gui = gui;
  Object* scoreBox = ui::panel(hud, "ScoreBox", {1, 1}, {-150, -50}, {260, 70}, {1, 1, 1, 0.8f});
  gui->Score = ui::label(scoreBox, "Score", kCentre, {0, 0}, {240, 60}, "0", 40, kInk);
  Object* coinBox = ui::panel(hud, "CoinBox", {0, 1}, {150, -50}, {240, 70}, {1, 1, 1, 0.8f});
  ui::panel(coinBox, "CoinIcon", {0, 0.5f}, {40, 0}, {44, 44}, {1.0f, 0.82f, 0.15f, 1});
  gui->Coins = ui::label(coinBox, "Coins", kCentre, {25, 0}, {170, 60}, "0", 40, kInk);
  buildHud(hud, *gui);

  Object* screens = ui::canvas("Screens", 20);
  // The revive screen and its ring.
  s.reviewRoot = hiddenRoot(screens, "ReviewUIRoot");
  Object* reviveCard = card(s.reviewRoot, "Keep running?");
  auto* review = reviveCard->addComponent<ReviewUI>();
  review->log = QuorzelLevelLogs::defaultTemplate();
  review->ReviewRoot = s.reviewRoot;
  review->RemainingUI = ui::label(reviveCard, "Remaining", kCentre, {0, 90}, {500, 50}, "0", 32, kInk);
  review->KeyNeeded = ui::label(reviveCard, "Needed", kCentre, {0, 30}, {500, 50}, "1", 32, kOrange);
  Object* more = ui::label(reviveCard, "MoreLives", kCentre, {0, -40}, {560, 50}, "Not enough lives", 28, kInk)->object();
  review->BuyButtonsRoot = more;
  ui::button(reviveCard, "Revive", kCentre, {-140, -150}, {240, 80}, "Revive", kGreen)
      ->onClick.bind(review, &ReviewUI::ReviewNow);
  ui::button(reviveCard, "Menu", kCentre, {140, -150}, {240, 80}, "Menu", kOrange)
      ->onClick.bind(review, &ReviewUI::LoadMainMenue);
  Object* ring = ui::panel(reviveCard, "ForGround", {1, 1}, {-60, -60}, {70, 70}, kOrange);
  ring->getComponent<engine::Image>()->type = engine::ImageType::Filled;
  auto* progress = ring->addComponent<MyProgress>();
  review->ForGround = ring;

  s.giftRoot = hiddenRoot(screens, "GiftRoot");
  Object* giftCard = card(s.giftRoot, "A gift for you!");
  ui::panel(giftCard, "Gift", kCentre, {0, 20}, {150, 150}, {0.95f, 0.35f, 0.55f, 1});
  auto* gift = s.giftRoot->addComponent<GiftManager>();
  ui::button(giftCard, "Open", kCentre, {0, -150}, {240, 80}, "Open", kGreen)->onClick.bind(gift, &GiftManager::BackClick);

  s.wheelRoot = hiddenRoot(screens, "WheelRoot");
  Object* wheelCard = card(s.wheelRoot, "Prize wheel");
  ui::panel(wheelCard, "Wheel", kCentre, {0, 0}, {220, 220}, {1.0f, 0.82f, 0.15f, 1});
  auto* wheel = s.wheelRoot->addComponent<WheelGIfts>();
  ui::button(wheelCard, "Next", kCentre, {0, -170}, {240, 70}, "Next", kOrange)->onClick.bind(wheel, &WheelGIfts::Next);

  s.gameOverRoot = hiddenRoot(screens, "GameOver");
  Object* overCard = card(s.gameOverRoot, "Caught!");
  auto* over = s.gameOverRoot->addComponent<UIGameOver>();
  ui::label(overCard, "ScoreTitle", kCentre, {-120, 80}, {200, 50}, "Meters", 30, kInk);
  over->CurrentScore = ui::label(overCard, "Score", kCentre, {120, 80}, {200, 50}, "0", 36, kInk);
  ui::label(overCard, "CoinsTitle", kCentre, {-120, 20}, {200, 50}, "Coins", 30, kInk);
  over->CoinsEarn = ui::label(overCard, "Coins", kCentre, {120, 20}, {200, 50}, "0", 36, kInk);
  ui::button(overCard, "Restart", kCentre, {-140, -150}, {240, 80}, "Again", kGreen)
      ->onClick.bind(over, &UIGameOver::RestartGame);
  ui::button(overCard, "Menu", kCentre, {140, -150}, {240, 80}, "Menu", kOrange)->onClick.bind(over, &UIGameOver::MainMenue);

  s.gameWin = hiddenRoot(hud, "GameOverWin");
  gui->GameWin = s.gameWin;
  // Behind the card after the city's last level: a sunny glow.
  Object* lastGlow = ui::panel(s.gameWin, "LastLevelBackground", kCentre, {0, 0}, {760, 600}, {1, 0.86f, 0.45f, 0.9f});
  lastGlow->setActive(false);
  Object* winCard = card(s.gameWin, "Home at last!");
  auto* won = s.gameWin->addComponent<UIGameOverWin>();
  won->CurrentScore = ui::label(winCard, "Score", kCentre, {0, 90}, {400, 50}, "0", 32, kInk);
  won->Coins = ui::label(winCard, "Coins", kCentre, {0, 40}, {400, 50}, "0", 32, kInk);
  won->LevelNo = ui::label(winCard, "LevelNo", kCentre, {0, -10}, {400, 50}, "1", 32, kOrange);
  engine::Button* next = ui::button(winCard, "Next", kCentre, {-140, -150}, {240, 80}, "Next", kGreen);
  next->onClick.bind(won, &UIGameOverWin::Next);
  won->nextLevel = next->object();
  Object* soon = ui::label(winCard, "ComingSoon", kCentre, {-140, -150}, {240, 80}, "More soon!", 30, kInk)->object();
  soon->setActive(false);
  won->CommingSoonButton = soon;
  won->LastLvelBackGround = lastGlow;
  engine::Text* cheer = ui::label(winCard, "WinMessage", kCentre, {0, -72}, {600, 70},
                          "Hooray! You ran every street of this city.\nNew levels are on their way!", 26, kInk);
  cheer->obj().setActive(false);
  won->winMessage = &cheer->obj();
  ui::button(winCard, "Menu", kCentre, {140, -150}, {240, 80}, "Menu", kOrange)->onClick.bind(won, &UIGameOverWin::MainMenue);

  progress->MyRoot = s.reviewRoot;
  progress->GiftRoot = s.giftRoot;
  progress->WheelRoot = s.wheelRoot;
  gift->GiftRoot = s.giftRoot;
  gift->WheelRoot = s.wheelRoot;
  wheel->GameOverRoot = s.gameOverRoot;
  wheel->WhelRoot2 = s.wheelRoot;
  wheel->TimeWait = 2;

  runner.GS = gui;
  runner.ReviewUIRoot = s.reviewRoot;
  runner.GiftRoot = s.giftRoot;
  runner.WheelRoot = s.wheelRoot;

  // The intro: a get-ready sign, and the play-mode panel of endless runs.
  Object* intro = ui::canvas("Intro", 15);
  s.introSign = intro;
  ui::label(ui::panel(intro, "GetReady", kCentre, {0, 200}, {520, 110}, kOrange), "Text", kCentre, {0, 0}, {500, 100},
            "Get ready!", 60, Color::white());
  s.playMode = ui::panel(intro, "PlayMode", kCentre, {0, 40}, {520, 110}, kGreen);
  ui::label(s.playMode, "Text", kCentre, {0, 0}, {500, 100}, "Endless run!", 50, Color::white());
  s.playMode->setActive(false);
  return s;
}

}  // namespace scenes::game
