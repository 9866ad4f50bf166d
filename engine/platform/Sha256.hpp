#pragma once
// SHA-256 (FIPS 180-4), for the salted device identifier.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class Sha256 {
 public:
  Sha256();
  void update(std::string_view data);
  void update(const std::uint8_t* data, std::size_t size);
  std::array<std::uint8_t, 32> finish();

  // Lower-case hex digest of `data`.
  static std::string hex(std::string_view data);

 private:
  void block(const std::uint8_t* data);
  std::uint32_t state_[8];
  std::uint8_t buffer_[64];
  std::size_t buffered_ = 0;
  std::uint64_t length_ = 0;
};

}  // namespace engine
