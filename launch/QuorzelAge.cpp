// The birth-year gate: the year list, a pick, the two confirmations, the birth-year report,
// the privacy link and the question label.
#include "launch/QuorzelAge.hpp"

#include "engine/core/App.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Time.hpp"
#include "engine/input/Input.hpp"
#include "engine/platform/DateTime.hpp"
#include "engine/platform/Prefs.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Scrollbar.hpp"
#include "engine/ui/Text.hpp"
#include "launch/CallJavaBridge.hpp"
#include "launch/GlobalVariables.hpp"
#include "launch/PrivacyTexts.hpp"
#include "launch/QZNetwork.hpp"
#include "launch/QZWeb.hpp"
#include "launch/QueryForm.hpp"
#include "launch/ServerConfig.hpp"

namespace QuorzelAge {
namespace {

constexpr const char* kSelectionKey = "QZmyAgeSelection";
constexpr const char* kConsentKey = "QZGDPRset";
constexpr std::string_view kReportPath = "/android/ad/pread/age_gate.pl";
constexpr std::string_view kReportObject = "Age Gate Report";

// The gate is answered by a player younger than this without the consent screen.
constexpr int kConsentAge = 16;

int thisYear() { return engine::DateTime::now().year(); }

CallJavaBridge* launchController() {
  engine::Object* o = engine::find(CallJavaBridge::kObjectName);
  return o ? o->getComponent<CallJavaBridge>() : nullptr;
}

void recolour(engine::Graphic* g, float r, float gr, float b) {
  if (g) g->color = {r, gr, b, g->color.a};
}

// Carries the birth-year report; the report removes it when it ends.
class AgeReportOwner : public engine::Component {};

// Releases the report's request object on every path out of the routine.
class ReportRequest {
 public:
  explicit ReportRequest(QuorzelWeb::QZWeb* web) : web_(web) {}
  ~ReportRequest() {
    if (QuorzelWeb::QZWeb* web = web_.get()) web->destroyInstance();
  }
  ReportRequest(const ReportRequest&) = delete;
  ReportRequest& operator=(const ReportRequest&) = delete;
  QuorzelWeb::QZWeb* operator->() const { return web_.get(); }
  bool running() const { return web_ && !web_->status; }

