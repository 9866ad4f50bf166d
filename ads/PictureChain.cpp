/*
 * Tries up to three sources in turn for one picture and stops at the first whose bytes decode.
 * load() is a coroutine that suspends for the optional waits and while the request runs, and it
 * reports through the caller's Result, which must stay alive until it ends. Both the cache read
 * and the later cache write use the one path worked out at the start.
 */
#include "ads/PictureChain.hpp"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "engine/core/App.hpp"
#include "engine/core/Handle.hpp"
#include "engine/platform/Files.hpp"
#include "engine/platform/Picture.hpp"
#include "engine/platform/Resources.hpp"
#include "engine/render/Texture.hpp"
#include "launch/QZSave.hpp"
#include "launch/QZWebRequest.hpp"

namespace PictureChain {
namespace {

// Writes through a temporary file beside the target, so a cut-off write leaves no half picture.
bool writeWhole(const std::filesystem::path& file, std::span<const std::uint8_t> bytes) {
  // The temporary file sits in the target's own folder, so the rename stays within one file
  // system.
  std::filesystem::path temp = file;
  temp += ".part";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    if (!out.good()) {
      // Closed first, because some platforms refuse to delete a file that is still open.
      out.close();
      std::error_code ec;
      std::filesystem::remove(temp, ec);
      return false;
    }
  }
  std::error_code ec;
  std::filesystem::rename(temp, file, ec);
  if (ec) std::filesystem::remove(temp, ec);
  return !ec;
}

std::optional<std::vector<std::uint8_t>> readWhole(const std::filesystem::path& file) {
  std::error_code ec;
  // The error_code overload makes a missing or unreachable file a plain nullopt instead of an
  // exception.
  if (!std::filesystem::is_regular_file(file, ec)) return std::nullopt;
  return engine::Files::readBytes(file, engine::kMaxPictureBytes);
}

}  // namespace

std::shared_ptr<engine::Texture> decode(const std::vector<std::uint8_t>& bytes) {
  auto t = std::make_shared<engine::Texture>();
  if (!t->loadImage(bytes)) return nullptr;
  t->setWrapMode(engine::TextureWrap::Clamp);
  return t;
}

engine::Routine load(Request request, Result* out) {
  *out = {};
  // A rejected name leaves the freshly reset Result: no picture, Source::None and requestFailed
  // false.
  if (!engine::isPlainFileName(request.fileName)) co_return;
  const auto note = [&request](Request::Step step, const std::string& detail) {
    if (request.note) request.note(step, detail);
  };
  // Without a cache path, both the cache read and the write after a download are skipped.
  const std::optional<std::filesystem::path> cached = QZSave::cacheFile(request.category, request.fileName);
  if (cached) {
    if (auto bytes = readWhole(*cached)) {
      note(Request::Step::CacheRead, std::to_string(bytes->size()));
      if (request.stepWait > 0) co_await engine::waitSeconds(request.stepWait);
      if (auto t = decode(*bytes)) {
        out->picture = std::move(t);
        out->source = Source::Cache;
        co_return;
      }
      std::error_code ec;
      std::filesystem::remove(*cached, ec);  // a broken copy counts as missing
    }
  }
  const std::string shipped = request.shippedFolder + request.fileName;
  note(Request::Step::ShippedLookup, shipped);
  if (auto bytes = engine::app().service<engine::Resources>().bytes(shipped)) {
    if (request.stepWait > 0) co_await engine::waitSeconds(request.stepWait);
    if (auto t = decode(*bytes)) {
      note(Request::Step::ShippedFound, shipped);
      out->picture = std::move(t);
      out->source = Source::Shipped;
      co_return;
    }
  }
  note(Request::Step::Download, request.url);
  QuorzelWeb::RequestGuard web(QuorzelWeb::QZWeb::Instance());
  web->retrieveBinary(request.url, request.form, request.timeout1, request.timeout2, true);
  while (web.running()) co_await engine::nextFrame();
  if (!web.succeeded() || !web->bytesResult) {
    // Set for a failed request or one without bytes; a download that arrives but does not decode
    // leaves it false, so callers can tell the two apart.
    out->requestFailed = true;
    co_return;
  }
  // Copied out before release(), since the result belongs to the request object being handed back.
  const std::vector<std::uint8_t> bytes = *web->bytesResult;
  web.release();
  note(Request::Step::Downloaded, std::to_string(bytes.size()));
  if (auto t = decode(bytes)) {
    // The write's outcome is ignored on purpose of display: the decoded picture is returned even
    // when it could not be cached.
    if (cached) writeWhole(*cached, bytes);
    if (request.stepWait > 0) co_await engine::waitSeconds(request.stepWait);
    out->picture = std::move(t);
    out->source = Source::Download;
  }
}

}  // namespace PictureChain
