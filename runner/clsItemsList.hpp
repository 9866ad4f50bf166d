#pragma once
// One entry of the item catalogue: a picture and a sound per item id.
#include <memory>

#include "engine/audio/AudioClip.hpp"
#include "engine/ui/Sprite.hpp"

struct clsItemsList {
  int ItemID = 0;
  engine::Sprite ItemTexture;
  std::shared_ptr<engine::AudioClip> Clip;
};
