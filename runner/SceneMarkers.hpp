#pragma once
// Components that mark scene objects and do nothing themselves.
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"

class RespawnPoint : public engine::Component {
 public:
  engine::Handle<engine::Object> RespawnPosition;
};

class ResizeCamera : public engine::Component {};

class SpnningWheel : public engine::Component {};
