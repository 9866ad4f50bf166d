// The platform services as the game reaches them: made by the app on first use, from its
// data folder, resources folder, seed and settings.
#include <gtest/gtest.h>

#include "engine/core/Object.hpp"
#include "engine/platform/Analytics.hpp"
#include "engine/platform/Device.hpp"
#include "engine/platform/Files.hpp"
#include "engine/platform/PhoneServices.hpp"
#include "engine/platform/Random.hpp"
#include "engine/platform/Resources.hpp"
#include "engine/testing/HeadlessApp.hpp"
#include "engine/testing/Probe.hpp"

namespace engine {
namespace {

using engine::testing::HeadlessApp;
using engine::testing::HeadlessOptions;

TEST(PlatformAppServices, FilesLiveInTheAppsDataFolder) {
  HeadlessApp h;
  // The folder in use is "external", while "internal" stands last in the candidates, so it is what
  // remains when the earlier ones do not serve.
  Files& files = h.app().service<Files>();
  EXPECT_EQ(files.dataFolder(), h.dataDir() / "external");
  EXPECT_TRUE(Files::isDirectory(files.dataFolder()));
  EXPECT_EQ(files.candidates().back(), h.dataDir() / "internal");
}

TEST(PlatformAppServices, ResourcesComeFromTheAppsResourcesFolder) {
  HeadlessApp h;
  // The headless app may or may not have a resources folder configured. Each branch checks the
  // root that fits, so the test holds in both setups.
  const auto& configured = h.app().config().resourcesDir;
  Resources& resources = h.app().service<Resources>();
  if (configured.empty()) {
    EXPECT_EQ(resources.root(), Resources::defaultRoot());
  } else {
    EXPECT_EQ(resources.root(), configured);
  }
}

TEST(PlatformAppServices, DeviceSettingsReplaceProbedFacts) {
  HeadlessOptions options;
  // Settings are plain text and the device turns them into its own types: "512" comes back as the
  // number 512 and "IPhone" as the enum value.
  options.settings = {{"graphicsMemoryMB", "512"}, {"platform", "IPhone"}};
  HeadlessApp h(options);
  Device& device = h.app().service<Device>();
  EXPECT_EQ(device.graphicsMemoryMB(), 512);
  EXPECT_EQ(device.platform(), PlatformKind::IPhone);
  EXPECT_EQ(device.uniqueIdentifier().size(), 32u);
  EXPECT_GE(device.processorCount(), 1);

  // The first app is still alive here. Its settings must not reach a second app, which reports its
  // own default platform.
  HeadlessApp plain;
  EXPECT_EQ(plain.app().service<Device>().platform(), PlatformKind::Android) << "the desktop stands in for the phone";
}

TEST(PlatformAppServices, AnalyticsLogGoesToTheGivenDataFolder) {
  HeadlessApp h;
  Analytics& analytics = h.app().service<Analytics>();
  EXPECT_EQ(analytics.logFile(), h.dataDir() / "analytics.jsonl");
  // One event is logged before the check, so that the file has had a reason to exist.
  analytics.logEvent("prepostAd", "prepostad", "postad");
  EXPECT_TRUE(Files::isFile(analytics.logFile()));
}

TEST(PlatformAppServices, RandomIsSeededFromTheAppsSeed) {
  HeadlessOptions options;
  options.seed = 77;
  HeadlessApp h(options);
  RandomService& service = h.app().service<RandomService>();
  // The reference draws in step with the service. A single extra draw inside the service, even at
  // start-up, would shift its sequence and break the comparison.
  Random reference(77);
  EXPECT_EQ(service.seed(), 77u);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(service.random().range(0, 1 << 30), reference.range(0, 1 << 30));
}

TEST(PlatformAppServices, CallStatesArriveByMethodNameAtTheNextFrame) {
  HeadlessApp h;
  auto journal = engine::testing::makeJournal();
  // The object's name is its address: the phone service is given the same text below and finds the
  // bridge by it.
  Object* bridge = Object::create("QZCallStateBridge");
  bridge->addComponent<engine::testing::Probe>(journal, "bridge");
  PhonePlatform& phone = h.app().service<PhonePlatform>();
  phone.setCallStateObject("QZCallStateBridge");
  // The first frame lets the probe journal its start-up lines, which are then cleared, so the
  // lines read later belong to the posted calls.
  h.step();
  journal->clear();

  phone.postCallState("1");
  phone.postCallState("0");
  // Posting only queues a call state. Nothing reaches the object until the next step, and then in
  // the order posted.
  EXPECT_TRUE(journal->empty());
  h.step();
  // Only the first two lines are compared, because the probe may journal other callbacks of the
  // same frame after the messages.
  const std::vector<std::string> messages(journal->begin(), journal->begin() + 2);
  EXPECT_EQ(messages, (std::vector<std::string>{"bridge.msg:OnCallStateChange(1)", "bridge.msg:OnCallStateChange(0)"}));

  bridge->setActive(false);
  journal->clear();
  phone.postCallState("2");
  h.step();
  // The search is for "msg:" and not for an empty journal, so lines of another kind would not fail
  // the test.
  for (const auto& line : *journal) EXPECT_EQ(line.find("msg:"), std::string::npos) << "inactive objects get nothing";
}

}  // namespace
}  // namespace engine
