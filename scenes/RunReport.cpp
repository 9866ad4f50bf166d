#include "scenes/RunReport.hpp"

#include <cmath>

#include "engine/core/App.hpp"
#include "engine/core/Scene.hpp"
#include "minigames/boat/PWLTGameSpaceRacerManager.hpp"
#include "minigames/boat/PWLTLevelXManager.hpp"
#include "scenes/crossing/CrossingSummary.hpp"

namespace scenes {

std::vector<std::string> endOfRunLines() {
  std::vector<std::string> lines;
  if (engine::App::current().scenes().activeScene().name == "Brontilwade") {
    using Manager = PWLTGameSpaceRacerManager;
    const PWLTLevelXManager* track = Manager::LevelXManager();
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
