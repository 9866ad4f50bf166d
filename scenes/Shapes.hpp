#pragma once
// Scene models are built from primitive shapes: one placed under a parent by its local place,
// size and turn. Each scene then colours it its own way (own material or a shared one).
#include <string>

#include "engine/core/Math.hpp"
#include "engine/core/Object.hpp"
#include "engine/render/Primitives.hpp"

namespace scenes {

inline engine::Object* placeShape(engine::PrimitiveType type, engine::Object* parent, const std::string& name,
                                  engine::Vec3 position, engine::Vec3 scale, engine::Vec3 eulerDegrees = {0, 0, 0}) {
  engine::Object* o = engine::createPrimitive(type);
  o->setName(name);
  if (parent) o->setParent(parent, false);
  o->setLocalPosition(position);
  o->setLocalScale(scale);
  o->setLocalEulerAngles(eulerDegrees);
  return o;
}

}  // namespace scenes