 private:
  engine::Handle<QuorzelWeb::QZWeb> web_;
};

engine::Routine reportThenLeave(engine::Routine report, engine::Handle<engine::Object> owner) {
  co_await std::move(report);
  if (engine::Object* o = owner.get()) engine::destroy(o);
}

}  // namespace

// ---- the year list ----

void AgeModule::awake() {
  Instance = this;
  cells.clear();
  if (engine::Button* play = playButton.get()) play->obj().setActive(false);
}

void AgeModule::start() { buildList(); }

void AgeModule::buildList() {
  _currentYear = thisYear();
  const int n = _currentYear - 1900;
  if (n <= 0) return;  // a clock in 1900 or earlier lists no year
  engine::Object* parent = content.get();
  for (int year = _currentYear; year > 1900; --year) {
    engine::Object* o = engine::instantiate(cellYearTemplate, parent);
    if (!o) continue;
    o->setName("YEAR " + std::to_string(year));
    if (auto* rect = o->getComponent<engine::RectTransform>()) {
      const int row = _currentYear - year;
      rect->anchoredPosition = {rect->anchoredPosition.x, float(row) * cellHeight};
    }
    CellYear* cell = o->getComponent<CellYear>();
    if (!cell) continue;
    cell->year = year;
    _cellYear = cell;
    cells.push_back(cell);
    if (engine::Text* label = cell->text.get()) label->text = std::to_string(year);
  }
  if (parent)
    if (auto* rect = parent->getComponent<engine::RectTransform>())
      rect->sizeDelta = {rect->sizeDelta.x, float(n) * cellHeight};
  if (engine::Object* barObject = scrollBarTemplate.get())
    if (auto* bar = barObject->getComponent<engine::Scrollbar>()) bar->setValue((1.0f / float(n)) * 100.0f);
}

void AgeModule::onEnable() { enabledFrame_ = engine::Time::frameCount(); }

void AgeModule::update() {
  // The press that brought the panel back (the consent screen's back key) does not quit.
  if (engine::Time::frameCount() != enabledFrame_ && engine::Input::keyReleased(engine::Key::Back))
    engine::app().quit();
}

// ---- a pick ----

void CellYear::awake() {
  text = obj().getComponentInChildren<engine::Text>();
  image = obj().getComponent<engine::Image>();
}

void CellYear::OnClick() {
  engine::Prefs& prefs = engine::prefs();
  prefs.setInt(kSelectionKey, year);
  prefs.save();
  AgeModule* gate = AgeModule::Instance.get();
  if (!gate) return;
  for (const engine::Handle<CellYear>& h : gate->cells)
    if (CellYear* c = h.get()) {
      recolour(c->image.get(), 1, 1, 1);
      recolour(c->text.get(), 0, 0, 0);
    }
  recolour(image.get(), 0, 0, 1);
  recolour(text.get(), 1, 1, 1);
  if (engine::Button* play = gate->playButton.get()) play->obj().setActive(true);
}

// ---- confirming ----

void PlayButton::hidePanel() {
  if (engine::Object* panel = obj().parent()) panel->setActive(false);
}

void PlayButton::OnClick() {
  engine::Prefs& prefs = engine::prefs();
  const int selection = prefs.getInt(kSelectionKey);
  const int age = thisYear() - selection;
  if (age < kConsentAge) {
    AgeModule* gate = AgeModule::Instance.get();
    const std::string tag = gate ? gate->prefsTag : std::string("QZAVerification");
    prefs.setInt(kConsentKey, 2);
    prefs.setInt(tag, selection);
    prefs.save();
    if (GlobalVariables* gv = GlobalVariables::find()) gv->ageVerifYear = prefs.getInt(tag);
    startAgeLog();
    if (engine::Object* consent = GDPR.get()) consent->setActive(false);
    if (CallJavaBridge* launch = launchController()) launch->ageVerif();
  } else {
    if (engine::Object* consent = GDPR.get()) consent->setActive(true);
    hidePanel();
  }
}

void PlayButton::OnClickAfterGDPR() {
  engine::Prefs& prefs = engine::prefs();
  AgeModule* gate = AgeModule::Instance.get();
  const std::string tag = gate ? gate->prefsTag : std::string("QZAVerification");
  // After the preset that skips the year list no year was picked: the stored year stands.
  int year = prefs.getInt(kSelectionKey);
  if (year <= 0) year = prefs.getInt(tag);
  prefs.setInt(tag, year);
  prefs.save();
  prefs.setInt(kConsentKey, 1);
  prefs.save();
  if (GlobalVariables* gv = GlobalVariables::find()) gv->ageVerifYear = prefs.getInt(tag);
  startAgeLog();
  hidePanel();
  // A launch that is not waiting for the birth year (the consent screen was opened by the
  // launch controller itself) is sent on here; a waiting one goes on by itself.
  if (CallJavaBridge* launch = launchController(); launch && !launch->waitingForBirthYear()) launch->ageVerif();
}

engine::Routine PlayButton::ageLog() {
  if (!QZNetwork::QZOnline()) co_return;
  GlobalVariables* gv = GlobalVariables::find();
  engine::HttpForm form;
  form.add("y", std::to_string(gv ? gv->ageVerifYear : 0));
  engine::HttpForm pairs;
  addQueryToForm(pairs, gv ? gv->global_app_query : std::string());
  for (const auto& [key, value] : pairs.fields())
    if (key != "own_apps") form.add(key, value);
  ReportRequest request(QuorzelWeb::QZWeb::Instance());
  request->retrieveText(ServerConfig::url(kReportPath), form, 5.0f, 15.0f, true);
  while (request.running()) co_await engine::nextFrame();
}

void PlayButton::startAgeLog() {
  engine::Object* o = engine::Object::create(std::string(kReportObject));
  engine::dontDestroyOnLoad(o);
  auto* owner = o->addComponent<AgeReportOwner>();
  owner->startRoutine(reportThenLeave(ageLog(), o));
}

// ---- the privacy link ----

PrivacyPolicyButton::PrivacyPolicyButton()
    : QZPrivacyLink(QuorzelPrivacy::quorzelLink()), SGPrivacyLink(QuorzelPrivacy::sorvanticLink()) {}

void PrivacyPolicyButton::OnClick() { QuorzelPrivacy::openPrivacyLink(QZPrivacyLink, SGPrivacyLink); }

}  // namespace QuorzelAge

// ---- the question ----

void AgeText::start() { applyTexts(); }

void AgeText::applyTexts() {
  if (auto code = QuorzelPrivacy::localeCode())
    languageISO = *code;
  else if (debugOn)
    engine::logLine(engine::LogLevel::Debug, "Error the locale has no language code");
  if (mylanguage == engine::SystemLanguage::Unknown)
    mylanguage = engine::app().service<engine::Device>().systemLanguage();
  auto* label = getComponent<engine::Text>();
  if (!label) return;
  if (auto question = QuorzelPrivacy::questionText(mylanguage)) label->text = std::string(*question);
  if (languageISO == QuorzelPrivacy::kHindiCode) label->text = std::string(QuorzelPrivacy::hindiQuestion());
  if (label->text.empty()) label->text = std::string(QuorzelPrivacy::kQuestionEnglish);
}

void AgeText::setLanguage() {
  const QuorzelPrivacy::PreviewStep step = QuorzelPrivacy::nextPreviewStep(previewStep_, true);
  mylanguage = step.language;
  applyTexts();
  // The Hindi step shows the Hindi question whatever the device's own code.
  languageISO = std::string(step.code);
  if (auto* label = getComponent<engine::Text>(); label && languageISO == QuorzelPrivacy::kHindiCode)
    label->text = std::string(QuorzelPrivacy::hindiQuestion());
}
