/*
 * Turns the ad server's text replies into a fixed list of slots and a wait in seconds. parse cuts
 * the reply with split and pads it to kSlots entries; parseStartup builds on it and empties marker
 * slots, while orderWait reads a number out of slot 0. The functions work on their arguments alone
 * and share no state.
 */
#include "ads/AdOrder.hpp"

#include <cctype>
#include <charconv>

namespace adorder {

std::vector<std::string> split(std::string_view text, std::string_view at) {
  std::vector<std::string> out;
  size_t from = 0;
  for (;;) {
    const size_t next = text.find(at, from);
    if (next == std::string_view::npos) {
      // The rest after the last separator is a piece too, so "a," gives "a" and "", and an empty
      // text gives one empty piece.
      out.emplace_back(text.substr(from));
      return out;
    }
    out.emplace_back(text.substr(from, next - from));
    from = next + at.size();
  }
}

Order houseOnly() {
  Order order(kSlots);
  order[0] = std::string(kHouseKeyword);
  return order;
}

Order parse(std::string_view reply) {
  Order order(kSlots);
  const auto pieces = split(reply, ",");
  for (size_t k = 0; k < pieces.size() && k < size_t(kSlots); ++k) order[k] = pieces[k];
  return order;
}

Startup parseStartup(std::string_view reply) {
  Startup s{parse(reply), true};
  for (std::string& slot : s.order)
    if (slot.find(kNoListMarker) != std::string::npos) {
      slot.clear();
      s.getPrioList = false;
    }
  return s;
}

std::int32_t readNumber(std::string_view text) {
  auto space = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
  while (!text.empty() && space(text.front())) text.remove_prefix(1);
  while (!text.empty() && space(text.back())) text.remove_suffix(1);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty() || text.front() == '+') return 0;
  std::int32_t value = 0;
  const auto r = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be used up: "12" gives 12, "12s" gives 0.
  return r.ec == std::errc() && r.ptr == text.data() + text.size() ? value : 0;
}

std::int32_t orderWait(const Order& order) {
  if (order.empty()) return 0;
  const auto pieces = split(order[0], ":");
  return pieces.size() >= 2 ? readNumber(pieces[1]) : 0;
}

}  // namespace adorder
