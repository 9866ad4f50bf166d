/*
 * Measures what Image::fill paints for a partly filled picture. cover() boils a list of quads down
 * to total area, bounding box and whether texture coordinates follow position, so the table and
 * sweep tests need not care how a fill is split into quads. The sprite test reads a quad's
 * coordinates directly. The last test goes through a whole frame instead: step() runs the UI pass,
 * UiSystem tells which quads belong to an object, and those are looked up in the app's DrawList2D.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "UiTestSupport.hpp"
#include "engine/render/DrawList2D.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/UiSystem.hpp"

using namespace engine;

namespace {

// Half the absolute cross product of two edges: the winding does not matter, and a triangle with
// two equal corners counts as 0.
float triangle(Vec2 a, Vec2 b, Vec2 c) { return std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f; }

// Area covered and the box of every corner, over plain and free-shaped quads.
struct Cover {
  // A plain sum over the quads, so a region painted twice counts twice and shows up as too much
  // area.
  float area = 0;
  Rect box;
  bool uvFollows = true;  // every corner's texture coordinate matches its place
};

// r is the whole, uncut rectangle. uvFollows means something only if the fill was given the full
// {0, 0, 1, 1} coordinates, and r must not have a zero side.
Cover cover(const std::vector<DrawQuad>& quads, const Rect& r) {
  Cover c;
  // Turned inside out on purpose, so that the first corner replaces both. With no quads they never
  // become a box.
  Vec2 lo(1e9f), hi(-1e9f);
  for (const DrawQuad& q : quads) {
    Vec2 p[4], uv[4];
    if (q.freeform) {
      for (int k = 0; k < 4; ++k) {
        p[k] = q.corners[k];
        uv[k] = q.cornerUv[k];
      }
    } else {
      p[0] = {q.rect.x, q.rect.y};
      p[1] = {q.rect.x + q.rect.width, q.rect.y};
      p[2] = {q.rect.x + q.rect.width, q.rect.y + q.rect.height};
      p[3] = {q.rect.x, q.rect.y + q.rect.height};
      uv[0] = {q.uv.x, q.uv.y};
      uv[1] = {q.uv.x + q.uv.width, q.uv.y};
      uv[2] = {q.uv.x + q.uv.width, q.uv.y + q.uv.height};
      uv[3] = {q.uv.x, q.uv.y + q.uv.height};
    }
    // Split along the diagonal from corner 0 to corner 2, which needs the corners in order round
    // the edge. A wedge stored as a quad with a repeated corner still adds up, as one half is then
    // 0.
    c.area += triangle(p[0], p[1], p[2]) + triangle(p[0], p[2], p[3]);
    for (int k = 0; k < 4; ++k) {
      lo = glm::min(lo, p[k]);
      hi = glm::max(hi, p[k]);
      // For r = {100, 100, 200, 100} the corner (200, 150) must carry (0.5, 0.5).
      const Vec2 expect((p[k].x - r.x) / r.width, (p[k].y - r.y) / r.height);
      if (glm::distance(expect, uv[k]) > 1e-4f) c.uvFollows = false;
    }
  }
  if (!quads.empty()) c.box = {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
  return c;
}

TEST(ImageFill, AmountsAndOrigins) {
  const Rect r{100, 100, 200, 100};  // 20000 square pixels
  struct Case {
    const char* what;
    FillMethod method;
    // Its meaning depends on the method: in these rows 0 is left and 1 right for Horizontal, 0
    // bottom and 1 top for Vertical, 0 bottom and 2 top for Radial360.
    int origin;
    bool clockwise;
    float amount;
    // Radial angles are stretched with the rectangle. Half of Radial90 cuts along the diagonal to
    // the far corner: 200 * 100 / 2 = 10000, with a box as large as r. A true 45 degrees would
    // cover only 5000.
    float area;
    Rect box;  // what the covered part spans (empty: nothing)
  } cases[] = {
      {"horizontal 0", FillMethod::Horizontal, 0, true, 0, 0, {}},
      {"horizontal half from the left", FillMethod::Horizontal, 0, true, 0.5f, 10000, {100, 100, 100, 100}},
      {"horizontal half from the right", FillMethod::Horizontal, 1, true, 0.5f, 10000, {200, 100, 100, 100}},
      {"horizontal full", FillMethod::Horizontal, 0, true, 1, 20000, {100, 100, 200, 100}},
      {"vertical 0", FillMethod::Vertical, 0, true, 0, 0, {}},
      {"vertical half from the bottom", FillMethod::Vertical, 0, true, 0.5f, 10000, {100, 150, 200, 50}},
      {"vertical half from the top", FillMethod::Vertical, 1, true, 0.5f, 10000, {100, 100, 200, 50}},
      {"vertical full", FillMethod::Vertical, 1, true, 1, 20000, {100, 100, 200, 100}},
      {"radial 0", FillMethod::Radial360, 0, true, 0, 0, {}},
      {"radial half from the bottom, clockwise: the left half", FillMethod::Radial360, 0, true, 0.5f, 10000,
       {100, 100, 100, 100}},
      {"radial half from the bottom, anticlockwise: the right half", FillMethod::Radial360, 0, false, 0.5f, 10000,
       {200, 100, 100, 100}},
      {"radial quarter from the top, clockwise: top right", FillMethod::Radial360, 2, true, 0.25f, 5000,
       {200, 100, 100, 50}},
      {"radial full", FillMethod::Radial360, 0, true, 1, 20000, {100, 100, 200, 100}},
      {"radial 90 half about the bottom-left", FillMethod::Radial90, 0, true, 0.5f, 10000, {100, 100, 200, 100}},
      {"radial 180 half about the bottom", FillMethod::Radial180, 0, true, 0.5f, 10000, {100, 100, 100, 100}},
      {"above 1 counts as 1", FillMethod::Radial360, 0, true, 1.5f, 20000, {100, 100, 200, 100}},
      {"below 0 counts as 0", FillMethod::Horizontal, 0, true, -1, 0, {}},
  };
  for (const Case& c : cases) {
    std::vector<DrawQuad> quads;
    Image::fill(r, {0, 0, 1, 1}, c.method, c.origin, c.amount, c.clockwise, nullptr, Color::white(), quads);
    const Cover got = cover(quads, r);
    EXPECT_NEAR(got.area, c.area, 0.5f) << c.what;
    EXPECT_NEAR(got.box.x, c.box.x, 1e-3) << c.what;
    EXPECT_NEAR(got.box.y, c.box.y, 1e-3) << c.what;
    EXPECT_NEAR(got.box.width, c.box.width, 1e-3) << c.what;
    EXPECT_NEAR(got.box.height, c.box.height, 1e-3) << c.what;
    // Holds trivially for the rows that paint nothing.
    EXPECT_TRUE(got.uvFollows) << c.what;
  }
}

TEST(ImageFill, RadialSweepGrowsSmoothly) {
  const Rect r{0, 0, 100, 100};
  // Below any area, so that the empty fill at i = 0 passes the strict comparison too.
  float last = -1;
  for (int i = 0; i <= 20; ++i) {
    std::vector<DrawQuad> quads;
    // Steps of a twentieth of a turn pass the square's corners between steps (the first at 2.5),
    // where a lost or doubled wedge would break the growth.
    Image::fill(r, {0, 0, 1, 1}, FillMethod::Radial360, 0, float(i) / 20, true, nullptr, Color::white(), quads);
    const float area = cover(quads, r).area;
    EXPECT_GT(area, last) << i;
    last = area;
  }
  EXPECT_NEAR(last, 10000, 0.5f);
}

TEST(ImageFill, SpriteCoordinatesAreCut) {
  std::vector<DrawQuad> quads;
  Image::fill({0, 0, 100, 100}, {0.5f, 0, 0.5f, 0.5f}, FillMethod::Horizontal, 0, 0.5f, true, nullptr, Color::white(),
              quads);
  ASSERT_EQ(quads.size(), 1u);
  // The cut is a share of the sprite's own part: 0.5 * 0.5 = 0.25 wide, still starting at 0.5,
  // with the height untouched.
  EXPECT_EQ(quads[0].uv, (Rect{0.5f, 0, 0.25f, 0.5f}));
}

TEST(ImageFill, PaintedByTheUiPass) {
  uitest::App app;
  auto tex = uitest::texture(64, 32);
  Object* c = uitest::canvas();
  Image* ring = uitest::image(c, "ring", {10, 10, 200, 100});
  ring->texture = tex.get();
  ring->type = ImageType::Filled;
  ring->fillMethod = FillMethod::Horizontal;
  ring->fillAmount = 0.25f;
  Image* picture = uitest::image(c, "picture", {0, 300, 100, 100});
  picture->texture = tex.get();
  picture->preserveAspect = true;
  app.step();
  const UiDrawn* d = UiSystem::get().findDrawn(&ring->obj());
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->kind, "Image");
  EXPECT_EQ(d->texture, tex.get());
  // The record keeps the element's full rectangle; only the quad below is cut, to 200 * 0.25 = 50
  // wide.
  EXPECT_EQ(d->rect, (Rect{10, 10, 200, 100}));
  ASSERT_EQ(d->quadCount, 1u);
  const auto& quads = App::current().service<DrawList2D>().quads();
  EXPECT_EQ(quads[d->firstQuad].rect, (Rect{10, 10, 50, 100}));
  EXPECT_EQ(quads[d->firstQuad].texture, tex.get());
  const UiDrawn* p = UiSystem::get().findDrawn(&picture->obj());
  // The 64 x 32 texture fits at 100 x 50, centred: 300 + (100 - 50) / 2 = 325.
  EXPECT_EQ(quads[p->firstQuad].rect, (Rect{0, 325, 100, 50}));  // 2:1 kept inside the square
}

}  // namespace
