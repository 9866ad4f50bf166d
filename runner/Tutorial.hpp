#pragma once
// A trigger on the tutorial's street: when the demonstration cat reaches it, the tutorial
// camera comes on and the hand's animation plays.
//
//   start()  looks up the cat ("CharacterControler"), the plain animation of
//            "cat_hand_tutorial" and the camera of "Tutorial Camera"
#include "engine/anim/Animation.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/physics/ContactListener.hpp"
#include "engine/render/Camera.hpp"

class Tutorial : public engine::Component, public engine::ContactListener {
 public:
  engine::Color color{1, 0, 0, 1};  // the marker sphere's colour in the scene editor
  float Radious = 0.5f;             // and its radius
  engine::Handle<engine::Object> player;
  engine::Handle<engine::Animation> tutorialAnimation;
  engine::Handle<engine::Camera> tutorialCamera;

  void start() override;
  void onTriggerEnter(engine::Collider& other) override;
};
