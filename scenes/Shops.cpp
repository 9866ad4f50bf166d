/*
 * Builds the menu's shops onto panels that already exist: the power-up cards with the garage, the
 * purchase of lives and the character shop, and it prepares the cat that models for them. The
 * builders create buttons, texts and models, store them in the fields of a controller component
 * and bind the buttons to its methods; from then on the controller works with what it was given.
 * Small components defined here turn models, swap panels and play poses. The panels must have a
 * child named "Card", which the builders look up by name and then fill or rearrange. Prices, karts
 * and cats come from the catalogue, whose ids also set the places in the scrolling strips.
 */
#include "scenes/Shops.hpp"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/anim/Animator.hpp"
#include "engine/anim/AnimatorController.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/core/Time.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/EventTrigger.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectMask2D.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/Scrollbar.hpp"
#include "engine/ui/Text.hpp"
#include "launch/QuorzelLevelLogs.hpp"
#include "menus/BuyCarController.hpp"
#include "menus/BuyLife.hpp"
#include "menus/MyCharacterSelection.hpp"
#include "menus/UpgradeTemplate.hpp"
#include "scenes/Catalogue.hpp"
#include "scenes/MenuLook.hpp"
#include "scenes/Painter.hpp"
#include "scenes/game/GameParts.hpp"

namespace scenes {
namespace {

using engine::Color;
using engine::Object;
using engine::Vec2;
using engine::Vec3;
using look::Icon;
namespace ui = game::ui;

constexpr Vec2 kCentre{0.5f, 0.5f};

// Re-places a built element the way the builders place them: anchor y 1 is the top edge and
// positive y goes up.
void move(Object* o, Vec2 anchor, Vec2 at, Vec2 size) {
  // Flips the vertical axis for RectTransform, which counts down from the top. Anchor {0.5, 1}
  // with offset {0, -20} becomes {0.5, 0} with {0, 20}, that is 20 below the top edge.
  o->getComponent<engine::RectTransform>()->place({anchor.x, 1 - anchor.y}, {at.x, -at.y}, size);
}

// The shade scales red, green and blue but leaves alpha alone, so a darker tone stays just as
// opaque.
Rgba rgba(Color c, float shade = 1) { return {c.r * shade, c.g * shade, c.b * shade, c.a}; }

// Pictures painted here live as long as the program: images point at them.
const engine::Texture* kept(const std::string& key, const std::function<std::shared_ptr<engine::Texture>()>& paint) {
  // The painter runs only the first time a key is asked for; later calls get the stored picture
  // without looking at the painter. A key must therefore name everything the picture depends on,
  // as "cat slot" plus the cat's id does.
  static std::map<std::string, std::shared_ptr<engine::Texture>> pictures;
  std::shared_ptr<engine::Texture>& slot = pictures[key];
  if (!slot) slot = paint();
  return slot.get();
}

// look::picture needs an icon, so a star is passed and replaced at once. The sprite is made from a
// bare texture pointer, so the texture has to outlive the image, which is why callers take theirs
// from kept(). Taps pass through the picture to the button under it.
engine::Image* painted(Object* parent, const char* name, Vec2 at, Vec2 size, const engine::Texture* texture) {
  engine::Image* img = look::picture(parent, name, kCentre, at, size, Icon::Star);
  img->sprite = engine::Sprite::of(texture, name);
  img->raycastTarget = false;
  return img;
}

// ---- the pictures of the shops ----
std::shared_ptr<engine::Texture> paintPower(enumItemType kind) {
  Painter p(96, 96);
  switch (kind) {
    case enumItemType::Shield:
      p.roundRect(20, 14, 76, 56, 12, {0.35f, 0.7f, 1, 1});
      p.triangle(20, 50, 76, 50, 48, 86, {0.35f, 0.7f, 1, 1});
      p.roundRect(40, 24, 56, 64, 6, {1, 1, 1, 0.85f});
      break;
    case enumItemType::Magnet:
      p.line(26, 20, 26, 60, 16, {0.9f, 0.25f, 0.3f, 1});
      p.line(70, 20, 70, 60, 16, {0.9f, 0.25f, 0.3f, 1});
      p.disc(48, 60, 30, {0.9f, 0.25f, 0.3f, 1});
      p.disc(48, 60, 14, {0, 0, 0, 0});
      p.roundRect(18, 10, 34, 26, 3, {0.92f, 0.92f, 0.95f, 1});
      p.roundRect(62, 10, 78, 26, 3, {0.92f, 0.92f, 0.95f, 1});
      break;
    case enumItemType::Fly:
      p.roundRect(38, 24, 58, 74, 9, {0.95f, 0.95f, 1, 1});
      p.triangle(38, 28, 58, 28, 48, 6, {0.95f, 0.35f, 0.35f, 1});
      p.triangle(38, 56, 38, 76, 24, 80, {0.95f, 0.35f, 0.35f, 1});
      p.triangle(58, 56, 58, 76, 72, 80, {0.95f, 0.35f, 0.35f, 1});
      p.disc(48, 42, 6, {0.35f, 0.6f, 0.95f, 1});
      p.triangle(42, 76, 54, 76, 48, 92, {1, 0.7f, 0.2f, 1});
      break;
    // Takes every kind not listed above, which on the upgrade panel is JumpBall, the spring shoes:
    // four slanted lines for the spring, then the shoe and its white sole over them.
    default:
      for (int i = 0; i < 4; ++i) p.line(30, 58 + 8.0f * float(i), 66, 62 + 8.0f * float(i), 5, {0.6f, 0.62f, 0.7f, 1});
      p.roundRect(20, 30, 80, 56, 12, {0.35f, 0.75f, 0.45f, 1});
      p.roundRect(20, 46, 80, 56, 4, {1, 1, 1, 1});
      break;
  }
  return p.texture("power-up");
}

std::shared_ptr<engine::Texture> paintCatFace(Color fur, Color dress) {
  Painter p(128, 128);
  // Painted from back to front: the dress at the bottom edge and the ears come before the head,
  // which covers the parts they share with it. The eyes and nose go on last.
  p.roundRect(28, 92, 100, 128, 16, rgba(dress));
  p.triangle(22, 52, 34, 10, 60, 40, rgba(fur, 0.9f));
  p.triangle(106, 52, 94, 10, 68, 40, rgba(fur, 0.9f));
  p.disc(64, 66, 44, rgba(fur));
  for (float x : {46.0f, 82.0f}) {
    p.disc(x, 60, 9, {0.12f, 0.12f, 0.18f, 1});
    p.disc(x + 3, 57, 3, {1, 1, 1, 1});
  }
  p.triangle(58, 76, 70, 76, 64, 84, {1, 0.5f, 0.6f, 1});
  return p.texture("cat slot");
}

std::shared_ptr<engine::Texture> paintPotion() {
  Painter p(64, 64);
  p.roundRect(26, 4, 38, 20, 3, {0.75f, 0.55f, 0.35f, 1});
  p.disc(32, 40, 20, {0.55f, 0.35f, 0.95f, 1});
  p.disc(25, 34, 5, {1, 1, 1, 0.7f});
  return p.texture("potion");
}

// The dress: the colour with polka dots. The skin: the fur with soft stripes.
std::shared_ptr<engine::Texture> paintDress(Color dress) {
  Painter p(64, 64, rgba(dress));
  // Odd rows are shifted by 8, half the spacing, so the dots are staggered: row 0 has them at x 8,
  // 24, 40 and 56, row 1 at 16, 32, 48 and 64, the last one cut by the edge.
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) p.disc(8 + 16.0f * float(x) + (y % 2) * 8.0f, 8 + 16.0f * float(y), 4, {1, 1, 1, 0.8f});
  return p.texture("dress");
}
std::shared_ptr<engine::Texture> paintSkin(Color fur) {
  Painter p(64, 64, rgba(fur));
  // The stripes use the fur colour at 0.8 of its brightness, so they suit any cat without a second
  // colour.
  for (int i = 0; i < 4; ++i) p.line(0, 8 + 16.0f * float(i), 64, 12 + 16.0f * float(i), 5, rgba(fur, 0.8f));
  return p.texture("skin");
}

// Turns the models on show slowly, so the player sees them all round.
class Turntable : public engine::Component {
 public:
  void update() override {
    // 30 degrees per second, one full turn in 12 seconds whatever the frame rate.
    angle_ += 30.0f * float(engine::Time::deltaTime());
    // Writes the whole local rotation each frame, starting from 150 degrees, so a turn given to
    // the same object by other code is lost.
    obj().setLocalEulerAngles({0.0f, 150.0f + angle_, 0.0f});
  }

