// The scratch-off layer on a small fixture: a 1 x 1 quad with a flat box collider filling the
// height of an orthographic view (720 screen pixels over its 128 texture pixels), or `scratch`
// called directly. Stamps, strokes, the measure, sound and the blocking prompt.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Object.hpp"
#include "engine/input/Input.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/Primitives.hpp"
#include "engine/render/Texture.hpp"
#include "engine/testing/HeadlessApp.hpp"
#include "menus/InnerUI.hpp"
#include "menus/ScratchIt.hpp"

namespace {

using engine::Object;
using engine::Vec2;

// The texture's side in pixels. On screen one of them measures 720 / 128 = 5.625 pixels.
constexpr int kSide = 128;

struct Layer {
  engine::testing::HeadlessApp h;
  ScratchIt* layer = nullptr;
  engine::AudioSource* source = nullptr;

  explicit Layer(bool interpolate = true, bool setUp = true) {
    Object* camera = Object::create("Main Camera");
    camera->setTag("MainCamera");
    camera->setPosition({0, 0, -10});
    auto* view = camera->addComponent<engine::Camera>();
    view->orthographic = true;
    // Half the view's height, so the view is one unit high and the 1 x 1 quad fills it from top to
    // bottom.
    view->orthographicSize = 0.5f;
    Object* quad = engine::createPrimitive(engine::PrimitiveType::Quad);
    quad->addComponent<engine::BoxCollider>()->setSize({1, 1, 0});
    auto cover = std::make_shared<engine::Texture>(kSide, kSide);
    // Opaque all over, so a pixel with alpha 0 can only have been cleared by the test or the
    // layer.
    cover->fill({200, 180, 40, 255});
    quad->getComponent<engine::MeshRenderer>()->material()->setTexture("_MainTex", cover);
    source = quad->addComponent<engine::AudioSource>();
    // Keeps the source silent at the start; isPlaying() then tells whether scratching started it.
    source->playOnAwake = false;
    layer = quad->addComponent<ScratchIt>();
    layer->interpolateMovement = interpolate;
    // Steps past the half second after which the working copy exists. With setUp false there is no
    // texture yet, and alpha() and cleared() must not be called, as they dereference it.
    if (setUp) h.stepFor(0.6);
  }
  int alpha(int x, int y) const { return layer->texture()->getPixel(x, y).a; }
  // Counts fully transparent pixels alone; a pixel that was merely faded would not count.
  int cleared() const {
    int n = 0;
    for (const auto& p : layer->texture()->pixels()) n += p.a == 0;
    return n;
  }
  // The screen point over texture pixel (x, y).
  static Vec2 screenAt(float x, float y) { return {280 + x / kSide * 720, 720 - y / kSide * 720}; }
  // Takes texture pixels: (64, 64) becomes screen (640, 360), the middle of a 1280 x 720 screen,
  // and row 0 lies at the bottom, y = 720. The step after feeding lets the layer read the input.
  void mouse(float x, float y, bool down) {
    const Vec2 s = screenAt(x, y);
    engine::Input::feedMouse(s.x, s.y, down);
    h.step();
  }
};

TEST(ScratchItTest, TheWorkingCopyComesHalfASecondAfterStartAndMeasuresZero) {
  Layer l(true, false);
  l.h.stepFor(0.4);
  EXPECT_FALSE(l.layer->texture());
  l.layer->scratch(Vec2(64, 64));  // nothing to stamp into yet
  l.h.stepFor(0.2);
  ASSERT_TRUE(l.layer->texture());
  EXPECT_EQ(l.layer->obj().getComponent<engine::MeshRenderer>()->material()->getTexture("_MainTex"), l.layer->texture());
  // The early call is dropped for good, not kept and stamped once the copy is there.
  EXPECT_EQ(l.cleared(), 0);
  EXPECT_FLOAT_EQ(l.layer->ScratchCompleted(), 0);
}

TEST(ScratchItTest, APointStampClearsItsSquareClippedToTheTexture) {
  struct Case {
    Vec2 at;
    // A stamp is 30 pixels wide and reaches from at - 15 to at + 14, so 100 gives 85 to 114. At 5
    // it would start at -10 and is cut to 0 to 19, 20 x 20 = 400 pixels; at 120 it is cut at 127,
    // leaving 23 columns.
    int x0, x1, y0, y1;  // the cleared square, inclusive
  };
  for (const Case& c : {Case{{100, 100}, 85, 114, 85, 114}, Case{{5, 5}, 0, 19, 0, 19},
                        Case{{120, 64}, 105, 127, 49, 78}, Case{{64, 125}, 49, 78, 110, 127}}) {
    // Without interpolation, since a single call must stamp at once.
    Layer l(false);
    l.layer->scratch(c.at);
    EXPECT_EQ(l.cleared(), (c.x1 - c.x0 + 1) * (c.y1 - c.y0 + 1)) << c.at.x << "," << c.at.y;
    EXPECT_EQ(l.alpha(c.x0, c.y0), 0);
    EXPECT_EQ(l.alpha(c.x1, c.y1), 0);
    // Where the square touches the texture's edge there is no neighbour to read, so the check for
    // an untouched pixel is left out.
    if (c.x0 > 0) {
      EXPECT_EQ(l.alpha(c.x0 - 1, c.y0), 255);
    }
    if (c.x1 < kSide - 1) {
      EXPECT_EQ(l.alpha(c.x1 + 1, c.y1), 255);
    }
  }
  Layer l(false);
  // Rounding would give (101, 101) and a square from 86, leaving pixel 85 opaque. The z of 3 plays
  // no part.
  l.layer->scratch(engine::Vec3(100.9f, 100.7f, 3));  // truncated to (100, 100)
  EXPECT_EQ(l.alpha(85, 85), 0);
  EXPECT_EQ(l.alpha(84, 85), 255);
}

TEST(ScratchItTest, InterpolatedStrokesFillShortPathsAndSkipJumpsAndStillFingers) {
  Layer l;
  l.layer->scratch(Vec2(100, 100));  // more than 100 px from the start: only remembered
  EXPECT_EQ(l.cleared(), 0);
  l.layer->scratch(Vec2(100, 100));  // a still finger adds nothing
  EXPECT_EQ(l.cleared(), 0);
  l.layer->scratch(Vec2(50, 100));   // 50 px: stamps at x = 100 down to 53
  // The last stamp at 53 reaches left to 53 - 15 = 38 and the first at 100 right to 114: 77
  // columns by 30 rows, 2310 pixels. A stamp at 50 itself would have reached 35.
  EXPECT_EQ(l.cleared(), (114 - 38 + 1) * 30);
  EXPECT_EQ(l.alpha(38, 100), 0);
  EXPECT_EQ(l.alpha(37, 100), 255);
  EXPECT_EQ(l.alpha(114, 100), 0);
  const int before = l.cleared();
  // The limit is inclusive; with a strict comparison this stroke would clear nothing.
  l.layer->scratch(Vec2(50, 0));     // exactly 100 px: interpolated
  EXPECT_GT(l.cleared(), before);
  const int after = l.cleared();
  // From (50, 0) this is 77 across and 127 up, about 148 pixels.
  l.layer->scratch(Vec2(127, 127));  // a jump of more than 100 px clears nothing
  EXPECT_EQ(l.cleared(), after);
  // About 1.4 pixels away, which counts as a still finger.
  l.layer->scratch(Vec2(126, 126));  // within 2 px of the last stamped position
  EXPECT_EQ(l.cleared(), after);
}

TEST(ScratchItTest, TheMeasureCountsTheSampledPixels) {
  Layer l;
  engine::Texture& t = *l.layer->texture();
  EXPECT_FLOAT_EQ(l.layer->ScratchCompleted(), 0);
  // A third of the sampled pixels cleared.
  std::vector<engine::Color32> px = t.pixels();
  int sampled = 0;
  // Of 16384 pixels every fifth is sampled, 3277 in all, and 1093 of those are cleared. The
  // measure is that share times 1.8: 0.3335 x 1.8 is about 0.600.
  for (size_t i = 0; i < px.size(); i += 5, ++sampled)
    if (sampled % 3 == 0) px[i].a = 0;
  t.setPixels(px);
  l.layer->updatePercentage();
  EXPECT_NEAR(l.layer->ScratchCompleted(), 0.6f, 0.001f);
  // Unsampled pixels do not count.
  for (size_t i = 1; i < px.size(); i += 5) px[i].a = 0;
  t.setPixels(px);
  l.layer->updatePercentage();
  EXPECT_NEAR(l.layer->ScratchCompleted(), 0.6f, 0.001f);
  t.fill({0, 0, 0, 0});
  l.layer->updatePercentage();
  // The measure is not capped at 1: a fully cleared layer reads 1.8, and callers must not take it
  // for a plain fraction.
  EXPECT_FLOAT_EQ(l.layer->ScratchCompleted(), 1.8f);
  // Any step measures against what its own samples hold.
  l.layer->alphaCheckPrecision = 7;
  // A step of 7 samples 2341 pixels instead of 3277. Measured against a total kept from the old
  // step, this opaque layer would look partly cleared instead of 0.
  t.fill({0, 0, 0, 255});
  l.layer->updatePercentage();
  EXPECT_FLOAT_EQ(l.layer->ScratchCompleted(), 0);
  l.layer->ResetCovering();
  EXPECT_EQ(l.cleared(), 0);
}

TEST(ScratchItTest, AMouseStrokeIsInterpolatedAndSounds) {
  Layer l;
  l.layer->Clips = {engine::AudioClip::tone("scrape", 300, 0.5f)};
  l.mouse(20, 64, true);
  // Moves of 4 pixels are over the 2-pixel limit for a still finger and far below the 100 of a
  // jump, so each one is interpolated.
  for (int x = 24; x <= 108; x += 4) l.mouse(float(x), 64, true);
  l.h.step();
  // One unbroken band along the stroke.
  for (int x = 10; x <= 90; ++x) EXPECT_EQ(l.alpha(x, 64), 0) << x;
  // The stroke runs along row 64 and its stamps reach no higher than row 78.
  EXPECT_EQ(l.alpha(64, 90), 255);
  EXPECT_GT(l.layer->ScratchCompleted(), 0);
  EXPECT_TRUE(l.source->isPlaying());
  l.mouse(108, 64, false);
  EXPECT_FALSE(l.source->isPlaying());
}

TEST(ScratchItTest, AStillMouseClearsNothingInterpolatedAndOneStampOtherwise) {
  for (bool interpolate : {true, false}) {
    Layer l(interpolate);
    for (int i = 0; i < 10; ++i) l.mouse(64, 64, true);
    // With interpolation a position has to move before it stamps. Without it the ten steps stamp
    // the same 900 pixels over and over.
    EXPECT_EQ(l.cleared(), interpolate ? 0 : 30 * 30);
    EXPECT_FALSE(l.source->isPlaying()) << "no clips: silent";
  }
}

TEST(ScratchItTest, NothingScratchesWhileTheRubPromptShows) {
  Layer l(false);
  auto* screen = Object::create("InnerUI")->addComponent<InnerUI>();
  Object* prompt = Object::create("RubToturial");
  screen->RubToturial = prompt;
  l.layer->InnerUI = screen;
  for (int i = 0; i < 5; ++i) l.mouse(64, 64, true);
  EXPECT_EQ(l.cleared(), 0);
  // Hiding the prompt is enough to free the layer: the very next step stamps.
  prompt->setActive(false);
  l.mouse(64, 64, true);
  EXPECT_EQ(l.cleared(), 30 * 30);
}

TEST(ScratchItTest, AFingerStampsOncePerRefreshStepOnItsOwnLayerOnly) {
  Layer l(false);
  const Vec2 s = Layer::screenAt(64, 64);
  engine::Input::feedTouch(1, s.x, s.y, true);
  l.h.step();
  // The quad's left edge is at screen x = 280, so this finger misses it. A stamp from it would
  // push the count above 900.
  engine::Input::feedTouch(2, 10, 10, true);  // beside the quad: skipped
  l.h.steps(4);
  EXPECT_EQ(l.cleared(), 30 * 30);
  EXPECT_EQ(l.alpha(64, 64), 0);
}

}  // namespace
