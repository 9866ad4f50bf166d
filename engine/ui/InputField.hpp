#pragma once
// A retained-UI text input field: a value the player types into, shown by a Text (usually a
// child of the field's object), with a placeholder graphic shown while the value is empty and
// a caret while it has the focus.
//
// Focus: the field has the focus while its object is the event system's selected object and
// it is interactable (a press on it selects it; a press elsewhere, or return in a single-line
// field, ends the editing and calls onEndEdit). Without an event system, activateInputField()
// gives it the focus directly.
//
// Editing, in each frame's update while focused, from the input's typed text (so a script or
// a test types with InputScript::type): characters go in at the caret; '\b' (backspace) takes
// the character before the caret away; return ('\n') starts a new line in a multi-line field
// and ends the editing of a single-line one; the left and right arrows move the caret; control
// (either one) + V pastes the clipboard's text at the caret (new lines dropped in a single-line
// field). Other control characters are ignored. With a character limit (counted in characters,
// not bytes; a new line is one) typing and pasting stop at the limit and the rest is dropped.
// onValueChanged is called with the new value once per frame in which editing changed it, and
// by setText when the value changes.
//
// The caret is painted by an InputFieldCaret graphic the field adds to its text's object: a
// bar as high as the caret's line, after the character before it, blinking at caretBlinkRate
// (unscaled time, from the moment of the focus). Long single-line values run past the field's
// rectangle rather than scrolling.
#include <string>

#include "engine/core/Handle.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/Selectable.hpp"
#include "engine/ui/UiEvent.hpp"

namespace engine {

class InputField;
class Text;

class InputFieldCaret : public Graphic {
 public:
  InputFieldCaret();
  const char* kind() const override { return "Caret"; }
  void populate(const UiPaint& paint, std::vector<DrawQuad>& out) override;

 private:
  friend class InputField;
  Handle<InputField> field_;
};

class InputField : public Selectable {
 public:
  enum class LineType { SingleLine, MultiLine };
  LineType lineType = LineType::SingleLine;
  int characterLimit = 0;  // characters; 0: no limit
  Color caretColor{0.2f, 0.2f, 0.2f, 1.0f};
  float caretBlinkRate = 0.85f;  // blinks a second; 0: always shown
  float caretWidth = 1.0f;       // canvas units

  UiEvent<std::string> onValueChanged;
  UiEvent<std::string> onEndEdit;

  const std::string& text() const { return text_; }
  // Sets the value, cut to the character limit (and to its first line in a single-line field);
  // the caret goes to its end.
  void setText(const std::string& value);

  // The text that shows the value (its rich text is switched off, and its word wrap follows
  // the line type) and the graphic shown while the value is empty.
  void setTextComponent(Text* text);
  Text* textComponent() const { return textComponent_.get(); }
  void setPlaceholder(Graphic* placeholder);
  Graphic* placeholder() const { return placeholder_.get(); }

  bool isFocused() const { return focused_; }
  // In characters, 0 (before the first) to the value's length.
  int caretPosition() const { return caret_; }
  void setCaretPosition(int position);
  // Whether the caret is painted now (focused and in the shown half of a blink).
  bool caretVisible() const;

  // Selects the field through the current event system (or focuses it when there is none);
  // and ends its editing.
  void activateInputField();
  void deactivateInputField();

  void onSelect() override;
  void onDeselect() override;
  void awake() override;
  void update() override;
  void onDisable() override;

 private:
  // Inserts at the caret what the limit and the line type allow; true when anything went in.
  bool insert(std::u32string_view chars);
  void focus();
  void endEdit();
  void show();
  void rebuildText();

  std::u32string chars_;
  std::string text_;
  int caret_ = 0;
  bool focused_ = false;
  double focusTime_ = 0;
  Handle<Text> textComponent_;
  Handle<Graphic> placeholder_;
};

}  // namespace engine