 private:
  float angle_ = 0;
};

// Shows one object and hides another (the garage button on the upgrade panel, and back).
class SwapPanel : public engine::Component {
 public:
  // Either one may be empty or gone by the time of the tap; Swap then skips it.
  engine::Handle<Object> show, hide;
  void Swap() {
    // Hides before it shows, so both panels are not on at once. The object hidden may be the one
    // that carries this component, as with the garage's Back button.
    if (Object* o = hide.get()) o->setActive(false);
    if (Object* o = show.get()) o->setActive(true);
  }
};

// The karts stand on the menu's stage only while the garage is open.
class StageFollows : public engine::Component {
 public:
  // Set by buildGarage to the parent of the kart models, not to the menu's whole stage.
  engine::Handle<Object> stage;
  void onEnable() override {
    if (Object* o = stage.get()) o->setActive(true);
  }
  void onDisable() override {
    if (Object* o = stage.get()) o->setActive(false);
  }
};

// The host only carries the component and need not be either panel. Every call adds a new
// SwapPanel, so one host can serve several buttons.
SwapPanel* swapper(Object* host, Object* show, Object* hide) {
  auto* s = host->addComponent<SwapPanel>();
  s->show = show;
  s->hide = hide;
  return s;
}

engine::Text* boldLabel(Object* parent, const char* name, Vec2 at, Vec2 size, std::string text, int font, Color c) {
  engine::Text* t = ui::label(parent, name, kCentre, at, size, std::move(text), font, c);
  t->fontStyle = engine::FontStyle::Bold;
  return t;
}

// A held arrow: bound on pointer down and up.
template <class C>
void heldArrow(Object* parent, const char* name, Vec2 at, const char* text, C* target, void (C::*down)(),
               void (C::*up)(), engine::Handle<Object>& slot) {
  engine::Button* b = look::button(parent, name, kCentre, at, {64, 100}, text, look::kOrange, 46);
  auto* trigger = b->object()->addComponent<engine::EventTrigger>();
  // Down and up are bound separately instead of a click, so the target learns when the hold starts
  // and when it ends.
  trigger->onPointerDown.bind(target, down);
  trigger->onPointerUp.bind(target, up);
  // The slot is a reference to a field of the shop, which is how the shop gets hold of its own
  // arrow.
  slot = b->object();
}

// A strip of slots in a masked scroll view with its scroll bar; returns the content.
Object* slotStrip(Object* parent, Vec2 at, float width, int count, float slot, engine::Handle<engine::Scrollbar>& bar) {
  // Made before the view so that it lies behind it; it is wider than the view by 170 to leave room
  // for an arrow on either side.
  look::card(parent, "StripBack", kCentre, {at.x, at.y - 10}, {width + 170, slot + 70}, {1, 0.97f, 0.9f, 0.95f});
  Object* view = ui::panel(parent, "Strip", kCentre, at, {width, slot + 12}, {1, 1, 1, 0.01f});
  view->addComponent<engine::RectMask2D>();
  auto* scroll = view->addComponent<engine::ScrollRect>();
  scroll->vertical = false;
  // A gap of 12 stands before every slot and after the last. Five slots of 130 need 12 + 5 * 142 =
  // 722, more than the 640 of the callers' views, so the rest has to be scrolled. Callers place
  // slot i at 12 + i * 142, and a change of the gap here must be made there too.
  Object* content = ui::panel(view, "Content", {0, 0.5f}, {0, 0}, {12 + float(count) * (slot + 12), slot + 12}, {0, 0, 0, 0});
  scroll->setContent(content->getComponent<engine::RectTransform>());
  // The bar sits 22 below the lower edge of the slots. With a width of 640 it is 384 long and its
  // handle 192.
  Object* barObj = look::card(parent, "ScrollBar", kCentre, {at.x, at.y - slot / 2 - 22}, {width * 0.6f, 14},
                              {0.2f, 0.25f, 0.4f, 0.25f});
  auto* b = barObj->addComponent<engine::Scrollbar>();
  b->setHandle(look::card(barObj, "Handle", {0, 0.5f}, {0, 0}, {width * 0.3f, 14}, look::kOrange)
                   ->getComponent<engine::RectTransform>());
  scroll->setHorizontalScrollbar(b);
  // Handed back through a reference to the shop's field, since the return value is already taken
  // by the content.
  bar = b;
  return content;
}

// Filled pips under empty covers: hiding cover i shows pip i.
void markerRow(Object* card, const char* caption, float y, Color colour, engine::Handle<Object>* covers[5]) {
  boldLabel(card, caption, {-120, y}, {150, 44}, caption, 26, look::kInk);
  for (int i = 0; i < 5; ++i) {
    // A step of 44 for pips of 36 leaves gaps of 8; the five stand at x -20, 24, 68, 112 and 156.
    const Vec2 at{-20 + 44.0f * float(i), y};
    look::card(card, "Pip", kCentre, at, {36, 36}, colour)->getComponent<engine::Image>()->raycastTarget = false;
    // Created after its pip at the same place and size, so it hides the pip completely until it is
    // switched off. The pointer stored below goes straight into the controller's own field for
    // that level.
    Object* cover = look::card(card, (std::string(caption) + std::to_string(i + 1)).c_str(), kCentre, at, {36, 36},
                               {0.85f, 0.86f, 0.9f, 1});
    cover->getComponent<engine::Image>()->raycastTarget = false;
    *covers[i] = cover;
  }
}

Object* shopButton(Object* parent, const char* name, Vec2 at, const char* text, Color colour) {
  return look::button(parent, name, kCentre, at, {220, 70}, text, colour)->object();
}

// ---- the garage ----
void buildGarage(Object* canvas, Object* upgradePanel, Object* stage, Object* cat) {
  Object* root = ui::panel(canvas, "GarageRoot", kCentre, {0, 0}, {1280, 720}, {0.1f, 0.12f, 0.2f, 0.15f});
  auto* garage = root->addComponent<BuyCarController>();
  garage->cat = cat;

  // All kart models hang under one turning parent, so they share its angle and a change of kart
  // does not restart the turn.
  Object* karts = Object::create("GarageKarts", stage);
  karts->setLocalPosition({0.0f, 1.0f, 0.0f});
  karts->addComponent<Turntable>();
  for (const KartEntry& k : kartCatalogue())
    garage->Cars.push_back({k.id, k.price, k.Amor, k.Jump, game::kartModel(karts, k.id)});
  // Off from the start; StageFollows switches it together with the garage panel.
  karts->setActive(false);

  Object* card = look::card(root, "Card", kCentre, {-390, 30}, {440, 560}, look::kCream);
  Object* band = look::card(card, "Band", {0.5f, 1}, {0, -20}, {380, 66}, look::kBlue);
  boldLabel(band, "Title", {0, 2}, {360, 60}, "Garage", 40, Color::white());
  // The controller has a separate field for each level, so their addresses are gathered here in
  // level order and markerRow can fill them in a loop.
  engine::Handle<Object>* amor[] = {&garage->ALevel1A, &garage->ALevel2A, &garage->ALevel3A, &garage->ALevel4A,
                                    &garage->ALevel5A};
  engine::Handle<Object>* jump[] = {&garage->SLevel1A, &garage->SLevel2A, &garage->SLevel3A, &garage->SLevel4A,
                                    &garage->SLevel5A};
  markerRow(card, "Armour", 150, look::kGreen, amor);
  markerRow(card, "Jump", 95, look::kOrange, jump);
  garage->Price = boldLabel(card, "Price", {30, 30}, {140, 56}, "0", 40, look::kInk);
  look::picture(&garage->Price->obj(), "PriceIcon", kCentre, {-90, 0}, {48, 48}, Icon::Coin);  // hides with it
  // Buy, "Drive it!" and "Driving" share one place on the card. The controller receives all three,
  // and whichever is made last covers the others as long as it is switched on.
  Object* buy = shopButton(card, "BuyButton", {0, -45}, "Buy", look::kGreen);
  buy->getComponent<engine::Button>()->onClick.bind(garage, &BuyCarController::BuyCar);
  Object* select = shopButton(card, "SelectBtton", {0, -45}, "Drive it!", look::kBlue);
  select->getComponent<engine::Button>()->onClick.bind(garage, &BuyCarController::Select);
  Object* selected = look::card(card, "SelectedButton", kCentre, {0, -45}, {220, 70}, look::kGold);
  boldLabel(selected, "Text", {0, 2}, {210, 60}, "Driving", 30, {0.55f, 0.3f, 0.0f, 1});
  garage->BuyButton = buy;
  garage->SelectBtton = select;
  garage->SelectedButton = selected;
  look::picture(card, "CoinsIcon", kCentre, {-70, -120}, {40, 40}, Icon::Coin);
  garage->CoinsLeft = boldLabel(card, "CoinsLeft", {20, -120}, {140, 48}, "0", 30, look::kInk);
  Object* note = look::card(card, "NotHaveMoney", kCentre, {0, -180}, {400, 56}, {1, 0.88f, 0.88f, 1});
  ui::label(note, "Text", kCentre, {0, 0}, {390, 50}, "Not enough coins yet!", 28, look::kRed);
  // Starts hidden; the controller gets it as NotHaveMoney.
  note->setActive(false);
  garage->NotHaveMoney = note;
  look::button(card, "Back", {0.5f, 0}, {0, 24}, {200, 60}, "Back", look::kPurple)
      ->onClick.bind(swapper(root, upgradePanel, root), &SwapPanel::Swap);

  // The thumbnails along the bottom, with their locks.
  const int count = int(kartCatalogue().size());
  Object* content = slotStrip(root, {180, -250}, 640, count, 130, garage->SBar);
  // Looked up by kart id below, so the ids must run from 0 without gaps and the offers must be in
  // the same order.
  const std::vector<clsPopPu> pictures = kartOffers();  // the catalogue's kart pictures
  for (const KartEntry& k : kartCatalogue()) {
    // The place follows from the id, not from the position in the loop: kart 2 stands at 12 + 2 *
    // 142 = 296.
    engine::Button* b = look::button(content, "Thumb", {0, 0.5f}, {12 + float(k.id) * 142, 0}, {130, 130}, "",
                                     {1, 1, 1, 1});
    engine::Image* picture = look::picture(b->object(), "Picture", kCentre, {0, 0}, {110, 82}, Icon::Star);
    picture->sprite = pictures[size_t(k.id)].CatImage;
    picture->raycastTarget = false;
    auto* click = b->object()->addComponent<CarSelectionClick>();
    click->CarID = k.id;
    Object* lock = look::card(b->object(), "Lock", kCentre, {0, 0}, {130, 130}, {0.15f, 0.18f, 0.3f, 0.6f});
    // The lock covers the whole thumbnail, but taps go through it, so a locked kart can still be
    // picked and looked at.
    lock->getComponent<engine::Image>()->raycastTarget = false;
    look::picture(lock, "Icon", kCentre, {0, 0}, {60, 60}, Icon::Lock)->raycastTarget = false;
    click->Lock = lock;
    b->onClick.bind(click, &CarSelectionClick::CarClick);
  }
  heldArrow(root, "LeftButton", {-175, -250}, "<", garage, &BuyCarController::PressedB, &BuyCarController::BReleced,
            garage->LeftButton);
  heldArrow(root, "RightButton", {535, -250}, ">", garage, &BuyCarController::PressedF, &BuyCarController::FReleced,
            garage->RightButton);
  // The panel goes off before StageFollows is added, so its first onEnable comes when the garage
  // is opened, with the stage already set.
  root->setActive(false);

  root->addComponent<StageFollows>()->stage = karts;

  Object* upCard = upgradePanel->findChild("Card");
  // The opposite of the Back button's swap: hiding the upgrade panel and showing the garage also
  // brings the karts onto the stage through StageFollows.
  look::iconButton(upCard, "Garage", {0, 0}, {30, 24}, {200, 70}, "Karts", Icon::Road, look::kBlue)
      ->onClick.bind(swapper(upgradePanel, root, upgradePanel), &SwapPanel::Swap);
}

// ---- the upgrade cards ----
void upgradeCard(Object* parent, float x, enumItemType kind, const char* title, Color colour) {
  // One card sells one kind of power-up. ItemType tells the UpgradeTemplate which, and the same
  // value selects the picture, so the builder has no other case for the kind.
  Object* card = look::card(parent, title, kCentre, {x, -10}, {220, 270}, colour);
  auto* up = card->addComponent<UpgradeTemplate>();
  up->ItemType = kind;
  boldLabel(card, "Title", {0, 108}, {210, 40}, title, 28, Color::white());
  // The key contains the number of the kind, so every kind has its own stored picture and the
  // painter runs once for each.
  painted(card, "Picture", {0, 50}, {80, 80}, kept("power" + std::to_string(int(kind)), [&] { return paintPower(kind); }));
  // As with the kart markers, these are addresses of the template's fields, in level order, for
  // the loop to fill.
  engine::Handle<Object>* filled[] = {&up->Level1, &up->Level2, &up->Level3, &up->Level4};
  engine::Handle<Object>* empty[] = {&up->Level1E, &up->Level2E, &up->Level3E, &up->Level4E};
  for (int i = 0; i < 4; ++i) {
    const Vec2 at{-60 + 40.0f * float(i), -8};
    Object* e = look::card(card, "Empty", kCentre, at, {30, 30}, {1, 1, 1, 0.45f});
    e->getComponent<engine::Image>()->raycastTarget = false;
    // Each level has an empty plate and a star in the same place, at x -60, -20, 20 and 60. The
    // star is made second and lies on top; the template gets both and can show either.
    Object* f = look::picture(card, "Filled", kCentre, at, {34, 34}, Icon::Star)->object();
    *empty[i] = e;
    *filled[i] = f;
  }
  Object* pricePill = look::card(card, "PricePill", kCentre, {0, -50}, {160, 40}, {1, 1, 1, 0.92f});
  look::picture(pricePill, "Coin", {0, 0.5f}, {6, 0}, {32, 32}, Icon::Coin);
  up->Price = boldLabel(pricePill, "Price", {18, 2}, {110, 38}, "0", 26, look::kInk);
  engine::Button* buy = look::button(card, "BuyButton", kCentre, {0, -102}, {180, 56}, "Upgrade", look::kGreen, 26);
  buy->onClick.bind(up, &UpgradeTemplate::UpGradeNow);
  up->BuyButton = buy->object();
}

// Rearranges a panel built elsewhere, finding its pieces by name. The card itself must be there,
// while a missing band, note or part of the coins line is simply left out.
void buildUpgradeCards(Object* upgradePanel) {
  Object* card = upgradePanel->findChild("Card");
  move(card, kCentre, {0, 0}, {1040, 620});
  if (Object* band = card->findChild("Band")) move(band, {0.5f, 1}, {0, -20}, {560, 66});
  // The coins line moves up under the title.
  const struct {
    const char* name;
    float x;
  } line[] = {{"CoinsLeftIcon", -60}, {"CoinsLeftCaption", 20}, {"CoinsLeft", 130}};
  for (const auto& l : line)
    if (Object* o = card->findChild(l.name)) {
      // Only the place changes; the size is read back from the element and passed on, because the
      // three parts of the line differ in width.
      move(o, kCentre, {l.x, 190}, o->getComponent<engine::RectTransform>()->sizeDelta);
    }
  if (Object* note = card->findChild("NoCoins")) move(note, kCentre, {0, -180}, {480, 56});
  // The cards are 220 wide with centres 250 apart, which leaves gaps of 30. Together they reach
  // from -485 to 485 and so fit the card's width of 1040.
  upgradeCard(card, -375, enumItemType::Shield, "Shield", look::kBlue);
  upgradeCard(card, -125, enumItemType::Magnet, "Magnet", look::kRed);
  upgradeCard(card, 125, enumItemType::Fly, "Plane", look::kOrange);
  upgradeCard(card, 375, enumItemType::JumpBall, "Spring shoes", look::kGreen);
}

}  // namespace

