// A stand-in for the maker's promotion and ad server, for trying the game's advertising by
// hand: it answers the full-screen ad calls and prints every request it gets.
//
//   build-asan/tools/wd_ad_server [resources folder]     (prints its address)
//   ./run.sh --server http://127.0.0.1:<port>
//
//   order       the networks and the house slot (networks only ever come from a server's order;
//               under the birth-year gate the game asks with the house-only order in force)
//   log         a 10 s wait after each shown advert
//   house list  the shipped house advert "whiskerdash_house", its pictures served from the
//               resources folder under /it/ (over http, so fetched without the form)
//   house tap   the game's store link
//   launch      the launch picture calls answer "Not Found", so the game goes straight on
//   more games  the quit dialog's more-games page: the game's store link
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include "engine/platform/Picture.hpp"
#include "tests/support/LoopbackServer.hpp"

using engine::testing::LoopbackReply;
using engine::testing::LoopbackServer;
using engine::testing::RecordedRequest;

namespace {
std::atomic<bool> running{true};

std::vector<std::uint8_t> fileBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
}  // namespace

int main(int argc, char** argv) {
  const std::filesystem::path resources = argc > 1 ? argv[1] : "resources";
  LoopbackServer::Options options;
  options.https = false;
  LoopbackServer server(options);
  if (!server.start()) {
    std::fprintf(stderr, "could not start the server\n");
    return 1;
  }
  const std::string base = "http://127.0.0.1:" + std::to_string(server.port());
  const std::string id = "whiskerdash_house";
  const std::string sep = "\xC2\xA7";
  server.script("/android/ad/videoad/videoad_orvel_android.pl",
                LoopbackReply::text("admobincentive,admobinterstitial,adxinterstitial,quorzelinterstitial"));
  server.script("/android/ad/videoad/adnw_orvel.pl", LoopbackReply::text("10"));
  server.script("/android/ad/interstitial/interstitial_orvel.pl",
                LoopbackReply::text(id + sep + "p" + sep + base + "/it/" + id + ".jpg" + sep + "l" + sep + base + "/it/" +
                                    id + "_landscape.jpg"));
  for (const std::string& name : {id + ".jpg", id + "_landscape.jpg"})
    server.script("/it/" + name, LoopbackReply::bytes(fileBytes(resources / "_QuorzelBasic/it" / name), "image/jpeg"));
  server.script("/android/ad/interstitial/interstitial_redirect_orvel.pl",
                LoopbackReply::text("market://details?id=com.quorzel.whiskerdash"));

  // The server banner: a 320 x 50 strip of ours, and the page its tap opens.
  std::vector<std::uint8_t> strip(320 * 50 * 4);
  for (size_t i = 0; i < strip.size(); i += 4) {
    const size_t x = (i / 4) % 320;
    strip[i] = std::uint8_t(40 + x / 2);
    strip[i + 1] = 150;
    strip[i + 2] = 220;
    strip[i + 3] = 255;
  }
  server.script("/android/ad/houseads/houseads.pl", LoopbackReply::address(base + "/banner/whiskerdash_banner.png"));
  server.script("/banner/whiskerdash_banner.png", LoopbackReply::bytes(engine::encodePng(320, 50, strip, true), "image/png"));
  server.script("/android/ad/appspot/redirect.pl", LoopbackReply::text("market://details/?id=com.quorzel.whiskerdash"));
  server.script("/android/ad/quit/more_apps.pl", LoopbackReply::text("market://details/?id=com.quorzel.whiskerdash"));

  std::signal(SIGINT, [](int) { running = false; });
  std::signal(SIGTERM, [](int) { running = false; });
  std::printf("Stand-in ad server on %s (Ctrl-C ends it)\n  ./run.sh --server %s\n", base.c_str(), base.c_str());
  std::fflush(stdout);
  size_t printed = 0;
  while (running) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const std::vector<RecordedRequest> all = server.requests();
    for (; printed < all.size(); ++printed) {
      const RecordedRequest& r = all[printed];
      std::printf("%s %s%s%s\n", r.method.c_str(), r.path.c_str(), r.query.empty() ? "" : "?", r.query.c_str());
      for (const auto& [name, value] : r.form) std::printf("    %s=%s\n", name.c_str(), value.c_str());
    }
    std::fflush(stdout);
  }
  server.stop();
  return 0;
}
