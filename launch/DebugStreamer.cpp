#include "launch/DebugStreamer.hpp"

#include "engine/core/Object.hpp"
#include "engine/render/Screen.hpp"
#include "engine/ui/Gui.hpp"

std::vector<std::string> DebugStreamer::messages;
const engine::Color DebugStreamer::kGreen{0.0f, 1.0f, 0.0f, 1.0f};

namespace {

struct Placement {
  float x, y;  // screen proportions, (0, 0) lower left
  TextAlignment alignment;
  float offsetX, offsetY;  // in units of pixelOffset
};

Placement placementFor(engine::TextAnchor anchor) {
  using engine::TextAnchor;
  switch (anchor) {
    case TextAnchor::UpperLeft: return {0.0f, 1.0f, TextAlignment::Left, 1, -1};
    case TextAnchor::UpperCenter: return {0.5f, 1.0f, TextAlignment::Center, 0, -1};
    case TextAnchor::UpperRight: return {1.0f, 1.0f, TextAlignment::Right, -1, -1};
    case TextAnchor::MiddleLeft: return {0.0f, 0.5f, TextAlignment::Left, 1, 0};
    case TextAnchor::MiddleCenter: return {0.5f, 0.5f, TextAlignment::Center, 0, 0};
    case TextAnchor::MiddleRight: return {1.0f, 0.5f, TextAlignment::Right, -1, 0};
    case TextAnchor::LowerLeft: return {0.0f, 0.0f, TextAlignment::Left, 1, 1};
    case TextAnchor::LowerCenter: return {0.5f, 0.0f, TextAlignment::Center, 0, 1};
    case TextAnchor::LowerRight: return {1.0f, 0.0f, TextAlignment::Right, -1, 1};
  }
  return {0.0f, 0.0f, TextAlignment::Left, 1, 1};
}

}  // namespace

void DebugStreamer::awake() {
  if (engine::findObjectsOfType<DebugStreamer>().size() > 1) engine::destroy(object());
  engine::dontDestroyOnLoad(object());
}

void DebugStreamer::SetPosition() {
  engine::Object* o = guiObj.get();
  DebugText* text = guiTxt.get();
  if (!o || !text) return;
  const Placement p = placementFor(anchorAt);
  o->setPosition({p.x, p.y, 0.0f});
  text->alignment = p.alignment;
  text->pixelOffset = {p.offsetX * float(pixelOffset), p.offsetY * float(pixelOffset)};
  text->anchor = anchorAt;
}

void DebugStreamer::update() {
  if (!engine::find(kTextObjectName)) {
    engine::Object* o = engine::Object::create(std::string(kTextObjectName));
    o->setPosition({0.0f, 0.0f, 0.0f});
    o->setLocalScale({0.0f, 0.0f, 1.0f});
    guiObj = o;
    guiTxt = o->addComponent<DebugText>();
    _anchorAt = anchorAt;
    SetPosition();
  }
  if (anchorAt != _anchorAt || float(pixelOffset) != _pixelOffset) {
    _anchorAt = anchorAt;
    _pixelOffset = float(pixelOffset);
    SetPosition();
  }
  if (messages.empty()) return;
  for (const std::string& message : messages) {
    std::string line = message;
    if (showLineMovement) line += "\t" + pattern[size_t(patternIndex)];
    messageHistory.insert(messageHistory.begin(), std::move(line));
    patternIndex = (patternIndex + 1) % 4;
  }
  messages.clear();
  // A limit below 1 keeps no line at all.
  const size_t keep = numberOfLines > 0 ? size_t(numberOfLines) : 0;
  while (messageHistory.size() > keep) messageHistory.pop_back();
  messageHistoryLength = std::int32_t(messageHistory.size());

  // The shown text, oldest line first, built once for this frame's messages.
  displayText.clear();
  for (auto it = messageHistory.rbegin(); it != messageHistory.rend(); ++it) {
    if (it != messageHistory.rbegin()) displayText += "\n";
    displayText += *it;
  }
  if (DebugText* text = guiTxt.get()) {
    text->color = kGreen;
    text->text = displayText;
  }
}

void DebugStreamer::onGUI() {
  if (!showTextArea) return;
  engine::Gui::setDepth(kTextAreaDepth);
  const DebugText* text = guiTxt.get();
  engine::Gui::textArea({0.0f, 0.0f, float(engine::Screen::width()), float(engine::Screen::height() / 3)},
                        text ? std::string_view(text->text) : std::string_view());
}

void DebugStreamer::onDisable() {
  if (engine::Object* o = guiObj.get()) engine::destroyImmediate(o);
  guiObj.reset();
  guiTxt.reset();
}
