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
#include "menus/CountDownPlayAgain.hpp"
#include "menus/MyProgress.hpp"
#include "menus/ReviewUI.hpp"
#include "menus/UIGameOver.hpp"
#include "menus/UIGameOverWin.hpp"
#include "menus/UILife.hpp"
#include "menus/UIPauseMenue.hpp"
#include "menus/WheelGIfts.hpp"
#include "runner/GUIScript.hpp"
#include "runner/MyCharacter.hpp"
#include "scenes/MenuLook.hpp"
#include "scenes/Shops.hpp"
#include "scenes/game/GameParts.hpp"

namespace scenes::game {

using engine::Color;
using engine::Object;
using engine::Vec2;

namespace ui {

// Higher sort orders draw on top: the display uses 10, the intro 15 and the hidden screens 20, so
// a revive or game-over screen covers both others.
Object* canvas(const char* name, int sortOrder) {
  Object* o = Object::create(name);
  o->addComponent<engine::RectTransform>();
  auto* c = o->addComponent<engine::Canvas>();
  c->sortOrder = sortOrder;
  c->scaleMode = engine::CanvasScaleMode::ScaleWithScreenSize;
  c->referenceResolution = {1280, 720};
  // A value of 1 scales by height alone: the canvas is 720 units high in any window, and a window
  // 1080 pixels high gives a factor of 1.5. Extra width only adds room at the sides, which is why
  // the display's boxes are anchored to the corners.
  c->matchWidthOrHeight = 1;
  return o;
}

void ensureEventSystem() {
  // Looks before creating, so it can be called for each scene that is built without adding a
  // second event system.
  if (!engine::findObjectOfType<engine::EventSystem>(true))
    Object::create("EventSystem")->addComponent<engine::EventSystem>();
}

Object* panel(Object* parent, const char* name, Vec2 anchor, Vec2 at, Vec2 size, Color colour) {
  Object* o = Object::create(name, parent);
  // The layout reads bottom-up: anchor y 1 is the top edge and positive y goes up.
  o->addComponent<engine::RectTransform>()->place({anchor.x, 1 - anchor.y}, {at.x, -at.y}, size);
  // With alpha 0 the panel gets no Image at all and is a bare rectangle for grouping. Code that
  // later asks such a panel for its Image will not find one.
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
  // Keeps the text out of hit testing; otherwise a button's own label would lie over it and catch
  // the clicks.
  t->raycastTarget = false;
  return t;
}

engine::Button* button(Object* parent, const char* name, Vec2 anchor, Vec2 at, Vec2 size, std::string text,
                       Color colour) {
  Object* o = panel(parent, name, anchor, at, size, colour);
  auto* b = o->addComponent<engine::Button>();
  // The target is the Image made by panel(), so a button's colour needs an alpha above 0.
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

// A line of the end screens: icon, caption and the number.
engine::Text* statRow(Object* card, const char* name, float y, look::Icon kind, const char* caption) {
  // The number itself carries the plain name, while icon and caption get a suffix. The joined
  // strings are temporaries, but they live until the call ends, so passing c_str() is fine.
  look::picture(card, (std::string(name) + "Icon").c_str(), kCentre, {-200, y}, {46, 46}, kind);
  ui::label(card, (std::string(name) + "Caption").c_str(), kCentre, {-60, y}, {220, 50}, caption, 30, kInk);
  // The "0" only stands in until the screen's component writes the real number through the
  // returned Text.
  engine::Text* t = ui::label(card, name, kCentre, {150, y}, {200, 54}, "0", 38, kInk);
  t->fontStyle = engine::FontStyle::Bold;
  return t;
}

// The countdown badge in the card's corner: the run goes on by itself when it runs out.
void countdown(Object* card, Object* screen) {
  // The badge hangs on the card, but the component is handed the whole screen, so the two
  // arguments are not interchangeable.
  Object* badge = look::card(card, "CountDown", {1, 1}, {16, 16}, {96, 96}, look::kPink);
  auto* count = badge->addComponent<CountDownPlayAgain>();
  count->text = ui::label(badge, "Seconds", kCentre, {0, 2}, {90, 80}, "10", 46, Color::white());
  count->text->fontStyle = engine::FontStyle::Bold;
  count->myUIGameOver = screen;
}

Object* hiddenRoot(Object* canvas, const char* name) {
  // Covers the full 1280 by 720 reference area with a light dimming. The alpha is above 0, so the
  // root does have an Image, which the gift and wheel roots rely on below.
  Object* o = ui::panel(canvas, name, kCentre, {0, 0}, {1280, 720}, {0.1f, 0.12f, 0.2f, 0.35f});
  // Children added later stay hidden with the root, so a screen can be filled in and wired before
  // it is ever shown.
  o->setActive(false);
  return o;
}

}  // namespace

// Builds the interface in one pass and returns the roots that other code switches on. The order
// matters: the display comes first because later screens look up its pause button, and links
// between screens are set near the end, once all the roots exist.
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
  // Must run before the two findChild("Pause") lookups below, which search the display for its
  // pause button by name.
  buildHud(hud, *gui);

