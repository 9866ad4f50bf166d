// The rating screens, painted and laid out in code like the privacy cards: a dimmed backdrop,
// a white rounded card with a cat, rounded orange and blue buttons, golden stars.
#include "scenes/RatePrompt.hpp"

#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.hpp"
#include "engine/anim/AnimatorController.hpp"
#include "engine/core/Object.hpp"
#include "engine/render/Texture.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "promotion/QZStars.hpp"
#include "promotion/RateItAutomatic.hpp"
#include "promotion/RateItNow.hpp"
#include "promotion/RatingTexts.hpp"
#include "scenes/CardUi.hpp"
#include "scenes/Painter.hpp"

namespace scenes {
namespace {

using card::element;
using card::image;
using card::kInk;
using card::kOrange;
using engine::Color;
using engine::Object;
using engine::Vec2;

constexpr Rgba kClear{1, 1, 1, 0};
constexpr Color kBlue{0.35f, 0.62f, 0.95f, 1};
constexpr Color kGold{1.0f, 0.8f, 0.15f, 1};
// Anchors are fractions of the parent, with y counted from its top, so offsets from kTop grow
// downward: titles sit near 40, the lower buttons of the cards at 370 and 480.
constexpr Vec2 kTop{0.5f, 0};
constexpr Vec2 kMiddle{0.5f, 0.5f};

struct Fur {
  Rgba fur, inner;
};

// A round cat face: ears, eyes with a shine, a pink nose, rosy cheeks and whiskers.
void paintCat(Painter& p, float s, Fur f) {
  // The face is laid out on a 128-unit grid, mirrored about x = 64, and scaled by s: with s = 2
  // the head disc lands at (128, 144) with radius 96 in a 256-pixel painter. Later shapes cover
  // earlier ones, so the ears come first and the head hides their bases.
  const Rgba dark{0.2f, 0.15f, 0.15f, 1}, white{1, 1, 1, 1};
  p.triangle(18 * s, 58 * s, 30 * s, 6 * s, 58 * s, 34 * s, f.fur);
  p.triangle(110 * s, 58 * s, 98 * s, 6 * s, 70 * s, 34 * s, f.fur);
  p.triangle(26 * s, 48 * s, 32 * s, 18 * s, 50 * s, 36 * s, f.inner);
  p.triangle(102 * s, 48 * s, 96 * s, 18 * s, 78 * s, 36 * s, f.inner);
  p.disc(64 * s, 72 * s, 48 * s, f.fur);
  p.disc(64 * s, 88 * s, 22 * s, f.inner);
  p.disc(46 * s, 66 * s, 8 * s, dark);
  p.disc(82 * s, 66 * s, 8 * s, dark);
  p.disc(48 * s, 63 * s, 3 * s, white);
  p.disc(84 * s, 63 * s, 3 * s, white);
  p.triangle(58 * s, 80 * s, 70 * s, 80 * s, 64 * s, 87 * s, {0.9f, 0.4f, 0.5f, 1});
  for (float side : {-1.0f, 1.0f}) {  // a smiling "w"
    p.line(64 * s, 87 * s, (64 + side * 4) * s, 92 * s, 2 * s, dark);
    p.line((64 + side * 4) * s, 92 * s, (64 + side * 9) * s, 89 * s, 2 * s, dark);
  }
  p.disc(36 * s, 84 * s, 7 * s, {1, 0.55f, 0.55f, 0.55f});
  p.disc(92 * s, 84 * s, 7 * s, {1, 0.55f, 0.55f, 0.55f});
  for (float dy : {-4.0f, 4.0f}) {
    p.line(30 * s, (84 + dy) * s, 8 * s, (80 + dy * 2) * s, 1.5f * s, dark);
    p.line(98 * s, (84 + dy) * s, 120 * s, (80 + dy * 2) * s, 1.5f * s, dark);
  }
}

// A five-pointed star filling a square of `size` pixels whose top-left corner is at (corner, corner).
void paintStar(Painter& p, float size, Rgba colour, float corner = 0) {
  // For size 64 and corner 0 the centre is 32, the tips reach out 30.72 and the notches 12.8.
  const float c = corner + size / 2, outer = size * 0.48f, inner = size * 0.2f;
  auto at = [&](int k, float r) {
    // Ten points, 36 degrees apart, starting straight up because y grows downward; even k are
    // tips, odd k the notches between them. The centre is shifted down a little (2.56 at size 64)
    // because the top tip reaches further up than the two lower tips reach down, which leaves
    // nearly equal margins.
    const float a = -1.5707963f + float(k) * 3.14159265f / 5;
    return Vec2(c + std::cos(a) * r, c + 0.04f * size + std::sin(a) * r);
  };
  // Each tip gives two triangles: the point itself and the wedge from its two notches to the
  // centre. k + 9 is the notch before the tip without a negative index: for k = 0 it is point 9.
  for (int k = 0; k < 10; k += 2) {
    const Vec2 tip = at(k, outer), left = at(k + 9, inner), right = at(k + 1, inner);
    p.triangle(tip.x, tip.y, left.x, left.y, right.x, right.y, colour);
    p.triangle(c, c + 0.04f * size, left.x, left.y, right.x, right.y, colour);
  }
}

struct Pictures {
  // The pill, bubble, star and heart are painted plain white so that the colour of the image
  // showing them tints them. The card, close cross, field, gold star and cats carry their own
  // colours.
  std::shared_ptr<engine::Texture> dim, card, pill, round, field, bubble, star, goldStar, heart;
  std::vector<std::shared_ptr<engine::Texture>> cats;  // orange, grey, black and white
};

// Painted once, at the first call, and kept in a function-local static until the program ends.
// Both builders hand out bare pointers from this set, so a texture must not be replaced or removed
// while a screen uses it.
Pictures& pictures() {
  static Pictures p = [] {
    Pictures out;
    Painter dim(4, 4, {0.1f, 0.12f, 0.25f, 0.55f});
    out.dim = dim.texture("rating dim");
    Painter card(256, 256, kClear);
    // The shadow goes in first: it reaches down to y 254 where the white card stops at 246, so 8
    // pixels of it show below the card.
    card.roundRect(6, 10, 250, 254, 36, {0.1f, 0.2f, 0.35f, 0.22f});
    card.roundRect(4, 4, 248, 246, 34, {1, 1, 1, 1});
    card.roundRect(10, 10, 242, 60, 26, {1.0f, 0.95f, 0.85f, 1});
    out.card = card.texture("rating card");
    Painter pill(128, 64, kClear);
    pill.roundRect(2, 2, 126, 62, 28, {1, 1, 1, 1});
    out.pill = pill.texture("rating pill");
    Painter round(64, 64, kClear);
    round.disc(32, 32, 30, {1, 1, 1, 1});
    round.line(21, 21, 43, 43, 7, {0.95f, 0.35f, 0.35f, 1});
    round.line(43, 21, 21, 43, 7, {0.95f, 0.35f, 0.35f, 1});
    out.round = round.texture("rating close");
    Painter field(128, 64, kClear);
    field.roundRect(1, 1, 127, 63, 14, {0.55f, 0.7f, 0.95f, 1});
    field.roundRect(4, 4, 124, 60, 11, {0.96f, 0.98f, 1, 1});
    out.field = field.texture("rating field");
    Painter bubble(128, 96, kClear);
    bubble.roundRect(4, 4, 124, 78, 22, {1, 1, 1, 1});
    bubble.triangle(18, 70, 40, 74, 8, 94, {1, 1, 1, 1});
    out.bubble = bubble.texture("rating bubble");
    Painter star(64, 64, kClear);
    paintStar(star, 64, {1, 1, 1, 1});
    out.star = star.texture("rating star");
    // The popup's stars are golden of their own: the star row lights them with white.
    Painter gold(64, 64, kClear);
    // A dark star at full size, then a bright one of size 52 set in by 6: 6 + 26 gives the same
    // centre x of 32, so a darker rim stays visible around the gold.
    paintStar(gold, 64, {0.72f, 0.45f, 0.05f, 1});
    paintStar(gold, 52, {1, 0.8f, 0.15f, 1}, 6);
    out.goldStar = gold.texture("rating gold star");
    Painter heart(64, 64, kClear);
    heart.disc(22, 24, 15, {1, 1, 1, 1});
    heart.disc(42, 24, 15, {1, 1, 1, 1});
    heart.triangle(8, 30, 56, 30, 32, 58, {1, 1, 1, 1});
    out.heart = heart.texture("rating heart");
    const Fur furs[] = {{{0.98f, 0.62f, 0.22f, 1}, {1.0f, 0.86f, 0.74f, 1}},
                        {{0.62f, 0.64f, 0.7f, 1}, {0.92f, 0.92f, 0.96f, 1}},
                        {{0.25f, 0.24f, 0.28f, 1}, {0.98f, 0.98f, 0.98f, 1}}};
    const char* names[] = {"rating cat orange", "rating cat grey", "rating cat tuxedo"};
    for (int i = 0; i < 3; ++i) {
      Painter cat(256, 256, kClear);
      // Scale 2 fits the 128-unit drawing to the 256-pixel painter. The lists of furs and names
      // run in parallel, and the first cat, the orange one, is what both builders place as
      // cats[0].
      paintCat(cat, 2, furs[i]);
      out.cats.push_back(cat.texture(names[i]));
    }
    return out;
  }();
  return p;
}

// A label with its Persian and Arabic right-to-left twins, which lie over it switched off.
struct Label {
  engine::Text* text = nullptr;
  Object* persian = nullptr;
  Object* arabic = nullptr;
};

// Gives the copy the label's parent, rectangle, font size, colour, alignment and style, so
// swapping one for the other keeps the layout. The values are copied once: a label moved or
// restyled afterwards leaves its twins behind, so it has to be final before this call.
Object* twin(Object* of, const char* name, std::string_view words, const engine::Text& look) {
  Object* o = Object::create(name, of->parent());
  auto* rect = o->addComponent<engine::RectTransform>();
  const auto* from = of->getComponent<engine::RectTransform>();
  rect->anchorMin = from->anchorMin;
  rect->anchorMax = from->anchorMax;
  rect->pivot = from->pivot;
  rect->anchoredPosition = from->anchoredPosition;
  rect->sizeDelta = from->sizeDelta;
  engine::Text* t = card::text(o, std::string(words), look.fontSize, look.color, look.alignment);
  t->fontStyle = look.fontStyle;
  o->setActive(false);
  return o;
}

// `row` indexes the right-to-left text tables (see rating::RightToLeftTexts).
Label withTwins(engine::Text* text, int row, const char* persianName, const char* arabicName) {
  Object* o = &text->obj();
  return {text, twin(o, persianName, rating::persianPromptTexts().texts[row], *text),
          twin(o, arabicName, rating::arabicPromptTexts().texts[row], *text)};
}

// A title in the card's cream band, clear of the close button; long ones wrap to two lines.
engine::Text* title(Object* parent, const char* name, float y, std::string words, int size = 36) {
  // Centred on a card 640 wide, 470 units leave 85 on either side, while the close button is 64
  // wide and set 18 in from the right corner.
  Object* o = element(parent, name, kTop, {0, y - 12}, {470, 94});
  engine::Text* t = card::text(o, std::move(words), size, kOrange);
  t->fontStyle = engine::FontStyle::Bold;
  return t;
}

// The label's text component comes back through labelOut. Callers pass the same variable again and
// again, so it has to be stored before the next pill overwrites it.
engine::Button* pill(Object* parent, const char* name, Vec2 position, Vec2 size, std::string label, Color colour,
                     engine::Text** labelOut) {
  return card::button(parent, name, kTop, position, size, std::move(label), pictures().pill.get(), colour, labelOut);
}

// Each panel fills the whole card and starts switched off, since the panels lie over one another
// and would otherwise show together.
Object* panel(Object* cardObject, const char* name) {
  Object* o = Object::create(name, cardObject);
  o->addComponent<engine::RectTransform>()->stretch();
  o->setActive(false);
  return o;
}

engine::Button* closeButton(Object* parent) {
  Object* o = element(parent, "Close", {1, 0}, {-18, 18}, {64, 64});
  auto* b = o->addComponent<engine::Button>();
  b->setTargetGraphic(image(o, pictures().round.get()));
  return b;
}

Object* picture(Object* parent, const char* name, Vec2 position, Vec2 size, const engine::Texture* t,
                Color c = Color::white()) {
  Object* o = element(parent, name, kTop, position, size);
  image(o, t, c)->raycastTarget = false;
  return o;
}

// Golden stars in a row, for the look of the rating panels.
void starRow(Object* parent, float y, float size) {
  // The row is centred on its middle star: at size 50 the step is 60, so the stars stand at -120,
  // -60, 0, 60 and 120.
  for (int i = 0; i < 5; ++i)
    picture(parent, "Star", {(float(i) - 2) * (size + 10), y}, {size, size}, pictures().star.get(), kGold);
}

// A screen canvas dimmed behind a card; the backdrop takes the presses meant for the scene.
Object* cardCanvas(const char* name, int sortOrder, Vec2 cardSize, Object** cardOut) {
  // The backdrop is created before the card, so it is drawn behind it. Its image is not taken out
  // of raycasts as picture() does, which lets it catch presses around the card. cardOut must not
  // be null: it receives the card for the caller to fill.
  Object* c = card::canvas(name, sortOrder);
  Object* dim = Object::create("Backdrop", c);
  dim->addComponent<engine::RectTransform>()->stretch();
  image(dim, pictures().dim.get());
  *cardOut = element(c, "Card", kMiddle, {0, 10}, cardSize);
  image(*cardOut, pictures().card.get());
  return c;
}

// The answer of the star tapped last, under the star row.
class StarAnswers : public engine::Component {
 public:
  std::array<engine::Handle<Object>, 5> lines;
  // The star counts from 0, as the buttons pass it. Its line goes on and the others off; a number
  // outside 0 to 4 would switch off all five. A line whose object is gone is skipped.
  void show(int star) {
    for (size_t i = 0; i < lines.size(); ++i)
      if (Object* o = lines[i].get()) o->setActive(int(i) == star);
  }
};

// The menu cat's animator: it sits in its idle state, which the prompt watches.
engine::Animator* idleAnimator() {
  // Without such an object in the scene the prompt is simply given a null animator.
  Object* cat = engine::find("Cat Block");
  if (!cat) return nullptr;
  static const auto controller = [] {
    auto c = std::make_shared<engine::AnimatorController>();
    c->addState({.name = "Idle", .length = 2.0f, .loop = true});
    return std::shared_ptr<const engine::AnimatorController>(c);
  }();
  auto* animator = cat->addComponent<engine::Animator>();
  animator->setController(controller);
  return animator;
}

}  // namespace

// Creates the rating component on an object that is switched off, builds four panels on one card,
// hands the component each panel, text and label, and switches the object on at the very end. The
// canvas is a separate object that stays off, so the component can be awake while nothing is
// shown. The "Yes" button calls realRating; the other buttons all go through deactivateRating.
RateItAutomatic* buildRatePrompt() {
  card::ensureEventSystem();
  const rating::PromptTexts& en = *rating::promptTexts(engine::SystemLanguage::English);
  Pictures& pics = pictures();

  // The component's object stays on; its panel is a canvas of its own.
  Object* owner = Object::create(std::string(RateItAutomatic::kObjectName));
  owner->setActive(false);  // woken once its settings are in
  auto* rating = owner->addComponent<RateItAutomatic>();
  // One handler serves all these buttons and the word is what tells them apart, so it has to match
  // what deactivateRating expects.
  auto exitOn = [rating](engine::Button* b, const char* value) {
    b->onClick.bind(rating, &RateItAutomatic::deactivateRating, std::string(value));
  };

  Object* cardObject = nullptr;
  Object* canvas = cardCanvas("Rate It Automatic Panel", 40, {640, 620}, &cardObject);
  canvas->setActive(false);
  rating->myPanel = canvas;
  engine::Text* label = nullptr;
  std::vector<Label> rows;  // in the prompt's order of right-to-left texts

  // ---- start: do you like this app? ----
  Object* start = panel(cardObject, "Start Panel");
  rating->startPicturePanel = start;
  rating->textPictureTop = title(start, "Title", 40, std::string(en.textPictureTop));
  // The row numbers are indexes into the translation tables, not the order of building: this label
  // takes row 0, the next one built takes row 5.
  const Label top = withTwins(rating->textPictureTop.get(), 0, "textPictureTopRTL", "textPictureTopRTLArab");
  picture(start, "Heart", {-170, 170}, {70, 70}, pics.heart.get(), {1, 0.45f, 0.55f, 1});
  picture(start, "Heart", {170, 150}, {54, 54}, pics.heart.get(), {1, 0.45f, 0.55f, 1});
  picture(start, "Cat", {0, 120}, {220, 220}, pics.cats[0].get());
  engine::Button* yes = pill(start, "Yes", {0, 370}, {420, 86}, std::string(en.yesButton), kOrange, &label);
  yes->onClick.bind(rating, &RateItAutomatic::realRating);
  rating->yesButton = label;
  const Label yesRow = withTwins(label, 5, "yesButtonRTL", "yesButtonRTLArab");
  exitOn(pill(start, "Feedback", {0, 480}, {420, 76}, std::string(en.noButton), kBlue, &label), "no");
  rating->noButton = label;
  const Label noRow = withTwins(label, 6, "noButtonRTL", "noButtonRTLArab");
  exitOn(closeButton(start), "exit");

  // ---- yes: rate it now ----
  Object* yesPanel = panel(cardObject, "Yes Panel");
  rating->endPicturePanel = yesPanel;
  rating->textFinalPictureTitle = title(yesPanel, "Title", 40, std::string(en.textFinalPictureTitle));
  const Label finalTitle =
      withTwins(rating->textFinalPictureTitle.get(), 4, "testFinalPictureTitleRTL", "testFinalPictureTitleRTLArab");
  starRow(yesPanel, 140, 50);
  picture(yesPanel, "Cat", {-150, 220}, {200, 200}, pics.cats[0].get());
  Object* bubble = picture(yesPanel, "Bubble", {110, 210}, {330, 200}, pics.bubble.get(), {1.0f, 0.95f, 0.85f, 1});
  Object* bubbleText = element(bubble, "Bubble Text", kTop, {0, 14}, {290, 140});
  rating->rateItBubble = card::text(bubbleText, std::string(en.rateItBubble), 24, kInk);
  const Label bubbleRow = withTwins(rating->rateItBubble.get(), 9, "rateItPersianText", "rateItArabText");
  exitOn(pill(yesPanel, "Rate", {0, 450}, {420, 96}, std::string(en.rateIt), kOrange, &label), "rate");
  rating->rateIt = label;
  const Label rateRow = withTwins(label, 1, "rateItRTL", "rateItRTLArab");
  exitOn(closeButton(yesPanel), "exit");

  // ---- feedback form ----
  Object* form = panel(cardObject, "Feedback Panel");
  rating->endTextPanelQuit = form;
  rating->textNoTitle = title(form, "Title", 40, std::string(en.rateIt));
  const Label noTitle = withTwins(rating->textNoTitle.get(), 3, "textNoRateItRTL", "textNoRateItRTLArab");
  Object* ask = element(form, "Question", kTop, {0, 110}, {540, 44});
  rating->textNoFeedback = card::text(ask, std::string(en.textNoFeedback), 26, kInk, engine::TextAnchor::MiddleLeft);
  const Label askRow = withTwins(rating->textNoFeedback.get(), 7, "textNoFeedbackRTL", "textNoFeedbackRTLArab");
  Object* box = element(form, "Feedback Field", kTop, {0, 160}, {540, 250});
  auto* field = box->addComponent<engine::InputField>();
  field->setTargetGraphic(image(box, pics.field.get()));
  field->characterLimit = 500;
  Object* typed = Object::create("Text", box);
  // The typed text is a child inset by 18 at the sides and 14 at top and bottom, so it keeps clear
  // of the painted border. The prompt is given both the field and this text.
  typed->addComponent<engine::RectTransform>()->stretch(18, 14, 18, 14);
  engine::Text* typedText = card::text(typed, "", 24, kInk, engine::TextAnchor::UpperLeft);
  field->setTextComponent(typedText);
  rating->feedbackInput = field;
  rating->feedbackText = typedText;
  exitOn(pill(form, "Send", {-140, 460}, {250, 86}, std::string(en.rateIt), kOrange, &label), "ratequit");
  rating->textNoRateIt = label;
  const Label sendRow = withTwins(label, 2, "textNoRateItButtonRTL", "textNoRateItButtonRTLArab");
  exitOn(pill(form, "Cancel", {140, 460}, {250, 86}, std::string(en.cancelButton), kBlue, &label), "ratecancel");
  rating->cancelButton = label;
  const Label cancelRow = withTwins(label, 8, "cancelButtonRTL", "cancelButtonRTLArab");

  // ---- ask again, once the player said yes ----
  Object* again = panel(cardObject, "Ask Again Panel");
  rating->askAgainPanel = again;
  rating->rateItAskAgainTitle = title(again, "Title", 40, std::string(en.rateItAskAgainTitle), 34);
  const Label againTitle =
      withTwins(rating->rateItAskAgainTitle.get(), 11, "rateItAskAgainTitlePersText", "rateItAskAgainTitleArabText");
  Object* cat = element(again, "Cat", kTop, {0, 110}, {230, 230});
  engine::Image* catImage = image(cat, pics.cats[0].get());
  catImage->raycastTarget = false;
  rating->rateCharacterImageUI = catImage;
  for (const auto& c : pics.cats) rating->rateCharacterImage.push_back(engine::Sprite::of(c.get(), "cat"));
  exitOn(pill(again, "Rate", {0, 370}, {420, 90}, std::string(en.rateIt), kOrange, &label), "rate_2");
  rating->rateItAskAgain = label;
  const Label againRow =
      withTwins(label, 10, "textNoRateItAskAgainButtonRTL", "textNoRateItAskAgainButtonRTLArab");
  engine::Button* done = pill(again, "Already Done", {0, 480}, {420, 76}, std::string(en.alreadyDoneText), kBlue, &label);
  exitOn(done, "alreadydone");
  done->obj().setActive(false);
  rating->alreadyDone = &done->obj();
  rating->alreadyDoneText = label;
  const Label doneRow = withTwins(label, 12, "alreadyDonePersText", "alreadyDoneArabText");
  exitOn(closeButton(again), "exit");

  // The position in this list equals each label's table row: rateRow comes second because it was
  // made with row 1, doneRow last with row 12. A label inserted in the middle would shift every
  // later entry away from its row.
  for (const Label& l : {top, rateRow, sendRow, noTitle, finalTitle, yesRow, noRow, askRow, cancelRow, bubbleRow,
                         againRow, againTitle, doneRow})
    rating->rightToLeft.push_back({l.text, l.persian, l.arabic});

  rating->talkingAnimatorIdleCheck = idleAnimator();
  rating->instantStartActive = true;
  rating->imageShown = 1;
  owner->setActive(true);
  return rating;
}

// Builds the popup in the same order as the prompt: component on a sleeping object, a canvas of
// its own that starts off, waking at the end. With the start button, a star on a second canvas
// opens the popup; without it, startButton is not set here and the popup's canvas goes in front of
// the GUI. A press on a star goes both to QZStars, which is given the star objects and the two
// closing buttons, and to StarAnswers, which shows the matching line.
RateItNow* buildStarPopup(bool withStartButton) {
  card::ensureEventSystem();
  const rating::PopupTexts& en = *rating::popupTexts(engine::SystemLanguage::English);
  Pictures& pics = pictures();

  Object* owner = Object::create("Rate It Now");
  owner->setActive(false);  // woken once its settings are in
  auto* popup = owner->addComponent<RateItNow>();

  Object* cardObject = nullptr;
  Object* canvas = cardCanvas("Star Popup", 42, {640, 600}, &cardObject);
  canvas->setActive(false);
  popup->myPanel = canvas;
  // On the way out the launch picture fills the screen: the popup stands in front of it.
  canvas->getComponent<engine::Canvas>()->inFrontOfGui = !withStartButton;
  auto* stars = canvas->addComponent<QZStars>();

  popup->textTop = title(cardObject, "Title", 30, std::string(en.textTop), 32);
  // Wider than the other titles, as this card has no close button to keep clear of.
  popup->textTop->obj().getComponent<engine::RectTransform>()->sizeDelta = {580, 100};
  picture(cardObject, "Cat", {0, 130}, {150, 150}, pics.cats[0].get());
  Object* hint = element(cardObject, "Hint", kTop, {0, 280}, {560, 40});
  popup->textStar = card::text(hint, std::string(en.textStar), 26, kInk);

  // Each star shows its own answer below the row.
  Object* answers = element(cardObject, "Answers", kTop, {0, 420}, {560, 80});
  // Entry i of the slots, the words and the shown lines belongs to star i, so all of them must
  // keep the same order.
  engine::Handle<engine::Text>* slots[] = {&popup->text1, &popup->text2, &popup->text3, &popup->text4, &popup->text5};
  std::string_view words[] = {en.text1, en.text2, en.text3, en.text4, en.text5};
  auto* shown = answers->addComponent<StarAnswers>();
  for (int i = 0; i < 5; ++i) {
    Object* a = Object::create("Answer " + std::to_string(i + 1), answers);
    shown->lines[size_t(i)] = a;
    a->addComponent<engine::RectTransform>()->stretch();
    *slots[i] = card::text(a, std::string(words[i]), 24, kInk);
    a->setActive(false);
  }
  for (int i = 0; i < 5; ++i) {
    // Centres lie 96 apart, from -192 to 192; with stars 86 wide the gap is 10 and the row takes
    // 470 of the card's 640.
    Object* s = element(cardObject, "Star", kTop, {(float(i) - 2) * 96, 325}, {86, 86});
    auto* b = s->addComponent<engine::Button>();
    b->setTargetGraphic(image(s, pics.goldStar.get(), QZStars::kUnlit));
    b->onClick.bind(stars, &QZStars::click, i);
    b->onClick.bind(shown, &StarAnswers::show, i);
    stars->starImages[size_t(i)] = s;
  }

  engine::Text* label = nullptr;
  // OK and Rate occupy exactly the same spot and both start hidden; showing the two together would
  // put Rate over OK.
  engine::Button* okButton = pill(cardObject, "OK", {0, 490}, {300, 80}, std::string(en.ok), kOrange, &label);
  okButton->onClick.bind(popup, &RateItNow::deactivateRating, std::string("ok"));
  okButton->obj().setActive(false);
  popup->ok = label;
  engine::Button* rateButton = pill(cardObject, "Rate", {0, 490}, {300, 80}, std::string(en.rateIt), kOrange, &label);
  rateButton->onClick.bind(popup, &RateItNow::deactivateRating, std::string("rate"));
  rateButton->obj().setActive(false);
  popup->rateIt = label;
  popup->okButton = &okButton->obj();
  popup->rateButton = &rateButton->obj();
  // Copied from the popup, so these lines have to follow the ones that set okButton and rateButton
  // there.
  stars->buttonOK = popup->okButton;
  stars->buttonRate = popup->rateButton;

  if (withStartButton) {
    // Sort order 28 puts this button below the prompt's canvas (40) and the popup's own (42), so
    // an open card's backdrop covers it.
    Object* corner = card::canvas("Star Popup Button", 28);
    Object* startObject = element(corner, "Rate Stars", {0, 0}, {40, 40}, {110, 110});
    auto* start = startObject->addComponent<engine::Button>();
    start->setTargetGraphic(image(startObject, pics.star.get(), kGold));
    start->onClick.bind(popup, &RateItNow::activateRating);
    popup->startButton = startObject;
  }
  owner->setActive(true);
  return popup;
}

}  // namespace scenes
