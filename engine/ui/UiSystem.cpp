/*
 * Runs the canvas UI: collect flattens the active canvases into items in paint order, route sends
 * the pointer to handlers found by searching those items from the end, and paint turns them into
 * quads and records of what was drawn. pass runs the three in that order, collecting again when a
 * handler acted. paintFront then draws the canvases in front of the GUI from the same items, so it
 * belongs after pass. Items and the press in progress hold handles, because callbacks may destroy
 * what they refer to.
 */
#include "engine/ui/UiSystem.hpp"

#include <algorithm>

#include "engine/core/Object.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/GraphicRaycaster.hpp"
#include "engine/ui/Gui.hpp"
#include "engine/ui/PointerHandler.hpp"
#include "engine/ui/RectMask2D.hpp"
#include "engine/ui/ScreenText.hpp"
#include "engine/ui/Selectable.hpp"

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

void UiSystem::add(ScreenText* t) {
  if (std::find(screenTexts_.begin(), screenTexts_.end(), Handle<ScreenText>(t)) == screenTexts_.end())
    screenTexts_.emplace_back(t);
}

void UiSystem::remove(ScreenText* t) {
  std::erase_if(screenTexts_, [&](const Handle<ScreenText>& h) { return !h || h.get() == t; });
}

// ---- layout ----