  Object* screens = ui::canvas("Screens", 20);
  // The revive screen and its ring.
  s.reviewRoot = hiddenRoot(screens, "ReviewUIRoot");
  Object* reviveCard = card(s.reviewRoot, "Keep running?");
  // The component sits on the card, so it is given the root separately to be able to act on the
  // whole screen.
  auto* review = reviveCard->addComponent<ReviewUI>();
  review->log = QuorzelLevelLogs::defaultTemplate();
  review->ReviewRoot = s.reviewRoot;
  review->RemainingUI = ui::label(reviveCard, "Remaining", kCentre, {0, 90}, {500, 50}, "0", 32, kInk);
  review->KeyNeeded = ui::label(reviveCard, "Needed", kCentre, {0, 30}, {500, 50}, "1", 32, kOrange);
  ui::button(reviveCard, "Revive", kCentre, {-140, -150}, {240, 80}, "Revive", kGreen)
      ->onClick.bind(review, &ReviewUI::ReviewNow);
  ui::button(reviveCard, "Menu", kCentre, {140, -150}, {240, 80}, "Menu", kOrange)
      ->onClick.bind(review, &ReviewUI::LoadMainMenue);
  Object* ring = ui::panel(reviveCard, "ForGround", {1, 1}, {-60, -60}, {70, 70}, kOrange);
  // Filled lets the image be drawn in part, which is what turns a plain square into a timer
  // display. getComponent finds an Image because kOrange is opaque.
  ring->getComponent<engine::Image>()->type = engine::ImageType::Filled;
  // Only created here: its three roots are filled in near the end, since the gift and wheel roots
  // do not exist yet.
  auto* progress = ring->addComponent<MyProgress>();
  review->ForGround = ring;
  // Bound to the timer and not to the ReviewUI, unlike the card's other buttons, so skipping goes
  // through the code that ends the countdown.
  ui::button(reviveCard, "Skip", {1, 0}, {-70, 40}, {110, 50}, "Skip", kInk)->onClick.bind(progress, &MyProgress::CloseTimer);
  // The panel that sells lives (the purchase itself belongs to the shop).
  Object* more = ui::panel(reviveCard, "BuyButtonsRoot", kCentre, {0, 0}, {560, 300}, {1, 0.9f, 0.8f, 1});
  ui::label(more, "Title", kCentre, {0, 95}, {520, 60}, "Not enough lives", 40, kInk);
  // The lives purchase; the coins in hand and the note it shows when they are short.
  auto* wallet = more->addComponent<UILife>();
  wallet->Coins = ui::label(more, "Coins", kCentre, {0, 45}, {520, 44}, "0", 30, kOrange);
  lifePurchase(more, more, {0, -15});
  // Same place and size as the Coins label and opaque, so the note replaces the coin count while
  // it shows instead of needing a line of its own.
  Object* note = ui::panel(more, "NoCoins", kCentre, {0, 45}, {520, 44}, {1, 0.88f, 0.88f, 1});
  ui::label(note, "Text", kCentre, {0, 0}, {510, 40}, "Not enough coins yet!", 28, {0.9f, 0.35f, 0.35f, 1});
  note->setActive(false);
  wallet->NoCoins = note;
  ui::button(more, "Close", kCentre, {0, -100}, {220, 64}, "Close", kOrange)->onClick.bind(review, &ReviewUI::CloseMoreLives);
  review->BuyButtonsRoot = more;

  // The gift box and the prize wheel draw their own stages: their roots do not dim the street.
  s.giftRoot = hiddenRoot(screens, "GiftRoot");
  // Cleared after creation on purpose: asking panel() for alpha 0 would have left the root without
  // an Image to change.
  s.giftRoot->getComponent<engine::Image>()->color.a = 0;
  s.wheelRoot = hiddenRoot(screens, "WheelRoot");
  s.wheelRoot->getComponent<engine::Image>()->color.a = 0;
  // Takes both roots, so the wheel's root has to be made before the gift screen even though its
  // contents follow on the next line.
  buildGiftScreen(s.giftRoot, s.wheelRoot);
  PrizeWheel wheel = buildPrizeWheel(s.wheelRoot, true);

