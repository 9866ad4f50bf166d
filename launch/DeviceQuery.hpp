#pragma once
// The device query: the one description of the app and the device that every call to the
// promotion and ad server, and every level-log record, carries. It is a text of key=value
// pairs joined by "&", in a fixed key order, values never escaped:
//
//   own_apps=&app_ver=1.0&app_name=whiskerdash&app_id=com.quorzel.whiskerdash&app_la=English
//   &build_fingerprint=device:<name>.model:<model>.type:<type>&build_model=<name>
//   &build_brand=<name>&app_code=1&user_id=<id>&sysos=<os>&cpus=8&smemory=15890&gmemory=1024
//
// and, when the launch scene has its "About" record, "&" and the framework version part
// (see About). Server calls never parse it into a structure: they turn the text into form
// fields with addQueryToForm() (QueryForm.hpp) and add fields of their own.
#include <string>
#include <string_view>

namespace engine {
class Device;
}

// What the query says, before cleaning (build() cleans what it must).
struct DeviceQueryFacts {
  std::string appVersion;       // "app_ver", sent as set
  std::string appName;          // "app_name", lower-cased, letters and digits only
  std::string bundleIdentifier; // "app_id", cleaned
  std::string language;         // "app_la", the platform's English name of the system language
  std::string deviceName;       // cleaned; also "build_model" and "build_brand"
  std::string deviceModel;      // cleaned
  std::string deviceType;       // cleaned ("Handheld", "Desktop", ...)
  int versionCode = 0;          // "app_code"
  std::string uniqueIdentifier; // "user_id", sent as the platform gives it
  std::string operatingSystem;  // "sysos", cleaned
  int processorCount = 0;       // "cpus"
  int systemMemoryMB = 0;       // "smemory"
  int graphicsMemoryMB = 0;     // "gmemory"
};

class DeviceQuery {
 public:
  // The device part of the query, keys "own_apps" to "gmemory".
  static std::string build(const DeviceQueryFacts& facts);

  // The device's facts as the platform gives them (names, memory, language, identifier);
  // the app fields are left empty for the caller.
  static DeviceQueryFacts deviceFacts(const engine::Device& device);

  // Removes every run of characters other than ASCII letters, digits and ".".
  static std::string cleanIdentifier(std::string_view text);
  // Lower-cases, then removes every run of characters other than a-z and 0-9.
  static std::string cleanAppName(std::string_view text);
  // Removes ".", "/", "-", " " and "_" (version texts of the About record).
  static std::string compact(std::string_view text);
  // The shortest decimal text that reads back as the same float ("145.4").
  static std::string floatText(float value);
};
