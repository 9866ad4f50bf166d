/*
 * Keeps the material list and, beside it, one flag per slot telling whether this renderer owns
 * that material. The shared setters clear flags, setMaterials() sets them, and material() and
 * materials() replace unowned slots by copies. Being enabled or disabled moves the renderer into
 * or out of the registry and keeps Visibility informed.
 */
#include "engine/render/MeshRenderer.hpp"

#include "engine/core/Object.hpp"
#include "engine/render/MeshFilter.hpp"
#include "engine/render/RenderRegistry.hpp"
#include "engine/render/Visibility.hpp"

namespace engine {

namespace {
// A renderer's own copy of a shared material (a new "Standard" one in place of none).
std::shared_ptr<Material> instanceOf(const std::shared_ptr<Material>& shared) {
  auto copy = shared ? std::make_shared<Material>(*shared) : std::make_shared<Material>();
  copy->name += " (Instance)";
  return copy;
}
}  // namespace

void MeshRenderer::setSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
  materials_ = std::move(materials);
  // Both vectors must keep the same length, since own_ is indexed unchecked by material slot.
  own_.assign(materials_.size(), false);
}

void MeshRenderer::setSharedMaterial(std::shared_ptr<Material> material) {
  if (materials_.empty()) {
    materials_.push_back(std::move(material));
    own_.push_back(false);
  } else {
    materials_[0] = std::move(material);
    own_[0] = false;
  }
}

std::shared_ptr<Material> MeshRenderer::material() {
  // Makes slot 0 exist with a null entry, which the copy step below replaces by a new material.
  if (materials_.empty()) setSharedMaterial(nullptr);
  if (!own_[0]) {
    materials_[0] = instanceOf(materials_[0]);
    own_[0] = true;
  }
  return materials_[0];
}

const std::vector<std::shared_ptr<Material>>& MeshRenderer::materials() {
  for (size_t i = 0; i < materials_.size(); ++i) {
    if (own_[i]) continue;
    materials_[i] = instanceOf(materials_[i]);
    own_[i] = true;
  }
  return materials_;
}

void MeshRenderer::setMaterials(std::vector<std::shared_ptr<Material>> materials) {
  materials_ = std::move(materials);
  own_.assign(materials_.size(), true);
}

MeshFilter* MeshRenderer::meshFilter() const {
  // A failed lookup is not remembered, so a filter added later is found on the next call.
  if (!filter_) filter_ = getComponent<MeshFilter>();
  return filter_.get();
}

Bounds MeshRenderer::bounds() const {
  const Object& o = obj();
  const MeshFilter* f = meshFilter();
  if (!f || !f->sharedMesh() || f->sharedMesh()->vertexCount() == 0) return Bounds(o.position(), Vec3(0));
  const Bounds local = f->sharedMesh()->bounds();
  const Mat4 m = o.localToWorld();
  Vec3 lo(1e30f), hi(-1e30f);
  // The bits of i pick the corner: i = 5 (bits 1 and 4) takes +x, -y, +z. All eight are needed,
  // because after a rotation any of them may be the outermost.
  for (int i = 0; i < 8; ++i) {
    const Vec3 corner = local.center + local.extents * Vec3(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1);
    const Vec3 w = Vec3(m * Vec4(corner, 1));
    lo = glm::min(lo, w);
    hi = glm::max(hi, w);
  }
  return Bounds::fromMinMax(lo, hi);
}

void MeshRenderer::onEnable() {
  RenderRegistry::add(RenderRegistry::get().renderers, this);
  App::current().service<Visibility>();  // judges renderers from now on
}

void MeshRenderer::onDisable() {
  RenderRegistry::remove(RenderRegistry::get().renderers, this);
  if (seen_) App::current().service<Visibility>().dropped(this);
}

}  // namespace engine
