#pragma once
// A scratch-off layer: where the finger (or the mouse) moves over the object, its texture turns
// transparent and shows what lies behind. It works on a copy of the material's main texture made
// 0.5 s after it starts, erases square brush stamps into it, and uploads and measures the copy
// at most `refreshRate` times a second. No scratching while the opening screen's scratch prompt
// shows.
//
// Texture positions are pixels of the working copy: a hit's texture coordinate times its size.
//
//   start()   the setup routine (0.5 s later: the working copy as "_MainTex", measured)
//   update()  touches (one stamp per touch and refresh step), else the held mouse button
//             (interpolated or every frame), else the effect hidden and the sound stopped
#include <memory>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Routine.hpp"
#include "engine/physics/PhysicsTypes.hpp"

namespace engine {
class AudioClip;
class Texture;
}  // namespace engine

class InnerUI;

enum class RefreshRate { _10_FPS = 10, _20_FPS = 20, _30_FPS = 30, _40_FPS = 40, _50_FPS = 50, _60_FPS = 60 };

class ScratchIt : public engine::Component {
 public:
  bool interpolateMovement = true;
  int brushSize = 30;
  RefreshRate refreshRate = RefreshRate::_30_FPS;
  int maxCycleByInterpolation = 100;
  int alphaCheckPrecision = 5;
  engine::Handle<engine::Object> Effect;
  int Mask = engine::kDefaultRaycastLayers;
  std::vector<std::shared_ptr<engine::AudioClip>> Clips;
  engine::Handle<::InnerUI> InnerUI;
  float scratchCompleted = 0;  // the measure; read it through ScratchCompleted()

  float ScratchCompleted() const { return scratchCompleted; }
  // A stamp at a texture position, interpolated from the last one or not.
  void scratch(engine::Vec2 position);
  // The same with x and y truncated to whole pixels.
  void scratch(engine::Vec3 position);
  // A fresh working copy of the covering texture, measured.
  void ResetCovering();
  // The measure: 0 fully covered, 1.8 fully cleared.
  void updatePercentage();

  // The working copy (null until the setup ran).
  const std::shared_ptr<engine::Texture>& texture() const { return tex; }

  void start() override;
  void update() override;
  // The effect goes with the layer.
  void onDestroy() override;

 private:
  engine::Routine Setup();
  void interpolatedStamp(engine::Vec2 p);
  void pointStamp(engine::Vec2 p);
  bool hitOwn(engine::Vec2 pointer, engine::RaycastHit& hit) const;
  engine::Vec2 texturePosition(const engine::RaycastHit& hit) const;
  void showEffect(const engine::Vec3& at);
  void playClip();

  std::vector<engine::Color32> brush, data;
  std::shared_ptr<engine::Texture> tex, current;
  float timer = 0;
  engine::Vec2 oldPosition{0, 0};
};
