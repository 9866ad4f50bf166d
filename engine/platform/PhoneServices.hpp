#pragma once
// The phone-only platform calls the game makes, behind one small interface: the default
// locale's three-letter language code, the app's page in the system settings, runtime
// permissions, and the call state that the phone reports while a call rings or runs.
//
// PhoneServices is the interface; DesktopPhoneServices the desktop's answers (no runtime
// permissions, no settings page); ScriptedPhoneServices the test double with scripted
// answers that records every call. PhonePlatform is the app service that holds the active
// implementation and delivers call states on the main thread.
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/App.hpp"

namespace engine {

enum class PermissionState { Denied, Granted, ShouldAsk };

// All calls run on the main thread and answer at once.
class PhoneServices {
 public:
  virtual ~PhoneServices() = default;
  // "eng", "deu", "hin"...; nothing when the code cannot be read.
  virtual std::optional<std::string> localeIso3() = 0;
  // Opens the system-settings page of the app with this package identifier. False when the
  // platform has no such page or the request failed.
  virtual bool openAppSettings(std::string_view packageId) = 0;
  // The state of a runtime permission, by its full name ("android.permission.RECORD_AUDIO").
  virtual PermissionState checkPermission(std::string_view permission) = 0;
  // Asks the player for the permission; the answer.
  virtual PermissionState requestPermission(std::string_view permission) = 0;
};

// A desktop grants everything (it has no runtime permissions) and has no settings page.
class DesktopPhoneServices final : public PhoneServices {
 public:
  // The locale code is read from the locale environment (LC_ALL, LC_MESSAGES, LANG).
  DesktopPhoneServices();
  explicit DesktopPhoneServices(std::optional<std::string> localeIso3) : localeIso3_(std::move(localeIso3)) {}
  std::optional<std::string> localeIso3() override { return localeIso3_; }
  bool openAppSettings(std::string_view packageId) override;
  PermissionState checkPermission(std::string_view) override { return PermissionState::Granted; }
  PermissionState requestPermission(std::string_view) override { return PermissionState::Granted; }

 private:
  std::optional<std::string> localeIso3_;
};

// Scripted answers for tests. A permission reads `initialState` until scripted; a request
// answers from `requestAnswers` (else `defaultRequestAnswer`) and the permission then holds
// that answer, as on a phone.
class ScriptedPhoneServices final : public PhoneServices {
 public:
  std::optional<std::string> locale = std::string("eng");
  bool settingsPageOpens = true;
  PermissionState initialState = PermissionState::ShouldAsk;
  PermissionState defaultRequestAnswer = PermissionState::Granted;
  std::map<std::string, PermissionState, std::less<>> states;
  std::map<std::string, PermissionState, std::less<>> requestAnswers;

  // What was asked, in order.
  std::vector<std::string> settingsPagesOpened;
  std::vector<std::string> permissionsChecked;
  std::vector<std::string> permissionsRequested;

  std::optional<std::string> localeIso3() override { return locale; }
  bool openAppSettings(std::string_view packageId) override;
  PermissionState checkPermission(std::string_view permission) override;
  PermissionState requestPermission(std::string_view permission) override;
};

class PhonePlatform final : public Service {
 public:
  // With the desktop's answers.
  explicit PhonePlatform(App& app);
  PhonePlatform();
  ~PhonePlatform() override;

  PhoneServices& services() { return *services_; }
  // Replaces the implementation (tests install a ScriptedPhoneServices); returns it.
  template <class T>
  T& install(std::unique_ptr<T> services) {
    T& ref = *services;
    services_ = std::move(services);
    return ref;
  }

  // Call state: the phone reports "0" (idle), "1" (ringing) or "2" (in a call). A report may
  // come at any time and from any thread; it is queued and handed to the receiver on the
  // main thread, in order, at the input step of the next frame (deliverCallStates).
  using CallStateReceiver = std::function<void(const std::string& state)>;
  void setCallStateReceiver(CallStateReceiver receiver) { receiver_ = std::move(receiver); }
  // Delivers each state as a message by method name, with the state as its text argument, to
  // the active object of that name in the current app (looked up at each delivery; nothing
  // happens while no such object is active).
  void setCallStateObject(std::string objectName, std::string method = "OnCallStateChange");
  void postCallState(std::string state);
  // Hands every queued report to the receiver (dropped when there is none).
  void deliverCallStates();

  // Frame step, input: delivers the queued call states.
  void onInput() override { deliverCallStates(); }

 private:
  std::unique_ptr<PhoneServices> services_;
  CallStateReceiver receiver_;
  std::mutex queueMutex_;
  std::vector<std::string> queue_;
};

}  // namespace engine
