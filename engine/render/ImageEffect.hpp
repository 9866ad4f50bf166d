#pragma once
// Full-screen effects of a camera: components on the camera's object, switched on and off by
// their enabled flag. While at least one is on, the window draws that camera into an
// off-screen picture of its viewport (over what the cameras before it drew there), runs the
// effects over it in the order of the components on the object, and puts the result back in
// the viewport. Headless there are no pixels: the effects are their settings and switches,
// which the game reads and writes the same way.
//
// The effects: MotionBlur (streaks along the camera's motion, or a previewed motion),
// Blur (a soft, out-of-focus picture behind menus) and Antialiasing (smoothed edges).
#include <vector>

#include "engine/core/Component.hpp"

namespace engine {

class Camera;

enum class ImageEffectKind { MotionBlur, Blur, Antialiasing };

class ImageEffect : public Component {
 public:
  virtual ImageEffectKind kind() const = 0;
  // The camera on the same object (null without one: then the effect does nothing).
  Camera* camera() const;

  // The effects that are on for `camera` (enabled, on its active object), in the order they
  // run, into `out` (cleared first).
  static void collect(const Camera& camera, std::vector<const ImageEffect*>& out);
};

}  // namespace engine
