/*
 * Checks the banner layout arithmetic without an app or a screen, by filling an Input and
 * comparing the results of diagonalMm, fitProportion, proportion and place. The fit sets the
 * screen's shorter side against the picture's width and the longer side against its height, so
 * turning the phone keeps the banner's size. That fit is divided by a step chosen from the
 * diagonal in millimetres, and the anchor then places the scaled picture.
 */
#include "ads/QuorzelBannerLayout.hpp"

#include <gtest/gtest.h>
#include <cmath>

using namespace bannerlayout;

TEST(BannerLayout, PlacesByScreenShapeDiagonalAndAnchor) {
  struct Case {
    const char* what;
    float sw, sh, dpi;
    Anchor anchor;
    Margins margins;
    engine::Rect expected;
  } cases[] = {
      {"phone upright, fit 3.375, diagonal 133 mm", 1080, 1920, 420, Anchor::MiddleBottom, {}, {0, 1751.25f, 1080, 168.75f}},
      {"phone upright at the top", 1080, 1920, 420, Anchor::MiddleTop, {}, {0, 0, 1080, 168.75f}},
      {"phone lying, picture turned", 1920, 1080, 420, Anchor::MiddleBottom, {}, {420, 911.25f, 1080, 168.75f}},
      // 2560 x 1600 at 250 dpi: diagonal 307 mm -> /1.8; fit min(1600/320, 2560/50) = 5
      {"tablet over 300 mm", 2560, 1600, 250, Anchor::LeftTop, {}, {0, 0, 320 * 5 / 1.8f, 50 * 5 / 1.8f}},
      // 2560 x 1600 at 280 dpi: diagonal 274 mm -> /1.7
      {"ten-inch tablet", 2560, 1600, 280, Anchor::LeftTop, {}, {0, 0, 320 * 5 / 1.7f, 50 * 5 / 1.7f}},
      // dpi 0 counts as 300: 1080 x 1920 -> 184 mm, no division
      {"dpi unknown", 1080, 1920, 0, Anchor::LeftTop, {}, {0, 0, 1080, 168.75f}},
      {"margins scale with p", 1080, 1920, 420, Anchor::RightBottom, {2, 0, 4, 0, 6},
       {1080 - 3.375f * (320 + 2 + 4), 1920 - 3.375f * (50 + 2 + 6), 1080, 168.75f}},
      {"left middle with margins", 1080, 1920, 420, Anchor::LeftMiddle, {0, 10, 0, 0, 0},
       {33.75f, 960 - 84.375f, 1080, 168.75f}},
  };
  for (const Case& c : cases) {
    Input in;
    in.screenWidth = c.sw;
    in.screenHeight = c.sh;
    in.dpi = c.dpi;
    in.pictureWidth = 320;
    in.pictureHeight = 50;
    in.margins = c.margins;
    const engine::Rect r = place(in, c.anchor);
    EXPECT_NEAR(r.x, c.expected.x, 0.01f) << c.what;
    EXPECT_NEAR(r.y, c.expected.y, 0.01f) << c.what;
    EXPECT_NEAR(r.width, c.expected.width, 0.01f) << c.what;
    EXPECT_NEAR(r.height, c.expected.height, 0.01f) << c.what;
  }
}

TEST(BannerLayout, StepEdgesAndOwnTables) {
  // The pairs lie half a millimetre to either side of a threshold: 300.5 divides by 1.8 and 299.5
  // by 1.7. Below 200 mm the fit is kept whole.
  struct Case {
    float diagonal;
    float divisor;
  } cases[] = {{800.5f, 2.3f}, {799.5f, 2.1f}, {600.5f, 2.1f}, {599.5f, 2.0f}, {500.5f, 2.0f}, {499.5f, 1.9f},
               {400.5f, 1.9f}, {399.5f, 1.8f}, {300.5f, 1.8f}, {299.5f, 1.7f}, {250.5f, 1.7f}, {249.5f, 1.5f},
               {200.5f, 1.5f}, {199.5f, 1.0f}, {100, 1.0f}};
  for (const Case& c : cases) {
    // A square screen of that diagonal at 25.4 dpi: each side is diagonal / sqrt(2) pixels = mm.
    Input in;
    in.screenWidth = in.screenHeight = c.diagonal / std::sqrt(2.0f);
    in.dpi = 25.4f;
    in.pictureWidth = 320;
    in.pictureHeight = 50;
    EXPECT_NEAR(diagonalMm(in.screenWidth, in.screenHeight, in.dpi), c.diagonal, 0.01f);
    EXPECT_NEAR(proportion(in), fitProportion(in) / c.divisor, 1e-5f) << c.diagonal;
  }
  Input in{1080, 1920, 420, 320, 50};
  // A caller's table replaces the built-in one: the diagonal of 133 mm is over 100, so 3.375 is
  // halved to 1.6875. Setting unscaled skips the division even then.
  const Step dialogs[] = {{100, 2.0f}};
  EXPECT_NEAR(proportion(in, dialogs), 3.375f / 2, 1e-5f);
  in.unscaled = true;
  EXPECT_NEAR(proportion(in, dialogs), 3.375f, 1e-5f);
}

TEST(BannerLayout, PictureWithoutSizeLaysOutNothing) {
  Input in{1080, 1920, 420, 0, 0};
  // The fit divides by the picture's size, so a size of zero has to be caught and give an empty
  // rectangle.
  EXPECT_EQ(place(in, Anchor::MiddleBottom), engine::Rect{});
}
