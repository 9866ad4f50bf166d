/*
 * Turns the state of the game at the end of a run into plain text lines. The common line comes
 * first and takes its values from the active scene's name, the runner and the shop data. A boat
 * line follows only in the boat scene, and a crossing line whenever that game's own summary is not
 * empty, so the caller gets between one and three lines.
 */
#include "scenes/RunReport.hpp"

#include <cmath>

#include "engine/core/App.hpp"
#include "engine/core/Scene.hpp"
#include "minigames/boat/PWLTGameSpaceRacerManager.hpp"
#include "minigames/boat/PWLTLevelXManager.hpp"
#include "runner/MyCharacter.hpp"
#include "runner/ShopData.hpp"
#include "scenes/crossing/CrossingSummary.hpp"

namespace scenes {
namespace {

const char* laneName(enumposition lane) {
  switch (lane) {
    case enumposition::Middle: return "Middle";
    case enumposition::Left: return "Left";
    case enumposition::Right: return "Right";
    case enumposition::Left1: return "Left1";
    case enumposition::Rigt1: return "Rigt1";
  }
  // Reached for a lane value outside the five cases above, so the report still prints a word.
  return "none";
}

}  // namespace

std::string stateLine() {
  const std::string scene = engine::App::current().scenes().activeScene().name;
  // Null outside "Game", and also in "Game" while there is no runner instance; both cases print
  // the same fallback values.
  const MyCharacter* runner = scene == "Game" ? MyCharacter::Instance.get() : nullptr;
  std::string line = "state scene=" + scene;
  // Rounds down, so 12.9 metres print as 12; the boat line below rounds up instead.
  line += " meters=" + std::to_string(runner ? long(std::floor(MyCharacter::MetersRun)) : -1L);
  line += " coins=" + std::to_string(runner ? MyCharacter::Coins : -1);
  line += " wallet=" + std::to_string(ShopData::CoinsInHand);
  line += " lives=" + std::to_string(ShopData::KeyInHand);
  line += " lane=" + std::string(runner ? laneName(runner->CurrentPosition) : "none");
  line += " over=" + std::string(runner && runner->isGameOver ? "1" : "0");
  return line;
}

std::vector<std::string> endOfRunLines() {
  std::vector<std::string> lines{stateLine()};
  if (engine::App::current().scenes().activeScene().name == "Brontilwade") {
    using Manager = PWLTGameSpaceRacerManager;
    const PWLTLevelXManager* track = Manager::LevelXManager();
    // Rounds up, so 12.1 metres print as 13, and a missing track prints 0.
    auto whole = [](float meters) { return std::to_string(long(std::ceil(meters))); };
    lines.push_back("boat state=" + std::string(gameStateName(Manager::CurrentState())) +
                    " meters=" + whole(track ? track->TotalDistance() : 0.0f) +
                    " record=" + whole(Manager::RecordDistance()) +
                    " credits=" + std::to_string(Manager::CreditsThisRace()) +
                    " total=" + std::to_string(Manager::TotalCredits()) +
                    " continues=" + std::to_string(Manager::amountContinue()));
  }
  if (std::string crossing = crossing::summaryLine(); !crossing.empty()) lines.push_back(std::move(crossing));
  return lines;
}

}  // namespace scenes
