#include "engine/ui/UiSystem.hpp"

#include <algorithm>

#include "engine/core/Object.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/GraphicRaycaster.hpp"
#include "engine/ui/Gui.hpp"
#include "engine/ui/PointerHandler.hpp"

namespace engine {

UiSystem::UiSystem(App& app) : app_(app) {}
UiSystem::~UiSystem() = default;

UiSystem& UiSystem::get() { return Gui::get().ui(); }

void UiSystem::add(Canvas* c) {
  if (std::find(canvases_.begin(), canvases_.end(), Handle<Canvas>(c)) == canvases_.end()) canvases_.emplace_back(c);
}

void UiSystem::remove(Canvas* c) {
  std::erase_if(canvases_, [&](const Handle<Canvas>& h) { return !h || h.get() == c; });
}

// ---- layout ----

void UiSystem::walk(Object* o, const UiSpace& space, CanvasGroup::Effect fx, bool raycast, int sortOrder) {
  for (const auto& c : o->components())
    if (auto* g = dynamic_cast<CanvasGroup*>(c.get()); g && g->enabled()) fx = g->applyTo(fx);
  const Rect rect = space.screenRect();
  for (const auto& c : o->components()) {
    auto* g = dynamic_cast<Graphic*>(c.get());
    if (!g || !g->isActiveAndEnabled()) continue;
    items_.push_back({Handle<Graphic>(g), rect, space.scale, fx.alpha, raycast && fx.blocksRaycasts && g->raycastTarget,
                      sortOrder});
  }
  for (Object* child : o->children()) {
    if (!child->activeSelf() || child->destroyQueued()) continue;
    walk(child, RectTransform::childSpace(space, child->getComponent<RectTransform>(), Vec2(child->localScale())), fx,
         raycast, sortOrder);
  }
}

void UiSystem::collect() {
  items_.clear();
  sorted_.clear();
  std::erase_if(canvases_, [](const Handle<Canvas>& h) { return !h; });
  for (const Handle<Canvas>& h : canvases_) {
    Canvas* c = h.get();
    if (!c->isActiveAndEnabled()) continue;
    bool nested = false;
    for (const Object* p = c->obj().parent(); p && !nested; p = p->parent())
      if (const Canvas* up = p->getComponent<Canvas>(); up && up->enabled()) nested = true;
    if (!nested) sorted_.push_back(c);
  }
  std::stable_sort(sorted_.begin(), sorted_.end(), [](const Canvas* a, const Canvas* b) {
    return a->sortOrder != b->sortOrder ? a->sortOrder < b->sortOrder : a->enableOrder() < b->enableOrder();
  });
  for (Canvas* c : sorted_) {
    const GraphicRaycaster* r = c->obj().getComponent<GraphicRaycaster>();
    walk(c->object(), c->rootSpace(), CanvasGroup::Effect{}, r && r->isActiveAndEnabled(), c->sortOrder);
  }
}

// ---- the pointer ----

Graphic* UiSystem::hit(Vec2 p) const {
  for (auto it = items_.rbegin(); it != items_.rend(); ++it)
    if (it->takesPresses && it->rect.contains(p))
      if (Graphic* g = it->graphic.get()) return g;
  return nullptr;
}

Component* UiSystem::handlerFor(Graphic* g) const {
  if (!g) return nullptr;
  for (Object* o = g->object(); o; o = o->parent())
    for (const auto& c : o->components())
      if (dynamic_cast<PointerHandler*>(c.get()) && c->isActiveAndEnabled()) return c.get();
  return nullptr;
}

Graphic* UiSystem::raycast(Vec2 p) {
  collect();
  return hit(p);
}

Component* UiSystem::handlerAt(Vec2 p) {
  collect();
  return handlerFor(hit(p));
}

bool UiSystem::route(const Pointer& pointer) {
  if (!EventSystem::current()) {
    pressed_ = nullptr;
    return false;
  }
  bool acted = false;
  PointerEvent ev{pointer.position, pressPosition_, pointer.position - lastPosition_};
  if (pointer.pressed) {
    pressPosition_ = ev.pressPosition = pointer.position;
    ev.delta = {0, 0};
    Component* c = handlerFor(hit(pointer.position));
    pressed_ = c;
    if (c) {
      dynamic_cast<PointerHandler*>(c)->pointerDown(ev);
      acted = true;
    }
  } else if ((pointer.down || pointer.released) && ev.delta != Vec2(0, 0)) {
    // A move in the frame of the release still drags before the release.
    if (Component* c = pressed_.get(); c && c->isActiveAndEnabled()) {
      dynamic_cast<PointerHandler*>(c)->pointerDrag(ev);
      acted = true;
    }
  }
  if (pointer.released && pressed_) {
    Component* c = pressed_.get();
    pressed_ = nullptr;
    if (c) {
      auto* h = dynamic_cast<PointerHandler*>(c);
      h->pointerUp(ev);
      acted = true;
      if (c->isActiveAndEnabled() && handlerFor(hit(pointer.position)) == c) h->pointerClick(ev);
    }
  }
  lastPosition_ = pointer.position;
  return acted;
}

// ---- painting ----

void UiSystem::paint(DrawList2D& out) {
  drawn_.clear();
  for (const Item& it : items_) {
    Graphic* g = it.graphic.get();
    if (!g || !g->isActiveAndEnabled()) continue;
    scratch_.clear();
    g->populate(UiPaint{it.rect, it.scale, it.alpha, it.sortOrder}, scratch_);
    UiDrawn d;
    d.graphic = g;
    d.object = g->object();
    d.kind = g->kind();
    d.rect = it.rect;
    d.texture = g->shownTexture();
    d.text = g->shownText();
    d.color = g->paintColor(it.alpha);
    d.sortOrder = it.sortOrder;
    d.takesPresses = it.takesPresses;
    d.firstQuad = out.quads().size();
    for (DrawQuad& q : scratch_) {
      q.depth = float(it.sortOrder);
      if (q.color.a > 0.0f) out.add(q);
    }
    d.quadCount = out.quads().size() - d.firstQuad;
    drawn_.push_back(std::move(d));
  }
}

void UiSystem::pass(DrawList2D& out, const Pointer& pointer, bool havePointer) {
  collect();
  if (havePointer && route(pointer)) collect();  // handlers may have changed the tree
  paint(out);
}

const UiDrawn* UiSystem::findDrawn(std::string_view text) const {
  for (const UiDrawn& d : drawn_)
    if (d.text == text) return &d;
  return nullptr;
}

const UiDrawn* UiSystem::findDrawn(const Object* object) const {
  for (const UiDrawn& d : drawn_)
    if (d.object == object) return &d;
  return nullptr;
}

}  // namespace engine
