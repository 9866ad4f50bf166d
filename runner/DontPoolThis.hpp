#pragma once
// On a block: destroyed instead of pooled once the runner has left it behind.
//
//   onEnable()  rewinds the block's own animation, when it has one
#include "engine/anim/Animation.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

class DontPoolThis : public engine::Component {
 public:
  engine::Handle<engine::Animation> _animation;

  void onEnable() override;
};
