#include <gtest/gtest.h>

#include "engine/core/Object.hpp"
#include "engine/core/Scene.hpp"
#include "engine/testing/HeadlessApp.hpp"
#include "engine/ui/Gui.hpp"
#include "engine/ui/UiServices.hpp"
#include "launch/DebugStreamer.hpp"

using engine::TextAnchor;

namespace {

class DebugStreamerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    DebugStreamer::messages.clear();
    engine::installUiServices(app.app());
  }
  void TearDown() override { DebugStreamer::messages.clear(); }

  DebugStreamer* makeOverlay(const std::string& name = "Debug Overlay") {
    return engine::Object::create(name)->addComponent<DebugStreamer>();
  }
  static void append(std::initializer_list<const char*> lines) {
    for (const char* line : lines) DebugStreamer::messages.push_back(line);
  }

  engine::testing::HeadlessApp app;
};

TEST_F(DebugStreamerTest, KeepsTheNewestLinesOldestOnTop) {
  DebugStreamer* overlay = makeOverlay();
  append({"line 1", "line 2", "line 3", "line 4", "line 5", "line 6", "line 7"});
  app.step();
  EXPECT_TRUE(DebugStreamer::messages.empty());
  EXPECT_EQ(overlay->displayText, "line 3\nline 4\nline 5\nline 6\nline 7");
  EXPECT_EQ(overlay->messageHistory.front(), "line 7");
  EXPECT_EQ(overlay->messageHistoryLength, 5);
  ASSERT_TRUE(overlay->guiTxt);
  EXPECT_EQ(overlay->guiTxt->text, overlay->displayText);
  EXPECT_EQ(overlay->guiTxt->color, DebugStreamer::kGreen);

  append({"line 8"});
  app.step();
  EXPECT_EQ(overlay->displayText, "line 4\nline 5\nline 6\nline 7\nline 8");
}

TEST_F(DebugStreamerTest, NumberOfLinesLimit) {
  struct Row {
    int lines;
    std::string shown;
  } rows[] = {{1, "c"}, {2, "b\nc"}, {9, "a\nb\nc"}, {0, ""}, {-3, ""}};
  for (const Row& r : rows) {
    DebugStreamer* overlay = makeOverlay();
    overlay->numberOfLines = r.lines;
    append({"a", "b", "c"});
    app.step();
    EXPECT_EQ(overlay->displayText, r.shown) << r.lines;
    EXPECT_EQ(overlay->guiTxt->text, r.shown) << r.lines;
    EXPECT_EQ(overlay->messageHistoryLength, std::max(0, std::min(r.lines, 3)));
    engine::destroyImmediate(overlay->object());
  }
}

TEST_F(DebugStreamerTest, TurningMarkerFollowsEveryLine) {
  DebugStreamer* overlay = makeOverlay();
  overlay->showLineMovement = true;
  append({"a"});
  app.step();
  append({"b", "c"});
  app.step();
  EXPECT_EQ(overlay->displayText, "a\t-\nb\t\\\nc\t|");
  append({"d", "e"});
  app.step();
  EXPECT_EQ(overlay->messageHistory[1], "d\t/");
  EXPECT_EQ(overlay->messageHistory[0], "e\t-");

  // The pattern moves on with the marker off too.
  overlay->showLineMovement = false;
  append({"f"});
  app.step();
  overlay->showLineMovement = true;
  append({"g"});
  app.step();
  EXPECT_EQ(overlay->messageHistory[0], "g\t|");
}

TEST_F(DebugStreamerTest, PlacementByAnchor) {
  struct Row {
    TextAnchor anchor;
    engine::Vec2 position;
    TextAlignment alignment;
    engine::Vec2 offset;  // for a pixelOffset of 5
    engine::Vec2 point;   // on a 1280 x 720 screen, GUI pixels (y down)
  } rows[] = {
      {TextAnchor::UpperLeft, {0, 1}, TextAlignment::Left, {5, -5}, {5, 5}},
      {TextAnchor::UpperCenter, {0.5f, 1}, TextAlignment::Center, {0, -5}, {640, 5}},
      {TextAnchor::UpperRight, {1, 1}, TextAlignment::Right, {-5, -5}, {1275, 5}},
      {TextAnchor::MiddleLeft, {0, 0.5f}, TextAlignment::Left, {5, 0}, {5, 360}},
      {TextAnchor::MiddleCenter, {0.5f, 0.5f}, TextAlignment::Center, {0, 0}, {640, 360}},
      {TextAnchor::MiddleRight, {1, 0.5f}, TextAlignment::Right, {-5, 0}, {1275, 360}},
      {TextAnchor::LowerLeft, {0, 0}, TextAlignment::Left, {5, 5}, {5, 715}},
      {TextAnchor::LowerCenter, {0.5f, 0}, TextAlignment::Center, {0, 5}, {640, 715}},
      {TextAnchor::LowerRight, {1, 0}, TextAlignment::Right, {-5, 5}, {1275, 715}},
  };
  DebugStreamer* overlay = makeOverlay();
  for (const Row& r : rows) {
    SCOPED_TRACE(int(r.anchor));
    overlay->anchorAt = r.anchor;
    app.step();
    DebugText* text = overlay->guiTxt.get();
    ASSERT_TRUE(text);
    EXPECT_EQ(overlay->_anchorAt, r.anchor);
    EXPECT_EQ(engine::Vec2(text->obj().position()), r.position);
    EXPECT_EQ(text->alignment, r.alignment);
    EXPECT_EQ(text->anchor, r.anchor);
    EXPECT_EQ(text->pixelOffset, r.offset);
    EXPECT_EQ(text->screenPoint(1280, 720), r.point);
  }
}

