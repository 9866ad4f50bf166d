#include "launch/permissionTools.hpp"

#include "engine/core/Message.hpp"
#include "engine/core/Object.hpp"
#include "engine/platform/Device.hpp"
#include "engine/platform/PhoneServices.hpp"

void permissionTools::goToSettings() {
  engine::App& app = engine::App::current();
  // A failure to open the page leaves nothing to tell the player: the canvas goes either way.
  (void)app.service<engine::PhonePlatform>().services().openAppSettings(app.service<engine::Device>().appIdentifier());
  if (engine::Object* canvas = PermissionCanvas.get()) canvas->setActive(false);
}

bool permissionTools::onMessage(const engine::Message& message) {
  return message.route("goToSettings", this, &permissionTools::goToSettings);
}
