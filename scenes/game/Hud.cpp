// The run's heads-up display besides the score and the coins: the lives, the five power-up
// buttons (icon, timer ring, count badge, tutorial hand), the running vehicle's icon and
// ring, the pause button, the pause screen with restart, and the resume countdown. The
// pictures are painted here, big and bright for small fingers.
#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "runner/CountDown.hpp"
#include "runner/GUIScript.hpp"
#include "runner/MyCharacter.hpp"
#include "runner/POwerUpButtons.hpp"
#include "scenes/Painter.hpp"
#include "scenes/game/GameParts.hpp"

namespace scenes::game {
namespace {

using engine::Color;
using engine::Object;
using engine::Texture;
using engine::Vec2;
using Picture = std::shared_ptr<Texture>;

// Pictures are painted on a square of 128 by 128 pixels. The icon painters mix kMid with plain
// pixel numbers up to 118, so changing this value alone would shift centred shapes away from the
// rest instead of scaling the drawing.
constexpr int kSide = 128;
constexpr float kMid = kSide / 2.0f;
const Rgba kWhite{1, 1, 1, 1};
const Rgba kDark{0.18f, 0.2f, 0.3f, 1};

// Keeps the painted pictures alive as long as the display.
class HudPictures : public engine::Component {
 public:
  // Shared ownership lives here because images are handed plain Texture pointers. The component
  // sits on the display's object, so the pictures last as long as it does.
  std::vector<Picture> keep;
  // Takes ownership and returns the bare pointer for an image. It points at the texture itself,
  // not at the vector's slot, so it stays valid when a later add makes the vector grow.
  const Texture* add(Picture p) {
    keep.push_back(std::move(p));
    return keep.back().get();
  }
};

// A ring: the band between radius inner and outer.
void band(Painter& p, float inner, float outer, Rgba colour) {
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x) {
      // Distance is measured from the pixel's centre, hence the half; the picture's own centre
      // falls between pixels 63 and 64.
      const float d = std::hypot(x + 0.5f - kMid, y + 0.5f - kMid);
      // The distance to the nearer rim, plus a half, serves as coverage, giving an edge one pixel
      // soft. For a band from 54 to 60, d = 57 gives 3.5, clamped to 1; d = 60 gives 0.5; d = 60.5
      // gives 0.
      p.blend(x, y, colour, std::clamp(std::min(outer - d, d - inner) + 0.5f, 0.0f, 1.0f));
    }
}

Picture disc(Rgba colour) {
  // The clear background has the disc's own colour at zero alpha, so inside and outside differ
  // only in alpha.
  Painter p(kSide, kSide, {colour.r, colour.g, colour.b, 0});
  p.disc(kMid, kMid, 60, colour);
  // The rim shares the disc's outer radius of 60, so it must be painted after the disc and takes
  // over its outermost six pixels.
  band(p, 54, 60, kWhite);
  return p.texture("HudDisc");
}

Picture ring() {
  Painter p(kSide, kSide, {1, 1, 1, 0});
  // The outer radius of 63 stops one pixel short of the picture's edge at 64, leaving room for the
  // soft rim.
  band(p, 52, 63, {1.0f, 0.85f, 0.2f, 1});
  return p.texture("HudRing");
}

Picture shieldIcon() {
  Painter p(kSide, kSide, {1, 1, 1, 0});
  p.disc(kMid, kMid, 44, {0.55f, 0.85f, 1, 1});
  band(p, 38, 44, kWhite);
  p.disc(48, 46, 10, {1, 1, 1, 0.9f});
  return p.texture("ShieldIcon");
}

Picture shoeIcon() {
  Painter p(kSide, kSide, {1, 1, 1, 0});
  // Springs under the shoe: four slanted strokes starting at y 70, 79, 88 and 97. They are painted
  // first so the sole, which reaches down to 72, covers the top of the first one.
  for (int i = 0; i < 4; ++i) p.line(44, 70 + 9.0f * i, 84, 74 + 9.0f * i, 6, {0.75f, 0.78f, 0.85f, 1});
  p.roundRect(30, 34, 96, 70, 16, {1.0f, 0.45f, 0.35f, 1});
  p.roundRect(30, 56, 106, 72, 8, kWhite);
  return p.texture("ShoeIcon");
}

Picture magnetIcon() {
  Painter p(kSide, kSide, {1, 1, 1, 0});
  // Nineteen overlapping discs trace the bend of the magnet as half a circle: a = 0 lands at (92,
  // 62), a = 9 at (64, 90) and a = 18 at (36, 62). Centres lie about 5 pixels apart with radius
  // 12, so the stroke looks solid.
  for (int a = 0; a <= 18; ++a) {
    const float t = 3.14159f * float(a) / 18;
    p.disc(kMid + std::cos(t) * 28, 62 + std::sin(t) * 28, 12, {0.95f, 0.25f, 0.25f, 1});
  }
  // The arms are 24 wide and centred on x 36 and 92, exactly where the arc ends, and they run down
  // to 64 to overlap it without a gap.
  p.roundRect(24, 28, 48, 64, 4, {0.95f, 0.25f, 0.25f, 1});
  p.roundRect(80, 28, 104, 64, 4, {0.95f, 0.25f, 0.25f, 1});
  p.roundRect(24, 22, 48, 38, 3, kWhite);
  p.roundRect(80, 22, 104, 38, 3, kWhite);
  return p.texture("MagnetIcon");
}

Picture kartIcon() {
  Painter p(kSide, kSide, {1, 1, 1, 0});
  p.roundRect(22, 52, 106, 80, 12, {0.3f, 0.8f, 0.4f, 1});
  p.roundRect(46, 36, 80, 56, 8, {0.3f, 0.8f, 0.4f, 1});
  for (float x : {40.0f, 88.0f}) {
    p.disc(x, 86, 15, kDark);
    p.disc(x, 86, 6, kWhite);
  }
  return p.texture("KartIcon");
}

Picture rocketIcon() {
  Painter p(kSide, kSide, {1, 1, 1, 0});
  p.triangle(64, 16, 44, 50, 84, 50, {0.95f, 0.3f, 0.3f, 1});
  // The body starts at y 46, above the base of the nose at 50, so the two shapes join without a
  // seam.
  p.roundRect(44, 46, 84, 92, 10, kWhite);
  p.disc(64, 62, 9, {0.4f, 0.75f, 1, 1});
  p.triangle(44, 70, 28, 100, 44, 92, {0.95f, 0.3f, 0.3f, 1});
  p.triangle(84, 70, 100, 100, 84, 92, {0.95f, 0.3f, 0.3f, 1});
  p.triangle(52, 94, 76, 94, 64, 118, {1.0f, 0.7f, 0.15f, 1});
  return p.texture("RocketIcon");
}

Picture bikeIcon() {
  Painter p(kSide, kSide, {1, 1, 1, 0});
  for (float x : {34.0f, 94.0f}) {
    p.disc(x, 82, 20, kDark);
    p.disc(x, 82, 9, kWhite);
  }
  p.line(34, 82, 64, 60, 8, {1.0f, 0.5f, 0.15f, 1});
  p.line(64, 60, 94, 82, 8, {1.0f, 0.5f, 0.15f, 1});
  p.roundRect(48, 48, 82, 64, 7, {1.0f, 0.5f, 0.15f, 1});
  p.line(84, 56, 92, 36, 6, kDark);
  return p.texture("BikeIcon");
}

Picture ballIcon() {
  Painter p(kSide, kSide, {1, 1, 1, 0});
  p.disc(kMid, kMid, 46, {0.65f, 0.4f, 0.95f, 1});
  p.line(22, 64, 106, 64, 8, {1, 0.85f, 0.3f, 1});
  p.disc(48, 44, 10, {1, 1, 1, 0.8f});
  return p.texture("BallIcon");
}

Picture jetIcon() {
  Painter p(kSide, kSide, {1, 1, 1, 0});
  for (float x : {44.0f, 84.0f}) {
    p.roundRect(x - 14, 26, x + 14, 86, 12, {0.55f, 0.6f, 0.7f, 1});
    p.triangle(x - 10, 88, x + 10, 88, x, 116, {1.0f, 0.6f, 0.1f, 1});
  }
  p.roundRect(54, 40, 74, 70, 5, {0.35f, 0.4f, 0.5f, 1});
  return p.texture("JetIcon");
}

Picture heart() {
  Painter p(kSide, kSide, {1, 1, 1, 0});
  const Rgba red{0.95f, 0.3f, 0.4f, 1};
  p.disc(44, 48, 24, red);
  p.disc(84, 48, 24, red);
  // The triangle's top edge, 21 to 107, nearly matches the span of the two lobes, 20 to 108, so
  // the sides run on smoothly to the point.
  p.triangle(21, 56, 107, 56, 64, 108, red);
  p.disc(40, 42, 7, {1, 1, 1, 0.7f});
  return p.texture("Heart");
}

Picture pauseIcon() {
  Painter p(kSide, kSide, {1, 1, 1, 0});
  p.disc(kMid, kMid, 60, {0.35f, 0.6f, 0.95f, 1});
  band(p, 54, 60, kWhite);
  p.roundRect(42, 36, 58, 92, 5, kWhite);
  p.roundRect(70, 36, 86, 92, 5, kWhite);
  return p.texture("PauseIcon");
}

Picture hand() {
  Painter p(kSide, kSide, {1, 1, 1, 0});
  const Rgba skin{1.0f, 0.85f, 0.7f, 1};
  p.line(24, 64, 70, 64, 20, skin);  // the pointing finger, towards the button on the left
  p.roundRect(58, 48, 110, 96, 16, skin);
  p.line(24, 64, 70, 64, 3, {0.85f, 0.65f, 0.5f, 0.5f});
  return p.texture("Hand");
}

// Puts a purely decorative image on a transparent panel. The texture is passed as a plain pointer,
// so the caller must have it kept alive, here through HudPictures.
engine::Image* picture(Object* parent, const char* name, Vec2 anchor, Vec2 at, Vec2 size, const Texture* t,
                       Color tint = Color::white()) {
  Object* o = ui::panel(parent, name, anchor, at, size, {0, 0, 0, 0});
  auto* img = o->addComponent<engine::Image>();
  img->texture = t;
  img->color = tint;
  // Icons, rings and badges lie over the buttons; as raycast targets they would catch the presses
  // meant for the button below.
  img->raycastTarget = false;
  return img;
}

// The parts of one button that change during a run, returned so that buildHud can hand them to the
// GUIScript.
struct PowerButton {
  engine::Image* ring;
  engine::Image* icon;
  engine::Image* badge;
  Object* hand;
};

// Builds one button with its overlays as children, so they move and hide with it. The textures are
// shared between buttons; only the icon and the press method differ.
PowerButton powerButton(Object* hud, HudPictures& pics, const char* name, float y, const Texture* back,
                        const Texture* iconPicture, const Texture* ringPicture, const Texture* badgeDisc,
                        const Texture* handPicture, POwerUpButtons* buttons, void (POwerUpButtons::*press)()) {
  (void)pics;
  Object* o = ui::panel(hud, name, {0, 0.5f}, {76, y}, {96, 96}, {0, 0, 0, 0});
  auto* face = o->addComponent<engine::Image>();
  face->texture = back;
  auto* b = o->addComponent<engine::Button>();
  b->setTargetGraphic(face);
  b->onClick.bind(buttons, press);
  PowerButton pb;
  // The icon is dim until a stock or the power-up itself lights it.
  pb.icon = picture(o, "Icon", {0.5f, 0.5f}, {0, 0}, {72, 72}, iconPicture, {1, 1, 1, 0.25f});
  pb.ring = picture(o, "Timer", {0.5f, 0.5f}, {0, 0}, {104, 104}, ringPicture);
  pb.ring->type = engine::ImageType::Filled;
  pb.ring->fillOrigin = 2;  // from the top, clockwise
  // An empty fill makes the ring invisible until a timer raises it.
  pb.ring->fillAmount = 0;
  pb.badge = picture(o, "Number", {1, 1}, {-6, -6}, {40, 40}, badgeDisc);
  ui::label(pb.badge->object(), "Count", {0.5f, 0.5f}, {0, 1}, {40, 40}, "0", 24, Color::white())->fontStyle =
      engine::FontStyle::Bold;
  // The count label is a child of the badge, so this hides both.
  pb.badge->obj().setActive(false);
  pb.hand = picture(o, "Hand", {1, 0.5f}, {64, 0}, {84, 84}, handPicture)->object();
  pb.hand->setActive(false);
  return pb;
}

}  // namespace

