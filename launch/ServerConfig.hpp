#pragma once
// Where the maker's promotion and ad server lives. Every server call of the game builds its
// address here, so that one setting moves them all; an unconfigured build only ever names hosts
// under the reserved ".invalid" top-level domain and never reaches a real server.
//
// App settings (read at every call, so a test may change them between requests):
//   "server"                 the server's address, "https://host[:port]" or "http://host[:port]",
//                            or a bare "host[:port]" (https); an IPv6 host stands in brackets
//                            ("https://[::1]:8443"), the port is 1 to 65535. The command-line flag
//                            "--server URL" sets it. Default "https://promo.quorzel.invalid".
//   "server.sslFallback"     the host that the web requests switch to after a TLS failure, in
//                            the same forms. Default: the "server" setting when that is given,
//                            else "https://promo-ssl.quorzel.invalid". Certificates are checked
//                            on it like on any other host.
//   "server.storeSitePrefix" replies starting with this address prefix (the Windows Phone store
//                            site) are never followed. Default "https://store.quorzel.invalid/".
//   "server.httpPort"        port of the plain-http level-log host; default: the port of
//                            "server" when that is an http address, else none (port 80).
//
// A value that is not an http or https address, or has no host, is logged once per call and
// replaced by the default.
#include <string>
#include <string_view>

class ServerConfig {
 public:
  static constexpr std::string_view kServerSetting = "server";
  static constexpr std::string_view kSslFallbackSetting = "server.sslFallback";
  static constexpr std::string_view kStoreSitePrefixSetting = "server.storeSitePrefix";
  static constexpr std::string_view kHttpPortSetting = "server.httpPort";

  static constexpr std::string_view kDefaultServer = "https://promo.quorzel.invalid";
  static constexpr std::string_view kDefaultSslFallback = "https://promo-ssl.quorzel.invalid";
  static constexpr std::string_view kDefaultStoreSitePrefix = "https://store.quorzel.invalid/";

  // The server's Android host as it stands in addresses: "host" or "host:port".
  static std::string androidHost();
  // Its scheme and host, "https://host[:port]", without a trailing "/".
  static std::string baseUrl();
  // baseUrl() followed by `path` ("/android/ad/pread/pread.pl").
  static std::string url(std::string_view path);
  // The SSL-fallback host as it stands in addresses: "host" or "host:port".
  static std::string sslFallbackHost();
  static std::string storeSitePrefix();
  // The host of the plain-http level log: `appName` + "." + the server's host name, with the
  // plain-http port when there is one.
  static std::string levelLogHost(std::string_view appName);

  // One parsed address: "https" or "http", the host name and the port text (may be empty).
  struct Address {
    std::string scheme;
    std::string hostName;
    std::string port;
    std::string authority() const { return port.empty() ? hostName : hostName + ":" + port; }
  };
  // Parses "scheme://host[:port][/...]" or a bare "host[:port]" (https) with libcurl's URL
  // parser; false when the value is not an http or https address with a host, names a user,
  // or has a port outside 1 to 65535. An IPv6 host keeps its brackets in hostName.
  static bool parse(std::string_view text, Address& out);
};
