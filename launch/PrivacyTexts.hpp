#pragma once
// What the three privacy screens of the launch (the birth-year question, the consent screen and
// the privacy menu) say, and where their privacy links lead.
//
// Texts are chosen by the platform's system language; a device whose default locale has the
// three-letter code "hin" gets the Hindi texts whatever its system language. A language without
// texts keeps the texts the screen was laid out with. In the consent and withdraw texts "{N}"
// stands for the company name (companyName), filled in by withName.
//
// Company and links follow the app's package identifier (engine::Device::appIdentifier):
//   "Quorzel GmbH", or "Sorvantic Games AG" when it contains "com.sorvantic";
//   the Sorvantic page, the Quorzel page when it contains "com.quor" or "ch.quor", and the
//   Sorvantic page again when it contains "com.sorvantic".
// Both pages are app settings: "privacy.quorzelLink" and "privacy.sorvanticLink".
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/Device.hpp"

namespace QuorzelPrivacy {

inline constexpr std::string_view kQuorzelName = "Quorzel GmbH";
inline constexpr std::string_view kSorvanticName = "Sorvantic Games AG";
inline constexpr std::string_view kNameMark = "{N}";
inline constexpr std::string_view kHindiCode = "hin";
inline constexpr std::string_view kQuestionEnglish = "WHAT YEAR WERE YOU BORN IN?";

inline constexpr std::string_view kQuorzelLinkSetting = "privacy.quorzelLink";
inline constexpr std::string_view kSorvanticLinkSetting = "privacy.sorvanticLink";
inline constexpr std::string_view kDefaultQuorzelLink = "https://www.quorzel.invalid/privacy-policy";
inline constexpr std::string_view kDefaultSorvanticLink = "https://www.sorvantic.invalid/privacy-policy";

// The app's package identifier (the current app's device service).
std::string appIdentifier();
std::string companyName(std::string_view identifier);
// The two pages as set for the current app.
std::string quorzelLink();
std::string sorvanticLink();
// The page for this identifier, from the two given addresses.
const std::string& privacyLink(std::string_view identifier, const std::string& quorzelPage,
                               const std::string& sorvanticPage);
// Opens the page for the current app's identifier with the platform's URL opener.
void openPrivacyLink(const std::string& quorzelPage, const std::string& sorvanticPage);

// The default locale's three-letter language code through the phone platform; nothing when it
// cannot be read (the screens keep "eng").
std::optional<std::string> localeCode();

// `text` with every "{N}" replaced by `name`.
std::string withName(std::string_view text, std::string_view name);

// ---- the birth-year question ----
// The question for a system language: the text of its row ("" for the rows that fall back to
// English), nothing for a language without a row (the label keeps its laid-out text).
std::optional<std::string_view> questionText(engine::SystemLanguage language);
std::string_view hindiQuestion();

// ---- the consent screen ----
struct ConsentTexts {
  std::string_view bubbleText;  // once "{N}", ends in a line break
  std::string_view AcceptButton;
  std::string_view AcceptedButton;
  std::string_view OKButton;
  std::string_view Policy;  // twice "{N}", the yellow privacy-policy words
};
// Null for a language without texts.
const ConsentTexts* consentTexts(engine::SystemLanguage language);
const ConsentTexts& hindiConsentTexts();

// ---- the privacy menu's withdraw question ----
struct WithdrawTexts {
  std::string_view wdTitle;
  std::string_view wdText;  // once "{N}"
  std::string_view wdYes;
  std::string_view wdNo;
  std::string_view wdPrivacyPolicy;
};
const WithdrawTexts* withdrawTexts(engine::SystemLanguage language);
const WithdrawTexts& hindiWithdrawTexts();

// The languages of the consent and withdraw tables, in the order of the preview cycle's list.
inline constexpr engine::SystemLanguage kTranslatedLanguages[] = {
    engine::SystemLanguage::Belarusian, engine::SystemLanguage::Bulgarian,  engine::SystemLanguage::Chinese,
    engine::SystemLanguage::Czech,      engine::SystemLanguage::Danish,     engine::SystemLanguage::Dutch,
    engine::SystemLanguage::English,    engine::SystemLanguage::Estonian,   engine::SystemLanguage::French,
    engine::SystemLanguage::German,     engine::SystemLanguage::Greek,      engine::SystemLanguage::Hungarian,
    engine::SystemLanguage::Indonesian, engine::SystemLanguage::Italian,    engine::SystemLanguage::Japanese,
    engine::SystemLanguage::Korean,     engine::SystemLanguage::Lithuanian, engine::SystemLanguage::Norwegian,
    engine::SystemLanguage::Polish,     engine::SystemLanguage::Portuguese, engine::SystemLanguage::Romanian,
    engine::SystemLanguage::Russian,    engine::SystemLanguage::Slovak,     engine::SystemLanguage::Spanish,
    engine::SystemLanguage::Thai,       engine::SystemLanguage::Turkish,    engine::SystemLanguage::Ukrainian,
    engine::SystemLanguage::Vietnamese};

// ---- the preview cycle of the screens' setLanguage ----
// One step of the cycle: a system language, or the Hindi step (language Chinese, code "hin"),
// the step back to "eng", and the end of the round (Unknown, code "eng").
struct PreviewStep {
  engine::SystemLanguage language;
  std::string_view code;
  std::string_view log;  // what the step logs
};
// The step after `index` (0 is English), logged as "Language: " and its name (or the step's own
// line); withFinnish puts Finnish between Hungarian and Arabic (the birth-year question's
// cycle). `index` moves on and wraps.
PreviewStep nextPreviewStep(int& index, bool withFinnish);

}  // namespace QuorzelPrivacy
