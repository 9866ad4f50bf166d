#pragma once
// The back key of a screen: in the frame it goes down, the messages go out in list order, then
// EnableObjects show and DisableObjects hide. It acts only while its object is active, so a
// panel that carries one closes itself by listing itself under DisableObjects.
//
//   update()  per frame
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "menus/clsSendMessage.hpp"

class BackButton : public engine::Component {
 public:
  std::vector<engine::Handle<engine::Object>> EnableObjects;
  std::vector<engine::Handle<engine::Object>> DisableObjects;
  std::vector<clsSendMessage> SendMessage;

  void update() override;
};
