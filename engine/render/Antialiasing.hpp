#pragma once
// Smoothed edges (an ImageEffect): stair-stepped edges between contrasting areas are blended
// along the edge, whatever multisampling the quality level gives.
#include "engine/render/ImageEffect.hpp"

namespace engine {

class Antialiasing : public ImageEffect {
 public:
  // Contrast (0..1 of brightness) below which an edge is left alone.
  float edgeThreshold = 0.1f;

  ImageEffectKind kind() const override { return ImageEffectKind::Antialiasing; }
};

}  // namespace engine
