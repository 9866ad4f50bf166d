#pragma once
// A throw-away certificate authority and a server certificate signed by it, made at test time
// with OpenSSL, so the loopback server can speak https that the client verifies for real.
// The server certificate names the given host names and the address 127.0.0.1.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine::testing {

class TestCertificate {
 public:
  // Writes "ca.pem", "server.pem" and "server.key" into `folder` (which must exist).
  // Empty when OpenSSL fails.
  static std::optional<TestCertificate> make(const std::filesystem::path& folder,
                                             const std::vector<std::string>& hostNames);

  // The CA certificate: what the client's extra-CA setting takes.
  const std::filesystem::path& caFile() const { return caFile_; }
  const std::filesystem::path& certFile() const { return certFile_; }
  const std::filesystem::path& keyFile() const { return keyFile_; }

 private:
  std::filesystem::path caFile_, certFile_, keyFile_;
};

}  // namespace engine::testing
