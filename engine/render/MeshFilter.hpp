#pragma once
// Holds the mesh an object shows (the mesh renderer on the same object draws it).
// sharedMesh() is the mesh as assigned, possibly shared with other objects; mesh() gives this
// object its own copy on first use, so edits through it touch this object only.
#include <memory>

#include "engine/core/Component.hpp"
#include "engine/render/Mesh.hpp"

namespace engine {

class MeshFilter : public Component {
 public:
  const std::shared_ptr<Mesh>& sharedMesh() const { return mesh_; }
  void setSharedMesh(std::shared_ptr<Mesh> mesh);
  // This object's own mesh (a copy of the shared one, made once; an empty mesh when none).
  const std::shared_ptr<Mesh>& mesh();
  // Assigns a mesh as this object's own.
  void setMesh(std::shared_ptr<Mesh> mesh);

 private:
  std::shared_ptr<Mesh> mesh_;
  bool own_ = false;
};

}  // namespace engine