TEST_F(DebugStreamerTest, TextObjectIsMadeOnceAndMovesWithThePixelOffset) {
  DebugStreamer* overlay = makeOverlay();
  app.step();
  engine::Object* text = engine::find(DebugStreamer::kTextObjectName);
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(overlay->guiObj.get(), text);
  EXPECT_EQ(text->localScale(), engine::Vec3(0, 0, 1));
  EXPECT_EQ(overlay->guiTxt->pixelOffset, engine::Vec2(5, 5));  // lower left by default
  EXPECT_EQ(overlay->_pixelOffset, 5.0f);

  overlay->pixelOffset = 20;
  EXPECT_EQ(overlay->guiTxt->pixelOffset, engine::Vec2(5, 5));
  app.step();
  EXPECT_EQ(overlay->guiTxt->pixelOffset, engine::Vec2(20, 20));
  EXPECT_EQ(engine::find(DebugStreamer::kTextObjectName), text);
}

TEST_F(DebugStreamerTest, OneOverlayPerRunKeptAcrossLoads) {
  app.scenes().registerScene("first", 0, [] {});
  app.scenes().registerScene("second", 1, [] {});
  app.scenes().loadNow("first");
  engine::Handle<DebugStreamer> overlay = makeOverlay();
  append({"before the load"});
  app.step();
  engine::Handle<DebugStreamer> second = makeOverlay("Another Overlay");
  app.step();
  EXPECT_FALSE(second);
  ASSERT_TRUE(overlay);
  EXPECT_EQ(overlay->obj().sceneId(), -1);

  app.scenes().loadScene("second");
  append({"after the load"});
  app.step();
  ASSERT_TRUE(overlay);
  // The text object belonged to the old scene; a new one shows the whole history.
  ASSERT_TRUE(overlay->guiTxt);
  EXPECT_EQ(overlay->guiTxt->text, "before the load\nafter the load");
}

TEST_F(DebugStreamerTest, LinesWaitWhileNoOverlayRuns) {
  append({"early"});
  app.steps(3);
  EXPECT_EQ(DebugStreamer::messages.size(), 1u);
  DebugStreamer* overlay = makeOverlay();
  app.step();
  EXPECT_EQ(overlay->displayText, "early");
}

TEST_F(DebugStreamerTest, SwitchedOffDestroysTheTextObjectAtOnce) {
  DebugStreamer* overlay = makeOverlay();
  app.step();
  ASSERT_NE(engine::find(DebugStreamer::kTextObjectName), nullptr);
  overlay->setEnabled(false);
  EXPECT_EQ(engine::find(DebugStreamer::kTextObjectName), nullptr);
  append({"while off"});
  app.step();
  EXPECT_EQ(DebugStreamer::messages.size(), 1u);
  overlay->setEnabled(true);
  app.step();
  ASSERT_TRUE(overlay->guiTxt);
  EXPECT_EQ(overlay->guiTxt->text, "while off");
}

// The text element draws the lines as a label anchored at its point; the text area covers the
// top third of the screen in front of everything else.
TEST_F(DebugStreamerTest, DrawsTheLinesAndTheTextArea) {
  using engine::Gui;
  using engine::GuiKind;
  DebugStreamer* overlay = makeOverlay();
  append({"first", "second"});
  app.steps(2);  // the text object is made in the first frame and draws from the next
  auto labels = Gui::elements(GuiKind::Label);
  ASSERT_EQ(labels.size(), 1u);
  EXPECT_EQ(labels[0].text, "first\nsecond");
  // Lower left, 5 pixels in from both edges of the 1280 x 720 screen: the label's box ends there.
  EXPECT_EQ(labels[0].rect, (engine::Rect{5, 715 - 720, 1280, 720}));
  EXPECT_TRUE(Gui::elements(GuiKind::TextArea).empty());

  overlay->anchorAt = TextAnchor::UpperRight;
  overlay->showTextArea = true;
  app.step();
  labels = Gui::elements(GuiKind::Label);
  ASSERT_EQ(labels.size(), 1u);
  EXPECT_EQ(labels[0].rect, (engine::Rect{1275 - 1280, 5, 1280, 720}));
  auto areas = Gui::elements(GuiKind::TextArea);
  ASSERT_EQ(areas.size(), 1u);
  EXPECT_EQ(areas[0].depth, -999999990);
  EXPECT_EQ(areas[0].rect, (engine::Rect{0, 0, 1280, 240}));
  EXPECT_EQ(areas[0].text, "first\nsecond");
  // In front: painted last.
  EXPECT_EQ(Gui::elements().back().kind, GuiKind::TextArea);
}

}  // namespace
