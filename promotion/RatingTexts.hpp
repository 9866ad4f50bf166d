#pragma once
// The texts of the two rating screens, one set per language.
#include <initializer_list>
#include <string_view>

#include "engine/core/Handle.hpp"
#include "engine/platform/Device.hpp"

namespace engine {
class Text;
}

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

// Writes a text into a label of the scene (a label the scene does not carry is skipped).
void writeText(const engine::Handle<engine::Text>& label, std::string_view text);
struct TextSlot {
  const engine::Handle<engine::Text>& label;
  std::string_view text;
};
void writeTexts(std::initializer_list<TextSlot> slots);

}  // namespace rating
