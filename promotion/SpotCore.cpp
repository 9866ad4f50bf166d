/*
 * Obtains a list of picture names, draws one by weight, loads its picture and hands it to the
 * derived spot; a tap is answered with a link from the server. wakeFromSettings() has to run
 * before start(), since it sets the addresses and takes over a stored list. createIconList() is
 * started by start() and again by reloadWhenDue(), and load_ keeps the runs from overlapping. The
 * flag loading ties tap, spinner and resume together: while it is set the spinner pass runs and no
 * reload starts.
 */
#include "promotion/SpotCore.hpp"

#include <cctype>
#include <charconv>

#include "ads/PictureChain.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Time.hpp"
#include "engine/platform/Random.hpp"
#include "engine/render/Screen.hpp"
#include "engine/render/Texture.hpp"
#include "engine/ui/Gui.hpp"
#include "launch/DebugStreamer.hpp"
#include "launch/GlobalVariables.hpp"
#include "launch/QZWebRequest.hpp"
#include "launch/QueryForm.hpp"
#include "launch/ServerConfig.hpp"
#include "launch/TextEdit.hpp"
#include "launch/TurningPicture.hpp"

using engine::Gui;

namespace spotlist {

std::optional<Reply> parse(std::string_view text) {
  const std::string reply = trimReplyEnd(std::string(text));
  const size_t comma = reply.find(',');
  if (comma == std::string::npos) return std::nullopt;
  std::string_view number = std::string_view(reply).substr(0, comma);
  const auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
  while (!number.empty() && blank(number.front())) number.remove_prefix(1);
  while (!number.empty() && blank(number.back())) number.remove_suffix(1);
  // from_chars takes a minus but no leading plus, so the plus is cut by hand: "+300" gives 300.
  if (!number.empty() && number.front() == '+') number.remove_prefix(1);
  Reply out;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), out.number);
  // from_chars stops quietly at the first character that does not fit, so only the end check
  // refuses "30x"; the error code covers a number beyond 32 bits.
  if (number.empty() || error != std::errc() || end != number.data() + number.size()) return std::nullopt;
  size_t from = comma + 1;
  while (true) {
    const size_t next = reply.find(',', from);
    // This runs at least once, so a parsed reply has at least one name: "300," gives a single
    // empty one.
    out.names.push_back(reply.substr(from, next == std::string::npos ? std::string::npos : next - from));
    if (next == std::string::npos) break;
    from = next + 1;
  }
  return out;
}

std::vector<std::string> pool(const std::vector<std::string>& names) {
  std::vector<std::string> out;
  // Three names give 10 + 9 + 8 = 27 entries, so the first is drawn in 10 of 27 cases; ten or more
  // names give 55 entries.
  for (size_t i = 0; i < names.size() && i < 10; ++i) out.insert(out.end(), 10 - i, names[i]);
  return out;
}

const std::string& pick(const std::vector<std::string>& pool) {
  // The result refers into the pool, so it holds only as long as the pool is neither changed nor
  // destroyed.
  return pool[size_t(engine::app().service<engine::RandomService>().random().range(0, int(pool.size())))];
}

