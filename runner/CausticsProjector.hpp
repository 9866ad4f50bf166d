#pragma once
// An animated caustic light: steps its emission frames at FramesPerSecond and gives the
// shared material its light orientation.
//
//   start()   looks up the object's renderer
//   update()  per frame, game time
#include <memory>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Log.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/Texture.hpp"

class CausticsProjector : public engine::Component {
 public:
  int FramesPerSecond = 30;
  std::vector<std::shared_ptr<engine::Texture>> causticsTextures;
  bool debugOn = false;

  void start() override;
  void update() override;

 private:
  engine::Handle<engine::MeshRenderer> renderer_;
  engine::Logger log_{"Caustics: "};
};
