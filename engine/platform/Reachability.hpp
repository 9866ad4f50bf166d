#pragma once
// Whether the machine can reach any network, the way a phone reports "reachable by carrier
// data or by a local network": some interface other than loopback is up, running and has an
// address (IPv4, or IPv6 beyond link-local). It says nothing about a particular server.
//
// Precedence: a test override, then the app setting "network.reachable" ("0" or "1"), then the
// machine's interfaces, read afresh at every call.
#include <optional>

namespace engine {

class Reachability {
 public:
  static bool internetReachable();
  // Only the machine's interfaces, without override or setting.
  static bool interfacesReachable();
  // Tests: force the answer (std::nullopt goes back to the setting and the interfaces).
  static void setOverride(std::optional<bool> reachable);
  static std::optional<bool> currentOverride();
};

}  // namespace engine
