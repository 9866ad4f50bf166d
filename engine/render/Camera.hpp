#pragma once
// A camera on an object: it looks along the object's forward (+z), up along the object's up.
// Every enabled camera on an active object draws each frame, in the order of its depth (lower
// first, so a higher depth paints over), into its viewport rect of the screen.
//
// Coordinates: screen points are pixels of the rendering resolution (Screen::width() x
// Screen::height()) with the origin at the bottom left and y up; z is the distance in front of
// the camera along its forward axis. Viewport points are the same with 0..1 over the camera's
// rect. (The 2D GUI list uses the top-left origin instead.)
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/render/DrawList2D.hpp"
#include "engine/core/Ray.hpp"

namespace engine {

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

class Camera : public Component {
 public:
  // The first enabled camera (in enable order) on an active object tagged "MainCamera", or null.
  static Camera* main();
  // Every enabled camera on an active object, in drawing order (depth, then enable order).
  static std::vector<Camera*> allCameras();
  static int allCamerasCount();

  bool orthographic = false;
  float fieldOfView = 60.0f;       // vertical, degrees (perspective); used within 0.001..179
  float orthographicSize = 5.0f;   // half the view's height in world units (orthographic)
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  float depth = 0.0f;
  CameraClearFlags clearFlags = CameraClearFlags::Skybox;  // the sky gradient of RenderSettings
  Color backgroundColor{0.49f, 0.75f, 0.93f, 1.0f};         // for SolidColor
  Rect rect{0, 0, 1, 1};           // normalised viewport: x, y from the bottom left
  int cullingMask = -1;            // layers drawn: bit n for layer n

  // Width / height of the viewport unless set.
  float aspect() const;
  void setAspect(float aspect) { aspect_ = aspect; }
  void resetAspect() { aspect_ = 0.0f; }

  // The viewport in screen pixels (bottom-left origin).
  Rect pixelRect() const;
  int pixelWidth() const;
  int pixelHeight() const;

  // Right-handed GL matrices: view space looks along -z.
  Mat4 worldToCameraMatrix() const;
  Mat4 cameraToWorldMatrix() const;
  Mat4 projectionMatrix() const;

  Vec3 worldToScreenPoint(const Vec3& world) const;
  Vec3 screenToWorldPoint(const Vec3& screen) const;
  Vec3 worldToViewportPoint(const Vec3& world) const;
  Vec3 viewportToWorldPoint(const Vec3& viewport) const;
  Vec3 screenToViewportPoint(const Vec3& screen) const;
  Vec3 viewportToScreenPoint(const Vec3& viewport) const;
  // From the near plane through the point (parallel rays for orthographic cameras).
  Ray screenPointToRay(const Vec3& screen) const;
  Ray viewportPointToRay(const Vec3& viewport) const;

  void onEnable() override;
  void onDisable() override;

 private:
  float aspect_ = 0.0f;
};

}  // namespace engine
