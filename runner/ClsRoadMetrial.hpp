#pragma once
// One road look: the textures a road mesh takes, in order.
#include <memory>
#include <vector>

#include "engine/render/Texture.hpp"

struct ClsRoadMetrial {
  std::vector<std::shared_ptr<engine::Texture>> Materials;
};
