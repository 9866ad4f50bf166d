#include "engine/render/Visibility.hpp"

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/MeshFilter.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/RenderRegistry.hpp"

namespace engine {

namespace {
bool hearsVisibility(const Object& o) {
  for (const auto& c : o.components())
    if (c->hearsVisibility()) return true;
  return false;
}
}  // namespace

void Visibility::dropped(MeshRenderer* renderer) { dropped_.emplace_back(renderer); }

void Visibility::onRender() {
  const RenderRegistry& registry = RenderRegistry::get();
  frusta_.clear();
  masks_.clear();
  for (const Camera* c : registry.cameras) {
    const Rect r = c->pixelRect();
    if (r.width <= 0 || r.height <= 0) continue;  // draws nothing, sees nothing
    frusta_.push_back(Frustum::fromViewProjection(c->projectionMatrix() * c->worldToCameraMatrix()));
    masks_.push_back(c->cullingMask);
  }

  // Judge every renderer first, tell afterwards: a listener may enable, move or destroy anything.
  changes_.clear();
  for (MeshRenderer* mr : registry.renderers) {
    bool seen = false;
    const Object& o = mr->obj();
    const MeshFilter* f = hearsVisibility(o) ? mr->meshFilter() : nullptr;
    const Mesh* mesh = f ? f->sharedMesh().get() : nullptr;
    if (mesh && mesh->vertexCount() > 0 && mesh->triangleCount() > 0) {
      const Bounds b = mr->bounds();
      for (size_t i = 0; i < frusta_.size() && !seen; ++i)
        seen = (masks_[i] & (1 << o.layer())) && frusta_[i].intersects(b);
    }
    if (seen != mr->seen_) changes_.push_back({mr, seen});
  }

  // Listeners may switch more renderers off: those wait in dropped_ for the next pass. The two
  // lists trade places, each keeping its storage.
  telling_.swap(dropped_);
  for (const auto& h : telling_) {
    MeshRenderer* mr = h.get();
    if (!mr || !mr->seen_ || mr->isActiveAndEnabled()) continue;  // gone, told, or back on
    mr->seen_ = false;
    notifyComponents(mr->obj(), &Component::onBecameInvisible);
  }
  telling_.clear();
  for (const Change& ch : changes_) {
    MeshRenderer* mr = ch.renderer.get();
    if (!mr || mr->seen_ == ch.seen || !mr->isActiveAndEnabled()) continue;
    mr->seen_ = ch.seen;
    notifyComponents(mr->obj(), ch.seen ? &Component::onBecameVisible : &Component::onBecameInvisible);
  }
}

}  // namespace engine
