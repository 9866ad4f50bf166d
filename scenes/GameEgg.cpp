// "GameEgg": the chosen surprise egg on a soft floor, wrapped in two foil layers. Rub the foil
// off, tap to open, slide down to cut the egg, then pinch (or tap) the golden inner egg: it pops
// and the prize shows with a teddy toy. Buttons lead back to the eggs and the main menu.
#include "engine/anim/AnimationClip.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/anim/AnimatorController.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Object.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/physics/SphereCollider.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/Shader.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/EventTrigger.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "menus/EnableDisableObjecs.hpp"
#include "menus/InnerEggClick.hpp"
#include "menus/InnerUI.hpp"
#include "menus/LoadScene.hpp"
#include "menus/LoadSurpriseEgg.hpp"
#include "menus/ScratchIt.hpp"
#include "menus/ShakEgg.hpp"
#include "menus/SliceInTheMiddle.hpp"
#include "scenes/BuildList.hpp"
#include "scenes/EggLook.hpp"
#include "scenes/MenuLook.hpp"
#include "scenes/Painter.hpp"
#include "scenes/Shapes.hpp"
#include "scenes/game/GameParts.hpp"

namespace scenes {

namespace {

using engine::Object;
using engine::Vec2;
using engine::Vec3;
using P = engine::PrimitiveType;
namespace ui = game::ui;

// This number does two jobs in scratchLayer: it is the layer the foil quads sit on, and shifted it
// becomes their Mask, 1 << 8 = 256. Both must come from this constant, or the mask would no longer
// select the foil.
constexpr int kScratchLayer = 8;

// Makes a new material on each call, so recolouring one shape later leaves the others as they are.
std::shared_ptr<engine::Material> coloured(engine::Color colour, const char* shader = "Diffuse") {
  auto m = std::make_shared<engine::Material>(engine::Shader::find(shader));
  m->color = colour;
  return m;
}

// Places the shape, then swaps its material for a plain coloured one. The renderer is used without
// a check, so placeShape has to return an object that carries a MeshRenderer.
Object* part(Object* parent, const char* name, P type, Vec3 at, Vec3 scale, engine::Color colour, Vec3 turn = {0, 0, 0}) {
  Object* o = placeShape(type, parent, name, at, scale, turn);
  o->getComponent<engine::MeshRenderer>()->setSharedMaterial(coloured(colour));
  return o;
}

// Shiny foil: gold or silver with little stars, fully covering.
std::shared_ptr<engine::Texture> foil(bool gold) {
  const Rgba top = gold ? Rgba{1, 0.88f, 0.35f, 1} : Rgba{0.85f, 0.88f, 0.95f, 1};
  const Rgba bottom = gold ? Rgba{0.95f, 0.62f, 0.2f, 1} : Rgba{0.6f, 0.66f, 0.8f, 1};
  Painter p(128, 128);
  p.fillRows(top, bottom);
  // Nine faint slanted stripes, 18 apart: the first runs from y -20 to 10, the last from 124 to
  // 154. They start at x -10 and end at 138, outside the 128 wide picture, so their ends stay out
  // of sight.
  for (int i = 0; i < 9; ++i) p.line(-10, float(i) * 18 - 20, 138, float(i) * 18 + 10, 3, {1, 1, 1, 0.35f});
  for (int i = 0; i < 14; ++i) {
    // Multiplying and wrapping at 120 scatters the stars without random numbers, so the pattern is
    // the same each time. Star 3 lands at 141 % 120 + 4 = 25 and 213 % 120 + 4 = 97. Centres stay
    // between 4 and 123, which keeps the arms of length 4 inside the picture.
    const float x = float((i * 47) % 120) + 4, y = float((i * 71) % 120) + 4;
    p.line(x - 4, y, x + 4, y, 2, {1, 1, 1, 0.9f});
    p.line(x, y - 4, x, y + 4, 2, {1, 1, 1, 0.9f});
  }
  return p.texture(gold ? "gold foil" : "silver foil");
}

// Builds the controller on the first call and hands out the same one afterwards. The egg rests in
// "Whole" until the trigger fires, and as no transition leaves "Split", the shells stay apart.
std::shared_ptr<const engine::AnimatorController> eggAnimations() {
  static const auto controller = [] {
    using K = engine::ClipProperty;
    auto split = std::make_shared<engine::AnimationClip>("Split");
    // The names are those of the egg's children in buildGameEgg, and the first keys repeat the
    // places given there, y 0.25 and -0.25. Rename a shell and the clip loses it; move one and it
    // jumps when the split starts. In 0.6 seconds the halves go 1.5 to either side, tipping 40
    // degrees in opposite directions.
    split->setKeys("Shell1", K::LocalPosition, {{0, Vec3(0, 0.25f, 0)}, {0.6f, Vec3(-1.5f, 0.5f, 0.4f)}});
    split->setKeys("Shell1", K::LocalEulerAngles, {{0, Vec3(0)}, {0.6f, Vec3(0, 0, 40)}});
    split->setKeys("Shell2", K::LocalPosition, {{0, Vec3(0, -0.25f, 0)}, {0.6f, Vec3(1.5f, -0.3f, 0.4f)}});
    split->setKeys("Shell2", K::LocalEulerAngles, {{0, Vec3(0)}, {0.6f, Vec3(0, 0, -40)}});
    auto c = std::make_shared<engine::AnimatorController>();
    // The spelling is a key: the condition below names the same string, so the two have to change
    // together.
    c->addParameter({"isSplite", engine::AnimatorParameterType::Trigger});
    c->addState({.name = "Whole"});
    c->addState({.name = "Split", .clip = split});
    c->addTransition({.from = "Whole", .to = "Split", .conditions = {{"isSplite"}}});
    return std::shared_ptr<const engine::AnimatorController>(c);
  }();
  return controller;
}

std::shared_ptr<const engine::AnimatorController> popAnimations() {
  static const auto controller = [] {
    // The scale overshoots and settles: 1, 1.4, 0.9, 1.35 and finally 1.15 after 1.4 seconds, so
    // the popped egg ends a little larger than it began.
    auto pop = std::make_shared<engine::AnimationClip>("Pop");
    pop->setKeys("", engine::ClipProperty::LocalScale,
                 {{0, Vec3(1)}, {0.3f, Vec3(1.4f)}, {0.6f, Vec3(0.9f)}, {1.0f, Vec3(1.35f)}, {1.4f, Vec3(1.15f)}});
    auto c = std::make_shared<engine::AnimatorController>();
    c->addParameter({"isPopUp", engine::AnimatorParameterType::Trigger});
    c->addState({.name = "Waiting"});
    c->addState({.name = "Pop", .clip = pop});
    c->addTransition({.from = "", .to = "Pop", .conditions = {{"isPopUp"}}, .canTransitionToSelf = true});
    return std::shared_ptr<const engine::AnimatorController>(c);
  }();
  return controller;
}

// A teddy bear sitting in the egg.
void teddy(Object* parent) {
  const engine::Color fur{0.78f, 0.52f, 0.3f, 1}, snout{0.98f, 0.85f, 0.65f, 1}, dark{0.2f, 0.15f, 0.12f, 1};
  // The parts hang on this one object, so the offset moves the whole bear, and the pop of the
  // inner egg scales it too. Its z of -0.3 brings it forward from the golden ball, which sits at
  // 0.2; the face parts have negative z for the same reason.
  Object* bear = Object::create("Teddy", parent);
  bear->setLocalPosition({0, -0.15f, -0.3f});
  part(bear, "Body", P::Sphere, {0, -0.25f, 0}, {0.75f, 0.7f, 0.6f}, fur);
  part(bear, "Head", P::Sphere, {0, 0.35f, 0}, {0.6f, 0.55f, 0.55f}, fur);
  part(bear, "EarL", P::Sphere, {-0.24f, 0.62f, 0}, {0.22f, 0.22f, 0.15f}, fur);
  part(bear, "EarR", P::Sphere, {0.24f, 0.62f, 0}, {0.22f, 0.22f, 0.15f}, fur);
  part(bear, "Snout", P::Sphere, {0, 0.28f, -0.25f}, {0.25f, 0.18f, 0.15f}, snout);
  part(bear, "Nose", P::Sphere, {0, 0.32f, -0.33f}, {0.08f, 0.06f, 0.05f}, dark);
  part(bear, "EyeL", P::Sphere, {-0.12f, 0.42f, -0.25f}, {0.07f, 0.07f, 0.05f}, dark);
  part(bear, "EyeR", P::Sphere, {0.12f, 0.42f, -0.25f}, {0.07f, 0.07f, 0.05f}, dark);
  part(bear, "Tummy", P::Sphere, {0, -0.25f, -0.22f}, {0.4f, 0.4f, 0.2f}, snout);
}

// Makes one hint card and returns it hidden. All prompts share the same spot at the bottom, so
// they are meant to be shown one at a time. The text is shifted 60 to the left to leave the right
// end for the button from onClickOf.
Object* prompt(Object* parent, const char* name, const char* text, engine::Color colour) {
  Object* card = look::card(parent, name, {0.5f, 0}, {0, 120}, {560, 90}, look::kCream);
  ui::label(card, "Text", {0.5f, 0.5f}, {-60, 0}, {420, 80}, text, 34, colour)->fontStyle = engine::FontStyle::Bold;
  card->setActive(false);
  return card;
}

// Adds the button at the right end of a prompt and returns it, so that the caller can bind its own
// step of InnerUI to the click.
engine::Button* onClickOf(Object* card, const char* label, engine::Color colour) {
  return look::button(card, "OK", {1, 0.5f}, {-20, 0}, {120, 64}, label, colour, 28);
}

// Makes one foil half in front of the egg. At x -0.75 and 0.75 with a width of 1.5, the two halves
// meet at 0 and cover -1.5 to 1.5. The quad has no parent, so it does not move with the egg.
ScratchIt* scratchLayer(const char* name, float x, bool gold, InnerUI* screen, Object* effect,
                        const std::vector<std::shared_ptr<engine::AudioClip>>& clips) {
  Object* layer = placeShape(P::Quad, nullptr, name, {x, 1.35f, -1.25f}, {1.5f, 2.5f, 1});
  layer->setLayer(kScratchLayer);
  // This shader blends by the texture's alpha, so wherever the foil's alpha drops, the egg behind
  // shows through.
  auto m = std::make_shared<engine::Material>(engine::Shader::find("Unlit/Transparent"));
  m->mainTexture = foil(gold);
  layer->getComponent<engine::MeshRenderer>()->setSharedMaterial(m);
  // The size is local and is multiplied by the quad's scale, so the flat box covers 1.5 by 2.5,
  // just like the picture.
  layer->addComponent<engine::BoxCollider>()->setSize({1, 1, 0});
  auto* source = layer->addComponent<engine::AudioSource>();
  source->playOnAwake = false;
  auto* scratch = layer->addComponent<ScratchIt>();
  scratch->Mask = 1 << kScratchLayer;
  scratch->Effect = effect;
  scratch->Clips = clips;
  scratch->InnerUI = screen;
  return scratch;
}

// Binds press and release separately through an EventTrigger, because a click alone would not tell
// how long the button is held.
void holdButton(Object* parent, const char* name, Vec2 anchor, Vec2 at, const char* text, InnerUI* screen,
                void (InnerUI::*down)(), void (InnerUI::*up)()) {
  engine::Button* b = look::button(parent, name, anchor, at, {110, 90}, text, look::kPurple, 44);
  auto* hold = b->object()->addComponent<engine::EventTrigger>();
  hold->onPointerDown.bind(screen, down);
  hold->onPointerUp.bind(screen, up);
}

// Makes one prize card, hidden. The six cards lie on the same spot, so two shown together would
// cover each other.
Object* prizeCard(Object* parent, const char* name, look::Icon icon, const char* text) {
  Object* card = look::card(parent, name, {0.5f, 0.5f}, {0, -150}, {420, 130}, look::kCream);
  look::picture(card, "Icon", {0, 0.5f}, {20, 0}, {100, 100}, icon);
  ui::label(card, "Text", {1, 0.5f}, {-20, 0}, {260, 80}, text, 40, look::kInk)->fontStyle = engine::FontStyle::Bold;
  card->setActive(false);
  return card;
}

}  // namespace

// Builds the egg first, then the screen that points to it, then the slice, the pop and the prize,
// because each later part is handed pointers to earlier ones.
void buildGameEgg() {
  placeBanner(QuorzelBannerController::myPlacement::NoBanner);
  eggs::stage({0, 1.6f, -8}, 4, 45, {0.78f, 0.9f, 1, 1});

  // The cube is 0.5 high and centred at -0.25, so its top lies at y 0. The lower shell ends at
  // 1.35 - 0.25 - 1.05 = 0.05, just above it.
  Object* floor = part(nullptr, "Floor", P::Cube, {0, -0.25f, 0}, {14, 0.5f, 8}, {0.95f, 0.6f, 0.72f, 1});
  floor->addComponent<engine::BoxCollider>();

  // The egg: two shell halves wearing the skin, the inner egg with the toy between them.
  Object* egg = Object::create("Egg");
  egg->setPosition({0, 1.35f, 0});
  // One sphere stands for both halves. Its front reaches z -1.2, just behind the foil at -1.25, so
  // a ray from the front meets the foil first.
  egg->addComponent<engine::SphereCollider>()->setRadius(1.2f);
  auto* body = egg->addComponent<engine::Rigidbody>();
  // Without this the egg would sink from its height of 1.35 onto the floor.
  body->setUseGravity(false);
  egg->addComponent<ShakEgg>();
  egg->addComponent<engine::Animator>()->setController(eggAnimations());
  Object* shell1 = placeShape(P::Sphere, egg, "Shell1", {0, 0.25f, 0}, {2, 2.1f, 2});
  Object* shell2 = placeShape(P::Sphere, egg, "Shell2", {0, -0.25f, 0}, {2, 2.1f, 2});
  Object* inner = Object::create("InnerEgg", egg);
  inner->setLocalPosition({0, 0, 0});
  part(inner, "Gold", P::Sphere, {0, 0, 0.2f}, {1.3f, 1.6f, 1.3f}, look::kGold);
  teddy(inner);
  inner->addComponent<engine::Animator>()->setController(popAnimations());
  // Hidden inside the closed shells for now; the slice gets a pointer to it further down.
  inner->setActive(false);

  Object* skins = Object::create("LoadSurpriseEgg");
  auto* lse = skins->addComponent<LoadSurpriseEgg>();
  lse->Skins = eggs::skins();
  lse->obj1 = shell1;
  lse->obj2 = shell2;
  eggs::music();

  // The screen.
  ui::ensureEventSystem();
  Object* canvas = ui::canvas("Canvas", 10);
  Object* screenRoot = ui::panel(canvas, "InnerUI", {0.5f, 0.5f}, {0, 0}, {1280, 720}, {0, 0, 0, 0});
  // Created before the foil, the prompts and the buttons, since all of them are given this
  // pointer.
  auto* screen = screenRoot->addComponent<InnerUI>();
  screen->Egg = egg;

  // One sparkle serves both foil halves, and it starts hidden.
  Object* sparkle = part(nullptr, "Sparkle", P::Sphere, {0, 0, 0}, {0.18f, 0.18f, 0.18f}, {1, 1, 1, 1});
  sparkle->setActive(false);
  const std::vector<std::shared_ptr<engine::AudioClip>> clips = {
      engine::AudioClip::noise("scratch a", 0.12f, 0.12f, 3), engine::AudioClip::noise("scratch b", 0.09f, 0.1f, 7)};
  screen->Left = scratchLayer("Left", -0.75f, true, screen, sparkle, clips);
  screen->Right = scratchLayer("Right", 0.75f, false, screen, sparkle, clips);

  Object* barCard = look::card(screenRoot, "Bar", {0.5f, 1}, {0, -18}, {520, 60}, look::kCream);
  Object* fill = ui::panel(barCard, "Fill", {0.5f, 0.5f}, {0, 0}, {480, 30}, look::kGreen);
  auto* bar = fill->getComponent<engine::Image>();
  // fillAmount only crops the picture when the type is Filled. At 0.25, for example, 120 of the
  // 480 units would show; it starts empty.
  bar->type = engine::ImageType::Filled;
  bar->fillMethod = engine::FillMethod::Horizontal;
  bar->fillAmount = 0;
  screen->progressBar = bar;

  screen->RubToturial = prompt(screenRoot, "RubToturial", "Rub the foil off!", look::kPink);
  // The only prompt visible at the start, as rubbing is the first step.
  screen->RubToturial->setActive(true);
  onClickOf(screen->RubToturial.get(), "OK", look::kGreen)->onClick.bind(screen, &InnerUI::TRubIT);
  screen->TapOpen = prompt(screenRoot, "TapOpen", "Tap to open it!", look::kOrange);
  onClickOf(screen->TapOpen.get(), "Go", look::kGreen)->onClick.bind(screen, &InnerUI::TOPen);
  screen->ActivateSliceToturial = prompt(screenRoot, "ActivateSliceToturial", "Slide down to cut it!", look::kBlue);
  onClickOf(screen->ActivateSliceToturial.get(), "OK", look::kGreen)->onClick.bind(screen, &InnerUI::SlideOpen);
  screen->PintchToturial = prompt(screenRoot, "PintchToturial", "Pinch or tap the egg!", look::kPurple);
  onClickOf(screen->PintchToturial.get(), "OK", look::kGreen)->onClick.bind(screen, &InnerUI::Pinctch);

  holdButton(screenRoot, "RotateLeft", {0, 0.5f}, {30, 0}, "<", screen, &InnerUI::RotateLeftPressed,
             &InnerUI::RotateLeftRelesed);
  holdButton(screenRoot, "RotateRight", {1, 0.5f}, {-30, 0}, ">", screen, &InnerUI::RotateRightPressed,
             &InnerUI::RotateRightRelesed);
  // Go by the captions here, not the method names: MainmenueClick sits on "Eggs", LoadGame on
  // "Menu".
  look::iconButton(screenRoot, "MainmenueClick", {0, 1}, {24, -16}, {190, 76}, "Eggs", look::Icon::Egg, look::kOrange)
      ->onClick.bind(screen, &InnerUI::MainmenueClick);
  look::iconButton(screenRoot, "LoadGame", {1, 1}, {-24, -16}, {190, 76}, "Menu", look::Icon::Home, look::kGreen)
      ->onClick.bind(screen, &InnerUI::LoadGame);

  // The slice and the pop.
  auto* slice = Object::create("SliceInTheMiddle")->addComponent<SliceInTheMiddle>();
  slice->UI = screen;
  slice->egg = egg;
  slice->InnerEggShell1 = shell1;
  slice->InnerEggShell2 = shell2;
  slice->InnerEgg = inner;
  // The crack falls in pitch from 900 to 250, while the pop below rises from 300 to 1400.
  slice->SlideCrackSound.Clip = engine::AudioClip::sweep("crack", 900, 250, 0.25f, engine::Waveform::Square, 0.2f);
  auto* pop = inner->addComponent<InnerEggClick>();
  pop->UI = screen;
  pop->Supprice.Clip = engine::AudioClip::sweep("pop", 300, 1400, 0.2f, engine::Waveform::Triangle, 0.4f);
  screen->AudioScretchFinishAudio.Clip = engine::AudioClip::sweep("shine", 600, 1600, 0.3f, engine::Waveform::Sine, 0.3f);

  // The prize.
  Object* giftRoot = ui::panel(canvas, "GiftRoot", {0.5f, 0.5f}, {0, 0}, {1280, 720}, {0, 0, 0, 0});
  Object* title = look::card(giftRoot, "Title", {0.5f, 1}, {0, -30}, {620, 90}, look::kCream);
  ui::label(title, "Text", {0.5f, 0.5f}, {0, 0}, {600, 80}, "Yay! A teddy and a prize!", 40, look::kPink)->fontStyle =
      engine::FontStyle::Bold;
  // Lies under giftRoot and so is switched on and off with the whole prize screen.
  auto* prize = Object::create("EggPrize", giftRoot)->addComponent<EnableDisableObjecs>();
  prize->isEggGift = true;
  prize->CoinBag = prizeCard(giftRoot, "CoinBag", look::Icon::Coin, "Coins");
  prize->Magnet = prizeCard(giftRoot, "Magnet", look::Icon::Star, "Magnet");
  prize->Kart = prizeCard(giftRoot, "Kart", look::Icon::Road, "Kart");
  prize->Shield = prizeCard(giftRoot, "Shield", look::Icon::Heart, "Shield");
  prize->Rocket = prizeCard(giftRoot, "Rocket", look::Icon::Trophy, "Rocket");
  prize->JumpShoue = prizeCard(giftRoot, "JumpShoue", look::Icon::Upgrade, "Jump shoes");
  auto* leave = giftRoot->addComponent<LoadScene>();
  look::iconButton(giftRoot, "LoadEggMainmenue", {0.5f, 0}, {-150, 40}, {260, 84}, "More eggs", look::Icon::Egg,
                   look::kOrange)
      ->onClick.bind(leave, &LoadScene::LoadEggMainmenue);
  look::iconButton(giftRoot, "LoadMainmenue", {0.5f, 0}, {150, 40}, {260, 84}, "Menu", look::Icon::Home, look::kGreen)
      ->onClick.bind(leave, &LoadScene::LoadMainmenue);
  giftRoot->setActive(false);
  // Set this late because the click component was made before giftRoot existed.
  pop->GiftRoot = giftRoot;
}

}  // namespace scenes
