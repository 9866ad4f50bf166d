#pragma once
// The birth-year gate on the launch scene's canvas "Quorzel Age Verification": a scrolling list
// of years, a confirm button, a privacy-policy link and the question label.
//
//   AgeModule            on the year-list panel: builds the list when it starts (this year of
//                        the local clock down to 1901, newest first), hides the confirm button
//                        when it wakes; the back key quits the app while the panel is active
//   CellYear             on each year cell: a tap stores "QZmyAgeSelection", paints the picked
//                        cell blue and shows the confirm button
//   PlayButton           the confirm button: under 16 the year is stored with "QZGDPRset" = 2
//                        and the launch goes on; from 16 the consent screen (GDPR) opens and
//                        nothing is stored until OnClickAfterGDPR (the consent screen's OK)
//   PrivacyPolicyButton  the gate's privacy-policy link
//   AgeText              the localised question
//
// Both confirmations send the birth-year report (ageLog) to the promotion server when the
// internet is reachable. The report runs on an object of its own, kept across scene loads, that
// lives exactly as long as the report: it outlives the panel and the launch scene, and its
// request object is released on every path.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/platform/Device.hpp"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace QuorzelAge {

class CellYear;

class AgeModule : public engine::Component {
 public:
  // The gate panel that woke last.
  inline static engine::Handle<AgeModule> Instance;

  std::string prefsTag = "QZAVerification";
  engine::Handle<engine::Object> content;     // (scene) where the cells go
  engine::Template cellYearTemplate;          // (scene) button, image, CellYear, label as first child
  engine::Handle<engine::Button> playButton;  // (scene) the confirm button
  engine::Handle<engine::Object> scrollBarTemplate;  // (scene) carries the list's scroll bar
  std::vector<engine::Handle<CellYear>> cells;
  engine::Handle<CellYear> _cellYear;
  std::int32_t _currentYear = 0;
  // Cells are stacked downwards from the top of the content, this far apart (canvas units).
  float cellHeight = 80.0f;  // (scene)

  void awake() override;
  void start() override;
  void onEnable() override;
  void update() override;

  // Builds the year list (start): n = this year - 1900 cells, none when n <= 0; the scroll
  // bar's value is (1 / n) x 100.
  void buildList();

 private:
  std::int64_t enabledFrame_ = -1;
};

class CellYear : public engine::Component {
 public:
  std::int32_t year = 0;
  engine::Handle<engine::Text> text;    // the first text among its children (awake)
  engine::Handle<engine::Image> image;  // its own background (awake)

  void awake() override;
  void OnClick();
};

class PlayButton : public engine::Component {
 public:
  engine::Handle<engine::Object> GDPR;  // (scene) the consent screen

  void OnClick();
  void OnClickAfterGDPR();
  // The birth-year report: "y" = the birth year in memory, then the device query's pairs
  // without "own_apps", posted to the promotion server's "/android/ad/pread/age_gate.pl". Ends
  // at once when the internet is not reachable; the reply is ignored.
  static engine::Routine ageLog();
  // Starts ageLog on an owner object of its own (see the top of this file).
  static void startAgeLog();

 private:
  void hidePanel();
};

class PrivacyPolicyButton : public engine::Component {
 public:
  std::string QZPrivacyLink;  // the "privacy.quorzelLink" setting
  std::string SGPrivacyLink;  // the "privacy.sorvanticLink" setting

  PrivacyPolicyButton();
  void OnClick();
};

}  // namespace QuorzelAge

// The question label of the gate (on the object with the label's text).
class AgeText : public engine::Component {
 public:
  std::string languageISO = "eng";
  engine::SystemLanguage mylanguage = engine::SystemLanguage::Unknown;
  bool debugOn = false;

  void start() override;
  // Preview aid: the next language of the preview cycle (Finnish between Hungarian and
  // Arabic), then the texts again.
  void setLanguage();

 private:
  void applyTexts();
  int previewStep_ = -1;
};
