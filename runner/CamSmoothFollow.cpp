/*
 * Orbits one list entry by turning showNo into a target each frame, advancing an angle with game
 * time and easing the camera toward the resulting point. The buttons only change showNo and reset
 * rot; the next lateUpdate() picks both up.
 */
#include "runner/CamSmoothFollow.hpp"

#include <algorithm>
#include <string>

#include "engine/core/App.hpp"
#include "engine/core/Time.hpp"
#include "engine/input/Input.hpp"
#include "engine/render/Screen.hpp"
#include "engine/ui/Gui.hpp"

void CamSmoothFollow::lateUpdate() {
  if (engine::Input::keyPressed(engine::Key::F12))
    engine::Screen::captureScreenshot(engine::App::current().dataDir() / ("car" + std::to_string(showNo) + ".png"));
  // An index outside the list gives an empty handle, so with no cars the camera stays where it is.
  target = showNo >= 0 && showNo < int(CarList.size()) ? CarList[size_t(showNo)] : engine::Handle<engine::Object>();
  engine::Object* shown = target.get();
  if (!shown) return;
  const float dt = engine::Time::deltaTime();
  rot += dt;
  // After 9 s on one car the angle is -10 * 9 - 45 = -135 degrees.
  wantedRotationAngle = -10 * rot - 45;
  engine::Vec3 here = obj().position();
  // A 0.02 s frame with damping 2 covers 4 % of the remaining height; the cap at 1 stops a long
  // frame from overshooting.
  const float height = here.y + (1.5f - here.y) * std::min(heightDamping * dt, 1.0f);
  const engine::Vec3 turned = engine::eulerDegrees(engine::Vec3(0, wantedRotationAngle, 0)) * engine::Vec3(0, 0, 1);
  engine::Vec3 wanted = shown->position() - turned * distance;
  wanted.y = height;
  here += (wanted - here) * std::min(10 * dt, 1.0f);
  obj().setPosition(here);
  const engine::Vec3 at = shown->position();
  obj().lookAt(engine::Vec3(at.x, 0.25f, at.z));
}

void CamSmoothFollow::onGUI() {
  const float w = float(engine::Screen::width()), h = float(engine::Screen::height());
  if (engine::Gui::button({w / 2, h - 50, 100, 50}, ">")) {
    --showNo;
    rot = 0;
  }
  if (engine::Gui::button({w / 2 - 100, h - 50, 100, 50}, "<")) {
    ++showNo;
    rot = 0;
  }
  // The inner max keeps the upper bound at 0 for an empty list, since clamp needs a low bound no
  // greater than the high one.
  showNo = std::clamp(showNo, 0, std::max(int(CarList.size()) - 1, 0));
}
