#pragma once
// What a --frames run prints when it ends, so that runs can be compared by scripts: one line
// per game part that is on screen (none for scenes that report nothing).
#include <string>
#include <vector>

namespace scenes {

// The first line, always: "state scene=NAME meters=M coins=C wallet=W lives=L lane=LANE over=0|1"
// (the run's whole meters and coins, the wallet's coins and lives, the runner's lane; outside
// "Game" meters and coins read -1 and the lane none).
// "boat state=NAME meters=M record=R credits=C total=T continues=N" while "Brontilwade" is the
// active scene (whole metres as the HUD shows them, the game's and the stored credits);
// "crossing level=L picked=P topick=T score=S coins=C over=0|1" while "Mewpass" is.
std::vector<std::string> endOfRunLines();
std::string stateLine();

}  // namespace scenes
