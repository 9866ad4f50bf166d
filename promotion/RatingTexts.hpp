#pragma once
// The texts of the two rating screens, one set per language.
#include <string_view>

#include "engine/platform/Device.hpp"

namespace rating {

// The automatic prompt. An empty ask-again title: the set gives it the yes panel's title.
struct PromptTexts {
  std::string_view textPictureTop, rateIt, textFinalPictureTitle, yesButton, noButton, textNoFeedback,
      cancelButton, rateItBubble, alreadyDoneText, rateItAskAgainTitle;
};
// The set of a system language; null when it has none (Arabic goes right to left, see below).
const PromptTexts* promptTexts(engine::SystemLanguage language);
// The set chosen by the locale's code "hin".
const PromptTexts& hindiPromptTexts();

// The texts of the scene's right-to-left objects, in the order of the prompt's list:
// textPictureTop, rateIt, textNoRateIt, textNoTitle, textFinalPictureTitle, yesButton,
// noButton, textNoFeedback, cancelButton, rateItBubble, rateItAskAgain, rateItAskAgainTitle,
// alreadyDoneText.
struct RightToLeftTexts {
  std::string_view texts[13];
};
const RightToLeftTexts& arabicPromptTexts();
const RightToLeftTexts& persianPromptTexts();

// The star popup.
struct PopupTexts {
  std::string_view textTop, textStar, text1, text2, text3, text4, text5, ok, rateIt;
};
const PopupTexts* popupTexts(engine::SystemLanguage language);

}  // namespace rating
