#pragma once
// The control on the permission canvas that sends the player to the app's page in the
// system settings, where a refused permission can be granted.
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

namespace engine {
class Object;
}

class permissionTools : public engine::Component {
 public:
  engine::Handle<engine::Object> PermissionCanvas;  // the canvas that explains the missing permission

  // Opens the settings page of this app; a platform that cannot is ignored. The canvas is
  // hidden in every case.
  void goToSettings();

  bool onMessage(const engine::Message& message) override;
};
