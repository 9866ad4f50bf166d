#pragma once
// The spinner pair of the launch screen, also turned by the loading spinner and by the
// promotion spots while a tap is answered.
#include <memory>

namespace engine {
class Texture;
}

namespace scenes {

// Twelve paw-orange dots on a ring, fading round (256 x 256).
std::shared_ptr<engine::Texture> launchSpinner();
// A soft white disc that fades to nothing at its rim (128 x 128).
std::shared_ptr<engine::Texture> launchSpinnerBackdrop();

}  // namespace scenes
