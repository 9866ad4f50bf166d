#include "launch/ServerConfig.hpp"

#include <curl/curl.h>

#include <optional>

#include "engine/core/App.hpp"
#include "engine/core/Log.hpp"

namespace {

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
  // libcurl's own URL parser, so that the game reads an address the way its HTTP client will.
  struct UrlHandle {
    CURLU* url = curl_url();
    ~UrlHandle() { curl_url_cleanup(url); }
    // The part, or nothing when the address has none.
    std::optional<std::string> part(CURLUPart which) const {
      char* value = nullptr;
      if (curl_url_get(url, which, &value, 0) != CURLUE_OK || !value) return std::nullopt;
      std::string s = value;
      curl_free(value);
      return s;
    }
  } h;
  if (!h.url || text.empty()) return false;
  // A bare "host[:port]" is an https address.
  if (curl_url_set(h.url, CURLUPART_URL, std::string(text).c_str(), CURLU_DEFAULT_SCHEME | CURLU_NON_SUPPORT_SCHEME) !=
      CURLUE_OK)
    return false;
  Address a;
  a.scheme = h.part(CURLUPART_SCHEME).value_or("");
  if (a.scheme != "https" && a.scheme != "http") return false;
  // A name and password in the address would be sent to every page of the game: not taken.
  if (h.part(CURLUPART_USER) || h.part(CURLUPART_PASSWORD)) return false;
  a.hostName = h.part(CURLUPART_HOST).value_or("");
  if (a.hostName.empty()) return false;
  if (const auto zone = h.part(CURLUPART_ZONEID)) a.hostName.insert(a.hostName.size() - 1, "%25" + *zone);
  if (const auto port = h.part(CURLUPART_PORT)) {
    // libcurl takes 0 to 65535; port 0 reaches no server.
    if (*port == "0") return false;
    a.port = *port;
  }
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
