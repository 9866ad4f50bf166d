#pragma once
// The stored rating keys that the automatic rating prompt and the star popup share, and the
// steps both take on them.
//
//   "qzstars"               stars given (1..5; 10 for "already done"); above 0 no prompt again
//   "qzstarsalreadydone"    the store page was opened from the prompt
//   "posrater"              the player answered yes once; later prompts ask again
//   "qzratingtries"         closes of the prompt
//   "qzratingNoMoreSession" no further prompt until the launch scene runs again
//   "qzStartTime"           earliest automatic prompt, as decimal local date-time ticks
//   "qzRatingPostad"        the star popup has been closed once
#include <optional>
#include <string_view>

#include "engine/platform/DateTime.hpp"

namespace rating {

inline constexpr const char* kStars = "qzstars";
inline constexpr const char* kStarsAlreadyDone = "qzstarsalreadydone";
inline constexpr const char* kPosRater = "posrater";
inline constexpr const char* kTries = "qzratingtries";
inline constexpr const char* kNoMoreSession = "qzratingNoMoreSession";
inline constexpr const char* kStartTime = "qzStartTime";
inline constexpr const char* kPostAd = "qzRatingPostad";

inline constexpr std::string_view kStorePrefix = "market://details?id=";

int getInt(const char* key);
void setInt(const char* key, int value);

// The stored start time; nothing while it is empty or not a decimal 64-bit tick count (such a
// value counts as empty and is written anew by ensureStartTime).
std::optional<engine::DateTime> startTime();
// The stored start time, first written as now + `waitMinutes` when there is none.
engine::DateTime ensureStartTime(double waitMinutes);
void setStartTime(engine::DateTime at);

// Deletes "qzRatingPostad", "qzStartTime" and "qzstars".
void resetPreferences();
// The premium edition, as the shared settings object tells (none: not premium).
bool premiumEdition();
// Opens the app's own store page in the URL opener.
void openStorePage();

}  // namespace rating
