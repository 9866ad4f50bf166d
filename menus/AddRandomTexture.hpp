#pragma once
// Picks one of the gift box's looks at random when it starts and gives it to its renderers;
// the gift box reuses the choice for its own parts.
//
//   start()  draws TextureIndx from 0 to 2 and paints rs with textures[TextureIndx]
#include <memory>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/Texture.hpp"

class AddRandomTexture : public engine::Component {
 public:
  static inline int TextureIndx = 0;  // the chosen look; kept across scene loads
  std::vector<std::shared_ptr<engine::Texture>> textures;
  std::vector<engine::Handle<engine::MeshRenderer>> rs;

  // Gives every renderer the look at TextureIndx as main texture; a list without that entry
  // leaves the renderers as they are.
  static void apply(const std::vector<std::shared_ptr<engine::Texture>>& looks,
                    const std::vector<engine::Handle<engine::MeshRenderer>>& renderers);

  void start() override;
};
