/*
 * Overwrites the stored credit total with cheatcredits instead of adding to it.
 */
#include "minigames/boat/PWLTCheat.hpp"

#include "minigames/boat/PWLTGameSpaceRacerManager.hpp"

void PWLTCheat::start() { PWLTGameSpaceRacerManager::SetTotalCredits(cheatcredits); }
