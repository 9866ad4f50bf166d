#pragma once
// Tells objects when their mesh renderers come into and go out of view (onBecameVisible and
// onBecameInvisible of their components). Runs in the drawing step (9) of every frame, with or
// without a window: a renderer is seen while its bounds meet the view volume of at least one
// enabled camera whose culling mask has the object's layer (Frustum, the same test the window
// uses to leave things out). Only renderers whose object has a component that listens are
// judged, so the rest of a large scene costs nothing here.
//
// A renderer starts unseen: the first frame it is in view tells onBecameVisible. A seen renderer
// that is disabled tells onBecameInvisible in the next drawing step while its object stays
// active; one whose object is deactivated or destroyed goes unseen quietly (an inactive object
// hears nothing) and starts over when it comes back.
#include <vector>

#include "engine/core/App.hpp"
#include "engine/core/Handle.hpp"
#include "engine/render/Frustum.hpp"

namespace engine {

class MeshRenderer;

class Visibility final : public Service {
 public:
  explicit Visibility(App&) {}

  void onRender() override;

  // Called by a renderer that is disabled while seen (it is told in the next drawing step).
  void dropped(MeshRenderer* renderer);

 private:
  struct Change {
    Handle<MeshRenderer> renderer;
    bool seen;
  };
  std::vector<Frustum> frusta_;
  std::vector<int> masks_;
  std::vector<Change> changes_;
  std::vector<Handle<MeshRenderer>> dropped_;
  std::vector<Handle<MeshRenderer>> telling_;  // the dropped being told in this pass
};

}  // namespace engine
