// The main menu "MainMenue", which follows the launch scene and where every way back leads: the
// cat riding its rug down a street of the three cities, the wallet and the best score, the title, the entry strip (levels,
// endless, through the cat's eyes, road crossing, surprise eggs, the boat and the prize wheel)
// in a scroll view, the shop panels, the difficulty choice, the music switch and the city
// panel that starts a run. Its optimizer re-applies the lowered resolution of a slow device and
// may lower a scene that starts slowly. Its settings button opens the privacy menu; its banner
// sits at the bottom.
//
// Index: the backdrop; the top bar; the title; the entry strip; the side buttons and panels;
// the city panel; the scene.
#include <cmath>

#include "ads/QuorzelBannerController.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Time.hpp"
#include "engine/platform/Prefs.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Light.hpp"
#include "engine/render/RenderSettings.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectMask2D.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/Scrollbar.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/Toggle.hpp"
#include "engine/ui/ToggleGroup.hpp"
#include "launch/OptimizeScreen.hpp"
#include "launch/StartOptimization.hpp"
#include "menus/BackButton.hpp"
#include "menus/ChangeLogo.hpp"
#include "menus/GameMode.hpp"
#include "menus/PurchaseConformation.hpp"
#include "menus/ScrollBackAndForwerd.hpp"
#include "menus/UILife.hpp"
#include "menus/UIMainmenue.hpp"
#include "menus/UIUPgrade.hpp"
#include "menus/UnLock.hpp"
#include "menus/eventSystemCheck.hpp"
#include "scenes/BuildList.hpp"
#include "scenes/CityPanel.hpp"
#include "scenes/MenuLook.hpp"
#include "scenes/QuitMenu.hpp"
#include "scenes/RatePrompt.hpp"
#include "scenes/PrivacyScreens.hpp"
#include "scenes/Shapes.hpp"
#include "scenes/PromotionSpots.hpp"
#include "scenes/Shops.hpp"
#include "scenes/game/GameParts.hpp"

