#pragma once
// "Quit Menu", the quit and resume dialog of the scenes the player can leave the app from
// (the menu and the run): in the middle of the screen, about a third of a 1280 x 720
// window's width, the launch scene (build index 0) as its quit scene, with the input blocker.
class quitMenu;

namespace scenes {

quitMenu* buildQuitMenu();

}  // namespace scenes
