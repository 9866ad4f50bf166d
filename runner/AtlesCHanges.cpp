/*
 * Waits briefly after being enabled, then writes the textures of LevelManager's current background
 * into one material of the mesh.
 */
#include "runner/AtlesCHanges.hpp"

#include "engine/core/Time.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "runner/LevelManager.hpp"

void AtlesCHanges::onEnable() { startRoutine(ChangeLook()); }

engine::Routine AtlesCHanges::ChangeLook() {
  co_await engine::waitSeconds(engine::Time::deltaTime());
  LevelManager* lm = LevelManager::Instance.get();
  auto* renderer = getComponent<engine::MeshRenderer>();
  // Without a manager, a renderer or a look within range, the mesh keeps the textures it has.
  if (!lm || !renderer || lm->intBackGrounds < 0 || size_t(lm->intBackGrounds) >= lm->BlockMaterials.size()) co_return;
  const auto& materials = renderer->materials();
  if (MatCHangeIndex < 0 || size_t(MatCHangeIndex) >= materials.size()) co_return;
  // Each pass writes the same texture slot, so the last entry of the list is the one that remains.
  for (const auto& texture : lm->BlockMaterials[size_t(lm->intBackGrounds)].Materials)
    materials[size_t(MatCHangeIndex)]->setTexture("_MainTex", texture);
}
