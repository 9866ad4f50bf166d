#include "launch/DeviceQuery.hpp"

#include <charconv>

#include "engine/platform/Device.hpp"

namespace {

bool isAsciiLetterOrDigit(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

}  // namespace

std::string DeviceQuery::cleanIdentifier(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text)
    if (isAsciiLetterOrDigit(c) || c == '.') out += c;
  return out;
}

std::string DeviceQuery::cleanAppName(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) out += c;
  }
  return out;
}

std::string DeviceQuery::compact(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text)
    if (c != '.' && c != '/' && c != '-' && c != ' ' && c != '_') out += c;
  return out;
}

std::string DeviceQuery::floatText(float value) {
  char buffer[32];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

std::string DeviceQuery::build(const DeviceQueryFacts& f) {
  const std::string name = cleanIdentifier(f.deviceName);
  std::string q;
  q += "own_apps=";
  q += "&app_ver=" + f.appVersion;
  q += "&app_name=" + cleanAppName(f.appName);
  q += "&app_id=" + cleanIdentifier(f.bundleIdentifier);
  q += "&app_la=" + f.language;
  q += "&build_fingerprint=device:" + name + ".model:" + cleanIdentifier(f.deviceModel) +
       ".type:" + cleanIdentifier(f.deviceType);
  q += "&build_model=" + name;
  q += "&build_brand=" + name;
  q += "&app_code=" + std::to_string(f.versionCode);
  q += "&user_id=" + f.uniqueIdentifier;
  q += "&sysos=" + cleanIdentifier(f.operatingSystem);
  q += "&cpus=" + std::to_string(f.processorCount);
  q += "&smemory=" + std::to_string(f.systemMemoryMB);
  q += "&gmemory=" + std::to_string(f.graphicsMemoryMB);
  return q;
}

DeviceQueryFacts DeviceQuery::deviceFacts(const engine::Device& device) {
  DeviceQueryFacts f;
  f.language = std::string(device.systemLanguageName());
  f.deviceName = device.deviceName();
  f.deviceModel = device.deviceModel();
  f.deviceType = std::string(engine::deviceTypeName(device.deviceType()));
  f.uniqueIdentifier = device.uniqueIdentifier();
  f.operatingSystem = device.operatingSystem();
  f.processorCount = device.processorCount();
  f.systemMemoryMB = device.systemMemoryMB();
  f.graphicsMemoryMB = device.graphicsMemoryMB();
  return f;
}
