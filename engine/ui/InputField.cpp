/*
 * Keeps the edited value twice: as code points in chars_, where the caret and the limit count
 * characters, and as UTF-8 in text_, which callers and the Text get. An edit changes chars_, then
 * rebuildText() and show() bring the rest in line before onValueChanged is called, so listeners
 * see matching state. While the field is focused, update() takes the typed input; endEdit() closes
 * the session. The caret graphic reads the field back through a handle when it is painted.
 */
#include "engine/ui/InputField.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.hpp"
#include "engine/core/Time.hpp"
#include "engine/input/Input.hpp"
#include "engine/platform/Utf8.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Font.hpp"
#include "engine/ui/Text.hpp"

namespace engine {

// ---- the caret ----

InputFieldCaret::InputFieldCaret() { raycastTarget = false; }

void InputFieldCaret::populate(const UiPaint& paint, std::vector<DrawQuad>& out) {
  InputField* f = field_.get();
  Text* t = f ? f->textComponent() : nullptr;
  if (!t || !f->caretVisible()) return;
  // The caret stands where a bar typed at it would: lay out the text before it with one.
  std::string before;
  const std::u32string chars = decodeUtf8(f->text());
  for (int i = 0; i < f->caretPosition(); ++i) appendUtf8(before, chars[size_t(i)]);
  before += '|';
  const TextLayout l = t->shownFont().layout(before, paint.rect, t->settingsFor(paint.scale));
  if (l.glyphs.empty() || l.lines.empty()) return;  // no font
  // The bar was added last, so the last glyph is the bar, and its line index tells which line the
  // caret stands on.
  const GlyphQuad& bar = l.glyphs.back();
  const TextLine& line = l.lines[size_t(std::clamp(bar.line, 0, int(l.lines.size()) - 1))];
  color = f->caretColor;
  DrawQuad q;
  // Whole pixels, at least one: width 1 at scale 0.4 rounds to 0 and is painted 1 wide; at scale
  // 2.5 it is 3.
  q.rect = {bar.rect.x, line.y, std::max(1.0f, std::round(f->caretWidth * std::fabs(paint.scale.x))), line.height};
  q.color = paintColor(paint.alpha, paint.interactable);
  out.push_back(q);
}

// ---- the field ----

namespace {
bool isNewLine(char32_t c) { return c == U'\n' || c == U'\r'; }
}  // namespace

void InputField::awake() {
  Selectable::awake();
  show();
}

void InputField::setTextComponent(Text* text) {
  textComponent_ = text;
  if (text) {
    // A caret already on the text's object is reused, so setting the same text again adds no
    // second one.
    InputFieldCaret* caret = text->obj().getComponent<InputFieldCaret>();
    if (!caret) caret = text->obj().addComponent<InputFieldCaret>();
    if (caret) caret->field_ = this;
  }
  show();
}

void InputField::setPlaceholder(Graphic* placeholder) {
  placeholder_ = placeholder;
  show();
}

void InputField::setText(const std::string& value) {
  const std::string before = text_;
  chars_.clear();
  caret_ = 0;
  // Advances the caret from 0 to the end of what was accepted.
  insert(decodeUtf8(value));
  rebuildText();
  show();
  if (text_ != before) onValueChanged.invoke(text_);
}

void InputField::setCaretPosition(int position) { caret_ = std::clamp(position, 0, int(chars_.size())); }

// At a rate of 0.85 a period lasts about 1.18 s, with the caret shown for the first 0.59 s.
bool InputField::caretVisible() const {
  if (!focused_) return false;
  if (caretBlinkRate <= 0) return true;
  const double period = 1.0 / double(caretBlinkRate);
  return std::fmod(Time::unscaledTime() - focusTime_, period) < period * 0.5;
}

// Needs caret_ within 0 to chars_.size(). With a limit of 5 and 3 characters held, "abcd" puts in
// "ab" and drops the rest.
bool InputField::insert(std::u32string_view chars) {
  const bool multi = lineType == LineType::MultiLine;
  bool changed = false;
  for (char32_t c : chars) {
    if (c == U'\r') continue;
    if (c == U'\n' && !multi) break;  // a single line ends at its first line break
    if ((c < 0x20 && c != U'\n') || c == 0x7f) continue;
    if (characterLimit > 0 && int(chars_.size()) >= characterLimit) break;
    chars_.insert(chars_.begin() + caret_, c);
    ++caret_;
    changed = true;
  }
  return changed;
}

void InputField::rebuildText() {
  text_.clear();
  for (char32_t c : chars_) appendUtf8(text_, c);
}

void InputField::show() {
  if (Text* t = textComponent_.get()) {
    t->text = text_;
    // Typed markup then shows as plain characters.
    t->richText = false;
    t->wordWrap = lineType == LineType::MultiLine;
  }
  if (Graphic* p = placeholder_.get()) p->setEnabled(text_.empty());
}

void InputField::focus() {
  if (focused_ || !isInteractable()) return;
  focused_ = true;
  focusTime_ = Time::unscaledTime();
  caret_ = int(chars_.size());
}

void InputField::endEdit() {
  if (!focused_) return;
  // Cleared before the call, so a listener that deactivates the field does not end the editing
  // twice.
  focused_ = false;
  onEndEdit.invoke(text_);
}

void InputField::onSelect() { focus(); }
void InputField::onDeselect() { endEdit(); }

void InputField::activateInputField() {
  if (EventSystem* es = EventSystem::current())
    es->setSelectedObject(object());
  else
    focus();
}

void InputField::deactivateInputField() {
  EventSystem* es = EventSystem::current();
  if (es && es->currentSelectedObject() == object())
    es->setSelectedObject(nullptr);  // which ends the editing
  else
    endEdit();
}

void InputField::onDisable() {
  Selectable::onDisable();
  endEdit();
}

void InputField::update() {
  if (!focused_) return;
  if (!isInteractable()) {
    deactivateInputField();
    return;
  }
  bool changed = false;
  bool endLine = false;
  std::u32string run;  // characters to insert, in one go up to the next edit
  auto flush = [&] {
    // insert() stands on the left so that it runs even when changed is already true.
    changed = insert(run) || changed;
    run.clear();
  };
  for (char32_t c : decodeUtf8(Input::inputString())) {
    if (c == U'\b') {
      // Earlier characters go in first, so typing "ab\bc" into an empty field gives "ac".
      flush();
      if (caret_ > 0) {
        chars_.erase(size_t(--caret_), 1);
        changed = true;
      }
    } else if (isNewLine(c) && lineType == LineType::SingleLine) {
      endLine = true;
      break;
    } else {
      run += c;
    }
  }
  flush();
  const bool control = Input::keyDown(Key::LeftControl) || Input::keyDown(Key::RightControl);
  if (!endLine && control && Input::keyPressed(Key::V)) {
    std::u32string pasted = decodeUtf8(Input::clipboard());
    // insert() would stop at the first break; with breaks removed, "ab\ncd" pastes as "abcd".
    if (lineType == LineType::SingleLine) std::erase_if(pasted, isNewLine);
    changed = insert(pasted) || changed;
  }
  // Arrows act after this frame's typing and pasting.
  if (Input::keyPressed(Key::LeftArrow)) setCaretPosition(caret_ - 1);
  if (Input::keyPressed(Key::RightArrow)) setCaretPosition(caret_ + 1);
  if (changed) {
    rebuildText();
    show();
    onValueChanged.invoke(text_);
  }
  // Comes last so that onValueChanged is called before onEndEdit.
  if (endLine) deactivateInputField();
}

}  // namespace engine
