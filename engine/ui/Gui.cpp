/*
 * Runs the immediate GUI once per onGui() call and keeps a readable record of what it drew.
 * runPass() makes itself the active Gui and calls the components' onGUI() front first; the static
 * calls made there record elements and their quads instead of drawing at once. After the last
 * component the record is sorted back to front and copied to the draw list. Controls are known by
 * owner and call index, so a press chosen at the end of one pass becomes a click in the later pass
 * that sees the release.
 */
#include "engine/ui/Gui.hpp"

// Index: the pass; state; recording helpers; drawing; controls; reading back.

#include <algorithm>
#include <tuple>

#include "engine/core/Component.hpp"
#include "engine/core/World.hpp"
#include "engine/render/Texture.hpp"
#include "engine/ui/UiSystem.hpp"

namespace engine {

Gui* Gui::active_ = nullptr;

namespace {


glm::mat3 translation(Vec2 t) {
  glm::mat3 m(1.0f);
  // glm stores columns, so column 2 is the offset that a point with third coordinate 1 picks up in
  // apply().
  m[2] = glm::vec3(t, 1.0f);
  return m;
}

// Gives the upright box around the turned rectangle: 100 x 20 turned by 90 degrees yields 20 x
// 100.
Rect transformedBounds(const glm::mat3& m, const Rect& r) {
  const Vec2 corners[4] = {{r.x, r.y}, {r.x + r.width, r.y}, {r.x + r.width, r.y + r.height}, {r.x, r.y + r.height}};
  Vec2 lo(0), hi(0);
  for (int i = 0; i < 4; ++i) {
    const Vec2 p = Gui::apply(m, corners[i]);
    // The first corner seeds both limits; starting from (0, 0) would stretch each box to the
    // screen's origin.
    lo = i == 0 ? p : glm::min(lo, p);
    hi = i == 0 ? p : glm::max(hi, p);
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

bool hasLook(const GuiStyleState& s) { return s.background != nullptr || s.fill.a > 0.0f; }

}  // namespace

Gui::Gui(App& app) : app_(app), skin_(GuiSkin::standard()) {}
Gui::~Gui() = default;

Gui& Gui::get() { return App::current().service<Gui>(); }

UiSystem& Gui::ui() {
  // Made on first use. onGui() tests ui_ directly, so a program that never asks for the retained
  // UI does not create it.
  if (!ui_) ui_ = std::make_unique<UiSystem>(app_);
  return *ui_;
}

GuiSkin& Gui::skin() { return get().skin_; }

Font& Gui::font() { return skin_.font ? *skin_.font : Font::standard(); }
Font& Gui::textFont(const GuiStyle& style) { return style.font ? *style.font : font(); }
int Gui::textSize(const GuiStyle& style) const { return style.fontSize > 0 ? style.fontSize : skin_.fontSize; }

Vec2 Gui::apply(const glm::mat3& m, Vec2 p) {
  const glm::vec3 q = m * glm::vec3(p, 1.0f);
  return {q.x, q.y};
}

// ---- the pass ----

void Gui::onGui() {
  DrawList2D& out = app_.service<DrawList2D>();
  Input* input = app_.findService<Input>();
  // Without an Input service the pass still draws, but control() returns early and nothing can be
  // pressed.
  havePointer_ = input != nullptr;
  pointer_ = input ? Input::pointer() : Pointer{};
  if (ui_) ui_->pass(out, pointer_, havePointer_);  // painted behind the immediate GUI
  // A press a canvas in front of the GUI took is not the GUI's.
  if (ui_ && ui_->frontTookPress()) pointer_.pressed = false;
  runPass(out);
  if (ui_) ui_->paintFront(out);
}

// Slots are reused, so the generation must match too; otherwise a new component would inherit the
// depth of a dead one. An unknown component starts at depth 0.
int Gui::storedDepth(const Component& c) const {
  auto it = depths_.find(c.handleSlot());
  return it != depths_.end() && it->second.generation == c.handleGeneration() ? it->second.depth : 0;
}

void Gui::storeDepth(const Component& c, int depth) { depths_[c.handleSlot()] = {c.handleGeneration(), depth}; }

void Gui::runPass(DrawList2D& out) {
  calls_.clear();
  int listed = 0;
  app_.world().forEachListed(CallKind::Gui, [&](Component& c) {
    // The list is taken before any onGUI() runs, and holds handles because a callback may destroy
    // components further down it. One that is added during the pass waits for the next.
    calls_.push_back({Handle<Component>(&c), storedDepth(c), listed++});
  });
  // Front first: lowest depth, then the later listed (the keys are unique: no stable sort).
  std::sort(calls_.begin(), calls_.end(), [](const Call& a, const Call& b) {
    // With A and B at depth 0 and C at -5, listed in that order, the calls go C, B, A. These are
    // the depths left by the previous pass.
    return a.depth != b.depth ? a.depth < b.depth : a.listed > b.listed;
  });

  // Only the count goes back to 0; the entries stay so that begin() can reuse their text storage.
  recorded_ = 0;
  passQuads_.clear();
  pressCandidate_ = {};
  // The held control's press ends now; a press in the same frame is a new one.
  releasing_ = hot_ && pointer_.released;
  // The held control's identity is copied because hot_ is cleared before the controls run;
  // control() compares itself with this copy to report the click.
  releaseSlot_ = hotSlot_;
  releaseGeneration_ = hotGeneration_;
  releaseIndex_ = hotIndex_;
  if (pointer_.released) hot_ = false;
  // The previous active Gui is put back afterwards, so a pass run inside another does not leave
  // the outer one without its target.
  Gui* outer = active_;
  active_ = this;
  for (size_t rank = 0; rank < calls_.size(); ++rank) {
    Component* c = calls_[rank].component.get();
    // Switched off, or its destroy queued, by an earlier onGUI().
    if (!c || !c->isActiveAndEnabled() || app_.world().doomed(*c)) continue;
    owner_ = c;
    ownerSlot_ = c->handleSlot();
    ownerGeneration_ = c->handleGeneration();
    rank_ = int(rank);
    depth_ = calls_[rank].depth;
    // Colour, matrix and the enabled flag start afresh for each component, so one callback's
    // settings cannot leak into the next. Depth is the exception: it carries over from the
    // component's last pass.
    color_ = Color::white();
    matrix_ = glm::mat3(1.0f);
    enabled_ = true;
    controlIndex_ = 0;
    c->onGUI();
    // It may have destroyed itself at once: keep its depth only while it lives.
    if (calls_[rank].component.get()) storeDepth(*c, depth_);
  }
  active_ = outer;
  owner_ = nullptr;
  // The press goes to the front-most control under it, by the depths the controls were drawn
  // at in this very pass (a component's first pass or new depth included).
  if (pressCandidate_.found) {
    hot_ = true;
    hotSlot_ = pressCandidate_.slot;
    hotGeneration_ = pressCandidate_.generation;
    hotIndex_ = pressCandidate_.index;
  }
  // Also drops a hold whose release was not reported, so a control cannot stay held while the
  // pointer is up.
  if (!pointer_.down) hot_ = false;

  // Back to front: highest depth first; at equal depth the component called later (further
  // back) first; within a component, in drawing order.
  order_.resize(recorded_);
  // Indices are sorted rather than the records, which stay in recording order with their text
  // storage. Sequence numbers are unique, so the result does not depend on sort stability.
  for (size_t i = 0; i < order_.size(); ++i) order_[i] = i;
  std::sort(order_.begin(), order_.end(), [&](size_t a, size_t b) {
    const Recorded& ra = recording_[a];
    const Recorded& rb = recording_[b];
    if (ra.element.depth != rb.element.depth) return ra.element.depth > rb.element.depth;
    if (ra.rank != rb.rank) return ra.rank > rb.rank;
    return ra.sequence < rb.sequence;
  });
  // Copied into the slots of the last pass, so their texts keep their storage.
  elements_.resize(order_.size());
  for (size_t k = 0; k < order_.size(); ++k) {
    Recorded& r = recording_[order_[k]];
    // The range counts quads that reached the draw list. An element whose quads are all invisible
    // gets a count of 0 but is still listed in elements(), and its control still works.
    r.element.firstQuad = out.quads().size();
    for (size_t q = r.quadBegin; q < r.quadEnd; ++q)
      if (passQuads_[q].color.a > 0.0f) out.add(passQuads_[q]);  // invisible buttons paint nothing
    r.element.quadCount = out.quads().size() - r.element.firstQuad;
    elements_[k] = r.element;
  }

  // Forget the depths of components that are gone, now and then.
  if (++passes_ % 600 == 0) {
    // Stale entries do no harm before this, since storedDepth() checks the generation; the sweep
    // only keeps the map from growing.
    std::erase_if(depths_, [](const auto& kv) { return HandleTable::generation(kv.first) != kv.second.generation; });
  }
}

// ---- state ----

void Gui::setDepth(int depth) {
  // Takes effect at once for the elements and controls that follow in this callback. The last
  // value set is stored and decides the component's place in the next pass's call order.
  if (active_) active_->depth_ = depth;
}
int Gui::depth() { return active_ ? active_->depth_ : 0; }
void Gui::setColor(const Color& color) {
  if (active_) active_->color_ = color;
}
Color Gui::color() { return active_ ? active_->color_ : Color::white(); }
void Gui::setMatrix(const glm::mat3& m) {
  if (active_) active_->matrix_ = m;
}
glm::mat3 Gui::matrix() { return active_ ? active_->matrix_ : glm::mat3(1.0f); }

// Scales first, then turns, then moves. With t (10, 0), 90 degrees and scale (2, 1), the point (1,
// 0) goes to (2, 0), (0, 2) and finally (10, 2). As y runs down, positive degrees turn clockwise
// on screen.
glm::mat3 Gui::trs(Vec2 t, float degrees, Vec2 scale) {
  const float a = glm::radians(degrees);
  const float c = std::cos(a), s = std::sin(a);
  glm::mat3 m(1.0f);
  m[0] = glm::vec3(c * scale.x, s * scale.x, 0);
  m[1] = glm::vec3(-s * scale.y, c * scale.y, 0);
  m[2] = glm::vec3(t, 1);
  return m;
}

void Gui::rotateAroundPivot(float degrees, Vec2 pivot) {
  if (!active_) return;
  // Read from the right: the current matrix, pivot to the origin, turn, pivot back. Since the turn
  // comes after the current matrix, the pivot is in screen pixels and not in the space that matrix
  // sets up.
  active_->matrix_ = translation(pivot) * trs({0, 0}, degrees, {1, 1}) * translation(-pivot) * active_->matrix_;
}

void Gui::scaleAroundPivot(Vec2 scale, Vec2 pivot) {
  if (!active_) return;
  // Scaling by 2 around (100, 100) leaves the pivot where it is and moves (110, 100) to (120,
  // 100).
  active_->matrix_ = translation(pivot) * trs({0, 0}, 0, scale) * translation(-pivot) * active_->matrix_;
}

void Gui::setEnabled(bool on) {
  // Read by control() alone: a disabled control is still drawn and still uses up its index, but
  // takes no press or click.
  if (active_) active_->enabled_ = on;
}
bool Gui::enabled() { return active_ ? active_->enabled_ : true; }

// ---- recording helpers ----

GuiElement& Gui::begin(GuiKind kind, const Rect& rect) {
  if (recorded_ == recording_.size()) recording_.emplace_back();
  Recorded& r = recording_[recorded_];
  std::string text = std::move(r.element.text);  // keeps its storage for this element's text
  text.clear();
  // Wipes what the reused record held in an earlier pass, such as a click or a texture, which the
  // caller may not set again.
  r = Recorded{};
  r.element.text = std::move(text);
  r.element.kind = kind;
  r.element.rect = rect;
  r.element.matrix = matrix_;
  r.element.bounds = transformedBounds(matrix_, rect);
  r.element.color = color_;
  r.element.depth = depth_;
  r.element.owner = owner_;
  r.rank = rank_;
  r.sequence = recorded_++;
  r.quadBegin = r.quadEnd = passQuads_.size();
  return r.element;
}

// Closes the latest record, so elements cannot be nested: each begin() needs its end() before the
// next one.
void Gui::end() { recording_[recorded_ - 1].quadEnd = passQuads_.size(); }

void Gui::quad(const Rect& r, const Rect& uv, const Texture* t, const Color& c) {
  DrawQuad q;
  q.texture = t;
  q.textureId = Texture::liveId(t);  // its owner may let it go later in the pass
  q.rect = r;
  q.uv = uv;
  // The colour set by setColor() multiplies everything here, glyphs and backgrounds included, so
  // its alpha fades whole elements.
  q.color = c * color_;
  q.transform = matrix_;
  q.depth = float(depth_);
  passQuads_.push_back(q);
}

void Gui::background(const GuiStyleState& state, const Rect& rect) {
  // A usable picture wins over the fill; an empty one falls back to it. With neither, no quad is
  // recorded.
  if (state.background && !state.background->empty())
    quad(rect, {0, 0, 1, 1}, state.background, Color::white());
  else if (state.fill.a > 0.0f)
    quad(rect, {0, 0, 1, 1}, nullptr, state.fill);
}

void Gui::text(std::string_view s, const Rect& rect, const GuiStyle& style, const GuiStyleState& state) {
  if (s.empty()) return;
  TextSettings ts;
  ts.fontSize = textSize(style);
  ts.fontStyle = style.fontStyle;
  ts.color = state.textColor;
  ts.alignment = style.alignment;
  ts.wordWrap = style.wordWrap;
  ts.richText = style.richText;
  textFont(style).layout(s, style.padding.shrink(rect), ts, textScratch_);
  // Glyphs are laid out in the unturned rectangle; quad() adds the matrix, so text turns and
  // scales with its element without a new layout.
  for (const GlyphQuad& g : textScratch_.glyphs) quad(g.rect, g.uv, textScratch_.texture, g.color);
}

void Gui::image(const Texture* t, const Rect& rect, ScaleMode mode, float imageAspect) {
  if (!t || t->empty() || rect.width <= 0 || rect.height <= 0) return;
  // An aspect given by the caller replaces the texture's own. The size checks above keep both
  // divisions away from zero.
  const float a = imageAspect > 0 ? imageAspect : float(t->width()) / float(t->height());
  const float r = rect.width / rect.height;
  Rect place = rect;
  Rect uv{0, 0, 1, 1};
  if (mode == ScaleMode::ScaleToFit) {
    if (a > r) {
      // A 200 x 100 picture in a 100 x 100 rectangle has a = 2 and r = 1: it becomes 100 x 50,
      // moved down by 25.
      place.height = rect.width / a;
      place.y = rect.y + (rect.height - place.height) * 0.5f;
    } else {
      place.width = rect.height * a;
      place.x = rect.x + (rect.width - place.width) * 0.5f;
    }
  } else if (mode == ScaleMode::ScaleAndCrop) {
    if (a > r) {
      // The same picture cropped fills the rectangle with its middle half: uv.width is 0.5 and
      // uv.x is 0.25.
      uv.width = r / a;
      uv.x = (1 - uv.width) * 0.5f;
    } else {
      uv.height = a / r;
      uv.y = (1 - uv.height) * 0.5f;
    }
  }
  quad(place, uv, t, Color::white());
}

const GuiStyleState& Gui::stateFor(const GuiStyle& style, bool held) {
  // A style whose active state has neither picture nor fill looks the same while held; that
  // state's text colour is then not used either.
  return held && hasLook(style.active) ? style.active : style.normal;
}

// ---- drawing ----

void Gui::drawTexture(const Rect& rect, const Texture* texture, ScaleMode mode, bool alphaBlend, float imageAspect) {
  Gui* g = active_;
  if (!g || !texture || texture->empty()) return;
  GuiElement& e = g->begin(GuiKind::Texture, rect);
  // The element keeps the rectangle asked for, not the smaller one ScaleToFit may paint in.
  e.texture = texture;
  e.scaleMode = mode;
  e.alphaBlend = alphaBlend;
  g->image(texture, rect, mode, imageAspect);
  g->end();
}

void Gui::drawTextureWithTexCoords(const Rect& rect, const Texture* texture, const Rect& uv, bool alphaBlend) {
  Gui* g = active_;
  if (!g || !texture || texture->empty()) return;
  GuiElement& e = g->begin(GuiKind::Texture, rect);
  e.texture = texture;
  e.alphaBlend = alphaBlend;
  g->quad(rect, uv, texture, Color::white());
  g->end();
}

void Gui::drawRect(const Rect& rect, const Color& color) {
  Gui* g = active_;
  if (!g) return;
  g->begin(GuiKind::Rect, rect);
  g->quad(rect, {0, 0, 1, 1}, nullptr, color);
  g->end();
}

void Gui::drawLabel(GuiKind kind, const Rect& rect, std::string_view s, const Texture* img, const GuiStyle& style) {
  GuiElement& e = begin(kind, rect);
  // Stored as passed, rich-text tags included, so find() must be given the same tags.
  e.text.assign(s);
  e.font = &textFont(style);
  e.fontSize = textSize(style);
  e.texture = img;
  // Quads of one element keep this order on screen: background, then picture, then text on top.
  background(style.normal, rect);
  if (img) image(img, style.padding.shrink(rect), ScaleMode::ScaleToFit);
  text(s, rect, style, style.normal);
  end();
}

void Gui::label(const Rect& rect, std::string_view s) {
  if (active_) active_->drawLabel(GuiKind::Label, rect, s, nullptr, active_->skin_.label);
}
void Gui::label(const Rect& rect, std::string_view s, const GuiStyle& style) {
  if (active_) active_->drawLabel(GuiKind::Label, rect, s, nullptr, style);
}
void Gui::label(const Rect& rect, const Texture* img, const GuiStyle& style) {
  if (active_) active_->drawLabel(GuiKind::Label, rect, {}, img, style);
}
void Gui::box(const Rect& rect, std::string_view s) {
  if (active_) active_->drawLabel(GuiKind::Box, rect, s, nullptr, active_->skin_.box);
}
void Gui::box(const Rect& rect, std::string_view s, const GuiStyle& style) {
  if (active_) active_->drawLabel(GuiKind::Box, rect, s, nullptr, style);
}
void Gui::box(const Rect& rect, const Texture* img, const GuiStyle& style) {
  if (active_) active_->drawLabel(GuiKind::Box, rect, {}, img, style);
}
void Gui::textArea(const Rect& rect, std::string_view s) {
  if (active_) active_->drawLabel(GuiKind::TextArea, rect, s, nullptr, active_->skin_.textArea);
}
void Gui::textArea(const Rect& rect, std::string_view s, const GuiStyle& style) {
  if (active_) active_->drawLabel(GuiKind::TextArea, rect, s, nullptr, style);
}

// ---- controls ----

bool Gui::control(const Rect& rect, bool& held) {
  // Counted before any early return, so the numbering stays the same whatever the pointer does. A
  // press is matched to its release by this index: if the component calls a different number of
  // controls before this one in between, the click goes to another control or is lost.
  const int index = controlIndex_++;
  held = false;
  if (!havePointer_) return false;
  const bool isHot = hot_ && hotSlot_ == ownerSlot_ && hotGeneration_ == ownerGeneration_ && hotIndex_ == index;
  // A matrix that flattens the control, such as a scale of 0, has no inverse; the control is then
  // out of reach.
  const bool usable = enabled_ && std::fabs(glm::determinant(matrix_)) > 1e-12f;
  // The pointer is brought into the control's own space instead of turning the rectangle, so hits
  // stay exact under rotation.
  auto over = [&](Vec2 p) { return usable && rect.contains(apply(glm::inverse(matrix_), p)); };
  const bool inside = over(pointer_.position);
  // A click needs press and release on the same control; dragging off before letting go cancels
  // it.
  const bool clicked = releasing_ && releaseSlot_ == ownerSlot_ && releaseGeneration_ == ownerGeneration_ &&
                       releaseIndex_ == index && over(pointer_.releasePosition);
  if (pointer_.pressed && inside) {
    PressCandidate& best = pressCandidate_;
    // Lowest depth wins, then lowest rank, then lowest index: where controls 2 and 3 of one
    // component overlap at equal depth, control 2 gets the press.
    if (!best.found || std::tie(depth_, rank_, index) < std::tie(best.depth, best.rank, best.index))
      best = {true, depth_, rank_, index, ownerSlot_, ownerGeneration_};
  }
  // Stays true while the pointer is dragged off the control. As the press is settled after the
  // callbacks, the held look starts one pass later.
  held = isHot && pointer_.down;
  return clicked;
}

bool Gui::drawButton(GuiKind kind, const Rect& rect, std::string_view s, const Texture* img, const GuiStyle& style) {
  bool held = false;
  const bool clicked = control(rect, held);
  const GuiStyleState& state = stateFor(style, held);
  GuiElement& e = begin(kind, rect);
  e.text.assign(s);
  e.font = &textFont(style);
  e.fontSize = textSize(style);
  e.texture = img;
  e.clicked = clicked;
  background(state, rect);
  if (img) image(img, style.padding.shrink(rect), ScaleMode::ScaleToFit);
  text(s, rect, style, hasLook(state) ? state : style.normal);
  end();
  return clicked;
}

bool Gui::button(const Rect& rect, std::string_view s) {
  // Outside a pass this returns false and records nothing.
  return active_ && active_->drawButton(GuiKind::Button, rect, s, nullptr, active_->skin_.button);
}
bool Gui::button(const Rect& rect, std::string_view s, const GuiStyle& style) {
  return active_ && active_->drawButton(GuiKind::Button, rect, s, nullptr, style);
}
bool Gui::button(const Rect& rect, const Texture* img) {
  return active_ && active_->drawButton(GuiKind::Button, rect, {}, img, active_->skin_.button);
}
bool Gui::button(const Rect& rect, const Texture* img, const GuiStyle& style) {
  return active_ && active_->drawButton(GuiKind::Button, rect, {}, img, style);
}

bool Gui::toggle(const Rect& rect, bool value, std::string_view s) {
  return active_ ? toggle(rect, value, s, active_->skin_.toggle) : value;
}

bool Gui::toggle(const Rect& rect, bool value, std::string_view s, const GuiStyle& style) {
  Gui* g = active_;
  if (!g) return value;
  bool held = false;
  const bool clicked = g->control(rect, held);
  // The flipped value is drawn in this same pass and returned; the caller has to keep it and pass
  // it in next time.
  const bool now = clicked ? !value : value;
  GuiElement& e = g->begin(GuiKind::Toggle, rect);
  e.text.assign(s);
  e.clicked = clicked;
  // A check square at the left, filled while on, then the text.
  const float side = std::min(rect.height, rect.width);
  // In a 100 x 20 rectangle the square is 20 x 20, the mark 10 x 10 set in by 5, and the text gets
  // the remaining 80. A click anywhere in the full rectangle counts, text included.
  const Rect check{rect.x, rect.y, side, side};
  g->background(stateFor(style, held), check);
  if (now) g->quad({check.x + side * 0.25f, check.y + side * 0.25f, side * 0.5f, side * 0.5f}, {0, 0, 1, 1}, nullptr,
                   style.normal.textColor);
  g->text(s, {rect.x + side, rect.y, rect.width - side, rect.height}, style, style.normal);
  g->end();
  return now;
}

// ---- reading back ----

const std::vector<GuiElement>& Gui::elements() { return get().elements_; }

// Returns copies, which stay usable after the next pass overwrites elements_.
std::vector<GuiElement> Gui::elements(GuiKind kind) {
  std::vector<GuiElement> out;
  for (const GuiElement& e : get().elements_)
    if (e.kind == kind) out.push_back(e);
  return out;
}

// Matches the whole text and returns the first hit, which is the one furthest back. The pointer
// leads into elements_, so it must not be kept past the next pass.
const GuiElement* Gui::find(std::string_view text) {
  for (const GuiElement& e : get().elements_)
    if (e.text == text) return &e;
  return nullptr;
}

}  // namespace engine
