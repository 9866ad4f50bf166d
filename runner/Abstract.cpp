/*
 * Fills the two pointers that the inline getters return, which start out null.
 */
#include "runner/Abstract.hpp"

#include "engine/core/Object.hpp"
#include "engine/render/MeshRenderer.hpp"

void Abstract::awake() {
  singleTransform_ = object();
  singleRenderer_ = getComponent<engine::MeshRenderer>();
}
