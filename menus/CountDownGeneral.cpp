/*
 * Counts down a copy, temptimeLeft, so timeLeft survives for the next onEnable.
 */
#include "menus/CountDownGeneral.hpp"

#include "menus/CountDownPlayAgain.hpp"

void CountDownGeneral::onEnable() { temptimeLeft = timeLeft; }
void CountDownGeneral::update() { CountDownPlayAgain::tick(temptimeLeft, text); }