// The cards come first, so the garage adds its "Karts" button to a card that already has its new
// size and contents.
void buildUpgradeShop(Object* canvas, Object* upgradePanel, Object* stage, Object* cat) {
  buildUpgradeCards(upgradePanel);
  buildGarage(canvas, upgradePanel, stage, cat);
}

// Adds a complete purchase to any card: the BuyLife component, its sound and the button that
// triggers it. The component sits on the card, while Parent is the panel it belongs to. It is
// returned so that a caller can set it up further.
BuyLife* lifePurchase(Object* card, Object* parent, Vec2 at) {
  auto* buy = card->addComponent<BuyLife>();
  buy->log = QuorzelLevelLogs::defaultTemplate();
  buy->Coins = kLifePrice;
  buy->Lifes = kLivesBought;
  buy->Parent = parent;
  buy->BuySound.Clip = engine::AudioClip::sequence(
      "lives bought", {engine::AudioClip::tone("lives a", 523, 0.08f, engine::Waveform::Sine, 0.3f),
                       engine::AudioClip::tone("lives b", 784, 0.14f, engine::Waveform::Sine, 0.3f)});
  // Written from the same two constants that are given to BuyLife above, so the offer on the
  // button changes along with them.
  const std::string text = std::to_string(kLivesBought) + " lives for " + std::to_string(kLifePrice);
  engine::Button* b = look::button(card, "BuyLife", kCentre, at, {380, 64}, text + "  ", look::kRed, 28);
  look::picture(b->object(), "Coin", {1, 0.5f}, {-24, 2}, {34, 34}, Icon::Coin)->raycastTarget = false;
  b->onClick.bind(buy, &BuyLife::BuyLIfe);
  return buy;
}

