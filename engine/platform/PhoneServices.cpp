/*
 * Answers the game's phone calls with desktop defaults or scripted replies, and carries call
 * states from reporting threads to the main thread. postCallState() appends under queueMutex_;
 * once per frame deliverCallStates() takes the whole queue and passes it to receiver_ in order.
 * The mutex guards the queue alone, so receiver_ must be set and called on the main thread.
 */
#include "engine/platform/PhoneServices.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/platform/Device.hpp"

namespace engine {

DesktopPhoneServices::DesktopPhoneServices()
    : localeIso3_(iso3LanguageFromLocale(localeFromEnvironment(systemEnvironment()))) {}

bool DesktopPhoneServices::openAppSettings(std::string_view packageId) {
  logLine(LogLevel::Info, "Phone: no system settings page on the desktop for " + std::string(packageId.substr(0, 200)));
  return false;
}

bool ScriptedPhoneServices::openAppSettings(std::string_view packageId) {
  settingsPagesOpened.emplace_back(packageId);
  return settingsPageOpens;
}

PermissionState ScriptedPhoneServices::checkPermission(std::string_view permission) {
  permissionsChecked.emplace_back(permission);
  auto it = states.find(permission);
  return it == states.end() ? initialState : it->second;
}

PermissionState ScriptedPhoneServices::requestPermission(std::string_view permission) {
  permissionsRequested.emplace_back(permission);
  auto it = requestAnswers.find(permission);
  const PermissionState answer = it == requestAnswers.end() ? defaultRequestAnswer : it->second;
  // Later checks now see this answer: with nothing scripted, check, request, check gives
  // ShouldAsk, Granted, Granted.
  states[std::string(permission)] = answer;
  return answer;
}

PhonePlatform::PhonePlatform() : services_(std::make_unique<DesktopPhoneServices>()) {}
PhonePlatform::PhonePlatform(App&) : PhonePlatform() {}
PhonePlatform::~PhonePlatform() = default;

void PhonePlatform::setCallStateObject(std::string objectName, std::string method) {
  receiver_ = [objectName = std::move(objectName), method = std::move(method)](const std::string& state) {
    if (!App::exists()) return;
    if (Object* target = find(objectName)) target->sendMessage(method, state);
  };
}

void PhonePlatform::postCallState(std::string state) {
  std::lock_guard lock(queueMutex_);
  queue_.push_back(std::move(state));
}

void PhonePlatform::deliverCallStates() {
  std::vector<std::string> pending;
  {
    std::lock_guard lock(queueMutex_);
    // Swapping keeps the lock short and lets a receiver call postCallState() without deadlock;
    // what it posts waits for the next delivery.
    pending.swap(queue_);
  }
  // Walk a copy of the receiver: it may replace itself while handling a state.
  for (const auto& state : pending) {
    if (auto receiver = receiver_) receiver(state);
  }
}

}  // namespace engine
