// The privacy screens, painted and laid out in code: a soft sky backdrop, a white rounded card
// with a friendly cat face, orange rounded buttons. Each canvas scales to the smaller side of
// the screen, so the cards fit portrait and landscape screens alike.
#include "scenes/PrivacyScreens.hpp"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/render/Screen.hpp"
#include "engine/render/Texture.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectMask2D.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/Scrollbar.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/Toggle.hpp"
#include "launch/CallJavaBridge.hpp"
#include "launch/PrivacyTexts.hpp"
#include "launch/QZGDPR.hpp"
#include "launch/QuorzelAge.hpp"
#include "scenes/CardUi.hpp"
#include "scenes/Painter.hpp"

namespace scenes {
namespace {

using engine::Color;
using engine::Object;
using engine::Vec2;

// ---- painted pictures ----

struct Pictures {
  // Shared owners of the painted pictures. The images are given only raw pointers from get(), so a
  // texture must live as long as anything that shows it.
  std::shared_ptr<engine::Texture> sky, card, panel, pill, cat, box, tick, gear;
};

// Transparent white: the ground of the pictures.
constexpr Rgba kClear{1, 1, 1, 0};

// Paints the whole set on the first call and returns the same set afterwards. Because the set is
// static, the raw texture pointers handed to both privacy screens stay valid once their builders
// have returned.
Pictures& pictures() {
  static Pictures p = [] {
    Pictures out;
    Painter sky(64, 128, kClear);
    // fillRows overwrites pixels instead of blending, so nothing of the clear ground remains: row
    // 0 is the full blue, row 127 the full cream, and the rows between are mixed evenly.
    sky.fillRows({0.60f, 0.82f, 0.97f, 1}, {0.99f, 0.93f, 0.80f, 1});
    out.sky = sky.texture("privacy sky");
    Painter card(256, 256, kClear);
    // The shadow has to come first, because each shape is blended over what is already there. It
    // reaches to 250 and 254 while the card ends at 248 and 246, so about 2 pixels show on the
    // right and 8 below.
    card.roundRect(6, 10, 250, 254, 36, {0.1f, 0.2f, 0.35f, 0.18f});  // soft shadow
    card.roundRect(4, 4, 248, 246, 34, {1, 1, 1, 1});
    out.card = card.texture("privacy card");
    Painter panel(256, 256, kClear);
    panel.roundRect(2, 2, 254, 254, 22, {1, 1, 1, 1});
    out.panel = panel.texture("privacy panel");
    Painter pill(128, 64, kClear);
    // The pill is 60 pixels high with corners of radius 28, which leaves 4 straight pixels on each
    // short side. It is painted white and given its colour where it is used: orange for buttons
    // and the scrollbar handle, pale blue for the scrollbar track.
    pill.roundRect(2, 2, 126, 62, 28, {1, 1, 1, 1});
    out.pill = pill.texture("privacy pill");
    Painter cat(128, 128, kClear);
    const Rgba fur{0.98f, 0.62f, 0.22f, 1}, inner{1.0f, 0.82f, 0.72f, 1}, dark{0.2f, 0.15f, 0.15f, 1};
    // Ears go before the head, so that the head's disc covers their lower corners. The right ear
    // mirrors the left around x = 64: a corner at 18 comes back at 128 - 18 = 110. Keep the pairs
    // in step when moving a point.
    cat.triangle(18, 58, 30, 6, 58, 34, fur);
    cat.triangle(110, 58, 98, 6, 70, 34, fur);
    cat.triangle(26, 48, 32, 18, 50, 36, inner);
    cat.triangle(102, 48, 96, 18, 78, 36, inner);
    cat.disc(64, 72, 48, fur);
    cat.disc(46, 66, 7, dark);
    cat.disc(82, 66, 7, dark);
    // Both glints sit 2 pixels right of and 2 above their eye's centre. They are shifted the same
    // way, not mirrored like the ears, so the light seems to come from one side.
    cat.disc(48, 64, 2.5f, {1, 1, 1, 1});
    cat.disc(84, 64, 2.5f, {1, 1, 1, 1});
    cat.triangle(58, 82, 70, 82, 64, 89, {0.9f, 0.4f, 0.5f, 1});
    // Half-transparent cheeks let the fur show through: green becomes 0.55 * 0.5 + 0.62 * 0.5 =
    // 0.585, while the head stays fully opaque.
    cat.disc(40, 86, 6, {1, 0.55f, 0.55f, 0.5f});
    cat.disc(88, 86, 6, {1, 0.55f, 0.55f, 0.5f});
    out.cat = cat.texture("privacy cat");
    Painter box(64, 64, kClear);
    box.roundRect(2, 2, 62, 62, 14, {0.98f, 0.62f, 0.22f, 1});
    // The white inset starts 6 pixels inside the orange square and so leaves a 6-pixel frame
    // around it.
    box.roundRect(8, 8, 56, 56, 9, {1, 1, 1, 1});
    out.box = box.texture("privacy box");
    Painter tick(64, 64, kClear);
    // Same outline as the box picture, and the tick is laid over the box at the same 60 x 60 size,
    // so the ticked state hides the empty box completely. Change both outlines together.
    tick.roundRect(2, 2, 62, 62, 14, {0.98f, 0.62f, 0.22f, 1});
    tick.triangle(14, 32, 22, 24, 30, 44, {1, 1, 1, 1});
    tick.triangle(22, 52, 30, 44, 14, 32, {1, 1, 1, 1});
    tick.triangle(22, 52, 48, 14, 56, 22, {1, 1, 1, 1});
    tick.triangle(22, 52, 30, 44, 48, 14, {1, 1, 1, 1});
    out.tick = tick.texture("privacy tick");
    Painter gear(64, 64, kClear);
    gear.disc(32, 32, 30, {0.98f, 0.62f, 0.22f, 1});
    // Eight white discs, 45 degrees apart and 15 pixels from the centre; i = 2 gives (32, 47).
    // They span 9 to 21 pixels from the centre, so the white disc of radius 13 that follows joins
    // them into one wheel, and the last orange disc cuts its hub.
    for (int i = 0; i < 8; ++i) {
      const float a = float(i) * 3.14159265f / 4;
      gear.disc(32 + std::cos(a) * 15, 32 + std::sin(a) * 15, 6, {1, 1, 1, 1});
    }
    gear.disc(32, 32, 13, {1, 1, 1, 1});
    gear.disc(32, 32, 6, {0.98f, 0.62f, 0.22f, 1});
    out.gear = gear.texture("privacy gear");
    return out;
  }();
  return p;
}

using card::element;
using card::image;
using card::kInk;
using card::kOrange;
using card::text;

// The accept control: its two labels, and OK usable only while it is ticked. Every time the
// consent screen shows it starts unticked: consent is never a default.
class AcceptSwitch : public engine::Component {
 public:
  // Handles to the parts on the consent screen, filled in by buildAgeGate after the component is
  // added. Each use checks for an empty handle, so the switch can run before they are set.
  engine::Handle<engine::Toggle> toggle;
  engine::Handle<engine::Object> acceptLabel, acceptedLabel;
  engine::Handle<engine::Button> ok;
  // Resets the screen on each enabling. The direct call to changed() puts the labels and OK right
  // even if the toggle was already off or its handle is empty.
  void onEnable() override {
    if (engine::Toggle* t = toggle.get()) t->setIsOn(false, false);
    changed(false);
  }
  // Brings the screen in line with the tick, and is also bound to the toggle's value change. With
  // true, the accept label goes, the accepted label appears and OK can be pressed; with false, the
  // reverse, so one label shows at a time.
  void changed(bool on) {
    if (Object* o = acceptLabel.get()) o->setActive(!on);
    if (Object* o = acceptedLabel.get()) o->setActive(on);
    if (engine::Button* b = ok.get()) b->interactable = on;
  }
};

Object* canvas(const char* name, int sortOrder) { return card::canvas(name, sortOrder); }
void ensureEventSystem() { card::ensureEventSystem(); }

// A rounded orange button with a white label filling it.
engine::Button* pillButton(Object* parent, const char* name, Vec2 anchor, Vec2 position, Vec2 size,
                           std::string label, engine::Text** labelOut = nullptr) {
  // labelOut is for callers that pass the label on to a component, as the consent screen does with
  // OK; buttons with a fixed caption such as "X" leave it null.
  return card::button(parent, name, anchor, position, size, std::move(label), pictures().pill.get(), kOrange,
                      labelOut);
}

// Shared start of the consent screen and the gate. The sky is a child of the canvas and not of the
// card, so hiding the returned card alone leaves the backdrop standing. Callers hang their
// controls on that card.
Object* backdropAndCard(Object* canvasObject, const char* cardName, Vec2 cardSize) {
  Object* sky = Object::create("Backdrop", canvasObject);
  sky->addComponent<engine::RectTransform>()->stretch();
  image(sky, pictures().sky.get());
  Object* card = element(canvasObject, cardName, {0.5f, 0.5f}, {0, 20}, cardSize);
  image(card, pictures().card.get());
  Object* cat = element(card, "Cat", {0.5f, 0}, {0, -6}, {120, 120});
  image(cat, pictures().cat.get())->raycastTarget = false;
  return card;
}

// ---- the birth-year gate ----

engine::Template yearCell(float height) {
  // The height is captured by value because the builder function outlives this call's parameter.
  return {"YEAR", [height](Object& o) {
            auto* rect = o.addComponent<engine::RectTransform>();
            rect->anchorMin = {0, 0};
            rect->anchorMax = {1, 0};
            rect->pivot = {0.5f, 0};
            // With the anchors at 0 and 1 across, the cell is 20 narrower than the list content.
            // In height it gives up 10: a 70 step holds a 60-high cell and a gap of 10.
            rect->sizeDelta = {-20, height - 10};
            engine::Image* bg = image(&o, pictures().pill.get());
            auto* button = o.addComponent<engine::Button>();
            button->setTargetGraphic(bg);
            auto* cell = o.addComponent<QuorzelAge::CellYear>();
            button->onClick.bind(cell, &QuorzelAge::CellYear::OnClick);
            Object* label = Object::create("Label", &o);
            label->addComponent<engine::RectTransform>()->stretch();
            text(label, "", 34, Color::black())->fontStyle = engine::FontStyle::Bold;
          }};
}

}  // namespace

// Builds two canvases, both left switched off: the consent screen (order 21) and the gate (order
// 20). Consent comes first because the gate's PlayButton needs a pointer to it; the links that
// need the gate, OK's click and gdpr's age panel, are made once the gate's parts exist.
void buildAgeGate(CallJavaBridge& launch) {
  ensureEventSystem();
  constexpr float kCell = 70;

  // ---- the consent screen, on a canvas of its own ----
  Object* consent = canvas("Consent Canvas", 21);
  consent->setActive(false);
  Object* sheet = backdropAndCard(consent, "Consent Card", {720, 740});
  const std::string name(QuorzelPrivacy::kQuorzelName);
  // An English entry has to exist in the table, as the result is dereferenced straight away. The
  // labels below start out with these texts.
  const QuorzelPrivacy::ConsentTexts& english = *QuorzelPrivacy::consentTexts(engine::SystemLanguage::English);

  // The rows of the card follow one another by offset plus height: 124 + 200 = 324, 330 + 64 =
  // 394, 406 + 76 = 482, 496 + 206 = 702, inside the card's 740. Making one row taller means
  // moving those under it.
  Object* statement = element(sheet, "Statement", {0.5f, 0}, {0, 124}, {640, 200});
  engine::Text* bubble = text(statement, QuorzelPrivacy::withName(english.bubbleText, name), 24, kInk,
                              engine::TextAnchor::UpperLeft);

  Object* accept = element(sheet, "Accept", {0.5f, 0}, {0, 330}, {440, 64});
  auto* toggle = accept->addComponent<engine::Toggle>();
  Object* box = element(accept, "Box", {0, 0.5f}, {32, 0}, {60, 60});
  toggle->setTargetGraphic(image(box, pictures().box.get()));
  Object* tick = element(box, "Tick", {0.5f, 0.5f}, {0, 0}, {60, 60});
  toggle->setGraphic(image(tick, pictures().tick.get()));
  // Both labels have the same place and size, so AcceptSwitch can swap them without anything
  // moving.
  Object* acceptLabel = element(accept, "Accept Label", {0, 0.5f}, {112, 0}, {330, 60});
  engine::Text* acceptText =
      text(acceptLabel, std::string(english.AcceptButton), 30, kOrange, engine::TextAnchor::MiddleLeft);
  acceptText->fontStyle = engine::FontStyle::Bold;
  Object* acceptedLabel = element(accept, "Accepted Label", {0, 0.5f}, {112, 0}, {330, 60});
  engine::Text* acceptedText =
      text(acceptedLabel, std::string(english.AcceptedButton), 30, kOrange, engine::TextAnchor::MiddleLeft);
  acceptedText->fontStyle = engine::FontStyle::Bold;

  engine::Text* okText = nullptr;
  // OK has no click handler yet: its target is the PlayButton component, which is created with the
  // gate's Confirm button further down.
  engine::Button* ok = pillButton(sheet, "OK", {0.5f, 0}, {0, 406}, {240, 76}, std::string(english.OKButton), &okText);

  // The note sits on a dark strip, so that its yellow privacy-policy words stand out.
  Object* note = element(sheet, "Policy Note", {0.5f, 0}, {0, 496}, {660, 206});
  // The whole strip is the button's graphic, not just the words on it; the text is a child with
  // margins inside the strip.
  engine::Image* strip = image(note, pictures().panel.get(), kInk);
  auto* policyLink = note->addComponent<engine::Button>();
  policyLink->setTargetGraphic(strip);
  Object* noteText = Object::create("Policy", note);
  noteText->addComponent<engine::RectTransform>()->stretch(24, 16, 24, 10);
  engine::Text* policy = text(noteText, QuorzelPrivacy::withName(english.Policy, name), 18, Color::white(),
                              engine::TextAnchor::UpperLeft);

  // Despite their names, AcceptButton, AcceptedButton and OKButton receive the text labels here,
  // not the controls they belong to.
  auto* gdpr = consent->addComponent<QuorzelGDPR::QZGDPR>();
  gdpr->bubbleText = bubble;
  gdpr->AcceptButton = acceptText;
  gdpr->AcceptedButton = acceptedText;
  gdpr->OKButton = okText;
  gdpr->Policy = policy;
  policyLink->onClick.bind(gdpr, &QuorzelGDPR::QZGDPR::OnClick);

  auto* acceptSwitch = consent->addComponent<AcceptSwitch>();
  acceptSwitch->toggle = toggle;
  acceptSwitch->acceptLabel = acceptLabel;
  acceptSwitch->acceptedLabel = acceptedLabel;
  acceptSwitch->ok = ok;
  // bindDynamic hands the toggle's new state to changed(), which needs it as its argument; the
  // button clicks elsewhere use plain bind.
  toggle->onValueChanged.bindDynamic(acceptSwitch, &AcceptSwitch::changed);

  // ---- the gate ----
  Object* gate = canvas(std::string(CallJavaBridge::kAgeVerificationObject).c_str(), 20);
  // The gate stays off here too. The launch controller is not given a pointer to it, so the
  // object's name, taken from CallJavaBridge, is the only tie made here; keep using that constant.
  gate->setActive(false);
  Object* panel = backdropAndCard(gate, "Age Panel", {560, 740});

  Object* question = element(panel, "Question", {0.5f, 0}, {0, 120}, {500, 90});
  engine::Text* questionText = text(question, std::string(QuorzelPrivacy::kQuestionEnglish), 30, kInk);
  questionText->fontStyle = engine::FontStyle::Bold;
  question->addComponent<AgeText>();

  // List and scrollbar share their offset of 222 and height of 330, so they line up. The list is
  // shifted 10 to the left, ending at 180 from the middle, which leaves 12 before the scrollbar
  // begins at 192.
  Object* view = element(panel, "Year List", {0.5f, 0}, {-10, 222}, {380, 330});
  image(view, nullptr, {0.93f, 0.96f, 1.0f, 1});
  view->addComponent<engine::RectMask2D>();
  auto* scroll = view->addComponent<engine::ScrollRect>();
  scroll->horizontal = false;
  Object* content = Object::create("content", view);
  auto* contentRect = content->addComponent<engine::RectTransform>();
  // Anchored along one edge and pivoted on that same edge, the content keeps the list's width and
  // grows away from the edge when its height changes. The year cells use the same anchors and
  // pivot.
  contentRect->anchorMin = {0, 0};
  contentRect->anchorMax = {1, 0};
  contentRect->pivot = {0.5f, 0};
  contentRect->sizeDelta = {0, 300};
  scroll->setContent(contentRect);

  Object* track = element(panel, "Scrollbar", {0.5f, 0}, {200, 222}, {16, 330});
  image(track, pictures().pill.get(), {0.85f, 0.88f, 0.95f, 1});
  auto* bar = track->addComponent<engine::Scrollbar>();
  bar->direction = engine::ScrollDirection::BottomToTop;
  Object* area = Object::create("Sliding Area", track);
  area->addComponent<engine::RectTransform>()->stretch();
  // The handle has no size of its own; its place and extent are left to the scrollbar that
  // receives it.
  Object* handle = element(area, "Handle", {0, 0}, {0, 0}, {0, 0});
  image(handle, pictures().pill.get(), kOrange);
  bar->setHandle(handle->getComponent<engine::RectTransform>());
  scroll->setVerticalScrollbar(bar);

  engine::Button* confirm = pillButton(panel, "Confirm", {0.5f, 0}, {0, 570}, {240, 76}, "OK");
  // One PlayButton instance takes both clicks, Confirm on the gate and OK on the consent screen,
  // so the two steps work on the same object. It sits on Confirm but must know the consent canvas.
  auto* play = confirm->obj().addComponent<QuorzelAge::PlayButton>();
  play->GDPR = consent;
  confirm->onClick.bind(play, &QuorzelAge::PlayButton::OnClick);
  ok->onClick.bind(play, &QuorzelAge::PlayButton::OnClickAfterGDPR);

  Object* link = element(panel, "Privacy Policy", {0.5f, 0}, {0, 664}, {400, 48});
  engine::Text* linkText = text(link, "Privacy policy", 24, {0.2f, 0.45f, 0.9f, 1});
  // No picture lies behind these words, so the text itself has to catch the click and serve as the
  // button's graphic.
  linkText->raycastTarget = true;
  auto* linkButton = link->addComponent<engine::Button>();
  linkButton->setTargetGraphic(linkText);
  auto* privacy = link->addComponent<QuorzelAge::PrivacyPolicyButton>();
  linkButton->onClick.bind(privacy, &QuorzelAge::PrivacyPolicyButton::OnClick);

  auto* ages = panel->addComponent<QuorzelAge::AgeModule>();
  ages->content = content;
  // The template and cellHeight must come from the same kCell: the cell's own height is worked out
  // from it, and a different step would make the cells overlap or drift apart.
  ages->cellYearTemplate = yearCell(kCell);
  ages->cellHeight = kCell;
  ages->playButton = confirm;
  ages->scrollBarTemplate = track;

  // This is the gate's card, not its canvas, and it can only be set now because the card is built
  // after gdpr.
  gdpr->ageVerfication = panel;
  launch.GDPRCanvas = consent;
}

// ---- the privacy menu ----

void buildPrivacyMenu() {
  ensureEventSystem();
  Object* menuCanvas = canvas("Privacy Menu", 30);
  // The component sits on the canvas, which is not switched off here, while the background and the
  // three panels are. Every button of the menu, and the gear on the other canvas, calls into this
  // one object.
  auto* settings = menuCanvas->addComponent<QuorzelGDPR::QZGDPRSettings>();
  const std::string name(QuorzelPrivacy::kQuorzelName);
  const QuorzelPrivacy::WithdrawTexts& english = *QuorzelPrivacy::withdrawTexts(engine::SystemLanguage::English);

  // The backdrop: a dimmed screen with one of three card frames for the screen's shape.
  Object* background = Object::create("Background Panel", menuCanvas);
  background->addComponent<engine::RectTransform>()->stretch();
  image(background, nullptr, {0.1f, 0.15f, 0.25f, 0.55f});
  auto* layout = background->addComponent<QuorzelGDPR::resolutionCheck>();
  auto frame = [&](const char* frameName, Vec2 size) {
    Object* f = element(background, frameName, {0.5f, 0.5f}, {0, 0}, size);
    image(f, pictures().card.get())->raycastTarget = false;
    return f;
  };
  layout->Portrait = frame("Portrait", {700, 900});
  layout->Landscape = frame("Landscape", {1000, 700});
  layout->Cube = frame("Cube", {760, 760});
  // Switched off only after the layout component has received all three frames.
  background->setActive(false);

  // Each panel is a sibling of the background rather than its child, so panels can be switched one
  // by one while the background stays as it is.
  auto panel = [&](const char* panelName) {
    Object* p = Object::create(panelName, menuCanvas);
    p->addComponent<engine::RectTransform>()->stretch();
    p->setActive(false);
    return p;
  };

  // The menu: its title, the privacy-policy and withdraw controls, and a close button.
  Object* menu = panel("Menu");
  // Offsets run from the middle of the screen, negative upwards. The panels share the three
  // frames, so their contents must fit the smallest sides, 700 wide and 700 high: the cat reaches
  // up to -250 - 60 = -310, within 350.
  Object* cat = element(menu, "Cat", {0.5f, 0.5f}, {0, -250}, {120, 120});
  image(cat, pictures().cat.get())->raycastTarget = false;
  Object* titleMenu = element(menu, "Title", {0.5f, 0.5f}, {0, -150}, {640, 60});
  engine::Text* wdTitleMenu = text(titleMenu, std::string(english.wdTitle), 34);
  wdTitleMenu->fontStyle = engine::FontStyle::Bold;
  engine::Text* privacyLabel = nullptr;
  engine::Button* toPrivacy =
      pillButton(menu, "Privacy Policy", {0.5f, 0.5f}, {0, -30}, {460, 80}, std::string(english.wdPrivacyPolicy),
                 &privacyLabel);
  // This button only brings up the privacy panel; the page is opened by the Open button there,
  // which calls Leave.
  toPrivacy->onClick.bind(settings, &QuorzelGDPR::QZGDPRSettings::activatePrivacyPanel);
  engine::Button* toWithdraw = pillButton(menu, "Withdraw", {0.5f, 0.5f}, {0, 80}, {460, 80}, std::string(english.wdTitle));
  toWithdraw->onClick.bind(settings, &QuorzelGDPR::QZGDPRSettings::activateWithdrawPanel);
  toWithdraw->obj().addComponent<QuorzelGDPR::deactivateWithdraw>();
  engine::Button* close = pillButton(menu, "Close", {0.5f, 0.5f}, {0, 200}, {240, 70}, "X");
  // Close, No and the privacy panel's X all end in the same exit(), so a change to it affects all
  // three.
  close->onClick.bind(settings, &QuorzelGDPR::QZGDPRSettings::exit);

  // The withdraw question.
  Object* withdraw = panel("Withdraw Panel");
  Object* title = element(withdraw, "Title", {0.5f, 0.5f}, {0, -280}, {640, 60});
  engine::Text* wdTitle = text(title, std::string(english.wdTitle), 34);
  wdTitle->fontStyle = engine::FontStyle::Bold;
  // The text block runs from -230 to 190, between the title, which ends at -250, and the buttons,
  // which begin at 232. Longer wording has only that room.
  Object* body = element(withdraw, "Question", {0.5f, 0.5f}, {0, -20}, {620, 420});
  engine::Text* wdText = text(body, QuorzelPrivacy::withName(english.wdText, name), 22, kInk,
                              engine::TextAnchor::UpperLeft);
  engine::Text* yesLabel = nullptr;
  engine::Text* noLabel = nullptr;
  engine::Button* yes = pillButton(withdraw, "Yes", {0.5f, 0.5f}, {-150, 270}, {220, 76}, std::string(english.wdYes), &yesLabel);
  // Yes is the only button bound to OnClick, which makes that method the confirmed answer to the
  // withdraw question.
  yes->onClick.bind(settings, &QuorzelGDPR::QZGDPRSettings::OnClick);
  engine::Button* no = pillButton(withdraw, "No", {0.5f, 0.5f}, {150, 270}, {220, 76}, std::string(english.wdNo), &noLabel);
  no->onClick.bind(settings, &QuorzelGDPR::QZGDPRSettings::exit);

  // The privacy panel: the page opens from here.
  Object* privacy = panel("Privacy Panel");
  Object* pcat = element(privacy, "Cat", {0.5f, 0.5f}, {0, -150}, {120, 120});
  image(pcat, pictures().cat.get())->raycastTarget = false;
  engine::Text* openLabel = nullptr;
  engine::Button* open = pillButton(privacy, "Open", {0.5f, 0.5f}, {0, 0}, {460, 80}, std::string(english.wdPrivacyPolicy), &openLabel);
  open->onClick.bind(settings, &QuorzelGDPR::QZGDPRSettings::Leave);
  engine::Button* back = pillButton(privacy, "Back", {0.5f, 0.5f}, {0, 120}, {240, 70}, "X");
  back->onClick.bind(settings, &QuorzelGDPR::QZGDPRSettings::exit);

  // Handed over in one go, once the panels and labels exist. The click handlers above are already
  // bound to settings, but these fields are set before this function returns.
  settings->wdTitle = wdTitle;
  settings->wdText = wdText;
  settings->wdYes = yesLabel;
  settings->wdNo = noLabel;
  settings->wdPrivacyPolicy = privacyLabel;
  settings->wdTitleMenu = wdTitleMenu;
  settings->Menu = menu;
  settings->withdrawPanel = withdraw;
  settings->privacyPanel = privacy;
  settings->backgroundPanel = background;

  // The settings button in the corner of the scene.
  Object* corner = canvas("Settings Canvas", 29);
  // The gear has a canvas of its own, so it does not depend on the menu's panels being on. Its
  // order 29 is one below the menu's 30, which puts an open menu over it.
  Object* gear = Object::create("Settings", corner);
  gear->addComponent<engine::RectTransform>()->place({1, 0}, {-60, 60}, {90, 90});
  engine::Image* face = image(gear, pictures().gear.get());
  auto* button = gear->addComponent<engine::Button>();
  button->setTargetGraphic(face);
  // Crosses from the gear's canvas to the component on the menu canvas; this is the click that
  // opens the menu.
  button->onClick.bind(settings, &QuorzelGDPR::QZGDPRSettings::activateSettings);
}

}  // namespace scenes