namespace scenes {
namespace {

using engine::Color;
using engine::Object;
using engine::Vec2;
using engine::Vec3;
using look::Icon;
namespace ui = game::ui;

// Anchors are fractions of the parent: x runs from 0 at the left to 1 at the right, y from 0 at
// the bottom to 1 at the top. Offsets from a top anchor are therefore negative.
constexpr Vec2 kCentre{0.5f, 0.5f};
// Has to stay equal to the highlight index of the "Wheel" entry in buildEntries, which is 5.
constexpr int kActiveBonus = 5;  // the prize wheel: its bonus index and its highlight agree

// The cat on the menu: it sways and looks around, now and then it hops.
class MenuCat : public engine::Component {
 public:
  // Works out the pose from the clock alone, so nothing adds up or drifts. The hop keeps only the
  // positive half of a sine: about 1.4 seconds in the air, up to 0.18 high, then as long on the
  // rug. The turn swings between 152 and 208 degrees, once in about nine seconds.
  void update() override {
    const float t = float(engine::Time::time());
    const float hop = std::max(0.0f, std::sin(t * 2.2f)) * 0.18f;
    obj().setLocalEulerAngles({0.0f, 180.0f + 28.0f * std::sin(t * 0.7f), 0.0f});
    // Overwrites the local position each frame, so an offset for the cat belongs on its parent
    // "CatSpot" or on the model below it.
    obj().setLocalPosition({0.0f, hop, 0.0f});
  }
};

// ---- the backdrop: the cat on its rug rides down a street of the three cities ----
void buildBackdrop() {
  // Taken by reference: the changes go to the shared render settings, not to a copy for this
  // scene.
  engine::RenderSettings& sky = engine::RenderSettings::get();
  sky.skyHorizonColor = {0.8f, 0.92f, 1.0f, 1};
  sky.fog = false;

  Object* sun = Object::create("Directional Light");
  sun->addComponent<engine::Light>();
  sun->setEulerAngles({50.0f, -30.0f, 0.0f});

  // The rig travels with MoveForward; the street streams past under "WorldFactory".
  Object* rig = Object::create("MenuRig");
  rig->setPosition({1.5f, game::kRoadTop, 10.0f});
  Object* camera = Object::create("Main Camera", rig);
  camera->setTag("MainCamera");
  camera->addComponent<engine::Camera>();
  camera->setLocalPosition({0.0f, 1.8f, -5.6f});
  // Comes after the camera's position is set, since the angle depends on where it stands. It looks
  // from 1.8 high to 1.05 high over a distance of 5.6, a downward tilt of about 8 degrees.
  camera->lookAt(rig->position() + Vec3(0.0f, 1.05f, 0.0f));

  using P = engine::PrimitiveType;
  // buildPanels looks up "CatSpot" and "cat" by name for the shops, so renaming either here needs
  // the same change there.
  Object* spot = Object::create("CatSpot", rig);
  spot->setLocalPosition({0.0f, 0.15f, 0.0f});
  game::part(spot, "Rug", P::Cylinder, {0, 0.02f, 0}, {1.8f, 0.03f, 1.8f}, {0.95f, 0.45f, 0.55f, 1});
  Object* cat = Object::create("cat", spot);
  cat->setLocalScale({1.05f, 1.05f, 1.05f});
  cat->addComponent<MenuCat>();
  game::catModel(cat, nullptr)->setLocalPosition({0, 0, 0});
  game::buildMenuBackdrop(*rig);
}

// ---- the top bar: wallet, best score, music switch ----
engine::Text* counter(Object* bar, const char* name, float x, Icon kind, Color tint, float width) {
  // The text begins at 60, after the picture, and is 70 narrower than the pill, which leaves 10
  // free at the right: a pill of 250 has 180 for its number. The text stays empty until the menu
  // writes it.
  Object* pill = look::card(bar, name, {0, 1}, {x, -22}, {width, 64}, {1, 1, 1, 0.92f});
  look::picture(pill, "Icon", {0, 0.5f}, {10, 2}, {46, 46}, kind);
  engine::Text* t = ui::label(pill, "Text", {0, 0.5f}, {60, 2}, {width - 70, 56}, "", 28, tint);
  t->fontStyle = engine::FontStyle::Bold;
  return t;
}

// Fills the menu's text and button fields. The three pills stand 15 apart: the first ends at 180 +
// 250 = 430 and the next starts at 445. The field names do not follow the pictures: KeysInHand has
// the heart, RobotsInHand the teddy.
void buildTopBar(Object* canvas, UIMainmenue& menu) {
  menu.CoinsInHand = counter(canvas, "CoinsInHand", 180, Icon::Coin, {0.65f, 0.42f, 0.02f, 1}, 250);
  menu.KeysInHand = counter(canvas, "KeysInHand", 445, Icon::Heart, {0.8f, 0.2f, 0.3f, 1}, 210);
  menu.RobotsInHand = counter(canvas, "RobotsInHand", 670, Icon::Teddy, {0.5f, 0.32f, 0.15f, 1}, 130);
  Object* best = look::card(canvas, "Best", {1, 1}, {-150, -22}, {200, 64}, {1, 1, 1, 0.92f});
  look::picture(best, "Icon", {0, 0.5f}, {10, 2}, {46, 46}, Icon::Trophy);
  menu.BestScore = ui::label(best, "BestScore", {0, 0.5f}, {60, 2}, {130, 56}, "0", 30, look::kInk);
  menu.BestScore->fontStyle = engine::FontStyle::Bold;

  // Lies on exactly the same spot as the unmute button, so only one of them should be active. Both
  // are on after building; MuteLook picks one when it starts.
  engine::Button* mute = look::iconButton(canvas, "MuteButton", {1, 1}, {-370, -18}, {72, 72}, "", Icon::SoundOn, look::kTeal);
  mute->onClick.bind(&menu, &UIMainmenue::SetSoundMute);
  engine::Button* unmute =
      look::iconButton(canvas, "UnMuteButton", {1, 1}, {-370, -18}, {72, 72}, "", Icon::SoundOff, {0.6f, 0.62f, 0.7f, 1});
  unmute->onClick.bind(&menu, &UIMainmenue::SetSoundEnable);
  menu.MuteButton = mute->object();
  menu.UnMuteButton = unmute->object();
}

// The music switch as the stored mute says, when the menu opens.
class MuteLook : public engine::Component {
 public:
  engine::Handle<UIMainmenue> menu;
  void start() override {
    // The key reads the other way round from its name: 1 means muted. With nothing stored the
    // default 0 applies, so the sound button shows as on.
    const bool muted = engine::prefs().getInt("playSound", 0) == 1;
    if (UIMainmenue* m = menu.get()) {
      if (Object* o = m->MuteButton.get()) o->setActive(!muted);
      if (Object* o = m->UnMuteButton.get()) o->setActive(muted);
    }
  }
};

// ---- the title: the big logo first, then the smaller one with the call to play ----
void buildTitle(Object* canvas) {
  Object* pre = ui::panel(canvas, "PreLogo", {0.5f, 1}, {0, -92}, {900, 150}, {0, 0, 0, 0});
  // The shadow is the same text, a little lower and to the right, and is added first so that the
  // coloured one lies over it. The title is written out four times in this function, so a new one
  // has to be entered in each.
  ui::label(pre, "Shadow", kCentre, {5, -6}, {900, 150}, "Whisker Dash", 104, {0.1f, 0.15f, 0.35f, 0.35f})->fontStyle =
      engine::FontStyle::Bold;
  ui::label(pre, "Text", kCentre, {0, 0}, {900, 150}, "Whisker Dash", 104, look::kOrange)->fontStyle =
      engine::FontStyle::Bold;
  // The smaller logo moves up by 27 to make room for the ribbon, which is centred at -45.
  Object* post = ui::panel(canvas, "PostLogo", {0.5f, 1}, {0, -86}, {800, 150}, {0, 0, 0, 0});
  ui::label(post, "Shadow", kCentre, {4, 22}, {800, 100}, "Whisker Dash", 76, {0.1f, 0.15f, 0.35f, 0.35f})->fontStyle =
      engine::FontStyle::Bold;
  ui::label(post, "Text", kCentre, {0, 27}, {800, 100}, "Whisker Dash", 76, look::kOrange)->fontStyle =
      engine::FontStyle::Bold;
  Object* ribbon = look::card(post, "Ribbon", kCentre, {0, -45}, {380, 52}, look::kPink);
  ui::label(ribbon, "Text", kCentre, {0, 2}, {380, 48}, "Run, kitty, run!", 30, Color::white())->fontStyle =
      engine::FontStyle::Bold;
  // Only the big logo shows at first; ChangeLogo receives both so that it can swap them.
  post->setActive(false);
  auto* swap = canvas->addComponent<ChangeLogo>();
  swap->PreLogo = pre;
  swap->PostLogo = post;
}

// ---- the entry strip ----
struct Entry {
  const char* name;
  const char* title;
  Icon icon;
  Color colour;
  // A pointer to a method without arguments, called on the menu that entryCard is given. A new
  // entry thus needs only a row in the table and such a method.
  void (UIMainmenue::*press)();
  int highlight;  // index among the six highlights, -1 for none
};

constexpr float kEntryWidth = 190, kEntryGap = 18, kEntryHeight = 176;

// Builds one card and returns it so that the caller can put more on top. Cards stand 190 + 18 =
// 208 apart, starting after one gap: card 0 at x 18, card 2 at 434, card 6 at 1266.
Object* entryCard(Object* content, int i, const Entry& e, UIMainmenue& menu) {
  const float x = kEntryGap + float(i) * (kEntryWidth + kEntryGap);
  engine::Button* b = look::button(content, e.name, {0, 0.5f}, {x, 0}, {kEntryWidth, kEntryHeight}, e.title, e.colour, 26);
  b->onClick.bind(&menu, e.press);
  Object* card = b->object();
  if (Object* label = card->findChild("Label"))
    label->getComponent<engine::RectTransform>()->place({0.5f, 1}, {0, -18}, {kEntryWidth, 44});
  Object* disc = look::card(card, "Disc", {0.5f, 1}, {0, -16}, {108, 108}, {1, 1, 1, 0.3f});
  // Pointer hits pass through the disc to the button underneath; the glow below is treated the
  // same way.
  disc->getComponent<engine::Image>()->raycastTarget = false;
  look::picture(disc, "Icon", kCentre, {0, 0}, {76, 76}, e.icon);
  // The check has to come before the index is used: -1 turned into size_t would be a huge number,
  // far outside the array.
  if (e.highlight >= 0) {
    Object* glow = look::card(card, "Highlight", {1, 1}, {-4, -6}, {104, 42}, look::kGold);
    glow->getComponent<engine::Image>()->raycastTarget = false;
    look::picture(glow, "Coin", {0, 0.5f}, {6, 2}, {30, 30}, Icon::Coin);
    engine::Text* t = ui::label(glow, "Text", {0, 0.5f}, {38, 2}, {62, 38}, "+20", 26, {0.55f, 0.3f, 0.0f, 1});
    t->fontStyle = engine::FontStyle::Bold;
    glow->setActive(false);
    // Each index belongs to one entry; a second entry with the same number would replace the first
    // one's glow here. All glows start hidden, and buildMenu calls showHighlight once they are
    // stored.
    menu.Highlights[size_t(e.highlight)] = glow;
  }
  return card;
}

void buildEntries(Object* canvas, UIMainmenue& menu) {
  const Entry entries[] = {
      {"LevelMode", "Levels", Icon::Flag, look::kGreen, &UIMainmenue::LoadLevelMode, 0},
      {"InfinityMode", "Endless", Icon::Road, look::kOrange, &UIMainmenue::LoadInfinityMode, 1},
      {"InfinityFPSMode", "Cat's eyes", Icon::Eyes, look::kBlue, &UIMainmenue::LoadInfinityFPSMode, -1},
      {"Minigame", "Crossing", Icon::Crossing, look::kTeal, &UIMainmenue::LoadMinigame, 2},
      {"Egg", "Eggs", Icon::Egg, look::kPink, &UIMainmenue::LoadEgg, 3},
      {"Brontilwade", "Boat", Icon::Boat, {0.25f, 0.5f, 0.85f, 1}, &UIMainmenue::Brontilwade, 4},
      {"Wheel", "Wheel", Icon::Wheel, look::kPurple, &UIMainmenue::LoadWheel, 5},
  };
  // Counted from the table, so a new row also widens the content and the array of cards.
  constexpr int kCount = int(std::size(entries));
  const Vec2 viewSize{1100, kEntryHeight + 20};
  // Almost invisible, yet still a graphic, so that a drag can also begin in the gaps between the
  // cards.
  Object* view = ui::panel(canvas, "Entries", {0.5f, 0}, {-40, 85}, viewSize, {1, 1, 1, 0.01f});
  // Cuts off the cards that reach beyond the view.
  view->addComponent<engine::RectMask2D>();
  auto* scroll = view->addComponent<engine::ScrollRect>();
  scroll->vertical = false;
  // One gap on the left and one after each card: 18 + 7 * 208 = 1474. The view is 1100 wide, so
  // 374 remain to be scrolled.
  const float contentWidth = kEntryGap + float(kCount) * (kEntryWidth + kEntryGap);
  Object* content = ui::panel(view, "Content", {0, 0.5f}, {0, 0}, {contentWidth, viewSize.y}, {0, 0, 0, 0});
  scroll->setContent(content->getComponent<engine::RectTransform>());
  Object* cards[kCount] = {};
  for (int i = 0; i < kCount; ++i) cards[i] = entryCard(content, i, entries[i], menu);

  // The scroll bar under the strip, and the arrow that moves it on.
  Object* barObj = look::card(canvas, "ScrollBar", {0.5f, 0}, {-40, 62}, {400, 16}, {0.2f, 0.25f, 0.4f, 0.25f});
  auto* bar = barObj->addComponent<engine::Scrollbar>();
  Object* handle = look::card(barObj, "Handle", {0, 0.5f}, {0, 0}, {120, 16}, look::kOrange);
  bar->setHandle(handle->getComponent<engine::RectTransform>());
  scroll->setHorizontalScrollbar(bar);
  auto* scroller = canvas->addComponent<ScrollBackAndForwerd>();
  scroller->SRec = scroll;
  look::button(canvas, "ScrollOn", {0.5f, 0}, {560, 123}, {70, 120}, ">", look::kOrange, 52)
      ->onClick.bind(scroller, &ScrollBackAndForwerd::Scroll);

  // The first-person run waits until the player has come far.
  Object* lock = look::card(cards[2], "UnLock", kCentre, {0, 0}, {kEntryWidth, kEntryHeight}, {0.15f, 0.18f, 0.3f, 0.9f});
  auto* unlock = lock->addComponent<UnLock>();
  lock->addComponent<engine::Button>()->onClick.bind(unlock, &UnLock::Click);
  look::picture(lock, "Lock", kCentre, {0, 18}, {80, 80}, Icon::Lock);
  // The distance is plain text here and is not read from UnLock.
  ui::label(lock, "Text", kCentre, {0, -52}, {kEntryWidth, 40}, "Run 1500 m", 24, Color::white())->fontStyle =
      engine::FontStyle::Bold;
}

// ---- side buttons, the difficulty choice and the shop panels ----
Object* shopPanel(Object* canvas, const char* name, const char* title, Color colour) {
  // The root is as large as the screen and darkens the menu behind the card. It is the object that
  // gets shown and hidden, both by the menu and by BackButton.
  Object* root = ui::panel(canvas, name, kCentre, {0, 0}, {1280, 720}, {0.1f, 0.12f, 0.2f, 0.5f});
  // The name "Card" matters: closeButton and buildPanels find the card by it.
  Object* card = look::card(root, "Card", kCentre, {0, 0}, {640, 440}, look::kCream);
  Object* band = look::card(card, "Band", {0.5f, 1}, {0, -24}, {560, 70}, colour);
  ui::label(band, "Title", kCentre, {0, 2}, {540, 64}, title, 40, Color::white())->fontStyle = engine::FontStyle::Bold;
  auto* back = root->addComponent<BackButton>();
  back->DisableObjects.push_back(root);
  root->setActive(false);
  return root;
}

// Hides the panel it is bound for.
class ClosePanel : public engine::Component {
 public:
  engine::Handle<Object> panel;
  // Only hides the panel, so it keeps its contents and can be opened again. A handle that has gone
  // empty is ignored.
  void Close() {
    if (Object* o = panel.get()) o->setActive(false);
  }
};

// Expects a panel made by shopPanel, because it looks for the child "Card" without checking the
// result. buildPanels calls it after the shop's contents are in place, so the buttons are added
// last. Both share one closer.
void closeButton(Object* panel) {
  Object* card = panel->findChild("Card");
  auto* closer = panel->addComponent<ClosePanel>();
  closer->panel = panel;
  look::iconButton(card, "Close", {1, 1}, {-10, 10}, {64, 64}, "", Icon::Home, look::kRed)
      ->onClick.bind(closer, &ClosePanel::Close);
  look::button(card, "Done", {0.5f, 0}, {0, 36}, {220, 70}, "OK", look::kGreen)->onClick.bind(closer, &ClosePanel::Close);
}

engine::Text* panelLine(Object* card, const char* name, float y, Icon kind, const char* caption) {
  // The joined names, "CoinsLeftIcon" for instance, are temporary strings that live only until the
  // call ends.
  look::picture(card, (std::string(name) + "Icon").c_str(), kCentre, {-170, y}, {54, 54}, kind);
  ui::label(card, (std::string(name) + "Caption").c_str(), kCentre, {-40, y}, {180, 50}, caption, 30, look::kInk);
  // This is the number that gets returned; the "0" stands there until the panel's own component is
  // given the text and writes to it.
  engine::Text* t = ui::label(card, name, kCentre, {120, y}, {200, 56}, "0", 40, look::kInk);
  t->fontStyle = engine::FontStyle::Bold;
  return t;
}

Object* noCoinsNote(Object* card) {
  Object* note = look::card(card, "NoCoins", kCentre, {0, -60}, {480, 56}, {1, 0.88f, 0.88f, 1});
  ui::label(note, "Text", kCentre, {0, 0}, {460, 50}, "Not enough coins yet!", 28, look::kRed);
  note->setActive(false);
  return note;
}

// Builds the three panels, gives each component its texts and finally hands the roots to the menu,
// which opens them. It needs the backdrop to exist already, because the cat is looked up in the
// scene.
void buildPanels(Object* canvas, UIMainmenue& menu) {
  Object* upgrade = shopPanel(canvas, "UpgradeRoot", "Power-ups", look::kPurple);
  auto* up = upgrade->addComponent<UIUPgrade>();
  Object* upCard = upgrade->findChild("Card");
  up->CoinsLeft = panelLine(upCard, "CoinsLeft", 60, Icon::Coin, "Coins");
  up->NoCoins = noCoinsNote(upCard);
  buildUpgradeShop(canvas, upgrade, engine::find("CatSpot"), engine::find("cat"));
  closeButton(upgrade);

  Object* life = shopPanel(canvas, "LifeRoot", "Lives", look::kRed);
  auto* lives = life->addComponent<UILife>();
  Object* lifeCard = life->findChild("Card");
  lives->Life = panelLine(lifeCard, "Life", 90, Icon::Heart, "Lives");
  lives->Coins = panelLine(lifeCard, "Coins", 20, Icon::Coin, "Coins");
  lives->NoCoins = noCoinsNote(lifeCard);
  buildLifeShop(life);
  closeButton(life);

  Object* characters = shopPanel(canvas, "CharacterUpgradRoot", "Cats", look::kPink);
  buildCharacterShop(characters, engine::find("cat"));
  closeButton(characters);

  menu.UpgradeRoot = upgrade;
  menu.LifeRoot = life;
  menu.CharacterUpgradRoot = characters;
}

void buildSideButtons(Object* canvas, UIMainmenue& menu) {
  look::iconButton(canvas, "UpgradePressed", {0, 0.5f}, {30, 170}, {200, 72}, "Power", Icon::Upgrade, look::kPurple)
      ->onClick.bind(&menu, &UIMainmenue::UpgradePressed);
  look::iconButton(canvas, "BuyLIfe", {0, 0.5f}, {30, 93}, {200, 72}, "Lives", Icon::Heart, look::kRed)
      ->onClick.bind(&menu, &UIMainmenue::BuyLIfe);
  look::iconButton(canvas, "CharacterUpgrade", {0, 0.5f}, {30, 16}, {200, 72}, "Cats", Icon::Cat, look::kPink)
      ->onClick.bind(&menu, &UIMainmenue::CharacterUpgrade);
}

// A mode toggle: a pill whose tick shows while it is chosen.
engine::Toggle* modeToggle(Object* box, const char* name, const char* title, float y, Color colour) {
  Object* o = look::card(box, name, {0.5f, 1}, {0, y}, {200, 44}, {1, 1, 1, 0.95f});
  auto* toggle = o->addComponent<engine::Toggle>();
  toggle->setTargetGraphic(o->getComponent<engine::Image>());
  // The coloured tick is as large as the pill and fills it completely. The label is added
  // afterwards so that it stays readable on top.
  Object* tick = look::card(o, "Checkmark", kCentre, {0, 0}, {200, 44}, colour);
  tick->getComponent<engine::Image>()->raycastTarget = false;
  // Ties the tick to the toggle's value, so it appears and vanishes without further code.
  toggle->setGraphic(tick->getComponent<engine::Image>());
  ui::label(o, "Label", kCentre, {0, 2}, {190, 42}, title, 24, look::kInk)->fontStyle = engine::FontStyle::Bold;
  return toggle;
}

// What the difficulty choice does besides storing it: the caption names the choice, and only a
// choice the player makes gets the cheer (restoring the stored one is quiet).
class ModeCaption : public engine::Component {
 public:
  engine::Handle<engine::Text> caption;
  engine::Handle<Object> cheer;
  // Receives the fixed number given when it was bound, not the toggle's state. Numbers outside 0
  // to 3 leave the caption as it was, which keeps the lookup inside the four names.
  void Name(int mode) {
    static const char* names[] = {"Easy peasy", "Just right", "Crazy!", "Super hero!"};
    if (engine::Text* t = caption.get(); t && mode >= 0 && mode < 4) t->text = names[mode];
  }
  void Glow(bool on) {
    // A toggle also reports being switched off; only switching on starts the timer. Choosing again
    // starts it afresh.
    if (on) glow_ = 0.6f;
  }
  void Cheer(bool on) {
    if (on) cheer_ = 1.2f;
  }
  void update() override {
    // Both timers simply run on below zero. That does no harm, because the cheer only tests for
    // more than zero and the glow is cut off at zero below.
    cheer_ -= float(engine::Time::deltaTime());
    glow_ -= float(engine::Time::deltaTime());
    if (Object* o = cheer.get()) o->setActive(cheer_ > 0);
    if (engine::Text* t = caption.get()) {
      // Right after a choice the caption is 1 + 0.15 * 0.6 = 1.09 times its size, then it shrinks
      // back to 1 within 0.6 seconds.
      const float grow = 1 + 0.15f * std::max(glow_, 0.0f);
      t->obj().setLocalScale({grow, grow, 1});
    }
  }

