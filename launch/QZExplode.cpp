/*
 * Polls each frame until the settings allow it, then explodes and destroys its object, even
 * without an exploder.
 */
#include "launch/QZExplode.hpp"

#include "engine/core/Object.hpp"
#include "launch/GlobalVariables.hpp"
#include "launch/QZBasicMeshExploder.hpp"

void QZExplode::update() {
  const GlobalVariables* shared = GlobalVariables::find();
  if (!shared || shared->optimizeAppSlow) return;
  if (auto* exploder = getComponent<QZBasicMeshExploder>()) exploder->Explode();
  engine::destroy(object());
}
