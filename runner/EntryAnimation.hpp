#pragma once
// The events of the level-start cutscene: the cutscene picks a reaction (0 or 1) once and uses
// it for its own "Action" and for the dog's fury; bang and pow bursts come with a sound and
// may open the eyes.
//
//   start()  `anim` is the object's animator; `r` is drawn from the game's random source
#include <memory>
#include <string>

#include "engine/anim/Animator.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "runner/clsAudio.hpp"

class EntryAnimation : public engine::Component {
 public:
  engine::Handle<engine::Animator> dogFury;
  engine::Handle<engine::Object> bangFx;
  engine::Handle<engine::Object> powFx;
  clsAudio BangSound;
  clsAudio DogRactionSound;
  engine::Handle<engine::MeshRenderer> EyeOpen;  // the eyes
  std::shared_ptr<engine::Material> material;    // the open eyes
  int r = 0;                                     // the reaction, fixed once started
  engine::Handle<engine::Animator> anim;

  // Animation events.
  void ChangeAction();
  void DogFuryAnim(const std::string& animName);
  void ActivateBang();
  void ActivatePow();

  void start() override;
  bool onMessage(const engine::Message& message) override;

 private:
  void burst(const engine::Handle<engine::Object>& fx);
};
