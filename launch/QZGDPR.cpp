// The consent screen, the privacy menu with the withdrawal, the withdraw control's age check
// and the layout switch.
#include "launch/QZGDPR.hpp"

#include "ads/QuorzelAdsManagerFlags.hpp"
#include "engine/core/App.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Scene.hpp"
#include "engine/input/Input.hpp"
#include "engine/platform/DateTime.hpp"
#include "engine/platform/Prefs.hpp"
#include "engine/render/Screen.hpp"
#include "engine/ui/Text.hpp"
#include "launch/CallJavaBridge.hpp"
#include "launch/GlobalVariables.hpp"
#include "launch/PrivacyTexts.hpp"

namespace QuorzelGDPR {
namespace {

// A label that is not assigned or no longer exists is skipped, so a screen need not have all of
// them.
void setText(const engine::Handle<engine::Text>& slot, std::string_view text, std::string_view name) {
  if (engine::Text* t = slot.get()) t->text = QuorzelPrivacy::withName(text, name);
}

void show(const engine::Handle<engine::Object>& o, bool on) {
  if (engine::Object* obj = o.get()) obj->setActive(on);
}

bool isShown(const engine::Handle<engine::Object>& o) {
  engine::Object* obj = o.get();
  // Asks for the state in the hierarchy, so an object under a switched-off parent counts as hidden
  // even if it is active itself.
  return obj && obj->activeInHierarchy();
}

// The wake steps both screens share: the system language, the locale code, the company name.
void readLanguage(engine::SystemLanguage& language, std::string& code, std::string& name, bool debugOn,
                  std::string_view prefix) {
  engine::App& app = engine::app();
  // The language picks the text table and the code can override it with Hindi. If the locale has
  // no language code, `code` keeps the value it had.
  language = app.service<engine::Device>().systemLanguage();
  if (auto iso = QuorzelPrivacy::localeCode())
    code = *iso;
  else if (debugOn)
    engine::logLine(engine::LogLevel::Debug, std::string(prefix) + "No Language the locale has no language code");
  if (debugOn) engine::logLine(engine::LogLevel::Debug, std::string(prefix) + "My Language " + code);
  name = QuorzelPrivacy::companyName(QuorzelPrivacy::appIdentifier());
}

void previewStep(int& index, engine::SystemLanguage& language, std::string& code) {
  const QuorzelPrivacy::PreviewStep step = QuorzelPrivacy::nextPreviewStep(index, false);
  // Language and code change together because the text choice looks at both: a leftover Hindi code
  // would override the new language.
  language = step.language;
  code = std::string(step.code);
}

}  // namespace

// ---- the consent screen ----

QZGDPR::QZGDPR()
    : QZPrivacyLink(QuorzelPrivacy::quorzelLink()), SGPrivacyLink(QuorzelPrivacy::sorvanticLink()) {}

// Has to run before setTexts(), which relies on the language, code and name read here.
void QZGDPR::awake() { readLanguage(mylanguage, languageISO, myName, debugOn, "Rating: "); }

void QZGDPR::start() { setTexts(); }

void QZGDPR::setTexts() {
  const QuorzelPrivacy::ConsentTexts* texts = QuorzelPrivacy::consentTexts(mylanguage);
  // Hindi is recognised by the locale code, not the system language, and wins over whatever table
  // the language gave, even none. With no table at all the labels keep their present text.
  if (languageISO == QuorzelPrivacy::kHindiCode) texts = &QuorzelPrivacy::hindiConsentTexts();
  if (!texts) return;
  setText(bubbleText, texts->bubbleText, myName);
  setText(AcceptButton, texts->AcceptButton, myName);
  setText(AcceptedButton, texts->AcceptedButton, myName);
  setText(OKButton, texts->OKButton, myName);
  setText(Policy, texts->Policy, myName);
}

void QZGDPR::OnClick() { QuorzelPrivacy::openPrivacyLink(QZPrivacyLink, SGPrivacyLink); }

void QZGDPR::update() {
  // Back leaves the consent screen without storing anything and returns to the year list.
  if (!engine::Input::keyReleased(engine::Key::Back)) return;
  // The year list may sit in a canvas the launch controller switched off (the consent screen
  // it opened by itself): that canvas comes back with it.
  if (engine::Object* gate = engine::findIncludingInactive(CallJavaBridge::kAgeVerificationObject))
    gate->setActive(true);
  show(ageVerfication, true);
  obj().setActive(false);
}

// The argument is ignored; each call takes one preview step and refills the labels.
void QZGDPR::setLanguage(int) {
  previewStep(previewStep_, mylanguage, languageISO);
  setTexts();
}

// ---- the privacy menu ----

QZGDPRSettings::QZGDPRSettings()
    : QZPrivacyLink(QuorzelPrivacy::quorzelLink()), SGPrivacyLink(QuorzelPrivacy::sorvanticLink()) {}

void QZGDPRSettings::debug(const std::string& line) const {
  if (debugOn) engine::logLine(engine::LogLevel::Debug, line);
}

void QZGDPRSettings::awake() { readLanguage(mylanguage, languageISO, myName, debugOn, "QZGDPRSettings: "); }

void QZGDPRSettings::activateSettings() {
  debug("QZGDPRSettings: activateSettings");
  // Keeps the handle as well as hiding the object, so that exit() can show the same object again
  // without another search. A name that is not found leaves an empty handle, which show() skips.
  auto hide = [](engine::Handle<engine::Object>& slot, std::string_view name) {
    slot = engine::find(name);
    show(slot, false);
  };
  hide(shopspot, "Shop Spot Android");
  hide(appspot, "App Spot Android");
  hide(socialNetwork, "Social Networks");
  hide(myQuitMenu, "Quit Menu");
  myQuorzelAdsManager = engine::find("QuorzelAdsManager");
  if (engine::Object* ads = myQuorzelAdsManager.get())
    if (auto* flags = ads->getComponent<QuorzelAdsManagerFlags>()) {
      // The old value is read before it is overwritten, so exit() can put it back. Each call
      // should be paired with an exit() before the next one; otherwise the value saved would be
      // the `true` set here.
      mydontShowBannerNow = flags->dontShowBannerNow;
      flags->dontShowBannerNow = true;
    }
  Init();
}

// Fills the withdrawal texts and opens the menu. setLanguage() calls it again to refresh the
// labels, which also brings the menu and its background back into view.
void QZGDPRSettings::Init() {
  const QuorzelPrivacy::WithdrawTexts* texts = QuorzelPrivacy::withdrawTexts(mylanguage);
  if (languageISO == QuorzelPrivacy::kHindiCode) texts = &QuorzelPrivacy::hindiWithdrawTexts();
  if (texts) {
    setText(wdTitle, texts->wdTitle, myName);
    setText(wdText, texts->wdText, myName);
    setText(wdYes, texts->wdYes, myName);
    setText(wdNo, texts->wdNo, myName);
    setText(wdPrivacyPolicy, texts->wdPrivacyPolicy, myName);
  }
  // Copies the finished title, so it has to come after the texts are filled in. Without a table it
  // copies the text the title already has.
  if (engine::Text* title = wdTitle.get())
    if (engine::Text* menuTitle = wdTitleMenu.get()) menuTitle->text = title->text;
  show(Menu, true);
  show(backgroundPanel, true);
}

// Menu, withdrawal panel and privacy panel take turns: opening one hides the other two, and
// update() relies on that to tell where Back should lead.
void QZGDPRSettings::activateWithdrawPanel() {
  show(withdrawPanel, true);
  show(Menu, false);
  show(privacyPanel, false);
}

void QZGDPRSettings::activatePrivacyPanel() {
  show(withdrawPanel, false);
  show(Menu, false);
  show(privacyPanel, true);
}

// Withdraws the consent by clearing the stored answers and starting again from scene 0. The named
// objects are first moved into the active scene, so that they belong to what the load replaces.
void QZGDPRSettings::OnClick() {
  engine::SceneManager& scenes = engine::app().scenes();
  for (std::string_view name : {std::string_view("QuorzelAdsManager"), std::string_view("QuorzelVideoAds"),
                                GlobalVariables::kObjectName})
    if (engine::Object* o = engine::find(name)) scenes.moveObjectToActiveScene(o);
  engine::Prefs& prefs = engine::prefs();
  // The keys are deleted and saved before the scene loads, so the first scene does not find the
  // old answers.
  for (const char* key : {"QZmyAgeSelection", "QZGDPRset", "QZ_AGE_TAG", "QZAVerification"}) prefs.deleteKey(key);
  prefs.save();
  // A slow device runs at a lowered size; the new launch measures it again from the full size.
  if (GlobalVariables* gv = GlobalVariables::find();
      gv && gv->optimizeOriginalWidth > 0 && gv->optimizeOriginalHeight > 0 &&
      (engine::Screen::width() != gv->optimizeOriginalWidth || engine::Screen::height() != gv->optimizeOriginalHeight))
    engine::Screen::setResolution(gv->optimizeOriginalWidth, gv->optimizeOriginalHeight, true);
  scenes.loadScene(0);
}

// Undoes activateSettings(): shows the objects it hid, restores the saved banner flag and closes
// every panel of the menu.
void QZGDPRSettings::exit() {
  show(shopspot, true);
  show(appspot, true);
  show(socialNetwork, true);
  if (engine::Object* ads = myQuorzelAdsManager.get())
    if (auto* flags = ads->getComponent<QuorzelAdsManagerFlags>()) flags->dontShowBannerNow = mydontShowBannerNow;
  show(myQuitMenu, true);
  show(withdrawPanel, false);
  show(privacyPanel, false);
  show(Menu, false);
  show(backgroundPanel, false);
}

void QZGDPRSettings::Leave() {
  // Closes the menu before the link opens, so the hidden objects and the banner flag are already
  // restored when the player comes back.
  exit();
  QuorzelPrivacy::openPrivacyLink(QZPrivacyLink, SGPrivacyLink);
}

void QZGDPRSettings::update() {
  if (!engine::Input::keyReleased(engine::Key::Back)) return;
  // One release of Back takes one step: from a panel to the menu, and with the next release from
  // the menu out. The `else` branches keep a single release from doing both. With nothing shown,
  // Back has no effect here.
  if (isShown(Menu)) {
    exit();
  } else if (isShown(withdrawPanel)) {
    show(withdrawPanel, false);
    show(Menu, true);
  } else if (isShown(privacyPanel)) {
    show(privacyPanel, false);
    show(Menu, true);
  }
}

void QZGDPRSettings::setLanguage(int) {
  previewStep(previewStep_, mylanguage, languageISO);
  Init();
}

// ---- the withdraw control ----

void deactivateWithdraw::start() {
  const GlobalVariables* gv = GlobalVariables::find();
  const int year = gv ? gv->ageVerifYear : 0;
  // Compares calendar years only: in 2024, a stored 2008 gives 16 and keeps the control, while
  // 2009 gives 15 and hides it. Without the settings object the year is 0, and the lower bound
  // hides the control then too.
  if (!(year >= 16 && engine::DateTime::now().year() - year > 15)) obj().setActive(false);
}

// ---- the layout switch ----

void resolutionCheck::update() {
  // The casts avoid integer division, which would cut 1080 / 1920 down to 0. As height over width,
  // 1920 / 1080 gives 1.78 and shows Portrait, 1080 / 1920 gives 0.56 and shows Landscape, and
  // 1536 / 2048 gives 0.75 and shows Cube. Checking every frame lets the layout follow a rotation
  // or a change of size.
  const float ratio = float(engine::Screen::height()) / float(engine::Screen::width());
  if (ratio >= 1.5f) {
    show(Portrait, true);
    show(Landscape, false);
    show(Cube, false);
    return;
  }
  show(Portrait, false);
  show(Landscape, ratio <= 0.67f);
  show(Cube, ratio > 0.67f);
}

}  // namespace QuorzelGDPR
