// The phone stand-ins: desktop answers, the scripted double, and call-state delivery.
#include <gtest/gtest.h>

#include <thread>

#include "engine/platform/PhoneServices.hpp"

namespace engine {
namespace {

TEST(PhoneServices, DesktopGrantsEverythingAndHasNoSettingsPage) {
  DesktopPhoneServices desktop(std::string("deu"));
  EXPECT_EQ(desktop.localeIso3(), "deu");
  EXPECT_EQ(desktop.checkPermission("android.permission.RECORD_AUDIO"), PermissionState::Granted);
  EXPECT_EQ(desktop.requestPermission("android.permission.RECORD_AUDIO"), PermissionState::Granted);
  EXPECT_FALSE(desktop.openAppSettings("com.quorzel.game"));
  // Without a given locale the answer is empty; no default language is put in its place.
  EXPECT_FALSE(DesktopPhoneServices(std::nullopt).localeIso3());
}

TEST(PhoneServices, ScriptedAnswersAndRecordsEveryCall) {
  ScriptedPhoneServices phone;
  phone.requestAnswers["android.permission.RECORD_AUDIO"] = PermissionState::Denied;
  phone.states["android.permission.READ_EXTERNAL_STORAGE"] = PermissionState::Granted;

  // A scripted request answer has no effect on a check until the request is made; a permission
  // with no known state reads as ShouldAsk.
  EXPECT_EQ(phone.checkPermission("android.permission.RECORD_AUDIO"), PermissionState::ShouldAsk);
  EXPECT_EQ(phone.requestPermission("android.permission.RECORD_AUDIO"), PermissionState::Denied);
  EXPECT_EQ(phone.checkPermission("android.permission.RECORD_AUDIO"), PermissionState::Denied) << "the answer sticks";
  EXPECT_EQ(phone.checkPermission("android.permission.READ_EXTERNAL_STORAGE"), PermissionState::Granted);
  // A request without a scripted answer is granted.
  EXPECT_EQ(phone.requestPermission("android.permission.WRITE_EXTERNAL_STORAGE"), PermissionState::Granted);
  EXPECT_TRUE(phone.openAppSettings("com.quorzel.game"));

  EXPECT_EQ(phone.permissionsRequested,
            (std::vector<std::string>{"android.permission.RECORD_AUDIO", "android.permission.WRITE_EXTERNAL_STORAGE"}));
  // Counts only the checkPermission calls; the two requests are kept in their own list.
  EXPECT_EQ(phone.permissionsChecked.size(), 3u);
  EXPECT_EQ(phone.settingsPagesOpened, std::vector<std::string>{"com.quorzel.game"});
}

TEST(PhoneServices, CallStatesReachTheReceiverInOrderAtDelivery) {
  PhonePlatform platform;
  std::vector<std::string> received;
  platform.postCallState("0");  // no receiver yet: dropped at delivery
  // This delivery uses up the early "0", which is why it is missing from the list received later.
  platform.deliverCallStates();
  platform.setCallStateReceiver([&](const std::string& state) { received.push_back(state); });
  platform.postCallState("1");
  // Posts from a second thread, as a phone callback might. Joining at once fixes the order, so the
  // expected 1, 2, 0 does not depend on scheduling.
  std::thread phoneSide([&] { platform.postCallState("2"); });
  phoneSide.join();
  platform.postCallState("0");
  EXPECT_TRUE(received.empty()) << "nothing before the frame's input step";
  platform.onInput();
  EXPECT_EQ(received, (std::vector<std::string>{"1", "2", "0"}));
  // A second step delivers nothing more, because the first one emptied the queue.
  platform.onInput();
  EXPECT_EQ(received.size(), 3u);
}

TEST(PhoneServices, InstalledDoubleReplacesTheDesktop) {
  PhonePlatform platform;
  // The platform takes ownership and returns a reference to the same object, so a locale set after
  // installing is still seen through services(). The reference is usable only while the platform
  // holds the double.
  auto& scripted = platform.install(std::make_unique<ScriptedPhoneServices>());
  scripted.locale = "hin";
  EXPECT_EQ(platform.services().localeIso3(), "hin");
  EXPECT_EQ(platform.services().checkPermission("android.permission.RECORD_AUDIO"), PermissionState::ShouldAsk);
}

}  // namespace
}  // namespace engine