// Builds the widgets and links them to `gui` through its fields. `gui` is also bound to the pause
// button by address, so it has to outlive that button.
void buildHud(Object* hud, GUIScript& gui) {
  auto* pics = hud->addComponent<HudPictures>();
  const Texture* back = pics->add(disc({0.35f, 0.6f, 0.95f, 0.92f}));
  const Texture* ringPicture = pics->add(ring());
  const Texture* badgeDisc = pics->add(disc({0.95f, 0.3f, 0.4f, 1}));
  const Texture* handPicture = pics->add(hand());

  // Lives, under the coins.
  Object* lives = ui::panel(hud, "LivesBox", {0, 1}, {150, -130}, {240, 70}, {1, 1, 1, 0.8f});
  picture(lives, "Heart", {0, 0.5f}, {40, 0}, {52, 52}, pics->add(heart()));
  gui.Keys = ui::label(lives, "Keys", {0.5f, 0.5f}, {25, 0}, {170, 60}, "0", 40, {0.18f, 0.2f, 0.3f, 1});

  // The five power-up buttons down the left edge.
  auto* buttons = hud->addComponent<POwerUpButtons>();
  buttons->AudioClip = sounds().lane;
  // What differs from one button to the next; the method pointer lets a single loop bind five
  // different actions.
  struct Row {
    const char* name;
    Picture icon;
    void (POwerUpButtons::*press)();
  };
  // The order matters twice: it sets the places from top to bottom, and the wiring after the loop
  // picks the buttons by index.
  const Row rows[] = {{"ShieldButton", shieldIcon(), &POwerUpButtons::StartShiledAction},
                      {"ShoesButton", shoeIcon(), &POwerUpButtons::StartJumpBall},
                      {"MagnetButton", magnetIcon(), &POwerUpButtons::StartMagnet},
                      {"KartButton", kartIcon(), &POwerUpButtons::StartKart},
                      {"JetButton", rocketIcon(), &POwerUpButtons::StartJet}};
  PowerButton made[5];
  // Buttons sit at y 140, 36, -68, -172 and -276. The step of 104 equals the ring's size, so
  // neighbouring rings meet without overlapping.
  for (int i = 0; i < 5; ++i)
    made[i] = powerButton(hud, *pics, rows[i].name, 140 - 104.0f * float(i), back, pics->add(rows[i].icon), ringPicture,
                          badgeDisc, handPicture, buttons, rows[i].press);
  gui.SuperPowerTimer = made[0].ring, gui.SupperPowerImage = made[0].icon, gui.SupperPowerNumber = made[0].badge;
  gui.SpringShoueTimer = made[1].ring, gui.SpringShoueImage = made[1].icon, gui.SpringShoueNumber = made[1].badge;
  gui.MagnetTimer = made[2].ring, gui.MagnetImage = made[2].icon, gui.MagnetNumbrs = made[2].badge;
  // The kart hands over no timer, unlike the other four.
  gui.kartImagel = made[3].icon, gui.kartNumber = made[3].badge;
  made[3].ring->obj().setActive(false);  // the kart runs until a hit: no ring
  gui.JetTimer = made[4].ring, gui.JetIMage = made[4].icon, gui.JetNumber = made[4].badge;
  gui.HandSupperPower = made[0].hand, gui.HandShoue = made[1].hand, gui.HandMagnet = made[2].hand;
  gui.HandWheel = made[3].hand, gui.HandRocket = made[4].hand;

  // The running vehicle at the top, shown by the runner while one runs.
  const Texture* bike = pics->add(bikeIcon());
  engine::Image* vehicle = picture(hud, "vehicale", {0.5f, 1}, {0, -70}, {96, 96}, bike);
  vehicle->sprite = engine::Sprite::of(bike);
  gui.Motor_Bike_Sprite = engine::Sprite::of(bike);
  // The ball and jet pictures are on no image yet; the GUIScript holds their sprites so the
  // vehicle icon can be switched from the bike. Adding them to `pics` keeps their textures alive
  // meanwhile.
  gui.JumperSprite = engine::Sprite::of(pics->add(ballIcon()));
  gui.Jet_Sprite = engine::Sprite::of(pics->add(jetIcon()));
  engine::Image* vehicleRing = picture(vehicle->object(), "TimerVehicale", {0.5f, 0.5f}, {0, 0}, {120, 120}, ringPicture);
  vehicleRing->type = engine::ImageType::Filled;
  vehicleRing->fillOrigin = 2;
  vehicleRing->fillAmount = 0;
  gui.vehicale = vehicle;
  gui.TimerVehicale = vehicleRing;
  // The ring is a child of the icon, so both disappear together.
  vehicle->obj().setActive(false);

  // Pause, under the score.
  Object* pause = ui::panel(hud, "Pause", {1, 1}, {-70, -135}, {88, 88}, {0, 0, 0, 0});
  auto* pauseFace = pause->addComponent<engine::Image>();
  pauseFace->texture = pics->add(pauseIcon());
  auto* pauseButton = pause->addComponent<engine::Button>();
  pauseButton->setTargetGraphic(pauseFace);
  pauseButton->onClick.bind(&gui, &GUIScript::Pause);

  // The resume countdown, big in the middle.
  engine::Text* count = ui::label(hud, "CountDown", {0.5f, 0.5f}, {0, 60}, {300, 200}, "3", 140, {1.0f, 0.62f, 0.22f, 1});
  count->fontStyle = engine::FontStyle::Bold;
  // Keep this number in step with the label's starting text, "3".
  count->object()->addComponent<CountDown>()->countDownTime = 3;
  count->object()->setActive(false);
}

}  // namespace scenes::game
