#pragma once
// The immediate-mode GUI: components draw in their onGUI() with static calls, once per frame,
// and a button tells in the same call whether it was clicked.
//
//   void onGUI() override {
//     Gui::setDepth(-2000000);
//     Gui::drawTexture({0, 0, w, h}, picture, ScaleMode::ScaleToFit);
//     Gui::rotateAroundPivot(angle, {w / 2.0f, h / 2.0f});
//     Gui::drawTexture(spinnerRect, spinner);
//     Gui::setMatrix(glm::mat3(1.0f));
//     if (Gui::button({w - 60, 0, 60, 60}, closeTexture)) close();
//   }
//
// Index: the pass; depth and press routing; state (depth, colour, matrix, enabled); drawing;
// controls; what tests read; the service.
//
// The pass (Service::onGui, after the cameras): the retained UI is painted first (see
// UiSystem), then every started, enabled component with an onGUI() on an active object is
// called once, in GUI-depth order. Coordinates are screen pixels, top-left origin, y down.
//
// Depth and press routing:
//   - A lower depth is painted in front. Each drawn element keeps the depth that was set when
//     it was drawn; a component's pass starts with the depth it ended its previous pass with
//     (0 before the first), so setting it once is enough.
//   - Components are called front first: by that depth, lowest first; at equal depth the one
//     listed later (made later) counts as in front. Painting runs the other way, back to front.
//   - A press (the pointer going down) goes to the front-most control under the pointer: the
//     lowest depth it was drawn at in the pass of the press (also in a component's first
//     pass, or the pass it changes depth in), at equal depth the component called first,
//     within one component the first in its code. Nothing behind it gets that press. The
//     press is given after the pass, when every control has been drawn: the control becomes
//     hot (drawn held from the next pass on) and reports its click when the pointer goes up
//     over it again (in the frame of the release).
//   - A component's new depth decides its place in the call order from the next frame on.
//   - Controls are told apart across frames by their component and their position in its
//     onGUI() code (the n-th control called); keep the calls in a stable order while a control
//     is held.
//   - The immediate GUI and the retained UI route presses each on their own (a press may serve
//     one control of each); screens that cover the retained UI switch its raycasters off.
//
// Drawing and controls outside a pass do nothing; buttons then return false.
#include <cstdint>
#include <string>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/App.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Math.hpp"
#include "engine/input/Input.hpp"
#include "engine/render/DrawList2D.hpp"
#include "engine/ui/GuiStyle.hpp"

namespace engine {

class Component;
class Texture;
class UiSystem;

enum class ScaleMode {
  StretchToFill,  // the picture fills the rectangle, its proportions not kept
  ScaleAndCrop,   // fills the rectangle keeping its proportions; the overhang is cut off
  ScaleToFit,     // lies inside the rectangle keeping its proportions, centred
};

enum class GuiKind { Texture, Rect, Label, Box, Button, Toggle, TextArea };

// One drawn element, as tests read it back.
struct GuiElement {
  GuiKind kind = GuiKind::Texture;
  Rect rect;                   // as given, in GUI space (before the matrix)
  glm::mat3 matrix{1.0f};      // the GUI matrix when it was drawn
  Rect bounds;                 // the screen box of the rectangle after the matrix
  const Texture* texture = nullptr;
  std::string text;
  const Font* font = nullptr;  // the font and size its text is laid out with
  int fontSize = 0;
  Color color;                 // the GUI colour when it was drawn
  int depth = 0;
  const Component* owner = nullptr;
  ScaleMode scaleMode = ScaleMode::StretchToFill;
  bool alphaBlend = true;
  bool clicked = false;        // a button or toggle that reported a click in this pass
  size_t firstQuad = 0;        // its quads in DrawList2D (for this frame)
  size_t quadCount = 0;
};

class Gui final : public Service {
 public:
  explicit Gui(App& app);
  ~Gui() override;

  // ---- state (reset for every component's pass: colour white, matrix identity, enabled) ----
  static void setDepth(int depth);
  static int depth();
  static void setColor(const Color& color);  // multiplies everything drawn after it
  static Color color();
  static void setMatrix(const glm::mat3& m);
  static glm::mat3 matrix();
  // Turns what is drawn next by `degrees` (clockwise on the screen) about `pivot` (screen pixels).
  static void rotateAroundPivot(float degrees, Vec2 pivot);
  static void scaleAroundPivot(Vec2 scale, Vec2 pivot);
  // Translation, then rotation (degrees, clockwise), then scale, as one matrix.
  static glm::mat3 trs(Vec2 translation, float degrees, Vec2 scale);
  // Disabled controls are drawn but take no press.
  static void setEnabled(bool enabled);
  static bool enabled();

  // ---- drawing ----
  // A null or empty texture draws nothing.
  static void drawTexture(const Rect& rect, const Texture* texture, ScaleMode mode = ScaleMode::StretchToFill,
                          bool alphaBlend = true, float imageAspect = 0);
  static void drawTextureWithTexCoords(const Rect& rect, const Texture* texture, const Rect& uv, bool alphaBlend = true);
  static void drawRect(const Rect& rect, const Color& color);  // a plain fill

