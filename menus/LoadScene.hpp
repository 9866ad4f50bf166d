#pragma once
// Buttons that leave for "MainMenue" or "EggMainmenue" after a full-screen ad: the scene loads
// in the ad's answer, or at once when there is no ad service.
#include <string>

#include "engine/core/Component.hpp"

class LoadScene : public engine::Component {
 public:
  std::string scenename;  // the pending scene

  void LoadMainmenue();
  void LoadEggMainmenue();
  // The ad service's answer: loads the pending scene (the bool is not read).
  void QuorzelVideoAdFinished(bool shown);

  bool onMessage(const engine::Message& message) override;

 private:
  void leaveFor(const char* scene);
};
