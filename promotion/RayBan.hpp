#pragma once
// The input blocker of the promotion overlays (the quit dialog, the social-network menu): a
// huge flat box collider just in front of the camera, so that no press reaches the 3D scene,
// while every UI raycaster of the scene is switched off, so that no press reaches the retained
// UI either. The overlay owning it turns it to the camera each frame and removes it when it
// closes.
//
//   RayBanObject("RayBan Object (Quit Menu)", transform position, raybanDistance)
//     builds the blocker unless an object of that name already exists
//   faceCamera()     once a frame while amActive
//   removeBlocker()  destroys it and switches the raycasters it took back on
#include <string_view>
#include <vector>

#include "engine/core/Handle.hpp"
#include "engine/core/Math.hpp"

namespace engine {
class Camera;
class GraphicRaycaster;
class Object;
}  // namespace engine

class RayBan {
 public:
  static constexpr engine::Vec3 kScale{1000.0f, 1000.0f, 0.1f};

  // Builds the blocker named `objectName`: made at `position`, then moved to the main camera
  // (else the first camera) and on along the world's forward axis by the camera's near clip
  // plane plus `distance`. Every enabled raycaster of an active object is switched off and
  // remembered. Nothing happens when an object of that name exists already.
  void RayBanObject(std::string_view objectName, engine::Vec3 position, float distance);
  // Turns the blocker to the camera (while amActive).
  void faceCamera();
  // Destroys the blocker and switches every remembered raycaster that still exists back on.
  void removeBlocker();

  engine::Handle<engine::Camera> m_Camera;
  engine::Handle<engine::Object> myContainer;
  bool amActive = false;
  // The raycasters the blocker switched off; an empty entry stands for one that was off already.
  std::vector<engine::Handle<engine::GraphicRaycaster>> grObjects;
};
