#pragma once
// Makes the services of input and drawing in the order the frame needs them: the 2D draw list
// (cleared at the start of each frame), the input (first in every frame), the presses on
// colliders (right after the input), and the GUI with the retained UI (painting in the GUI
// step). Call it once after making the App, in the game and in test fixtures: components with
// an onGUI() or onMouseDown() are only called once these services exist.
namespace engine {

class App;

void installUiServices(App& app);

}  // namespace engine
