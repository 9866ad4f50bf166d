#pragma once
// Facts about the device the game runs on, in the shape the device query and the speed
// optimizer read them: processors, memory, names, operating system, system language, the
// default locale's three-letter language code, the platform kind and a unique identifier.
//
// The identifier is stable across runs but never exposes the machine's own id: it is a salted
// SHA-256 of /etc/machine-id (or of a random id kept in the data folder when the machine has
// none), cut to 32 hex digits. Device names come from the hardware description, never from
// the host name, which often carries a person's name.
//
// Every fact can be replaced: the probe reads from injectable sources, and the service's
// info() is writable for tests.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/App.hpp"
#include "engine/platform/Environment.hpp"

namespace engine {

// The system language as the platform names it; Unknown when it cannot tell.
enum class SystemLanguage {
  Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech, Danish, Dutch,
  English, Estonian, Faroese, Finnish, French, German, Greek, Hebrew, Hungarian, Icelandic,
  Indonesian, Italian, Japanese, Korean, Latvian, Lithuanian, Norwegian, Polish, Portuguese,
  Romanian, Russian, SerboCroatian, Slovak, Slovenian, Spanish, Swedish, Thai, Turkish,
  Ukrainian, Vietnamese, ChineseSimplified, ChineseTraditional, Hindi, Unknown
};
// "English", "German", "ChineseSimplified", "SerboCroatian", "Unknown"...
std::string_view languageName(SystemLanguage language);
// The language of that name; nothing for an unknown name.
std::optional<SystemLanguage> languageFromName(std::string_view name);

enum class DeviceType { Unknown, Handheld, Console, Desktop };
// "Unknown", "Handheld", "Console", "Desktop".
std::string_view deviceTypeName(DeviceType type);

// The platform the game's per-platform choices follow. The desktop build stands in for the
// phone build, so it reports Android unless the "platform" setting names another kind.
enum class PlatformKind { Android, IPhone, WindowsStoreArm, WindowsStoreX86, WindowsStoreX64, WindowsEditor, LinuxDesktop };
// "Android", "IPhone", "WindowsStoreArm", "WindowsStoreX86", "WindowsStoreX64", "WindowsEditor", "LinuxDesktop".
std::string_view platformName(PlatformKind kind);
std::optional<PlatformKind> platformFromName(std::string_view name);

// The locale text that names the messages language: LC_ALL, else LC_MESSAGES, else LANG
// (empty values count as unset); empty when none is set.
std::string localeFromEnvironment(const EnvLookup& env);
// "de_DE.UTF-8" -> German, "zh_TW" -> ChineseTraditional, "C" -> Unknown.
SystemLanguage languageFromLocale(std::string_view locale);
// The three-letter (ISO 639-2/T) code of the locale's language: "eng", "deu", "hin"...;
// nothing for "C", "POSIX" or a language the table does not know.
std::optional<std::string> iso3LanguageFromLocale(std::string_view locale);

// 32 lower-case hex digits of SHA-256(salt + machine id).
std::string deviceIdFromMachineId(std::string_view machineId, std::string_view salt);

struct DeviceInfo {
  int processorCount = 1;
  std::string processorType;
  int systemMemoryMB = 0;
  int graphicsMemoryMB = 0;
  std::string deviceName;
  std::string deviceModel;
  DeviceType deviceType = DeviceType::Desktop;
  std::string operatingSystem;
  SystemLanguage systemLanguage = SystemLanguage::Unknown;
  std::string localeIso3;  // empty when it cannot be read
  PlatformKind platform = PlatformKind::Android;
  // A phone or tablet without a keyboard: the game steers by tilt or touch and spares the
  // expensive screen effects. Only the setting "mobile" = "1" makes it so; a desktop or
  // headless run has a keyboard, whatever platform kind it reports.
  bool mobile = false;
  std::string uniqueIdentifier;
  std::string appIdentifier;  // the app's package identifier, as the store knows the app
};

// Where the probe reads the host's facts; tests point it at files of their own.
struct DeviceProbe {
  EnvLookup env = systemEnvironment();
  std::filesystem::path cpuInfoFile = "/proc/cpuinfo";
  std::filesystem::path osReleaseFile = "/etc/os-release";
  std::filesystem::path dmiFolder = "/sys/class/dmi/id";
  std::vector<std::filesystem::path> machineIdFiles = {"/etc/machine-id", "/var/lib/dbus/machine-id"};
  // Holds a random id made on first use when no machine id can be read; empty: none kept.
  std::filesystem::path fallbackIdFile;
  std::string salt = "whiskerdash:device-id:v1:";
  int graphicsMemoryMB = 1024;  // until the renderer reports the real size
};

DeviceInfo probeDevice(const DeviceProbe& probe);

class Device final : public Service {
 public:
  // Probes the host; the settings "graphicsMemoryMB" and "platform" replace those facts, and
  // the fallback id is kept in the app's data folder. The app identifier is the app's own
  // (AppConfig::appIdentifier), or the setting "app.identifier" when given.
  explicit Device(App& app);
  explicit Device(DeviceInfo info) : info_(std::move(info)) {}

  const DeviceInfo& info() const { return info_; }
  DeviceInfo& info() { return info_; }

  int processorCount() const { return info_.processorCount; }
  const std::string& processorType() const { return info_.processorType; }
  int systemMemoryMB() const { return info_.systemMemoryMB; }
  int graphicsMemoryMB() const { return info_.graphicsMemoryMB; }
  const std::string& deviceName() const { return info_.deviceName; }
  const std::string& deviceModel() const { return info_.deviceModel; }
  DeviceType deviceType() const { return info_.deviceType; }
  const std::string& operatingSystem() const { return info_.operatingSystem; }
  SystemLanguage systemLanguage() const { return info_.systemLanguage; }
  std::string_view systemLanguageName() const { return languageName(info_.systemLanguage); }
  // Nothing when the locale's code cannot be read (callers keep "eng").
  std::optional<std::string> localeIso3() const;
  PlatformKind platform() const { return info_.platform; }
  bool isMobilePlatform() const { return info_.mobile; }
  const std::string& uniqueIdentifier() const { return info_.uniqueIdentifier; }
  const std::string& appIdentifier() const { return info_.appIdentifier; }

 private:
  DeviceInfo info_;
};

}  // namespace engine
