#pragma once
// Camera motion blur (an ImageEffect): the picture streaks along the way the camera moves.
// The motion is the camera's own, measured each frame in its view frame (x right, y up, z
// forward, in units per second); in preview mode it is `previewScale` instead, so a game can
// show the blur of a motion the camera does not make (a racer's speed while the camera
// follows it smoothly). Sideways motion smears the picture sideways, forward motion streaks
// it outwards from the centre; `blurAmount` scales both.
#include "engine/core/Math.hpp"
#include "engine/render/ImageEffect.hpp"

namespace engine {

class MotionBlur : public ImageEffect {
 public:
  bool preview = false;
  Vec3 previewScale{1, 1, 1};
  float blurAmount = 1.0f;  // 0 leaves the picture sharp

  // The motion the blur follows now: previewScale in preview mode, else the camera's.
  Vec3 motion() const { return preview ? previewScale : measured_; }

  ImageEffectKind kind() const override { return ImageEffectKind::MotionBlur; }
  void onEnable() override;
  // Measures the camera's motion since the last frame (with the unscaled frame time).
  void lateUpdate() override;

 private:
  Vec3 lastPosition_{0, 0, 0};
  Vec3 measured_{0, 0, 0};
  bool measuring_ = false;
};

}  // namespace engine
