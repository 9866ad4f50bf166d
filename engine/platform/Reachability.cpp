/*
 * Walks the system's interface list and reports a network once one entry passes both the flag test
 * and the address test. The override is process-wide state: while it is set, neither the setting
 * nor the interfaces are read.
 */
#include "engine/platform/Reachability.hpp"

#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <string>

#include "engine/core/App.hpp"

namespace engine {

namespace {
std::optional<bool> g_override;

bool usableAddress(const sockaddr* address) {
  if (!address) return false;
  if (address->sa_family == AF_INET) {
    const auto* in = reinterpret_cast<const sockaddr_in*>(address);
    return in->sin_addr.s_addr != htonl(INADDR_ANY);
  }
  if (address->sa_family == AF_INET6) {
    const auto* in6 = reinterpret_cast<const sockaddr_in6*>(address);
    const in6_addr& a = in6->sin6_addr;
    // A link-local address exists on every interface that is up, with or without a network.
    return !IN6_IS_ADDR_UNSPECIFIED(&a) && !IN6_IS_ADDR_LOOPBACK(&a) && !IN6_IS_ADDR_LINKLOCAL(&a);
  }
  return false;
}
}  // namespace

bool Reachability::interfacesReachable() {
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return false;
  bool reachable = false;
  for (const ifaddrs* entry = list; entry && !reachable; entry = entry->ifa_next) {
    const unsigned flags = entry->ifa_flags;
    // An interface has one entry per address, so the same name can come up several times; a
    // link-local IPv6 entry does not rule out an IPv4 entry further on.
    if ((flags & IFF_UP) == 0 || (flags & IFF_RUNNING) == 0 || (flags & IFF_LOOPBACK) != 0) continue;
    // ifa_addr is null for an interface without an address, which usableAddress counts as
    // unusable.
    reachable = usableAddress(entry->ifa_addr);
  }
  freeifaddrs(list);
  return reachable;
}

bool Reachability::internetReachable() {
  if (g_override) return *g_override;
  if (App::exists()) {
    const std::string setting = App::current().setting("network.reachable");
    if (setting == "0") return false;
    if (setting == "1") return true;
  }
  // Reached without an app, or when the setting is neither "0" nor "1", an empty one included.
  return interfacesReachable();
}

void Reachability::setOverride(std::optional<bool> reachable) { g_override = reachable; }

std::optional<bool> Reachability::currentOverride() { return g_override; }

}  // namespace engine