  // ---- controls (style: the skin's when none is given) ----
  static void label(const Rect& rect, std::string_view text);
  static void label(const Rect& rect, std::string_view text, const GuiStyle& style);
  static void label(const Rect& rect, const Texture* image, const GuiStyle& style = GuiStyle::none());
  static void box(const Rect& rect, std::string_view text = {});
  static void box(const Rect& rect, std::string_view text, const GuiStyle& style);
  static void box(const Rect& rect, const Texture* image, const GuiStyle& style);
  static bool button(const Rect& rect, std::string_view text);
  static bool button(const Rect& rect, std::string_view text, const GuiStyle& style);
  // The picture is the button's face: scaled to fit inside the style's padding.
  static bool button(const Rect& rect, const Texture* image);
  static bool button(const Rect& rect, const Texture* image, const GuiStyle& style);
  // Returns the new value: flipped when clicked.
  static bool toggle(const Rect& rect, bool value, std::string_view text);
  static bool toggle(const Rect& rect, bool value, std::string_view text, const GuiStyle& style);
  // A text shown in a box (there is no typing).
  static void textArea(const Rect& rect, std::string_view text);
  static void textArea(const Rect& rect, std::string_view text, const GuiStyle& style);

  // The current app's skin; change it to restyle every control drawn without a style.
  static GuiSkin& skin();

  // ---- what tests read: the elements of the last pass, back to front ----
  static const std::vector<GuiElement>& elements();
  // The elements of one kind; the first with one text (null when none).
  static std::vector<GuiElement> elements(GuiKind kind);
  static const GuiElement* find(std::string_view text);
  // The point `p` (GUI space) on the screen under `m`.
  static Vec2 apply(const glm::mat3& m, Vec2 p);

  // ---- the service ----
  static Gui& get();
  // The retained UI, painted before the immediate GUI in every pass.
  UiSystem& ui();
  void onGui() override;
  // True while the pass is calling onGUI() functions.
  bool inPass() const { return active_ == this; }

 private:
  struct Call {
    Handle<Component> component;
    int depth;
    int listed;
  };
  struct Recorded {
    GuiElement element;
    int rank;
    size_t sequence;
    size_t quadBegin, quadEnd;
  };
  struct StoredDepth {
    std::uint32_t generation;
    int depth;
  };
  static Gui* active_;

  void runPass(DrawList2D& out);
  int storedDepth(const Component& c) const;
  void storeDepth(const Component& c, int depth);

  // Recording.
  GuiElement& begin(GuiKind kind, const Rect& rect);
  void end();
  void quad(const Rect& r, const Rect& uv, const Texture* t, const Color& c);
  void background(const GuiStyleState& state, const Rect& rect);
  void text(std::string_view text, const Rect& rect, const GuiStyle& style, const GuiStyleState& state);
  void image(const Texture* t, const Rect& rect, ScaleMode mode, float imageAspect = 0);
  // Press routing for the next control (see the top of this file): true when it is clicked
  // now; `held` tells whether it is the hot control with the pointer still down.
  bool control(const Rect& rect, bool& held);
  static const GuiStyleState& stateFor(const GuiStyle& style, bool held);
  void drawLabel(GuiKind kind, const Rect& rect, std::string_view text, const Texture* image, const GuiStyle& style);
  bool drawButton(GuiKind kind, const Rect& rect, std::string_view text, const Texture* image, const GuiStyle& style);
  Font& font();
  Font& textFont(const GuiStyle& style);  // the style's font, else the skin's
  int textSize(const GuiStyle& style) const;

  App& app_;
  GuiSkin skin_;
  std::unique_ptr<UiSystem> ui_;

  // The component being called, and its GUI state.
  const Component* owner_ = nullptr;
  std::uint32_t ownerSlot_ = 0, ownerGeneration_ = 0;
  int rank_ = 0;
  int depth_ = 0;
  Color color_;
  glm::mat3 matrix_{1.0f};
  bool enabled_ = true;
  int controlIndex_ = 0;
  // The pointer of this frame, and who has its press.
  Pointer pointer_;
  bool havePointer_ = false;
  // The front-most control under this pass's press so far (by depth, call rank, code order).
  struct PressCandidate {
    bool found = false;
    int depth = 0, rank = 0, index = 0;
    std::uint32_t slot = 0, generation = 0;
  };
  PressCandidate pressCandidate_;
  bool hot_ = false;
  std::uint32_t hotSlot_ = 0, hotGeneration_ = 0;
  int hotIndex_ = 0;
  // The control whose press ends in this frame (it reports its click when the pointer is over it).
  bool releasing_ = false;
  std::uint32_t releaseSlot_ = 0, releaseGeneration_ = 0;
  int releaseIndex_ = 0;

  std::vector<Call> calls_;
  std::vector<Recorded> recording_;  // the first recorded_ are this pass's; slots are reused
  size_t recorded_ = 0;
  std::vector<DrawQuad> passQuads_;
  std::vector<size_t> order_;
  std::vector<GuiElement> elements_;
  std::unordered_map<std::uint32_t, StoredDepth> depths_;  // by handle slot
  TextLayout textScratch_;
  std::int64_t passes_ = 0;
};

}  // namespace engine
