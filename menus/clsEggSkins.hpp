#pragma once
// One surprise-egg skin: its id (0 to 24) and the texture the egg wears.
#include <memory>
#include <vector>

#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/render/Texture.hpp"

struct clsEggSkins {
  int eggID = 0;
  std::shared_ptr<engine::Texture> texture;
  std::vector<engine::Handle<engine::Object>> Giftes;  // not read by the code
};
