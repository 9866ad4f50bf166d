/*
 * Replaces the running multiplier instead of stacking: applying 2 twice still gives 2.
 */
#include "minigames/boat/PWLTCreditMultiplier.hpp"

#include "minigames/boat/PWLTGameSpaceRacerManager.hpp"

void PWLTCreditMultiplier::Apply() { PWLTGameSpaceRacerManager::SetCreditMultiplier(creditMultiplier); }
