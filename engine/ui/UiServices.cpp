/*
 * Asks the App for each service in turn; the order matters, since ColliderPress reads the Input
 * made before it.
 */
#include "engine/ui/UiServices.hpp"

#include "engine/core/App.hpp"
#include "engine/input/Input.hpp"
#include "engine/render/DrawList2D.hpp"
#include "engine/render/Screen.hpp"
#include "engine/ui/ColliderPress.hpp"
#include "engine/ui/Gui.hpp"

namespace engine {

void installUiServices(App& app) {
  app.service<Screen>();
  app.service<DrawList2D>();
  app.service<Input>();
  app.service<ColliderPress>();  // after the input it reads
  app.service<Gui>();
}

}  // namespace engine
