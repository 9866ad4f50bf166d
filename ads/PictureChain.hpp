#pragma once
// Where a promotion picture comes from, shared by the house interstitial and the app and shop
// spots: the media cache, else the pictures shipped with the app, else a download that is
// written to the cache.
//
// A picture counts only once it decodes: an undecodable cached file is deleted and the chain
// goes on, an undecodable download is not written; cache writes go through a temporary file.
// A file name that is no plain file name is never read, written, fetched or looked up.
//
//   PictureChain::Result got;
//   co_await PictureChain::load(request, &got);   // got.picture: null when none decoded
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Routine.hpp"
#include "engine/platform/HttpForm.hpp"

namespace engine {
class Texture;
}

namespace PictureChain {

enum class Source { None, Cache, Shipped, Download };

struct Request {
  std::string category;        // the media-cache category ("interstitial", "appspot", ...)
  std::string shippedFolder;   // "_QuorzelBasic/it/"
  std::string fileName;        // must be a plain file name
  std::string url;             // the download's address
  std::optional<engine::HttpForm> form;  // unset: a GET
  float timeout1 = 4, timeout2 = 15;
  // Game seconds waited after a file or resource was read and after a download was written,
  // before decoding (0: no wait).
  float stepWait = 0;
  // Told each step, for the caller's debug lines (may be empty): the detail is the byte count
  // read, the shipped path looked up or found, the address fetched, or the byte count fetched.
  enum class Step { CacheRead, ShippedLookup, ShippedFound, Download, Downloaded };
  std::function<void(Step, const std::string&)> note;
};

struct Result {
  std::shared_ptr<engine::Texture> picture;  // clamp wrap mode; null when none decoded
  Source source = Source::None;
  bool requestFailed = false;  // the download ended with an error
};

// The picture decoded from `bytes` (clamp wrap mode); null when they do not decode.
std::shared_ptr<engine::Texture> decode(const std::vector<std::uint8_t>& bytes);

engine::Routine load(Request request, Result* out);

}  // namespace PictureChain