void buildLifeShop(Object* lifePanel) {
  Object* card = lifePanel->findChild("Card");
  lifePurchase(card, lifePanel, {0, -55});
  // The button ends at y -87, half its height of 64 below -55. The note, 56 high around -125,
  // starts at -97 and so stays clear of it.
  if (Object* note = card->findChild("NoCoins")) move(note, kCentre, {0, -125}, {480, 56});
}

namespace {

// The shop's poses on the menu cat: the animator picks one from "AnimInt" when "Anim" fires,
// this plays it on the figure (a wave of the head, a hop, a spin) and goes back to idling.
class ShopPose : public engine::Component {
 public:
  engine::Handle<engine::Animator> animator;
  engine::Handle<Object> head;
  // Works out the whole pose afresh each frame from the animator's state and time. Values that do
  // not belong to the current state are written as 0, so nothing is left over from the last pose,
  // but a local place or turn set by other code does not last either.
  void update() override {
    engine::Animator* a = animator.get();
    if (!a) return;
    const engine::AnimatorStateInfo s = a->getCurrentStateInfo();
    // Capped at 1, so a pose whose time has run past its end stays on its last position instead of
    // starting over.
    const float t = std::min(s.normalizedTime, 1.0f);
    // One full sine over the pose: the head tilts 20 degrees to one side at a quarter of the time,
    // 20 to the other at three quarters, and is upright at both ends.
    const float wave = std::sin(t * 6.2832f);
    // Half a sine, so the hop starts and ends on the ground and is highest, 0.45, in the middle.
    // The spin below ends at 360 degrees, which looks the same as 0, so going back to idle shows
    // no jump.
    obj().setLocalPosition({0, s.isName("Hop") ? 0.45f * std::sin(t * 3.1416f) : 0.0f, 0});
    obj().setLocalEulerAngles({0, s.isName("Spin") ? 360.0f * t : 0.0f, 0});
    if (Object* h = head.get()) h->setLocalEulerAngles({0, 0, s.isName("Wave") ? 20.0f * wave : 0.0f});
  }
};

std::shared_ptr<const engine::AnimatorController> shopPoses() {
  using T = engine::AnimatorParameterType;
  using M = engine::ConditionMode;
  auto c = std::make_shared<engine::AnimatorController>();
  c->addParameter({"AnimInt", T::Int});
  c->addParameter({"Anim", T::Trigger});
  c->addState({.name = "Idle", .length = 1, .loop = true});
  const struct {
    const char* name;
    float from, to;  // AnimInt above `from` and below `to`
  } poses[] = {{"Wave", -1, 6}, {"Hop", 5, 11}, {"Spin", 10, 16}};
  // The bounds are exclusive and the number is whole, so 0 to 5 waves, 6 to 10 hops and 11 to 15
  // spins, without overlap. Any other number matches no pose, even when "Anim" fires.
  for (const auto& p : poses) {
    c->addState({.name = p.name, .length = 1.2f});
    c->addAnyStateTransition(
        {.to = p.name, .conditions = {{"Anim"}, {"AnimInt", M::Greater, p.from}, {"AnimInt", M::Less, p.to}}});
    // The way back has no condition: it is taken by exit time, once the pose has played, so the
    // shop only ever has to start a pose.
    c->addTransition({.from = p.name, .to = "Idle", .hasExitTime = true});
  }
  return c;
}

// Paints a new texture on every call. It is not stored in kept(), because the record that receives
// it shares ownership and keeps it alive.
std::shared_ptr<engine::Texture> character(const CharacterEntry& c, bool skin) {
  return skin ? paintSkin(c.fur) : paintDress(c.dress);
}

// The character records of the shop, their props on the figure and the star trail.
std::vector<clsCharacterSelection> characterRecords(Object* figure, std::vector<engine::Handle<Object>>* props) {
  using P = engine::PrimitiveType;
  // Without a figure the records still carry prices, texts and textures but no hats or stars.
  // wearChosenCat relies on this, as it needs only the looks.
  std::vector<clsCharacterSelection> out;
  Object* head = figure ? figure->findChild("Head") : nullptr;
  for (const CharacterEntry& e : characterCatalogue()) {
    clsCharacterSelection c;
    c.ID = e.id;
    c.Price = e.price;
    c.Robots = e.robots;
    c.Potions = e.potions;
    c.CharacterName = e.name;
    c.Discripation = e.description;
    c.Dress = character(e, false);
    c.Skin = character(e, true);
    if (head && props) {
      // Each cat's own hat: a bow, a cap, a top hat, a flower, a crown.
      Object* hat = Object::create("Prop" + std::to_string(e.id), head);
      const Color colour = e.dress;
      // The shape repeats after five ids, so ids 2 and 7 both get a top hat, each in its own dress
      // colour. Only the crown is always gold.
      switch (e.id % 5) {
        case 0: game::part(hat, "Bow", P::Sphere, {0.25f, 0.45f, 0}, {0.3f, 0.18f, 0.12f}, colour); break;
        case 1: game::part(hat, "Cap", P::Sphere, {0, 0.42f, 0}, {0.55f, 0.25f, 0.55f}, colour); break;
        case 2: game::part(hat, "TopHat", P::Cylinder, {0, 0.6f, 0}, {0.4f, 0.2f, 0.4f}, colour); break;
        case 3: game::part(hat, "Flower", P::Sphere, {-0.25f, 0.45f, 0.1f}, {0.2f, 0.2f, 0.08f}, colour); break;
        default: game::part(hat, "Crown", P::Cylinder, {0, 0.52f, 0}, {0.4f, 0.12f, 0.4f}, look::kGold); break;
      }
      hat->setActive(false);
      // The hat goes into two lists: this cat's own record, and the list of all hats, from which
      // the shop can reach those of the other cats. It starts switched off.
      c.EnableObjects.push_back(hat);
      props->push_back(hat);
      if (e.sparkles) {
        Object* glow = Object::create("Sparkles", figure);
        for (int i = 0; i < 6; ++i) {
          // 1.047 radians are 60 degrees, so six stars make a full ring of radius 0.8. The height
          // goes up and down twice on the way round, between about 0.64 and 1.16.
          const float a = float(i) * 1.047f;
          game::part(glow, "Star", P::Sphere, {0.8f * std::cos(a), 0.9f + 0.3f * std::sin(a * 2), 0.8f * std::sin(a)},
                     {0.12f, 0.12f, 0.12f}, look::kGold);
        }
        // The ring turns by itself round the figure whenever it is switched on.
        glow->addComponent<Turntable>();
        glow->setActive(false);
        c.Effect = glow;
      }
    }
    // Records keep the order of the catalogue; the record is moved because it is not used again in
    // this pass.
    out.push_back(std::move(c));
  }
  return out;
}

Object* currencyPill(Object* card, const char* name, float x, float y, const engine::Texture* picture, Icon icon,
                     engine::Handle<engine::Text>& slot) {
  Object* pill = look::card(card, name, kCentre, {x, y}, {126, 46}, {1, 1, 1, 0.92f});
  engine::Image* img = look::picture(pill, "Icon", {0, 0.5f}, {6, 0}, {36, 36}, icon);
  // A given picture replaces the icon. The potions pill uses this, and its star icon is only there
  // to fill the parameter.
  if (picture) img->sprite = engine::Sprite::of(picture, name);
  // The text goes straight into the shop's field through the reference, so the shop can update the
  // amount.
  slot = boldLabel(pill, "Amount", {20, 2}, {80, 42}, "0", 26, look::kInk);
  return pill;
}

}  // namespace

