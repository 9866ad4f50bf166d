#pragma once
// The least scene for a place the game does not have yet: a sky, a card with the place's name
// and a button back to the menu (through a full-screen ad).
namespace scenes {

void buildStandInScene(const char* title, const char* note);

}  // namespace scenes
