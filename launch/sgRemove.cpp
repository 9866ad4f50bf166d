/*
 * Matches the package identifier by substring, so text before or after the brand part is accepted.
 */
#include "launch/sgRemove.hpp"

#include "engine/core/Object.hpp"
#include "engine/platform/Device.hpp"

void sgRemove::awake() {
  const std::string& id = engine::App::current().service<engine::Device>().appIdentifier();
  if (id.find("com.sorvantic") == std::string::npos) object()->setActive(false);
}
