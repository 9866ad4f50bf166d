/*
 * Picks a texture from the game clock and writes it, with a fixed light orientation, into the
 * renderer's shared material. Without a renderer or material the frame is skipped; without
 * textures the orientation is still set.
 */
#include "runner/CausticsProjector.hpp"

#include <cmath>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Math.hpp"
#include "engine/core/Time.hpp"

void CausticsProjector::start() { renderer_ = getComponent<engine::MeshRenderer>(); }

void CausticsProjector::update() {
  engine::MeshRenderer* renderer = renderer_.get();
  if (!renderer) return;
  std::shared_ptr<engine::Material> material = renderer->sharedMaterial();
  if (!material) return;
  if (!causticsTextures.empty()) {
    // At 2.5 s and 30 frames per second the count is 75; with 32 textures that wraps to 75 % 32 =
    // 11.
    const auto frame = static_cast<long long>(std::floor(engine::Time::time() * FramesPerSecond)) %
                       static_cast<long long>(causticsTextures.size());
    material->setTexture("_EmissionMap", causticsTextures[size_t(frame)]);
  }
  const engine::Mat4 orientation = glm::mat4_cast(engine::lookRotation(engine::Vec3(10, 10, 5), engine::Vec3(5, 10, 10)));
  material->setMatrix("_CausticsLightOrientation", orientation);
  log_.enabled = debugOn;
  if (debugOn) {
    std::string text;
    for (int r = 0; r < 4; ++r) {
      // glm indexes a matrix by column first, so [c][r] prints it row by row.
      for (int c = 0; c < 4; ++c) text += std::to_string(orientation[c][r]) + (c < 3 ? "\t" : "");
      text += "\n";
    }
    log_(text);
  }
}
