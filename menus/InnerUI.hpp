#pragma once
// The egg-opening screen: the rotate buttons, the scratch bar over the two scratch-off layers,
// the stage prompts, and three buttons that leave after a full-screen ad.
//
//   update()  (not while the slice prompt shows) turns the egg while a rotate button is held;
//             while both layers live, the bar shows the sum of their measures, and a sum above
//             0.95 ends the scratch stage: the layers go, Step1 and the tap prompt show, and
//             0.5 s later a pending scene is forgotten unless a leave waits for its ad answer
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Routine.hpp"
#include "runner/clsAudio.hpp"

namespace engine {
class Image;
}

class ScratchIt;

class InnerUI : public engine::Component {
 public:
  engine::Handle<engine::Object> Egg;
  engine::Handle<engine::Image> progressBar;
  bool isLeftPressed = false, isRightPressed = false;
  engine::Handle<ScratchIt> Left, Right;
  bool isScrecthFinished = false;
  clsAudio AudioScretchFinishAudio;
  engine::Handle<engine::Object> RubToturial, TapOpen, ActivateSliceToturial, PintchToturial;
  std::vector<engine::Handle<engine::Object>> Step1;
  std::string loadSceneName;

  void RotateLeftPressed() { isLeftPressed = true; }
  void RotateLeftRelesed() { isLeftPressed = false; }
  void RotateRightPressed() { isRightPressed = true; }
  void RotateRightRelesed() { isRightPressed = false; }
  void TRubIT();
  void TOPen();
  void SlideOpen();
  void Pinctch();
  void MainmenueClick() { leaveFor("EggMainmenue"); }
  void LoadEggs() { leaveFor("EggMainmenue"); }
  void LoadGame() { leaveFor("MainMenue"); }
  // The ad service's answer (the bool is not read): loads the pending scene, if any.
  void QuorzelVideoAdFinished(bool shown);

  void update() override;
  bool onMessage(const engine::Message& message) override;

 private:
  void leaveFor(const char* scene);
  engine::Routine ClearPending();
  engine::Routine HidePinch();
  bool waitingForAd_ = false;
};
