#pragma once
// One level button of the level map, named by the level's 1-based number. Level index 0 is
// always open; another is open when the city's unlock key is 1. A locked button shows
// `lockedSprite` and its lock. Pressing it walks the cat there, or plays the level when the
// cat already stands at it and it is open.
//
//   onEnable()  works out the state and writes the number on the button
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Sprite.hpp"

class LevelSelectionController;

class LevelSelection : public engine::Component {
 public:
  int LevelNo = 0;
  engine::Sprite lockedSprite;
  engine::Handle<engine::Object> Lock;
  engine::Handle<engine::Image> img;
  engine::Handle<LevelSelectionController> levelController;
  bool isUnLocked = false;

  void StartGame();

  void onEnable() override;
};
