#pragma once
// Draws the mesh of the object's MeshFilter, one material per sub-mesh (the last material
// serves any further sub-meshes). Drawn by every camera whose culling mask has the object's
// layer, while the renderer is enabled and its object active.
//
// sharedMaterials() are the materials as assigned (often shared with other renderers);
// material()/materials() give this renderer its own copies on first use, so tinting or fading
// through them changes this renderer only.
//
// Its object's components hear when it comes into and goes out of the view of the cameras
// (onBecameVisible / onBecameInvisible; see Visibility).
#include <memory>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Bounds.hpp"
#include "engine/render/Material.hpp"

namespace engine {

class MeshFilter;

class MeshRenderer : public Component {
 public:
  const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
  void setSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
  // The first shared material (null when none).
  std::shared_ptr<Material> sharedMaterial() const { return materials_.empty() ? nullptr : materials_.front(); }
  void setSharedMaterial(std::shared_ptr<Material> material);

  // This renderer's own copy of its first material (made on first use; a new "Standard"
  // material when it has none).
  std::shared_ptr<Material> material();
  // Its own copies of every material.
  const std::vector<std::shared_ptr<Material>>& materials();
  // Assigns materials as this renderer's own.
  void setMaterials(std::vector<std::shared_ptr<Material>> materials);

  bool receiveShadows = true;
  bool castShadows = true;

  // The world-space box around the drawn mesh (empty at the object's position without one).
  Bounds bounds() const;
  // The MeshFilter on the same object (looked up once and kept while it lives).
  MeshFilter* meshFilter() const;

  void onEnable() override;
  void onDisable() override;

 private:
  friend class Visibility;
  std::vector<std::shared_ptr<Material>> materials_;
  std::vector<bool> own_;
  mutable Handle<MeshFilter> filter_;
  bool seen_ = false;  // as last told to the object's components
};

}  // namespace engine
