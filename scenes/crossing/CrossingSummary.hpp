#pragma once
// The line a run that ends in "Mewpass" prints about the game:
//   crossing level=L picked=P topick=T score=S coins=C over=0|1
// (C is the wallet's coins). Taken as the app quits, before the scene is torn down; empty when
// the active scene is not the road-crossing game.
#include <string>

#include "engine/core/App.hpp"

namespace scenes::crossing {

class CrossingSummary final : public engine::Service {
 public:
  explicit CrossingSummary(engine::App&) {}
  void onQuit() override { line = summaryLine(); }
  std::string line;

  static std::string summaryLine();
};

}  // namespace scenes::crossing
