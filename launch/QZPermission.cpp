/*
 * Turns a short type name into the platform's permission name and passes checks and requests on to
 * the phone service. Both public methods do the lookup first, so an unhandled type returns before
 * the service is touched.
 */
#include "launch/QZPermission.hpp"

#include <array>
#include <optional>
#include <string_view>

#include "engine/core/Object.hpp"
#include "engine/platform/PhoneServices.hpp"
#include "promotion/quitMenuFlags.hpp"

namespace {

constexpr std::array<std::string_view, 3> kHandledTypes = {"RECORD_AUDIO", "WRITE_EXTERNAL_STORAGE",
                                                           "READ_EXTERNAL_STORAGE"};

// The platform's permission name, or nothing for a type that is not handled.
std::optional<std::string> platformPermission(const std::string& type) {
  // The match is exact and case-sensitive: "RECORD_AUDIO" gives "android.permission.RECORD_AUDIO",
  // while "record_audio" gives nothing.
  for (std::string_view handled : kHandledTypes)
    if (type == handled) return "android.permission." + type;
  return std::nullopt;
}

engine::PhoneServices& phone() { return engine::App::current().service<engine::PhonePlatform>().services(); }

}  // namespace

std::string QZPermission::checkPermission(const std::string& permissionType) {
  const auto permission = platformPermission(permissionType);
  if (!permission) return "";
  switch (phone().checkPermission(*permission)) {
    case engine::PermissionState::Denied: return "denied";
    case engine::PermissionState::Granted: return "granted";
    case engine::PermissionState::ShouldAsk: return "shouldask";
  }
  return "";
}

bool QZPermission::askPermission(const std::string& permissionType) {
  const auto permission = platformPermission(permissionType);
  if (!permission) return false;
  // The state is read and the flag set before the request, since the system's dialog may already
  // pause the app once it opens. A missing menu or component skips only the flag; the request
  // still goes out.
  if (phone().checkPermission(*permission) == engine::PermissionState::ShouldAsk) {
    if (engine::Object* quit = engine::find("Quit Menu"))
      if (auto* flags = quit->getComponent<quitMenuFlags>()) flags->doNotShowResume = true;
  }
  return phone().requestPermission(*permission) == engine::PermissionState::Granted;
}
