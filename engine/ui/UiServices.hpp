#pragma once
// Makes the services of input and drawing in the order the frame needs them: the 2D draw list
// (cleared at the start of each frame), the input (first in every frame), and the GUI with the
// retained UI (painting in the GUI step). Call it once after making the App, in the game and in
// test fixtures: components with an onGUI() are only called once the GUI service exists.
namespace engine {

class App;

void installUiServices(App& app);

}  // namespace engine