namespace {

// Trims a quad to `clip`; false when nothing of it is left.
bool clipQuad(DrawQuad& q, const Rect& clip) {
  // A freeform quad is tested, not trimmed: it stays whole as long as the box around its corners
  // overlaps the clip.
  if (q.freeform) {
    Vec2 lo = q.corners[0], hi = q.corners[0];
    for (const Vec2& c : q.corners) {
      lo = glm::min(lo, c);
      hi = glm::max(hi, c);
    }
    const Rect box{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    const Rect i = box.intersect(clip);
    return i.width > 0 && i.height > 0;
  }
  const Rect r = q.rect;
  const Rect i = r.intersect(clip);
  if (i.width <= 0 || i.height <= 0) return false;
  if (i == r || r.width <= 0 || r.height <= 0) return true;
  const Rect uv = q.uv;
  // The texture part shrinks in proportion, so the picture is cut rather than squeezed: a quad
  // from x 0 to 100 with uv 0 to 1, clipped to 25 to 75, gets uv x 0.25 and width 0.5.
  q.uv = {uv.x + (i.x - r.x) / r.width * uv.width, uv.y + (i.y - r.y) / r.height * uv.height,
          uv.width * i.width / r.width, uv.height * i.height / r.height};
  q.rect = i;
  return true;
}

}  // namespace

// The Walk is passed by value, so a group's effect or a mask's clip reaches the object's
// descendants but not its siblings. Graphics are gathered first and turned into items after the
// loop, so a canvas group counts for its own object's graphics wherever it stands among the
// components.
void UiSystem::walk(Object* o, const UiSpace& parent, Walk w, bool isRoot) {
  // One pass over the components: the rect transform, groups, masks and graphics.
  const RectTransform* rt = nullptr;
  Graphic* graphics[16];  // an element carries one or two
  size_t graphicCount = 0;
  bool mask = false;
  for (const auto& c : o->components()) {
    auto* ui = dynamic_cast<UiBehaviour*>(c.get());
    if (!ui) continue;
    switch (ui->uiRole()) {
      case UiRole::RectTransform:
        if (!rt) rt = static_cast<const RectTransform*>(ui);
        break;
      case UiRole::CanvasGroup:
        if (ui->enabled()) w.fx = static_cast<CanvasGroup*>(ui)->applyTo(w.fx);
        break;
      case UiRole::Mask:
        mask = mask || ui->enabled();
        break;
      case UiRole::Graphic:
        // Bounded by the array: graphics beyond the sixteenth on one object are skipped.
        if (graphicCount < std::size(graphics) && ui->isActiveAndEnabled()) graphics[graphicCount++] = static_cast<Graphic*>(ui);
        break;
    }
  }
  const UiSpace space = isRoot ? parent : RectTransform::childSpace(parent, rt, Vec2(o->localScale()));
  const Rect rect = space.screenRect();
  for (size_t i = 0; i < graphicCount; ++i) {
    Graphic* g = graphics[i];
    // Pushed before the children are walked, so children paint over their parent and are hit
    // before it.
    items_.push_back({Handle<Graphic>(g), rect, space.scale, w.fx.alpha, w.raycast && w.fx.blocksRaycasts && g->raycastTarget,
                      w.sortOrder, w.clipped, w.clip, w.fx.interactable, w.front});
  }
  // A mask cuts what lies below it (its own graphics are not cut by it).
  if (mask) {
    // Nested masks can only narrow the clip: one spanning x 0 to 100 around one spanning 50 to 150
    // leaves 50 to 100.
    w.clip = w.clipped ? w.clip.intersect(rect) : rect;
    w.clipped = true;
  }
  for (Object* child : o->children())
    if (child->activeSelf() && !child->destroyQueued()) walk(child, space, w, false);
}

void UiSystem::collect() {
  items_.clear();
  sorted_.clear();
  std::erase_if(canvases_, [](const Handle<Canvas>& h) { return !h; });
  for (const Handle<Canvas>& h : canvases_) {
    Canvas* c = h.get();
    if (!c->isActiveAndEnabled()) continue;
    bool nested = false;
    // A canvas below another enabled canvas is no root: the outer walk already reaches it, and
    // listing it too would add its graphics twice.
    for (const Object* p = c->obj().parent(); p && !nested; p = p->parent())
      if (const Canvas* up = p->getComponent<Canvas>(); up && up->enabled()) nested = true;
    if (!nested) sorted_.push_back(c);
  }
  // The keys are unique (enable orders are): a plain sort, which needs no buffer every frame.
  // The canvases in front of the GUI come last: painted and hit in front of the others.
  std::sort(sorted_.begin(), sorted_.end(), [](const Canvas* a, const Canvas* b) {
    if (a->inFrontOfGui != b->inFrontOfGui) return b->inFrontOfGui;
    return a->sortOrder != b->sortOrder ? a->sortOrder < b->sortOrder : a->enableOrder() < b->enableOrder();
  });
  for (Canvas* c : sorted_) {
    // Without an active raycaster the canvas is still painted but takes no presses.
    const GraphicRaycaster* r = c->obj().getComponent<GraphicRaycaster>();
    walk(c->object(), c->rootSpace(),
         Walk{CanvasGroup::Effect{}, r && r->isActiveAndEnabled(), c->sortOrder, false, {}, c->inFrontOfGui}, true);
  }
}

// ---- the pointer ----

Graphic* UiSystem::hit(Vec2 p) const {
  // Goes backwards because the item painted last lies on top. The point must be inside the item's
  // rectangle and, if it is masked, its clip; an item whose graphic is gone is passed over and the
  // search continues beneath it.
  for (auto it = items_.rbegin(); it != items_.rend(); ++it)
    if (it->takesPresses && it->rect.contains(p) && (!it->clipped || it->clip.contains(p)))
      if (Graphic* g = it->graphic.get()) return g;
  return nullptr;
}

Component* UiSystem::handlerFor(Graphic* g, bool drags) const {
  if (!g) return nullptr;
  // Climbs from the graphic to the nearest active handler, so a press on a button's label reaches
  // the button. With drags set, handlers that take no drags are passed over, so the result may lie
  // further up than the pressed control.
  for (Object* o = g->object(); o; o = o->parent())
    for (const auto& c : o->components())
      if (auto* h = dynamic_cast<PointerHandler*>(c.get()); h && (!drags || h->takesDrags()) && c->isActiveAndEnabled())
        return c.get();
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

// Handles one frame's pointer in a fixed order: movement, release, then a new press. The result
// says whether a handler or the selection was called, which tells pass that the items may be out
// of date.
bool UiSystem::route(const Pointer& pointer) {
  const EventSystem* system = EventSystem::current();
  // Without an event system a press in progress is forgotten, with no pointerUp or endDrag.
  if (!system) {
    pressed_ = dragger_ = nullptr;
    dragging_ = false;
    return false;
  }
  bool acted = false;
  PointerEvent ev{pointer.position, pressPosition_, pointer.position - lastPosition_};
  auto handler = [](Component* c) { return dynamic_cast<PointerHandler*>(c); };
  auto live = [](const Handle<Component>& h) {
    Component* c = h.get();
    return c && c->isActiveAndEnabled() ? c : nullptr;
  };
  // The press in progress first, up to its release: the next press may begin in the frame the
  // last one ends.
  if (!pointer.pressed && (pointer.down || pointer.released) && ev.delta != Vec2(0, 0)) {
    // A move in the frame of the release still counts before the release.
    if (Component* c = live(pressed_)) {
      handler(c)->pointerDrag(ev);
      acted = true;
    }
    // Handlers may destroy things at once: every call goes through a handle read anew.
    if (live(dragger_)) {
      acted = true;
      // The distance is taken from the press point, not from the last frame: with a threshold of
      // 10, three moves of 4 in a straight line start the drag at the third, 12 away.
      if (!dragging_ && glm::distance(pointer.position, pressPosition_) >= system->pixelDragThreshold) {
        dragging_ = true;
        // A dragger that is also the pressed control keeps its press and gets pointerUp at the
        // release.
        if (Component* c = pressed_.get(); c && c != dragger_.get()) {
          pressed_ = nullptr;
          handler(c)->pointerUp(ev);  // the press became a drag: no click
        }
        if (Component* d = dragger_.get()) handler(d)->beginDrag(ev);
      }
      if (Component* d = dragger_.get(); d && dragging_) handler(d)->dragged(ev);
    }
  }
  if (pointer.released) {
    // The release point can differ from the current position, for instance when the pointer moved
    // on in the same frame.
    ev.position = pointer.releasePosition;
    if (Component* d = dragger_.get(); d && dragging_) {
      handler(d)->endDrag(ev);
      acted = true;
    }
    dragger_ = nullptr;
    dragging_ = false;
    // The local handle outlives the clearing of pressed_, so the component can be looked up again
    // after pointerUp, which may have destroyed it.
    if (const Handle<Component> was = pressed_; Component* c = was.get()) {
      pressed_ = nullptr;
      handler(c)->pointerUp(ev);
      acted = true;
      c = was.get();
      // A click needs the release to land on the same handler as the press; sliding off before
      // letting go cancels it.
      if (c && c->isActiveAndEnabled() && handlerFor(hit(pointer.releasePosition)) == c) handler(c)->pointerClick(ev);
    }
  }
  if (pointer.pressed) {
    // The press point is stored for later frames, which measure the drag threshold from it.
    ev.position = pressPosition_ = ev.pressPosition = pointer.position;
    ev.delta = {0, 0};
    Graphic* g = hit(pointer.position);
    // Notes a press taken by a canvas in front of the GUI; pass clears the note at its start.
    for (const Item& it : items_)
      if (it.front && it.graphic.get() == g && g) frontTookPress_ = true;
    // The press and the drag may have different targets: the nearest handler gets the press, the
    // nearest one that takes drags gets the drag.
    Component* c = handlerFor(g);
    pressed_ = c;
    dragger_ = handlerFor(g, true);
    dragging_ = false;
    // The press moves the selection: to an interactable control, else to nothing. (The event
    // system is looked up again: a release handler above may have removed it.)
    auto* selectable = dynamic_cast<Selectable*>(c);
    Object* selects = selectable && selectable->isInteractable() ? selectable->object() : nullptr;
    if (EventSystem* es = EventSystem::current(); es && es->currentSelectedObject() != selects) {
      es->setSelectedObject(selects);
      acted = true;
      c = pressed_.get();  // the selection's callbacks may have removed it
    }
    if (c) {
      handler(c)->pointerDown(ev);
      acted = true;
    }
  }
  lastPosition_ = pointer.position;
  return acted;
}

// ---- painting ----

void UiSystem::paint(DrawList2D& out, bool front) {
  // The records of the last pass are reused, so their texts keep their storage.
  size_t& count = drawnCount_;
  // The back pass starts the records over and the front pass appends to them, so after both they
  // stand in paint order.
  if (!front) count = 0;
  auto next = [&]() -> UiDrawn& {
    if (count == drawn_.size()) drawn_.emplace_back();
    UiDrawn& d = drawn_[count++];
    std::string kind = std::move(d.kind), text = std::move(d.text);
    d = UiDrawn{};
    d.kind = std::move(kind);
    d.text = std::move(text);
    return d;
  };
  for (const Item& it : items_) {
    Graphic* g = it.graphic.get();
    // Checked again because the items can be older than this call, above all in the front pass.
    if (it.front != front || !g || !g->isActiveAndEnabled()) continue;
    scratch_.clear();
    g->populate(UiPaint{it.rect, it.scale, it.alpha, it.sortOrder, it.interactable}, scratch_);
    UiDrawn& d = next();
    d.graphic = g;
    d.object = g->object();
    d.kind.assign(g->kind());
    d.rect = it.rect;
    d.texture = g->shownTexture();
    d.text.assign(g->shownText());
    d.color = g->paintColor(it.alpha, it.interactable);
    d.sortOrder = it.sortOrder;
    d.takesPresses = it.takesPresses;
    d.firstQuad = out.quads().size();
    for (DrawQuad& q : scratch_) {
      q.depth = float(it.sortOrder);
      // Invisible and fully clipped quads are dropped, yet the graphic keeps its record, with a
      // quadCount of 0 if none is left.
      if (q.color.a > 0.0f && (!it.clipped || clipQuad(q, it.clip))) out.add(q);
    }
    d.quadCount = out.quads().size() - d.firstQuad;
  }
  // Screen texts, after every canvas behind the GUI.
  for (const Handle<ScreenText>& h : screenTexts_) {
    if (front) break;
    ScreenText* t = h.get();
    if (!t || !t->isActiveAndEnabled() || t->text.empty()) continue;
    const TextLayout& l = t->layoutNow();
    UiDrawn& d = next();
    d.object = t->object();
    d.kind.assign("ScreenText");
    d.rect = l.bounds;
    d.text.assign(t->text);
    d.color = t->color;
    d.firstQuad = out.quads().size();
    for (const GlyphQuad& g : l.glyphs) {
      DrawQuad q;
      q.texture = l.texture;
      q.rect = g.rect;
      q.uv = g.uv;
      q.color = g.color;
      if (q.color.a > 0.0f) out.add(q);
    }
    d.quadCount = out.quads().size() - d.firstQuad;
  }
  // Drops records left over from an earlier pass that drew more.
  drawn_.resize(count);
}

void UiSystem::pass(DrawList2D& out, const Pointer& pointer, bool havePointer) {
  frontTookPress_ = false;
  collect();
  // route searches the items, so it needs the collect before it; the second one keeps paint from
  // using a stale tree.
  if (havePointer && route(pointer)) collect();  // handlers may have changed the tree
  paint(out, false);
}

void UiSystem::paintFront(DrawList2D& out) { paint(out, true); }

const UiDrawn* UiSystem::findDrawn(std::string_view text) const {
  // Finds the first match in paint order; the pointer holds only until the next paint, which
  // reuses or moves the records.
  for (const UiDrawn& d : drawn_)
    if (d.text == text) return &d;
  return nullptr;
}

const UiDrawn* UiSystem::findDrawn(const Object* object) const {
  // An object with several graphics gives the record of the first one painted.
  for (const UiDrawn& d : drawn_)
    if (d.object == object) return &d;
  return nullptr;
}

}  // namespace engine
