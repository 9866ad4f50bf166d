#pragma once
// Sets up the curved-world materials when it starts: their shader, the bend "_QOffset"
// (offset, 0), the distance "_Dist" and "_Insensitive".
#include <memory>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/render/Material.hpp"

class RandomCarve : public engine::Component {
 public:
  std::vector<std::shared_ptr<engine::Material>> CaveMaterial;
  const engine::Shader* shader = nullptr;
  engine::Vec3 offset{60, 0, 0};
  float Distance = 80;
  float Insensitive = 0.4f;

  void start() override;
};
