#pragma once
// On a collider of a composite obstacle: the object to destroy in the collider's place.
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"

class DestroyeParent : public engine::Component {
 public:
  engine::Handle<engine::Object> Parent;
  engine::Handle<engine::Object> ParticalEffects;  // scene data
};
