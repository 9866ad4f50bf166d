/*
 * Wraps the engine's stored preferences, the shared settings object and the URL opener for the
 * rating prompts; a missing number reads as 0.
 */
#include "promotion/RatingPrefs.hpp"

#include <string>

#include "engine/platform/Device.hpp"
#include "engine/platform/Prefs.hpp"
#include "engine/platform/UrlOpener.hpp"
#include "launch/GlobalVariables.hpp"

namespace rating {

int getInt(const char* key) { return engine::prefs().getInt(key, 0); }
void setInt(const char* key, int value) { engine::prefs().setInt(key, value); }

std::optional<engine::DateTime> startTime() {
  return engine::DateTime::fromTicksText(engine::prefs().getString(kStartTime, ""));
}

// The first call fixes the time, so a later call with another waitMinutes gets the stored value
// back until the key is deleted or overwritten.
engine::DateTime ensureStartTime(double waitMinutes) {
  if (std::optional<engine::DateTime> stored = startTime()) return *stored;
  const engine::DateTime at = engine::DateTime::now().addMinutes(waitMinutes);
  setStartTime(at);
  return at;
}

void setStartTime(engine::DateTime at) { engine::prefs().setString(kStartTime, at.ticksText()); }

void resetPreferences() {
  engine::Prefs& prefs = engine::prefs();
  prefs.deleteKey(kPostAd);
  prefs.deleteKey(kStartTime);
  prefs.deleteKey(kStars);
}

bool premiumEdition() {
  const GlobalVariables* gv = GlobalVariables::find();
  // Without a settings object the && stops before the dereference and yields false.
  return gv && gv->premiumApp;
}

void openStorePage() {
  engine::openURL(std::string(kStorePrefix) + engine::app().service<engine::Device>().appIdentifier());
}

}  // namespace rating