  // The pause screen (its button is on the display): go on, sound, start again, or the menu.
  Object* pauseRoot = hiddenRoot(screens, "PauseRoot");
  gui->PaueRoot = pauseRoot;
  auto* pause = pauseRoot->addComponent<UIPauseMenue>();
  Object* pauseCard = look::card(pauseRoot, "Card", kCentre, {0, 0}, {520, 420}, look::kCream);
  Object* pauseBand = look::card(pauseCard, "Band", {0.5f, 1}, {0, -20}, {440, 70}, look::kBlue);
  ui::label(pauseBand, "Title", kCentre, {0, 2}, {420, 64}, "Paused", 44, Color::white())->fontStyle =
      engine::FontStyle::Bold;
  look::iconButton(pauseCard, "Resume", kCentre, {0, 40}, {300, 84}, "Go on!", look::Icon::Road, look::kGreen, 34)
      ->onClick.bind(pause, &UIPauseMenue::Resume);
  // Mute and UnMute occupy the same spot, so just one of them should be visible at a time. The
  // pause component is given both objects below for that reason.
  engine::Button* mute =
      look::iconButton(pauseCard, "Mute", kCentre, {-150, -80}, {120, 80}, "", look::Icon::SoundOn, look::kTeal);
  mute->onClick.bind(pause, &UIPauseMenue::MuteSound);
  engine::Button* unmute = look::iconButton(pauseCard, "UnMute", kCentre, {-150, -80}, {120, 80}, "",
                                            look::Icon::SoundOff, {0.6f, 0.62f, 0.7f, 1});
  unmute->onClick.bind(pause, &UIPauseMenue::UnMuteSound);
  pause->Mute = mute->object();
  pause->UnMute = unmute->object();
  // Restart goes to the display's GUIScript, while the other buttons of this card go to the pause
  // component.
  look::iconButton(pauseCard, "Restart", kCentre, {0, -80}, {120, 80}, "", look::Icon::Replay, look::kBlue)
      ->onClick.bind(gui, &GUIScript::RestartGame);
  look::iconButton(pauseCard, "Menu", kCentre, {150, -80}, {120, 80}, "", look::Icon::Home, look::kOrange)
      ->onClick.bind(pause, &UIPauseMenue::MainMenue);

  // Game over: the run's numbers, the countdown to the next run, an offer.
  s.gameOverRoot = hiddenRoot(screens, "GameOver");
  auto* over = s.gameOverRoot->addComponent<UIGameOver>();
  over->log = QuorzelLevelLogs::defaultTemplate();
  Object* overCard = look::card(s.gameOverRoot, "Card", kCentre, {0, 0}, {640, 500}, look::kCream);
  Object* overBand = look::card(overCard, "Band", {0.5f, 1}, {0, -20}, {520, 76}, look::kOrange);
  ui::label(overBand, "Title", kCentre, {0, 2}, {500, 70}, "Caught!", 48, Color::white())->fontStyle =
      engine::FontStyle::Bold;
  // The four rows are 60 units apart, from 110 down to -70, which leaves the bottom of the card
  // free for its buttons.
  over->CurrentScore = statRow(overCard, "Score", 110, look::Icon::Road, "Meters");
  over->BestScore = statRow(overCard, "BestScore", 50, look::Icon::Trophy, "Best");
  over->CoinsEarn = statRow(overCard, "CoinsEarn", -10, look::Icon::Coin, "This run");
  over->TotalCoins = statRow(overCard, "TotalCoins", -70, look::Icon::Coin, "All coins");
  look::iconButton(overCard, "Restart", {0.5f, 0}, {-130, 28}, {230, 80}, "Again", look::Icon::Replay, look::kGreen)
      ->onClick.bind(over, &UIGameOver::RestartGame);
  look::iconButton(overCard, "Menu", {0.5f, 0}, {130, 28}, {230, 80}, "Menu", look::Icon::Home, look::kOrange)
      ->onClick.bind(over, &UIGameOver::MainMenue);
  countdown(overCard, s.gameOverRoot);
  // The lookup depends on the child's name: renaming the pause button means changing it here and
  // in the level-won part too.
  over->DisableObject.push_back(hud->findChild("Pause"));  // the display's pause button
  over->CharactersS = look::offerPopup(s.gameOverRoot, "CharacterOffer", false);
  over->CarS = look::offerPopup(s.gameOverRoot, "KartOffer", true);

