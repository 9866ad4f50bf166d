#pragma once
// The ad server's answers, read without side effects:
//   - the slot order: the reply cut at every "," (empty pieces kept, nothing trimmed), element
//     k in slot k for k below 30, further elements ignored;
//   - at start-up an element holding "DONTgetPrioList" anywhere is not stored and tells the
//     service to stop asking for an order with every request;
//   - the wait of a per-request order: slot 0 cut at ":", the second piece read as a number;
//   - the wait of the shown-ad log: the whole reply read as a number.
// Numbers are whole decimals with an optional sign and surrounding white space; anything else,
// or a value outside 32 bits, reads 0.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace adorder {

inline constexpr int kSlots = 30;
inline constexpr std::string_view kHouseKeyword = "quorzelinterstitial";
inline constexpr std::string_view kNoListMarker = "DONTgetPrioList";

using Order = std::vector<std::string>;

// The text cut at every `at` (not empty): empty pieces kept, nothing trimmed.
std::vector<std::string> split(std::string_view text, std::string_view at);

// 30 slots, "quorzelinterstitial" in slot 0, the others empty.
Order houseOnly();
// The reply as 30 slots.
Order parse(std::string_view reply);

struct Startup {
  Order order;
  bool getPrioList = true;
};
Startup parseStartup(std::string_view reply);

// A whole decimal number as described above; 0 when it is none.
std::int32_t readNumber(std::string_view text);
// The wait of a per-request order, in seconds (0: no window).
std::int32_t orderWait(const Order& order);

}  // namespace adorder
