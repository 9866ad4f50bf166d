#pragma once
// One playable character: its price, looks and the effect shown while it runs.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/Texture.hpp"

struct clsCharacterSelection {
  int ID = 0;
  int Price = 0;  // coins
  int Robots = 0;
  int Potions = 0;
  std::string CharacterName;
  std::string Discripation;
  std::shared_ptr<engine::Material> Body;
  std::shared_ptr<engine::Material> Eye;
  std::shared_ptr<engine::Material> BodySkin;
  engine::Handle<engine::Object> Effect;  // switched on while this character runs
  std::string AnimationTrigger = "Talking_sitting";
  std::vector<engine::Handle<engine::Object>> EnableObjects;
  std::shared_ptr<engine::Texture> Dress;
  std::shared_ptr<engine::Texture> Skin;
};
