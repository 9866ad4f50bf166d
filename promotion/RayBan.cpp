/*
 * Puts a wide, thin collider in front of the camera and turns UI raycasters off while an overlay
 * is open, then undoes both. Building fills the camera and blocker handles and the raycaster list,
 * the turn works from the two handles, and removal uses the blocker handle and the list.
 */
#include "promotion/RayBan.hpp"

#include "engine/core/Object.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/GraphicRaycaster.hpp"

void RayBan::RayBanObject(std::string_view objectName, engine::Vec3 position, float distance) {
  if (engine::find(objectName)) return;
  engine::Camera* camera = engine::Camera::main();
  if (!camera) {
    const std::vector<engine::Camera*> cameras = engine::Camera::allCameras();
    if (!cameras.empty()) camera = cameras.front();
  }
  m_Camera = camera;
  amActive = true;
  engine::Object* blocker = engine::Object::create(std::string(objectName));
  blocker->setLocalScale(kScale);
  blocker->setPosition(position);
  blocker->addComponent<engine::BoxCollider>();
  if (camera)
    blocker->setPosition(camera->obj().position() +
                         engine::Vec3(0, 0, 1) * (camera->nearClipPlane + distance));
  myContainer = blocker;
  faceCamera();

  grObjects = engine::switchOffRaycasters();
}

void RayBan::faceCamera() {
  engine::Object* blocker = myContainer.get();
  engine::Camera* camera = m_Camera.get();
  // The camera handle is empty when the blocker was built in a scene without a camera.
  if (!blocker || !camera) return;
  const engine::Quat turn = camera->obj().rotation();
  // Passing the camera's own up axis makes the box follow a roll as well, so its flat side stays
  // parallel to the view plane.
  blocker->lookAt(blocker->position() + turn * engine::Vec3(0, 0, -1), turn * engine::Vec3(0, 1, 0));
}

void RayBan::removeBlocker() {
  if (engine::Object* blocker = myContainer.get()) engine::destroyImmediate(blocker);
  myContainer.reset();
  engine::switchOnRaycasters(grObjects);
}
