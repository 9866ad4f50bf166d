#include <gtest/gtest.h>

#include "engine/core/Log.hpp"
#include "engine/testing/HeadlessApp.hpp"
#include "launch/ServerConfig.hpp"

namespace {

using Settings = std::unordered_map<std::string, std::string>;

std::unique_ptr<engine::testing::HeadlessApp> appWith(Settings settings) {
  engine::testing::HeadlessOptions o;
  o.settings = std::move(settings);
  return std::make_unique<engine::testing::HeadlessApp>(o);
}

TEST(ServerConfig, UnconfiguredBuildNamesOnlyInvalidHosts) {
  auto app = appWith({});
  EXPECT_EQ(ServerConfig::baseUrl(), "https://promo.quorzel.invalid");
  EXPECT_EQ(ServerConfig::url("/android/ad/pread/pread.pl"), "https://promo.quorzel.invalid/android/ad/pread/pread.pl");
  EXPECT_EQ(ServerConfig::androidHost(), "promo.quorzel.invalid");
  EXPECT_EQ(ServerConfig::sslFallbackHost(), "promo-ssl.quorzel.invalid");
  EXPECT_EQ(ServerConfig::storeSitePrefix(), "https://store.quorzel.invalid/");
  EXPECT_EQ(ServerConfig::levelLogHost("whiskerdash"), "whiskerdash.promo.quorzel.invalid");
}

TEST(ServerConfig, SettingsTable) {
  struct Row {
    Settings settings;
    std::string base, host, fallback, logHost;
  } rows[] = {
      {{{"server", "https://promo.example.org"}},
       "https://promo.example.org", "promo.example.org", "promo.example.org", "cat.promo.example.org"},
      {{{"server", "promo.example.org:8443"}},
       "https://promo.example.org:8443", "promo.example.org:8443", "promo.example.org:8443", "cat.promo.example.org"},
      {{{"server", "http://localhost:8080/ignored/path"}},
       "http://localhost:8080", "localhost:8080", "localhost:8080", "cat.localhost:8080"},
      {{{"server", "https://promo.example.org:8443"}, {"server.httpPort", "8080"}},
       "https://promo.example.org:8443", "promo.example.org:8443", "promo.example.org:8443",
       "cat.promo.example.org:8080"},
      {{{"server", "https://a.example.org"}, {"server.sslFallback", "https://b.example.org"}},
       "https://a.example.org", "a.example.org", "b.example.org", "cat.a.example.org"},
      {{{"server.sslFallback", "b.example.org"}},
       "https://promo.quorzel.invalid", "promo.quorzel.invalid", "b.example.org", "cat.promo.quorzel.invalid"},
  };
  for (const Row& r : rows) {
    auto app = appWith(r.settings);
    SCOPED_TRACE(r.base);
    EXPECT_EQ(ServerConfig::baseUrl(), r.base);
    EXPECT_EQ(ServerConfig::androidHost(), r.host);
    EXPECT_EQ(ServerConfig::sslFallbackHost(), r.fallback);
    EXPECT_EQ(ServerConfig::levelLogHost("cat"), r.logHost);
  }
}

TEST(ServerConfig, UnusableValuesFallBackToTheDefaults) {
  for (const char* value : {"ftp://promo.example.org", "https://", "https://user@promo.example.org",
                            "https://promo.example.org:port", "javascript:alert(1)"}) {
    SCOPED_TRACE(value);
    auto app = appWith({{"server", value}});
    engine::LogCapture log;
    EXPECT_EQ(ServerConfig::baseUrl(), "https://promo.quorzel.invalid");
    EXPECT_TRUE(log.contains("is not an http or https address"));
  }
}

TEST(ServerConfig, ParsesAddressesTheWayTheHttpClientReadsThem) {
  struct Row {
    const char* text;
    bool ok;
    const char* scheme = "";
    const char* authority = "";
  } rows[] = {
      {"https://promo.example.org", true, "https", "promo.example.org"},
      {"HTTP://Promo.Example.org:8080/any/path?q#f", true, "http", "Promo.Example.org:8080"},
      {"promo.example.org:8443", true, "https", "promo.example.org:8443"},
      {"https://127.0.0.1:1", true, "https", "127.0.0.1:1"},
      {"https://127.0.0.1:65535", true, "https", "127.0.0.1:65535"},
      {"http://[::1]:8080", true, "http", "[::1]:8080"},
      {"https://[2001:db8::7]", true, "https", "[2001:db8::7]"},
      {"[::1]:8443", true, "https", "[::1]:8443"},
      {"https://[fe80::1%25eth0]:80", true, "https", "[fe80::1%25eth0]:80"},
      {"https://promo.example.org:0", false},
      {"https://promo.example.org:65536", false},
      {"https://promo.example.org:99999", false},
      {"https://promo.example.org:-1", false},
      {"https://promo.example.org:port", false},
      {"https://[::1", false},
      {"https://::1:8443", false},
      {"ftp://promo.example.org", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"https://", false},
      {"https://:8443", false},
      {"", false},
      {"https://user:secret@promo.example.org", false},
      {"https://promo example.org", false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.text);
    ServerConfig::Address a;
    ASSERT_EQ(ServerConfig::parse(r.text, a), r.ok);
    if (!r.ok) continue;
    EXPECT_EQ(a.scheme, r.scheme);
    EXPECT_EQ(a.authority(), r.authority);
  }
}

}  // namespace
