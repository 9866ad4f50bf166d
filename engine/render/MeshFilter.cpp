/*
 * own_ decides whether mesh() must copy: setSharedMesh() clears it, setMesh() sets it, and after
 * the first copy sharedMesh() returns that copy too.
 */
#include "engine/render/MeshFilter.hpp"

namespace engine {

void MeshFilter::setSharedMesh(std::shared_ptr<Mesh> mesh) {
  mesh_ = std::move(mesh);
  own_ = false;
}

const std::shared_ptr<Mesh>& MeshFilter::mesh() {
  if (!own_) {
    auto copy = mesh_ ? std::make_shared<Mesh>(*mesh_) : std::make_shared<Mesh>();
    if (mesh_) copy->name = mesh_->name + " Instance";
    mesh_ = std::move(copy);
    own_ = true;
  }
  return mesh_;
}

void MeshFilter::setMesh(std::shared_ptr<Mesh> mesh) {
  mesh_ = std::move(mesh);
  own_ = true;
}

}  // namespace engine
