#pragma once
// A soft, out-of-focus picture (an ImageEffect), as behind the menus: `iterations` passes of
// a blur `blurSpread` pixels wide (of the rendering resolution).
#include "engine/render/ImageEffect.hpp"

namespace engine {

class Blur : public ImageEffect {
 public:
  int iterations = 3;        // 0 leaves the picture sharp; at most 10 are run
  float blurSpread = 1.0f;

  ImageEffectKind kind() const override { return ImageEffectKind::Blur; }
};

}  // namespace engine
