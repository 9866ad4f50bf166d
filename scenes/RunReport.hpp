#pragma once
// What a --frames run prints when it ends, so that runs can be compared by scripts: one line
// per game part that is on screen (none for scenes that report nothing).
#include <string>
#include <vector>

namespace scenes {

// "boat state=NAME meters=M record=R credits=C total=T continues=N" while "Brontilwade" is the
// active scene (whole metres as the HUD shows them, the game's and the stored credits);
// "crossing level=L picked=P topick=T score=S coins=C over=0|1" while "Mewpass" is.
std::vector<std::string> endOfRunLines();

}  // namespace scenes
