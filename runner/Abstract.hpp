#pragma once
// Base of the terrain streamer's components: it keeps its object's transform and renderer.
//
//   awake()  caches the object and its mesh renderer (none when it has none)
#include "engine/core/Component.hpp"

namespace engine {
class Object;
class MeshRenderer;
}  // namespace engine

class Abstract : public engine::Component {
 public:
  void awake() override;

  engine::Object* singleTransform() const { return singleTransform_; }
  void setSingleTransform(engine::Object* o) { singleTransform_ = o; }
  engine::MeshRenderer* singleRenderer() const { return singleRenderer_; }
  void setSingleRenderer(engine::MeshRenderer* r) { singleRenderer_ = r; }

 private:
  engine::Object* singleTransform_ = nullptr;
  engine::MeshRenderer* singleRenderer_ = nullptr;
};
