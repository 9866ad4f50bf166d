#include "scenes/Spinner.hpp"

#include <cmath>

#include "scenes/Painter.hpp"

namespace scenes {

// Twelve paw-orange dots on a ring, fading round: turned step by step it reads as a spinner.
std::shared_ptr<engine::Texture> launchSpinner() {
  constexpr int kSize = 256;
  Painter c(kSize, kSize);
  constexpr float kPi = 3.14159265f;
  for (int i = 0; i < 12; ++i) {
    const float angle = float(i) * 2 * kPi / 12;
    const float cx = kSize / 2.0f + std::sin(angle) * 96, cy = kSize / 2.0f - std::cos(angle) * 96;
    c.disc(cx, cy, 10.0f + float(i) * 0.9f, {0.98f, 0.55f, 0.15f, 0.25f + 0.75f * float(i) / 11.0f});
  }
  return c.texture("launch spinner");
}

// A soft white disc that fades to nothing at its rim: the calm ground behind a spinner.
std::shared_ptr<engine::Texture> launchSpinnerBackdrop() {
  constexpr int kSize = 128;
  Painter c(kSize, kSize);
  for (int r = 60; r > 0; r -= 4) c.disc(kSize / 2.0f, kSize / 2.0f, float(r), {1, 1, 1, 0.12f});
  return c.texture("launch spinner backdrop");
}

}  // namespace scenes