  // Level won: the numbers, the next level (or the last-level note), the countdown, an offer.
  s.gameWin = hiddenRoot(hud, "GameOverWin");
  gui->GameWin = s.gameWin;
  auto* won = s.gameWin->addComponent<UIGameOverWin>();
  // Made before the card so that it lies behind it. At 700 by 560 against 640 by 500 it shows as a
  // gold rim 30 units wide on every side.
  Object* gold = look::card(s.gameWin, "LastLvelBackGround", kCentre, {0, 0}, {700, 560}, look::kGold);
  gold->setActive(false);
  won->LastLvelBackGround = gold;
  Object* winCard = look::card(s.gameWin, "Card", kCentre, {0, 0}, {640, 500}, look::kCream);
  Object* winBand = look::card(winCard, "Band", {0.5f, 1}, {0, -20}, {520, 76}, look::kGreen);
  ui::label(winBand, "Title", kCentre, {0, 2}, {500, 70}, "Home at last!", 48, Color::white())->fontStyle =
      engine::FontStyle::Bold;
  won->CurrentScore = statRow(winCard, "Score", 110, look::Icon::Road, "Meters");
  won->Coins = statRow(winCard, "Coins", 50, look::Icon::Coin, "Coins");
  // A rectangle without an image that groups the row's icon, caption and number, so all three can
  // be hidden with one switch. Inside it the row is at y 0, which is -10 on the card.
  Object* gate = ui::panel(winCard, "LastLevelGatRoot", kCentre, {0, -10}, {600, 56}, {0, 0, 0, 0});
  won->LevelNo = statRow(gate, "LevelNo", 0, look::Icon::Flag, "Next level");
  won->LastLevelGatRoot = gate;
  // Lies exactly where the next-level row is, at the same offset and size, so the two are
  // alternatives and must not be shown together.
  Object* done = ui::label(winCard, "winMessage", kCentre, {0, -10}, {600, 56}, "Every street of this city is yours!", 32, look::kOrange)
                     ->object();
  done->setActive(false);
  won->winMessage = done;
  engine::Button* next =
      look::iconButton(winCard, "Next", {0.5f, 0}, {-130, 28}, {230, 80}, "Next", look::Icon::Flag, look::kGreen);
  next->onClick.bind(won, &UIGameOverWin::Next);
  won->nextLevel = next->object();
  // Shares anchor, offset and size with the Next button and starts hidden. The component holds
  // both, so either can fill the place when there is or is not another level.
  Object* soon = look::card(winCard, "ComingSoon", {0.5f, 0}, {-130, 28}, {230, 80}, look::kPurple);
  ui::label(soon, "Text", kCentre, {0, 0}, {220, 70}, "More soon!", 30, Color::white())->fontStyle =
      engine::FontStyle::Bold;
  soon->setActive(false);
  won->CommingSoonButton = soon;
  look::iconButton(winCard, "Menu", {0.5f, 0}, {130, 28}, {230, 80}, "Menu", look::Icon::Home, look::kOrange)
      ->onClick.bind(won, &UIGameOverWin::MainMenue);
  countdown(winCard, s.gameWin);
  won->DisableObjects.push_back(hud->findChild("Pause"));
  // Created after the card and as large as the reference area, so it whitens the whole screen. It
  // is registered twice, once to be enabled and once to be disabled after a delay; the offers are
  // made later and so lie above it.
  Object* flash = ui::panel(s.gameWin, "Flash", kCentre, {0, 0}, {1280, 720}, {1, 1, 1, 0.8f});
  won->DisableWithDealy = flash;
  won->EnableObject.push_back(flash);
  won->CharactersS = look::offerPopup(s.gameWin, "CharacterOffer", false);
  won->CarS = look::offerPopup(s.gameWin, "KartOffer", true);

  // Now that all the roots exist, the revive timer learns its own screen and the two it can lead
  // to.
  progress->MyRoot = s.reviewRoot;
  progress->GiftRoot = s.giftRoot;
  progress->WheelRoot = s.wheelRoot;
  wheel.display->GameOverRoot = s.gameOverRoot;

  // Made last on this canvas, so it draws over the roots created there before it.
  look::confirmation(screens);

  // The runner gets its own links to the display and three of the roots; the remaining ones are
  // reachable through the returned Screens.
  runner.GS = gui;
  runner.ReviewUIRoot = s.reviewRoot;
  runner.GiftRoot = s.giftRoot;
  runner.WheelRoot = s.wheelRoot;

  // The intro: a get-ready sign, and the play-mode panel of endless runs.
  Object* intro = ui::canvas("Intro", 15);
  // The sign is the whole Intro canvas, so switching it off also hides the play-mode panel, which
  // is its child.
  s.introSign = intro;
  ui::label(ui::panel(intro, "GetReady", kCentre, {0, 200}, {520, 110}, kOrange), "Text", kCentre, {0, 0}, {500, 100},
            "Get ready!", 60, Color::white());
  // Sits below the sign without touching it: the sign ends at y 145 and this panel's top is at 95.
  // It starts hidden, so an endless run has to switch it on.
  s.playMode = ui::panel(intro, "PlayMode", kCentre, {0, 40}, {520, 110}, kGreen);
  ui::label(s.playMode, "Text", kCentre, {0, 0}, {500, 100}, "Endless run!", 50, Color::white());
  s.playMode->setActive(false);
  return s;
}

}  // namespace scenes::game
