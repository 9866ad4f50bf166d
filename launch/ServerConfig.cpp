#include "launch/ServerConfig.hpp"

#include "engine/core/App.hpp"
#include "engine/core/Log.hpp"

namespace {

bool hostChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-' ||
         c == '_';
}

std::string setting(std::string_view name) {
  if (!engine::App::exists()) return {};
  return engine::App::current().setting(std::string(name));
}

// The setting parsed, or the default when it is missing or unusable.
ServerConfig::Address addressFrom(std::string_view name, std::string_view fallback) {
  ServerConfig::Address a;
  const std::string value = setting(name);
  if (!value.empty()) {
    if (ServerConfig::parse(value, a)) return a;
    engine::logWarning("ServerConfig: setting \"" + std::string(name) + "\" is not an http or https address: " +
                       value);
  }
  ServerConfig::parse(fallback, a);
  return a;
}

ServerConfig::Address server() { return addressFrom(ServerConfig::kServerSetting, ServerConfig::kDefaultServer); }

}  // namespace

bool ServerConfig::parse(std::string_view text, Address& out) {
  Address a;
  std::string_view rest = text;
  if (const size_t sep = rest.find("://"); sep != std::string_view::npos) {
    a.scheme = std::string(rest.substr(0, sep));
    rest.remove_prefix(sep + 3);
  } else {
    a.scheme = "https";
  }
  if (a.scheme != "https" && a.scheme != "http") return false;
  const size_t end = rest.find_first_of("/?#");
  std::string_view authority = rest.substr(0, end);
  std::string_view port;
  if (const size_t colon = authority.find(':'); colon != std::string_view::npos) {
    port = authority.substr(colon + 1);
    authority = authority.substr(0, colon);
    if (port.empty() || port.size() > 5) return false;
    for (char c : port)
      if (c < '0' || c > '9') return false;
  }
  if (authority.empty()) return false;
  for (char c : authority)
    if (!hostChar(c)) return false;
  a.hostName = std::string(authority);
  a.port = std::string(port);
  out = std::move(a);
  return true;
}

std::string ServerConfig::androidHost() { return server().authority(); }

std::string ServerConfig::baseUrl() {
  const Address a = server();
  return a.scheme + "://" + a.authority();
}

std::string ServerConfig::url(std::string_view path) { return baseUrl() + std::string(path); }

std::string ServerConfig::sslFallbackHost() {
  const bool serverGiven = !setting(kServerSetting).empty();
  if (setting(kSslFallbackSetting).empty() && serverGiven) return androidHost();
  return addressFrom(kSslFallbackSetting, kDefaultSslFallback).authority();
}

std::string ServerConfig::storeSitePrefix() {
  std::string value = setting(kStoreSitePrefixSetting);
  return value.empty() ? std::string(kDefaultStoreSitePrefix) : value;
}

std::string ServerConfig::levelLogHost(std::string_view appName) {
  const Address a = server();
  std::string port = setting(kHttpPortSetting);
  if (port.empty() && a.scheme == "http") port = a.port;
  std::string host = std::string(appName) + "." + a.hostName;
  if (!port.empty()) host += ":" + port;
  return host;
}