// Prepares a figure for the shop: own materials to recolour, and an animator with the poses. A
// null figure is passed through, and a missing body or head is skipped. Calling it twice on one
// figure would add a second animator and pose.
Object* dressableCat(Object* figure) {
  if (!figure) return nullptr;
  // A new material for this renderer alone, so dressing this cat does not recolour other objects
  // that shared the old one.
  if (Object* body = figure->findChild("Body"))
    body->getComponent<engine::MeshRenderer>()->setSharedMaterial(std::make_shared<engine::Material>("Dress", nullptr));
  if (Object* head = figure->findChild("Head")) {
    auto* r = head->getComponent<engine::MeshRenderer>();
    // The old material is read before the list replaces it. The new skin takes slot 0 and the old
    // material moves to slot 1.
    r->setSharedMaterials({std::make_shared<engine::Material>("3duToonBabyTex", nullptr), r->sharedMaterial()});
  }
  auto* animator = figure->addComponent<engine::Animator>();
  animator->setController(shopPoses());
  auto* pose = figure->addComponent<ShopPose>();
  // The pose component reads the same animator that the shop triggers, which is the link between
  // buying or paging and the movement.
  pose->animator = animator;
  pose->head = figure->findChild("Head");
  return figure;
}

// For a cat outside the shop: it gets a skin material of its own and a component that knows all
// the looks. Without a head there is nothing to colour, so it returns before creating anything.
void wearChosenCat(Object* figure) {
  Object* head = figure ? figure->findChild("Head") : nullptr;
  if (!head) return;
  auto* r = head->getComponent<engine::MeshRenderer>();
  r->setSharedMaterial(std::make_shared<engine::Material>("3duToonBabyTex", nullptr));
  Object* holder = Object::create("IntroCharacterChange", figure);
  // The holder is switched off while the component is added and filled, and on again at the end,
  // so the component first becomes active with its records and renderer in place.
  holder->setActive(false);
  auto* change = holder->addComponent<IntroCharacterChange>();
  change->CharacterSelection = characterRecords(nullptr, nullptr);
  change->Skin = r;
  holder->setActive(true);
}

