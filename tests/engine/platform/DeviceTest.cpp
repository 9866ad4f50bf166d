// Device facts: locale to system language and language code, the salted device identifier
// and the probe of the host's files.
#include <gtest/gtest.h>

#include "engine/platform/Device.hpp"
#include "engine/platform/Files.hpp"
#include "engine/testing/HeadlessApp.hpp"
#include "engine/testing/TempDir.hpp"

namespace engine {
namespace {

using TempFolder = engine::testing::TempDir;

TEST(Device, LocaleTable) {
  // A row takes a locale with '_' or '-' as separator and an optional codeset or modifier. For
  // "zh" the region or script picks the variant: TW and Hant give Traditional, CN gives
  // Simplified, none gives plain Chinese. The two results are independent: "ta_IN" has no
  // SystemLanguage of its own but still has the code "tam", and "nb" maps to Norwegian with the
  // code "nob".
  struct Case {
    const char* locale;
    SystemLanguage language;
    const char* iso3;  // nullptr: no code
  } cases[] = {
      {"en_US.UTF-8", SystemLanguage::English, "eng"},
      {"de_DE.UTF-8", SystemLanguage::German, "deu"},
      {"de-AT", SystemLanguage::German, "deu"},
      {"hi_IN", SystemLanguage::Hindi, "hin"},
      {"fr_CA.ISO-8859-1", SystemLanguage::French, "fra"},
      {"pt_BR.utf8", SystemLanguage::Portuguese, "por"},
      {"nb_NO.UTF-8", SystemLanguage::Norwegian, "nob"},
      {"sr_RS@latin", SystemLanguage::SerboCroatian, "srp"},
      {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified, "zho"},
      {"zh_TW.UTF-8", SystemLanguage::ChineseTraditional, "zho"},
      {"zh_Hant_HK", SystemLanguage::ChineseTraditional, "zho"},
      {"zh", SystemLanguage::Chinese, "zho"},
      {"lv_LV", SystemLanguage::Latvian, "lav"},
      {"iw_IL", SystemLanguage::Hebrew, "heb"},
      {"ta_IN", SystemLanguage::Unknown, "tam"},
      {"fil_PH", SystemLanguage::Unknown, "fil"},
      {"C", SystemLanguage::Unknown, nullptr},
      {"C.UTF-8", SystemLanguage::Unknown, nullptr},
      {"POSIX", SystemLanguage::Unknown, nullptr},
      {"", SystemLanguage::Unknown, nullptr},
      {"xx_YY", SystemLanguage::Unknown, nullptr},
      {"12_34", SystemLanguage::Unknown, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.locale);
    EXPECT_EQ(languageFromLocale(c.locale), c.language);
    const auto iso3 = iso3LanguageFromLocale(c.locale);
    if (c.iso3) {
      // This compares an optional with text, so an empty optional fails here as well as a wrong
      // code.
      EXPECT_EQ(iso3, c.iso3);
    } else {
      EXPECT_FALSE(iso3);
    }
  }
}

TEST(Device, LocaleVariablesTakeTheirUsualPrecedence) {
  // LC_ALL wins over LC_MESSAGES, which wins over LANG, the order POSIX gives for message locales.
  EXPECT_EQ(localeFromEnvironment(tableEnvironment({{"LC_ALL", "de_DE"}, {"LC_MESSAGES", "fr_FR"}, {"LANG", "hi_IN"}})),
            "de_DE");
  // A variable that is set but empty counts as not set, so the look-up goes on to LC_MESSAGES.
  EXPECT_EQ(localeFromEnvironment(tableEnvironment({{"LC_ALL", ""}, {"LC_MESSAGES", "fr_FR"}, {"LANG", "hi_IN"}})),
            "fr_FR");
  EXPECT_EQ(localeFromEnvironment(tableEnvironment({{"LANG", "hi_IN"}})), "hi_IN");
  EXPECT_EQ(localeFromEnvironment(tableEnvironment({})), "");
}

TEST(Device, NamesRoundTrip) {
  // The loop walks the numeric values from 0 up to Unknown, so it relies on the enumerators being
  // contiguous. A language numbered above Unknown would not be checked here.
  for (int i = 0; i <= int(SystemLanguage::Unknown); ++i)
    EXPECT_EQ(languageFromName(languageName(SystemLanguage(i))), SystemLanguage(i));
  EXPECT_EQ(languageName(SystemLanguage::ChineseSimplified), "ChineseSimplified");
  EXPECT_FALSE(languageFromName("Klingon"));
  // The same walk for platforms, ending at LinuxDesktop; a kind numbered above it would be left
  // out.
  for (int i = 0; i <= int(PlatformKind::LinuxDesktop); ++i)
    EXPECT_EQ(platformFromName(platformName(PlatformKind(i))), PlatformKind(i));
  EXPECT_EQ(deviceTypeName(DeviceType::Handheld), "Handheld");
}

TEST(Device, IdentifierIsStableSaltedAndHidesTheMachineId) {
  const std::string machineId = "4c4c4544003957108052b4c04f384833";
  // The identifier has the same shape as this machine id, 32 lower-case hex digits, so the size
  // and digit checks cannot tell them apart. The comparison with machineId does.
  const std::string id = deviceIdFromMachineId(machineId, "whiskerdash:");
  EXPECT_EQ(id, deviceIdFromMachineId(machineId, "whiskerdash:"));
  EXPECT_EQ(id.size(), 32u);
  EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos);
  EXPECT_NE(id, machineId);
  EXPECT_NE(id, deviceIdFromMachineId(machineId, "another-app:"));
  // This machine id differs from the first just in its last digit, 4 for 3, and that must be
  // enough to change the result.
  EXPECT_NE(id, deviceIdFromMachineId("4c4c4544003957108052b4c04f384834", "whiskerdash:"));
}

TEST(Device, ProbeReadsTheHostDescription) {
  TempFolder temp;
  // The files imitate what a Linux host offers, with padding, quotes and final newlines. The
  // expected values further down have none of these, so the probe has to strip them.
  ASSERT_TRUE(Files::writeText(temp / "cpuinfo", "processor\t: 0\nvendor_id\t: Test\nmodel name\t: Test CPU 3000\n"));
  ASSERT_TRUE(Files::writeText(temp / "os-release", "NAME=Debian\nPRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\n"));
  // The folder must exist before its files are written, as writeText does not make missing
  // parents.
  Files::makeDirectories(temp / "dmi");
  ASSERT_TRUE(Files::writeText(temp / "dmi" / "product_name", "ThinkPad X1 (Gen 9)\n"));
  ASSERT_TRUE(Files::writeText(temp / "dmi" / "sys_vendor", "LENOVO\n"));
  ASSERT_TRUE(Files::writeText(temp / "machine-id", "0123456789abcdef0123456789abcdef\n"));

  DeviceProbe probe;
  probe.env = tableEnvironment({{"LANG", "hi_IN.UTF-8"}});
  probe.cpuInfoFile = temp / "cpuinfo";
  probe.osReleaseFile = temp / "os-release";
  probe.dmiFolder = temp / "dmi";
  // The first candidate does not exist, so the probe has to go on to the second.
  probe.machineIdFiles = {temp / "missing-id", temp / "machine-id"};
  probe.graphicsMemoryMB = 2048;
  const DeviceInfo info = probeDevice(probe);

  // The test sets neither the processor count nor the system memory, so they are held to a lower
  // bound instead of an exact value.
  EXPECT_GE(info.processorCount, 1);
  EXPECT_EQ(info.processorType, "Test CPU 3000");
  EXPECT_GT(info.systemMemoryMB, 0);
  EXPECT_EQ(info.graphicsMemoryMB, 2048);
  EXPECT_EQ(info.deviceName, "ThinkPad X1 (Gen 9)");
  // The model is the vendor and the product name joined by a space, while the device name above is
  // the product name alone.
  EXPECT_EQ(info.deviceModel, "LENOVO ThinkPad X1 (Gen 9)");
  EXPECT_EQ(info.deviceType, DeviceType::Desktop);
  // The distribution's name stands in parentheses inside a longer text, hence a search instead of
  // an equality.
  EXPECT_NE(info.operatingSystem.find("(Debian GNU/Linux 12 (bookworm))"), std::string::npos);
  EXPECT_EQ(info.systemLanguage, SystemLanguage::Hindi);
  EXPECT_EQ(info.localeIso3, "hin");
  EXPECT_EQ(info.platform, PlatformKind::Android);
  // The hash input must be the id without the newline of its file, together with the salt the
  // probe carries by default.
  EXPECT_EQ(info.uniqueIdentifier, deviceIdFromMachineId("0123456789abcdef0123456789abcdef", probe.salt));
}

TEST(Device, WithoutMachineIdAKeptRandomIdServes) {
  TempFolder temp;
  DeviceProbe probe;
  probe.env = tableEnvironment({});
  probe.cpuInfoFile = temp / "none";
  probe.osReleaseFile = temp / "none";
  probe.dmiFolder = temp / "none";
  probe.machineIdFiles = {temp / "none"};
  // With no machine id to read, the first probe has to leave its random id in this file, and the
  // second has to read it back. Otherwise the two identifiers would differ.
  probe.fallbackIdFile = temp / "device-id";
  const DeviceInfo first = probeDevice(probe);
  const DeviceInfo second = probeDevice(probe);
  EXPECT_TRUE(Files::isFile(probe.fallbackIdFile));
  EXPECT_EQ(first.uniqueIdentifier, second.uniqueIdentifier);
  EXPECT_EQ(first.uniqueIdentifier.size(), 32u);
  // With no DMI files to read, name and model take these default texts.
  EXPECT_EQ(first.deviceName, "Linux desktop");
  EXPECT_EQ(first.deviceModel, "PC");
  EXPECT_EQ(first.systemLanguage, SystemLanguage::Unknown);
  EXPECT_TRUE(first.localeIso3.empty());
  EXPECT_FALSE(first.processorType.empty()) << "falls back to the machine type";
}

TEST(Device, FactsCanBeReplaced) {
  Device device(DeviceInfo{});
  // info() gives access to the stored facts themselves, so a change shows up at once in the
  // accessors.
  device.info().systemLanguage = SystemLanguage::Swedish;
  // An empty code stands for "no code": the accessor then returns an empty optional, not an empty
  // text.
  device.info().localeIso3 = "";
  EXPECT_EQ(device.systemLanguageName(), "Swedish");
  EXPECT_FALSE(device.localeIso3());
  device.info().localeIso3 = "hin";
  EXPECT_EQ(device.localeIso3(), "hin");
}

TEST(Device, OnlyTheMobileSettingMakesAMobilePlatform) {
  struct Case {
    const char* mobile;  // null: not set
    bool expected;
  };
  // Of the values tried, "1" alone turns the setting on; "yes" does not.
  for (const Case c : {Case{nullptr, false}, Case{"1", true}, Case{"0", false}, Case{"yes", false}}) {
    engine::testing::HeadlessOptions options;
    // A null leaves the key out of the settings, which is a different case from setting it to "0".
    if (c.mobile) options.settings["mobile"] = c.mobile;
    // Settings are handed over when the app is built, so each row needs an app of its own.
    engine::testing::HeadlessApp h(options);
    const Device& device = h.app().service<Device>();
    EXPECT_EQ(device.isMobilePlatform(), c.expected) << (c.mobile ? c.mobile : "unset");
    EXPECT_EQ(device.platform(), PlatformKind::Android) << "the platform kind stays";
  }
}

}  // namespace
}  // namespace engine
