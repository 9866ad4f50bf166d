#pragma once
// In the tutorial "howtoplay_run": receives the events of the tutorial's scripted animation,
// which makes the demonstration cat and the swiping hand act and names the scene that follows.
#include <string>

#include "engine/anim/Animator.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

class tutorialScene : public engine::Component {
 public:
  engine::Handle<engine::Animator> cat;
  engine::Handle<engine::Animator> hand;

  // Animation events: a trigger on the cat or the hand; the next scene, loaded in the
  // background.
  void animateCat(const std::string& triggerName);
  void animateHand(const std::string& triggerName);
  void GoToScene(const std::string& sceneName);

  bool onMessage(const engine::Message& message) override;
};