// Turns an existing panel into the cat shop, with the menu cat as the model. Without a cat or a
// "CatModel" the panel is still built, but there is nothing to dress and the records have no hats.
// A figure that is given must have both a "Body" and a "Head".
void buildCharacterShop(Object* panel, Object* cat) {
  Object* figure = cat ? cat->findChild("CatModel") : nullptr;
  // Has to come before the shop is wired: it adds the animator that Anm picks up below and
  // replaces the materials on the two renderers the shop will change.
  dressableCat(figure);
  // At an alpha of 0.15 the panel hardly darkens what is behind it, so the cat on the stage stays
  // visible.
  if (auto* dim = panel->getComponent<engine::Image>()) dim->color = {0.1f, 0.12f, 0.2f, 0.15f};
  Object* card = panel->findChild("Card");
  move(card, kCentre, {-390, 30}, {440, 580});
  if (Object* band = card->findChild("Band")) move(band, {0.5f, 1}, {0, -20}, {380, 66});

  auto* shop = panel->addComponent<MyCharacterSelection>();
  shop->cat = nullptr;  // the menu cat is the model on show here
  shop->CharacterSelection = characterRecords(figure, &shop->AllPRopes);
  if (figure) {
    shop->Body = figure->findChild("Body")->getComponent<engine::MeshRenderer>();
    shop->Skin = figure->findChild("Head")->getComponent<engine::MeshRenderer>();
    shop->Anm = figure->getComponent<engine::Animator>();
  }
  // The texts start with the cat the player has chosen; paging changes them.
  const CharacterEntry* chosen = &characterCatalogue().front();
  for (const CharacterEntry& e : characterCatalogue())
    if (e.id == characters::selected()) chosen = &e;
  shop->CharacterName = boldLabel(card, "CharacterName", {0, 175}, {400, 50}, chosen->name, 36, look::kPink);
  shop->Descripation = ui::label(card, "Descripation", kCentre, {0, 132}, {400, 40}, chosen->description, 22, look::kInk);
  // Used twice, for the price icon and for the potions pill, and kept because both images point at
  // it.
  const engine::Texture* potion = kept("potion", [] { return paintPotion(); });
  shop->CoinsIcon = look::picture(card, "CoinsIcon", kCentre, {-60, 78}, {48, 48}, Icon::Coin)->object();
  shop->RobotIcon = look::picture(card, "RobotIcon", kCentre, {-60, 78}, {48, 48}, Icon::Teddy)->object();
  shop->PotionIcon = painted(card, "PotionIcon", {-60, 78}, {48, 48}, potion)->object();
  // The three price icons lie on the same spot, since a cat's price is shown in one currency at a
  // time. All start hidden and the shop gets a handle to each.
  for (const engine::Handle<Object>* icon : {&shop->CoinsIcon, &shop->RobotIcon, &shop->PotionIcon}) (*icon)->setActive(false);
  shop->Price = boldLabel(card, "Price", {30, 78}, {140, 56}, "0", 40, look::kInk);
  // As in the garage, the three states of the button share one place, and the shop holds a handle
  // to each of them.
  Object* buy = shopButton(card, "BuyButton", {0, 12}, "Buy", look::kGreen);
  buy->getComponent<engine::Button>()->onClick.bind(shop, &MyCharacterSelection::BuyCharacter);
  Object* select = shopButton(card, "SelectButton", {0, 12}, "Play with me!", look::kBlue);
  select->getComponent<engine::Button>()->onClick.bind(shop, &MyCharacterSelection::SelectCharacter);
  Object* selected = look::card(card, "Selected", kCentre, {0, 12}, {220, 70}, look::kGold);
  boldLabel(selected, "Text", {0, 2}, {210, 60}, "My cat!", 30, {0.55f, 0.3f, 0.0f, 1});
  shop->BuyButton = buy;
  shop->SelectButton = select;
  shop->Selected = selected;
  currencyPill(card, "Coins", -136, -58, nullptr, Icon::Coin, shop->CoinsInHand);
  currencyPill(card, "Teddies", 0, -58, nullptr, Icon::Teddy, shop->RobotsInHand);
  currencyPill(card, "Potions", 136, -58, potion, Icon::Star, shop->PotionsInHand);
  Object* note = look::card(card, "NoCoins", kCentre, {0, -125}, {400, 76}, {1, 0.88f, 0.88f, 1});
  // Starts empty, unlike the fixed note in the garage: the shop has three currencies, and the text
  // is left for it to fill in.
  shop->NoCoinsText = ui::label(note, "Text", kCentre, {0, 0}, {390, 72}, "", 26, look::kRed);
  note->setActive(false);
  shop->NoCoins = note;
  shop->BuyButtonSound.Clip = engine::AudioClip::sequence(
      "cat bought", {engine::AudioClip::tone("cat a", 659, 0.08f, engine::Waveform::Triangle, 0.3f),
                     engine::AudioClip::tone("cat b", 988, 0.16f, engine::Waveform::Triangle, 0.3f)});

  // The slots along the bottom: a face each, the lock, the mark and the currency they show.
  const int count = int(characterCatalogue().size());
  // The same measures as in the garage: slots of 130 at steps of 142, placed by id, so cat ids
  // also have to run from 0 without gaps to stay inside the strip.
  Object* content = slotStrip(panel, {180, -250}, 640, count, 130, shop->SBar);
  std::vector<SelectCharacter*> slots;
  for (const CharacterEntry& e : characterCatalogue()) {
    engine::Button* b = look::button(content, "Slot", {0, 0.5f}, {12 + float(e.id) * 142, 0}, {130, 130}, "", {1, 1, 1, 1});
    // The key holds the cat's id because the face depends on that cat's fur and dress. The painter
    // refers to the loop's entry, which is fine since kept() runs it at once or not at all.
    painted(b->object(), "Face", {0, 4}, {104, 104}, kept("cat slot" + std::to_string(e.id), [&] {
              return paintCatFace(e.fur, e.dress);
            }));
    auto* slot = b->object()->addComponent<SelectCharacter>();
    slot->CharacterID = e.id;
    // The mark sits in the top right corner, and like its star it lets taps through, so the whole
    // slot stays one button.
    Object* mark = look::card(b->object(), "Selected", {1, 1}, {-4, -4}, {44, 44}, look::kGold);
    look::picture(mark, "Star", kCentre, {0, 0}, {32, 32}, Icon::Star)->raycastTarget = false;
    mark->getComponent<engine::Image>()->raycastTarget = false;
    slot->SelectedObject = mark;
    Object* lock = look::card(b->object(), "Lock", kCentre, {0, 0}, {130, 130}, {0.15f, 0.18f, 0.3f, 0.55f});
    // The shade over a locked cat lets taps through as well, so its slot still answers.
    lock->getComponent<engine::Image>()->raycastTarget = false;
    look::picture(lock, "Icon", kCentre, {0, 0}, {56, 56}, Icon::Lock)->raycastTarget = false;
    slot->LOckedImage = lock;
    b->onClick.bind(slot, &SelectCharacter::ButtonClick);
    slots.push_back(slot);
  }
  // The arrows stand 355 to the left and right of the strip's centre at x 180, just outside the
  // view, whose half width is 320.
  heldArrow(panel, "LeftButton", {-175, -250}, "<", shop, &MyCharacterSelection::PressedB,
            &MyCharacterSelection::BReleced, shop->LeftButton);
  heldArrow(panel, "RightButton", {535, -250}, ">", shop, &MyCharacterSelection::PressedF,
            &MyCharacterSelection::FReleced, shop->RightButton);
}

}  // namespace scenes