 private:
  float cheer_ = 0, glow_ = 0;
};

void buildGameMode(Object* canvas) {
  Object* box = look::card(canvas, "GameMode", {1, 0.5f}, {-230, 60}, {224, 270}, {1, 1, 1, 0.55f});
  engine::Text* caption = ui::label(box, "Caption", {0.5f, 1}, {0, -12}, {214, 40}, "", 26, look::kInk);
  caption->fontStyle = engine::FontStyle::Bold;
  auto* group = box->addComponent<engine::ToggleGroup>();
  auto* mode = box->addComponent<GameMode>();
  auto* say = box->addComponent<ModeCaption>();
  say->caption = caption;
  // Lies over the caption and so covers it for the 1.2 seconds it is shown.
  Object* cheer = look::card(box, "Cheer", {0.5f, 1}, {0, -10}, {210, 44}, look::kGold);
  ui::label(cheer, "Text", kCentre, {0, 2}, {200, 40}, "Good choice!", 24, {0.55f, 0.3f, 0.0f, 1})->fontStyle =
      engine::FontStyle::Bold;
  cheer->setActive(false);
  say->cheer = cheer;
  // Titles, colours, slots and the names in ModeCaption all share one order. The index is also the
  // number passed to saveGameMode, so moving an entry in one list means moving it in all of them.
  const char* titles[] = {"Easy", "Medium", "Crazy", "Super hero"};
  const Color colours[] = {look::kGreen, look::kBlue, look::kOrange, look::kRed};
  engine::Handle<engine::Toggle>* slots[] = {&mode->easy, &mode->medium, &mode->crazy, &mode->superHero};
  for (int i = 0; i < 4; ++i) {
    // The pills start at -62 and go down in steps of 50, so the fourth lies at -212 and ends at
    // -256, inside the box of 270.
    engine::Toggle* t = modeToggle(box, titles[i], titles[i], -62 - 50.0f * float(i), colours[i]);
    // The group links the four, so that choosing one switches the previous one off.
    t->setGroup(group);
    // The four scene listeners; the fourth is the one restoring leaves out.
    t->onValueChanged.bind(mode, &GameMode::saveGameMode, i);
    // bind passes the fixed index i, while the bindDynamic calls below pass the toggle's new
    // value.
    t->onValueChanged.bind(say, &ModeCaption::Name, i);
    t->onValueChanged.bindDynamic(say, &ModeCaption::Glow);
    // Has to remain the last of the four, because the order of these calls decides which listener
    // is the fourth.
    t->onValueChanged.bindDynamic(say, &ModeCaption::Cheer);
    *slots[i] = t;
  }
}

void buildMenu() {
  ui::ensureEventSystem();
  // A spare event system, switched on only if the scene should ever lack one.
  Object* spare = Object::create("SpareEventSystem");
  spare->addComponent<engine::EventSystem>();
  // Kept off so that two event systems do not run side by side. The checker holds a handle to it
  // and can reach it while it is inactive.
  spare->setActive(false);
  Object::create("EventSystemCheck")->addComponent<eventSystemCheck>()->myEventSystem = spare;

  Object* canvas = ui::canvas("Menu Canvas", 10);
  // Made first, because nearly everything built below binds its buttons to this component or fills
  // in its fields.
  auto* menu = canvas->addComponent<UIMainmenue>();
  menu->ActiveBonus = kActiveBonus;
  buildTopBar(canvas, *menu);
  canvas->addComponent<MuteLook>()->menu = menu;
  buildTitle(canvas);
  buildEntries(canvas, *menu);
  buildSideButtons(canvas, *menu);
  buildGameMode(canvas);
  buildPanels(canvas, *menu);
  menu->SelectCity = buildCityPanel(canvas);
  look::confirmation(canvas);
  // Comes last because it depends on ActiveBonus and on the glows that buildEntries stored.
  menu->showHighlight();
}

}  // namespace

// Resets the look before anything changes it, and builds the backdrop before the menu, whose
// panels search for the cat by name.
void buildMainMenue() {
  game::resetLook();
  buildSoundAndWallet();

  // The menu's banner goes to the bottom of the screen.
  placeBanner(QuorzelBannerController::myPlacement::Bottom);

  // Named by OptimizeScreen's own constant, so code that searches for the object can use the same
  // name. Both optimizer components share it.
  Object* optimizer = Object::create(std::string(OptimizeScreen::kObjectName));
  optimizer->addComponent<OptimizeScreen>();
  optimizer->addComponent<StartOptimization>();

  buildBackdrop();
  buildMenu();
  buildPrivacyMenu();
  buildQuitMenu();
  buildRatePrompt();
  buildStarPopup(true);
  buildPromotionSpots();
}

}  // namespace scenes
