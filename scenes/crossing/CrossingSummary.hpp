#pragma once
// The line a run that ends in "Mewpass" prints about the game:
//   crossing level=L picked=P topick=T score=S coins=C over=0|1
// (C is the wallet's coins); empty when the active scene is not the road-crossing game.
#include <string>

namespace scenes::crossing {

std::string summaryLine();

}  // namespace scenes::crossing