std::string encode(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (const char ch : text) {
    // Without the unsigned cast a byte above 127 could be negative, which isalnum does not allow
    // and which would index kHex out of range. A blank, 0x20, becomes "%20".
    const auto c = static_cast<unsigned char>(ch);
    if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
      out += ch;
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

}  // namespace spotlist

void SpotCore::debug(const std::string& line) const {
  if (!debugOn) return;
  const std::string text = std::string(kind_.logPrefix) + line;
  engine::logLine(engine::LogLevel::Info, text);
  DebugStreamer::messages.push_back(text);
}

// The device query shows in the debug lines without what names the player or the device.
namespace {
// Rebuilds the query piece by piece, so order and separators stay as they were: "a=1&user_id=7"
// becomes "a=1&user_id=***". A piece without an equals sign passes unchanged.
std::string maskedQuery(const std::string& query) {
  std::string out;
  size_t from = 0;
  while (true) {
    const size_t amp = query.find('&', from);
    std::string piece = query.substr(from, amp == std::string::npos ? std::string::npos : amp - from);
    const size_t eq = piece.find('=');
    const std::string key = piece.substr(0, eq);
    if (eq != std::string::npos && (key == "user_id" || key == "build_fingerprint")) piece = key + "=***";
    out += piece;
    if (amp == std::string::npos) return out;
    out += '&';
    from = amp + 1;
  }
}
}  // namespace

void SpotCore::wakeFromSettings() {
  myIconList = ServerConfig::url(kind_.listPath);
  myIconUrl = ServerConfig::url(kind_.pictureFolder);
  myRedirectURL = ServerConfig::url(kind_.redirectPath);
  if (!platformActive()) return;
  if (GlobalVariables* g = GlobalVariables::find()) {
    spotActive_ = true;
    // The member pointers of kind_ choose the app spot's or the shop spot's fields. A list found
    // here lets the first load do without a list request.
    listArray = g->*kind_.storedNames;
    storedNumber_ = g->*kind_.storedNumber;
  }
}

void SpotCore::start() {
  if (GlobalVariables* g = GlobalVariables::find()) {
    spotActive_ = platformActive();
    if (g->familyApp && DeactivateOnFamilyApp) {
      obj().setActive(false);
      return;
    }
    premiumCheck = g;
    premiumApp = g->premiumApp;
    // Comes after the platform check, so the premium edition overrules a matching object name and
    // no load starts.
    if (premiumApp) spotActive_ = false;
  }
  debug(std::string("Active = ") + (spotActive_ ? "True" : "False"));
  if (!spotActive_) return;
  timerForReload = engine::Time::realtimeSinceStartup();
  load_ = startRoutine(createIconList());
}

engine::HttpForm SpotCore::listForm() const {
  engine::HttpForm form;
  if (GlobalVariables* g = GlobalVariables::find()) {
    addQueryToForm(form, g->global_app_query);
    debug("Get Icon List - postQuery: " + maskedQuery(g->global_app_query));
  }
  addListFields(form);
  return form;
}

engine::Routine SpotCore::createIconList() {
  // Built before the first wait and used twice, for the list request and for the picture chain.
  const engine::HttpForm form = listForm();
  co_await engine::waitSeconds(2);
  afterFirstWait();
  // Once the pool is filled, later runs go straight to the pick, so a reload is a new draw from
  // the same list.
  if (listArrayPrioClean.empty()) {
    if (!listArray.empty()) {
      debug("Get the listarray from " + std::string(kind_.cacheCategory) + "predownload - " +
            std::to_string(listArray.size()));
      // N is the reload interval in seconds; 10 or less leaves the present interval, which is 300
      // unless the scene set another.
      if (storedNumber_ > 10) waitTimeNextReload = float(storedNumber_);
      listArrayPrioClean = spotlist::pool(listArray);
    } else if (!listAsked_) {
      // Set before the request and not cleared on failure: if no list arrives, later runs end at
      // the empty-list check below.
      listAsked_ = true;
      QuorzelWeb::RequestGuard request(QuorzelWeb::QZWeb::Instance());
      co_await engine::waitSeconds(0.1);
      debug("Get Icon List 1 - url: " + myIconList);
      request->retrieveText(myIconList, form, 4.0f, 10.0f);
      while (request.running()) co_await engine::nextFrame();
      if (request.succeeded() && !request->textResult.empty()) {
        debug("Get Icon List 1 - List received: " + request->textResult);
        if (std::optional<spotlist::Reply> reply = spotlist::parse(request->textResult)) {
          if (reply->number > 10) waitTimeNextReload = float(reply->number);
          listArray = std::move(reply->names);
          listArrayPrioClean = spotlist::pool(listArray);
        }
      } else if (request.get() && request->error) {
        debug("Get Icon List - Error: " + *request->error);
      }
    }
  }
  if (listArray.empty() || listArrayPrioClean.empty()) co_return;

  // A failed load keeps the picture and the name shown before it.
  const std::string pickedName = spotlist::pick(listArrayPrioClean) + ".png";
  // Only the address is encoded. The cache, the shipped folder and the comparison below use the
  // plain name: "a b.png" is fetched as "a%20b.png".
  const std::string pictureUrl = myIconUrl + spotlist::encode(pickedName);
  debug("Get Icon Image: " + pictureUrl);
  Picture picture;
  bool served = false;
  GlobalVariables* g = GlobalVariables::find();
  if (g && storedNumber_ > 0) {
    std::optional<size_t> at;
    for (size_t i = 0; i < listArray.size(); ++i) {
      debug("My Picture Name Equal? " + listArray[i] + " = " + pickedName + " lenght:" + std::to_string(listArray.size()));
      // The search goes on after a match, so for a name listed twice the last position counts.
      if (listArray[i] + ".png" == pickedName) at = i;
    }
    const auto& stored = g->*kind_.storedPictures;
    // A position the pre-downloader has not reached yet goes the picture chain's way.
    if (at && *at < stored.size()) {
      picture = stored[*at];
      // An empty stored entry counts as served too: the chain is not tried for it, and the run
      // ends at the picture check below.
      served = true;
    }
  }
  if (!served) {
    PictureChain::Request chain;
    chain.category = std::string(kind_.cacheCategory);
    chain.shippedFolder = std::string(kind_.shippedFolder);
    chain.fileName = pickedName;
    chain.url = pictureUrl;
    chain.form = form;
    chain.stepWait = 0.1f;
    chain.note = [this](PictureChain::Request::Step step, const std::string& detail) {
      using Step = PictureChain::Request::Step;
      if (step == Step::CacheRead) debug("Load it from Cache");
      if (step == Step::ShippedLookup) debug("found int Resources???? " + detail);
      if (step == Step::ShippedFound) debug("found in Resources: " + detail);
      if (step == Step::Download) debug("Download from Server");
    };
    PictureChain::Result got;
    co_await engine::waitSeconds(0.1);
    co_await PictureChain::load(std::move(chain), &got);
    picture = std::move(got.picture);
  }
  if (!picture || picture->empty()) {
    debug("No Icon there - something wrong on the server?");
    co_return;
  }
  debug("Image Loaded");
  picture->setWrapMode(engine::TextureWrap::Clamp);
  // Picture and name change together and before showPicture(), which reads both; a tap then sends
  // the name that belongs to the picture on screen.
  tempImage = std::move(picture);
  myPictureName = pickedName;
  showPicture();
}

void SpotCore::reloadWhenDue() {
  if (loading) return;
  if (load_.running()) return;  // no reload while a load runs
  const double now = engine::Time::realtimeSinceStartup();
  // With the last load started at second 100 and an interval of 300, the next one starts after
  // second 400.
  if (now <= timerForReload + waitTimeNextReload) return;
  timerForReload = now;
  load_ = startRoutine(createIconList());
}

// Both strings are taken by value because the routine outlives the call that starts it. References
// to the spot's fields would show a name changed by a later load.
engine::Routine SpotCore::getRedirect(std::string url, std::string query) {
  engine::HttpForm form;
  if (GlobalVariables* g = GlobalVariables::find()) addQueryToForm(form, g->global_app_query);
  addRedirectFields(form, query);
  QuorzelWeb::RequestGuard request(QuorzelWeb::QZWeb::Instance());
  // The picture's name goes out twice, encoded in the address and plain as the form field the spot
  // adds.
  request->retrieveText(url + "?" + spotlist::encode(query), form, true, 2.0f, 5.0f);
  while (request.running()) co_await engine::nextFrame();
  if (!request.succeeded()) co_return;
  const std::string reply = trimReplyEnd(request->textResult);
  debug("redirect URL: " + url + "\n\n-----\n\n" + reply);
  // The reply has been copied out above, so the request can be let go before the spot acts on it.
  request.release();
  answered(reply);
}

void SpotCore::spinnerPass() {
  if (!loading) return;
  // The time is counted before the picture check, so loading also falls after five seconds when no
  // spinner picture is set; otherwise reloads would stay blocked. The reply itself does not clear
  // the flag.
  deltaTimeStamp += engine::Time::deltaTime();
  if (deltaTimeStamp > 5) loading = false;  // this pass still draws
  const engine::Texture* spinner = loadImage.get();
  if (!spinner || spinner->empty()) return;
  const float W = float(engine::Screen::width()), H = float(engine::Screen::height());
  const float q = turningPicture::fit(*spinner, W, H);
  const engine::Rect rect = turningPicture::centred(*spinner, q, {W * 0.5f, H * 0.5f});
  Gui::setColor({1, 1, 1, 1});
  Gui::setDepth(setToFront);
  turningPicture::step(rotAngle, savedTime);
  Gui::drawTexture(rect, backgroundTexture.get());
  const glm::mat3 before = Gui::matrix();
  // Only the spinner turns: the background is drawn before the rotation, and the old matrix is put
  // back so that later drawing stays upright.
  Gui::rotateAroundPivot(rotAngle, {float(int(W) / 2), float(int(H) / 2)});
  Gui::drawTexture(rect, spinner);
  Gui::setMatrix(before);
}

void SpotCore::onApplicationPause(bool paused) {
  if (!paused) loading = false;
}
