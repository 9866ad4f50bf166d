#pragma once
// Settings for a whole retained-UI subtree: its opacity (multiplied down through nested groups),
// whether its controls react (interactable) and whether its elements take presses at all
// (blocksRaycasts: when off, presses pass through to what lies behind). A group with
// ignoreParentGroups starts afresh, ignoring the groups above it. A disabled group has no
// effect.
#include "engine/core/Component.hpp"

namespace engine {

class Object;

class CanvasGroup : public Component {
 public:
  float alpha = 1.0f;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  // What the groups on `object` and above it allow.
  struct Effect {
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
  };
  static Effect effectOn(const Object* object);
  // One group's effect on top of what its parents allow (the UI pass walks down with it).
  Effect applyTo(const Effect& parent) const;
};

}  // namespace engine
