// Text input fields: focus by a press, typing, backspace, paste, return, the caret, the
// character limit and the placeholder; and the event system's selected object.
#include <gtest/gtest.h>

#include "UiTestSupport.hpp"
#include "engine/render/DrawList2D.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/GraphicRaycaster.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UiSystem.hpp"

using namespace engine;
using uitest::canvas;
using uitest::element;
using uitest::eventSystem;
using uitest::image;

namespace {

// A field at (100, 100), 300 x 60, with its text and placeholder as children.
struct FieldScene {
  // Members go in reverse order, so these outlive the app, and a field still being edited at the
  // end can report to its listeners.
  std::vector<std::string> changes, ends;  // before the app, which ends the editing as it goes
  uitest::App app;
  // Initialised in the order declared: the app has to exist before canvas() and eventSystem() make
  // objects in it.
  Object* root = canvas();
  Object* events = eventSystem();
  InputField* field = nullptr;
  Text* placeholder = nullptr;

  explicit FieldScene(InputField::LineType type = InputField::LineType::SingleLine, int limit = 0) {
    root->addComponent<GraphicRaycaster>();
    Image* back = image(root, "Field", {100, 100, 300, 60});
    field = back->obj().addComponent<InputField>();
    field->lineType = type;
    field->characterLimit = limit;
    // Child rectangles are relative to the field, so the text starts at (105, 105) on the screen,
    // which the caret test relies on.
    field->setTextComponent(element(back->object(), "Text", {5, 5, 290, 50})->addComponent<Text>());
    placeholder = element(back->object(), "Placeholder", {5, 5, 290, 50})->addComponent<Text>();
    placeholder->text = "Your message...";
    field->setPlaceholder(placeholder);
    // The listeners hold this, so a scene must stay where it was made.
    field->onValueChanged.addListener([this](std::string v) { changes.push_back(v); });
    field->onEndEdit.addListener([this](std::string v) { ends.push_back(v); });
  }
  EventSystem* system() { return events->getComponent<EventSystem>(); }
  // The whole string arrives in one frame, so it gives at most one change call however long it is.
  void type(const std::string& text) { app.play(InputScript().type(0, text), 0); }
  // All keys go down in frame 0, in the order listed, and up in frame 1, so {LeftControl, V} is a
  // chord. Only key events are sent, no typed text.
  void keys(std::initializer_list<Key> keys) {
    InputScript s;
    for (Key k : keys) s.keyDown(0, k);
    for (Key k : keys) s.keyUp(1, k);
    app.play(s, 0);
  }
  // The caret's quad in the last pass, if one was painted.
  const DrawQuad* caret() {
    // A caret entry without a quad counts as hidden. The pointer leads into the draw list itself,
    // so fetch it again after each pass and copy what must last.
    for (const UiDrawn& d : UiSystem::get().drawn())
      if (d.kind == "Caret" && d.quadCount == 1) return &engine::App::current().service<DrawList2D>().quads()[d.firstQuad];
    return nullptr;
  }
};

TEST(InputField, APressFocusesItAndTypingEditsAtTheCaret) {
  FieldScene s;
  s.app.step();
  EXPECT_TRUE(s.placeholder->enabled()) << "empty: the placeholder shows";
  EXPECT_FALSE(s.field->isFocused());
  s.type("ignored");
  EXPECT_EQ(s.field->text(), "") << "no typing without the focus";

  s.app.tap({200, 130});
  EXPECT_TRUE(s.field->isFocused());
  EXPECT_EQ(s.system()->currentSelectedObject(), s.field->object());
  s.type("Hi thére");
  EXPECT_EQ(s.field->text(), "Hi thére");
  EXPECT_EQ(s.field->textComponent()->text, "Hi thére");
  EXPECT_FALSE(s.placeholder->enabled());
  // é takes two bytes in UTF-8, so a count of bytes would give 9.
  EXPECT_EQ(s.field->caretPosition(), 8) << "in characters, not bytes";

  s.type("\b\b");
  EXPECT_EQ(s.field->text(), "Hi thé");
  // Two separate presses take the caret from 6 to 4, between "Hi t" and "hé". The X typed there is
  // erased again in the same frame, and only the "!" stays.
  s.keys({Key::LeftArrow});
  s.keys({Key::LeftArrow});
  s.type("X\b!");
  EXPECT_EQ(s.field->text(), "Hi t!hé");
  Input::setClipboard("ab\ncd");
  s.keys({Key::LeftControl, Key::V});
  EXPECT_EQ(s.field->text(), "Hi t!abcdhé") << "a single line drops the pasted new line";
  s.keys({Key::V});
  EXPECT_EQ(s.field->text(), "Hi t!abcdhé") << "V alone pastes nothing";

  // The four are the first typing, the two backspaces, "X\b!" and the paste. Arrows, V alone and
  // the typing without focus add none.
  EXPECT_EQ(s.changes.size(), 4u) << "one call per frame that changed it";
  EXPECT_EQ(s.changes.back(), "Hi t!abcdhé");
  EXPECT_TRUE(s.ends.empty());

  // Return ends a single line's editing; a press elsewhere would too.
  s.keys({Key::Return});
  EXPECT_FALSE(s.field->isFocused());
  EXPECT_EQ(s.system()->currentSelectedObject(), nullptr);
  EXPECT_EQ(s.ends, (std::vector<std::string>{"Hi t!abcdhé"}));
  EXPECT_EQ(s.field->text(), "Hi t!abcdhé");

  s.app.tap({200, 130});
  // Twelve backspaces for eleven characters: the spare one does nothing. Erasing everything also
  // shows that the caret is at the end after the new press.
  s.type("\b\b\b\b\b\b\b\b\b\b\b\b");
  EXPECT_EQ(s.field->text(), "");
  EXPECT_TRUE(s.placeholder->enabled()) << "emptied: the placeholder is back";
  s.app.tap({600, 500});
  EXPECT_FALSE(s.field->isFocused()) << "a press on nothing ends the editing";
  EXPECT_EQ(s.ends.size(), 2u);
}

TEST(InputField, TheCharacterLimitHoldsForTypingPastingAndSetText) {
  struct Row {
    const char* what;
    int limit;
    std::string typed, clipboard, expected;
  } rows[] = {
      {"no limit", 0, "abcdef", "", "abcdef"},
      {"typing stops at the limit", 4, "abcdef", "", "abcd"},
      {"a paste is cut to fit", 4, "ab", "xyz", "abxy"},
      {"a backspace makes room", 3, "abc\bd", "", "abd"},
      {"characters, not bytes", 3, "ééé!", "", "ééé"},
  };
  // Each row gets its own scene, so neither text nor focus carries over.
  for (const Row& r : rows) {
    FieldScene s(InputField::LineType::SingleLine, r.limit);
    s.field->activateInputField();
    s.type(r.typed);
    // The row {4, "ab", "xyz"} has room for two characters, so "xy" goes in and "z" is dropped.
    Input::setClipboard(r.clipboard);
    // The right control key here and the left one elsewhere: both must paste.
    if (!r.clipboard.empty()) s.keys({Key::RightControl, Key::V});
    EXPECT_EQ(s.field->text(), r.expected) << r.what;
  }
  FieldScene s(InputField::LineType::SingleLine, 5);
  s.field->setText("first line\nsecond");
  EXPECT_EQ(s.field->text(), "first") << "cut to the limit";
  s.field->characterLimit = 0;
  // Unlike a paste, which drops the line break and joins the lines, setText cuts at the break.
  s.field->setText("first line\nsecond");
  EXPECT_EQ(s.field->text(), "first line") << "a single line keeps its first line";
  // setText reports its changes as typing does, and needs no focus.
  EXPECT_EQ(s.changes, (std::vector<std::string>{"first", "first line"}));
}

TEST(InputField, AMultiLineFieldAtItsLimitTakesNothingMore) {
  // "ab\ncd" is five characters with the line break counted, which leaves room for just one more.
  FieldScene s(InputField::LineType::MultiLine, 6);
  s.app.tap({200, 130});
  s.type("ab\ncd");
  EXPECT_EQ(s.field->text(), "ab\ncd") << "return is a new line";
  EXPECT_TRUE(s.field->isFocused());
  s.keys({Key::Return});
  EXPECT_EQ(s.field->text(), "ab\ncd\n") << "the new line is the sixth character";
  s.type("e");
  // A line break can come as typed text or as the Return key above; the limit has to stop both.
  s.type("\n");
  Input::setClipboard("xyz");
  s.keys({Key::LeftControl, Key::V});
  EXPECT_EQ(s.field->text(), "ab\ncd\n") << "at the limit: no character, line or paste";
  EXPECT_EQ(s.field->caretPosition(), 6);
  // Takes away the last line break and the "d", leaving "ab\nc" with room for two of the three
  // pasted characters.
  s.type("\b\b");
  s.keys({Key::LeftControl, Key::V});
  EXPECT_EQ(s.field->text(), "ab\ncxy") << "room again: the paste fills it";
  EXPECT_TRUE(s.field->isFocused()) << "return never ends a multi-line field";
  EXPECT_TRUE(s.ends.empty());
}

TEST(InputField, TheCaretFollowsTheTextAndBlinks) {
  FieldScene s(InputField::LineType::MultiLine);
  s.app.step();
  EXPECT_EQ(s.caret(), nullptr) << "no caret without the focus";
  s.field->activateInputField();
  s.app.step();
  const DrawQuad* c = s.caret();
  ASSERT_NE(c, nullptr);
  // A copy, as the passes below paint the caret anew.
  const Rect empty = c->rect;
  EXPECT_GE(empty.x, 105);
  EXPECT_GE(empty.y, 105);
  EXPECT_GT(empty.height, 0);
  s.type("abc");
  ASSERT_NE(c = s.caret(), nullptr);
  EXPECT_GT(c->rect.x, empty.x) << "after the typed characters";
  EXPECT_EQ(c->rect.y, empty.y);
  s.type("\n");
  ASSERT_NE(c = s.caret(), nullptr);
  EXPECT_NEAR(c->rect.x, empty.x, 0.5f) << "a new line starts at the left again";
  EXPECT_GT(c->rect.y, empty.y);
  // Blinking at 0.85 a second: hidden in the second half of each period (0.59 s), then back.
  int hiddenAt = -1, backAt = -1;
  // Stops once the caret is back. The cap of 90 steps ends the loop if it never blinks, and the -1
  // left in place then fails the checks below.
  for (int i = 0; i < 90 && backAt < 0; ++i) {
    s.app.step();
    if (hiddenAt < 0 && !s.caret()) hiddenAt = i;
    if (hiddenAt >= 0 && s.caret()) backAt = i;
  }
  EXPECT_GT(hiddenAt, 20);
  EXPECT_GT(backAt, hiddenAt + 30);
}

TEST(EventSystem, PressesMoveTheSelectionAndSelectablesHearIt) {
  uitest::App app;
  Object* root = canvas();
  root->addComponent<GraphicRaycaster>();
  EventSystem* es = eventSystem()->getComponent<EventSystem>();
  auto* ok = image(root, "Ok", {0, 0, 100, 100})->obj().addComponent<Button>();
  auto* off = image(root, "Off", {200, 0, 100, 100})->obj().addComponent<Button>();
  off->interactable = false;
  image(root, "Panel", {400, 0, 100, 100});
  app.step();
  EXPECT_EQ(es->currentSelectedObject(), nullptr);
  // The rows share one app and run in order. Each return to the Ok button selects something again,
  // so the null after it proves that the press cleared the selection.
  struct Row {
    Vec2 at;
    Object* selected;
  } rows[] = {{{50, 50}, ok->object()},    // a button
              {{250, 50}, nullptr},        // one that is not interactable
              {{50, 50}, ok->object()},    //
              {{450, 50}, nullptr},        // an element without a control
              {{50, 50}, ok->object()},    //
              {{700, 500}, nullptr}};      // nothing at all
  for (const Row& r : rows) {
    app.tap(r.at);
    EXPECT_EQ(es->currentSelectedObject(), r.selected) << r.at.x;
  }
  // Set by the game (a screen's default control), and read as nothing once destroyed.
  es->setSelectedObject(off->object());
  // Setting it directly works even for a button that is not interactable, which a press would not
  // select.
  EXPECT_EQ(es->currentSelectedObject(), off->object());
  // The destroy is only queued here; the step carries it out.
  destroy(off->object());
  app.step();
  EXPECT_EQ(es->currentSelectedObject(), nullptr);
}

}  // namespace
