#pragma once
// The rating screens of the game, built in code: the automatic rating prompt "Rate It
// Automatic" of the menu, and the star popup with its start button (menu) or opening by itself
// on the launch scene's post-ad road.
class RateItAutomatic;
class RateItNow;

namespace scenes {

// "Rate It Automatic" with its own canvas (placed switched off), watching the menu cat
// ("Cat Block", given an animator with an "Idle" state) and starting a few seconds after the
// scene when the waiting time is over.
RateItAutomatic* buildRatePrompt();
// The star popup; in the menu with a start button in the top right corner.
RateItNow* buildStarPopup(bool withStartButton);

}  // namespace scenes
