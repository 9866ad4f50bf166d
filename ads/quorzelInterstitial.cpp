/*
 * Loads one advert picture ahead of time, shows it on request and then loads the next. update()
 * starts getIntersticials(), which asks the server for an id, has loadPicture() fill the textures
 * and names the id in isReady. showQzInterstitial() moves that id to myRedirectFilename and sets
 * readyToShow, on which onGUI() draws, offers the close button and passes taps to getRedirect().
 * close() hands input back to the canvas, starts the next load and tells the ad service. Loads run
 * through loading_, which is stopped before a new one starts, so two loads do not fill the same
 * textures.
 */
#include "ads/quorzelInterstitial.hpp"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "ads/AdOrder.hpp"
#include "ads/AdPlayer.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Time.hpp"
#include "engine/input/Input.hpp"
#include "engine/platform/Files.hpp"
#include "engine/platform/HttpForm.hpp"
#include "engine/platform/Resources.hpp"
#include "engine/platform/UrlOpener.hpp"
#include "engine/render/Screen.hpp"
#include "engine/render/Texture.hpp"
#include "engine/ui/GraphicRaycaster.hpp"
#include "engine/ui/Gui.hpp"
#include "launch/DebugStreamer.hpp"
#include "launch/GlobalVariables.hpp"
#include "launch/QZSave.hpp"
#include "launch/QZWeb.hpp"
#include "launch/QueryForm.hpp"
#include "launch/ServerConfig.hpp"

using engine::Gui;
using engine::Handle;
using engine::ScreenOrientation;
using QuorzelWeb::QZWeb;

namespace {

constexpr std::string_view kSection = "\xC2\xA7";  // the section sign, U+00A7

// `from` must not be empty, or the loop would not end.
std::string replaceAll(std::string s, std::string_view from, std::string_view to) {
  for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size())) s.replace(at, from.size(), to);
  return s;
}

std::shared_ptr<engine::Texture> decoded(std::span<const std::uint8_t> bytes) {
  auto t = std::make_shared<engine::Texture>();
  if (!t->loadImage(bytes)) return nullptr;
  t->setWrapMode(engine::TextureWrap::Clamp);
  return t;
}

// Writes through a temporary file beside the target, so a cut-off write leaves no half picture.
bool writeWhole(const std::filesystem::path& file, std::span<const std::uint8_t> bytes) {
  std::filesystem::path temp = file;
  temp += ".part";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    if (!out.good()) {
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
  if (!std::filesystem::is_regular_file(file, ec)) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  return std::vector<std::uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// A picture address from a reply keeps the form only over https; over http it is fetched
// by a plain GET, so the device query never travels in clear.
QZWeb::Form formFor(std::string_view url, const engine::HttpForm& form) {
  if (url.starts_with("https://")) return form;
  return std::nullopt;
}

// The id becomes part of file names and of the redirect address, so ".." is refused anywhere in
// it, even inside a name such as "a..b".
bool plainId(std::string_view id) { return engine::isPlainFileName(id) && id.find("..") == std::string_view::npos; }

}  // namespace

engine::HttpForm quorzelInterstitial::serverForm() const {
  engine::HttpForm form;
  if (GlobalVariables* g = GlobalVariables::find()) addQueryToForm(form, g->global_app_query);
  const std::string& name = obj().name();
  if (name.find("IOS Premium") != std::string::npos || name.find("WP Premium") != std::string::npos ||
      name.find("Android Premium") != std::string::npos)
    form.add("spottype", "p");
  form.add("pl", "y");
  return form;
}

void quorzelInterstitial::debug(const std::string& line) const {
  if (!debugMessages) return;
  engine::logLine(engine::LogLevel::Info, "QInt ----------- " + line);
  DebugStreamer::messages.push_back("QInt ----------- " + line);
}

bool quorzelInterstitial::landscapeScreen() {
  const ScreenOrientation o = engine::Screen::orientation();
  if (o == ScreenOrientation::LandscapeLeft || o == ScreenOrientation::LandscapeRight) return true;
  if (o == ScreenOrientation::AutoRotation) return engine::Screen::width() > engine::Screen::height();
  return false;
}

// `orientation` records what the last load asked for, not how the screen stands. "Portrait" on a
// 1920 x 1080 screen gives true; a square screen, an unset value and "Autorotate" give false.
bool quorzelInterstitial::turnedAway() const {
  const int w = engine::Screen::width(), h = engine::Screen::height();
  return (orientation == "Landscape" && w < h) || (orientation == "Portrait" && w > h);
}

void quorzelInterstitial::update() {
  if (duplicate_) return;
  if (!started && interstitialActive) {
    started = true;
    if (engine::findObjectsOfType<quorzelInterstitial>(true).size() > 1) {
      duplicate_ = true;
      engine::destroy(&obj());
      return;
    }
    myInterstitialUrl = ServerConfig::url(kListPath);
    myRedirectURL = ServerConfig::url(kRedirectPath);
    GlobalVariables* g = GlobalVariables::find();
    if (g && g->premiumApp) {
      premiumApp = true;
      interstitialActive = false;
      return;
    }
    stopRoutine(loading_);
    loading_ = startRoutine(getIntersticials());
    return;
  }
  // A picture of the wrong shape is ready: clearing `started` lets the next update() load again,
  // now for both shapes. As autoRotateScreenOrientation stays set, this happens once.
  if (turnedAway() && !isReady.empty() && !autoRotateScreenOrientation) {
    started = false;
    readyToShow = false;
    myRedirectFilename.clear();
    autoRotateScreenOrientation = true;
  }
}

engine::Routine quorzelInterstitial::getIntersticials() {
  isReady.clear();
  co_await engine::waitUntil([] { return GlobalVariables::find() != nullptr; });
  co_await engine::waitUntil([] {
    GlobalVariables* g = GlobalVariables::find();
    return g && !g->global_app_name.empty();
  });
  // The query fills the form, so the request has to wait for it. No settings pointer is held
  // across a wait.
  co_await engine::waitUntil([] {
    GlobalVariables* g = GlobalVariables::find();
    return g && !g->global_app_query.empty();
  });
  const engine::HttpForm form = serverForm();

  QZWeb* web = QZWeb::Instance();
  // The handle, not the pointer, is used after the wait: if the web object goes away meanwhile,
  // the handle reads empty, the wait ends and nothing is left to destroy. loadPicture() and
  // getRedirect() wait the same way.
  Handle<QZWeb> request(web);
  web->retrieveText(myInterstitialUrl, form, 2, 5, true);
  co_await engine::waitUntil([&request] { return !request || request->status; });
  if (!request) co_return;
  if (request->error) {
    request->destroyInstance();
    co_return;
  }
  const std::vector<std::string> fields = adorder::split(request->textResult, kSection);
  request->destroyInstance();
  // A reply such as "ad7§a§P§b§L" splits into five fields: 0 is the id, 2 the portrait address, 4
  // the landscape one. With fewer than five, fields[4] would read past the end.
  if (fields.size() < 5 || !plainId(fields[0])) {
    debug("no usable interstitial in the reply");
    co_return;
  }
  const std::string id = fields[0];
  const int w = engine::Screen::width(), h = engine::Screen::height();
  const ScreenOrientation o = engine::Screen::orientation();
  const bool autoOrUnset = o == ScreenOrientation::AutoRotation;
  // Both shapes are wanted once autoRotateScreenOrientation is set, otherwise at most one. A
  // square screen under AutoRotation then wants neither, and nothing is loaded.
  const bool wantLandscape = autoRotateScreenOrientation || (autoOrUnset && w > h) ||
                             o == ScreenOrientation::LandscapeLeft || o == ScreenOrientation::LandscapeRight;
  const bool wantPortrait = autoRotateScreenOrientation || (autoOrUnset && w < h) || o == ScreenOrientation::Portrait ||
                            o == ScreenOrientation::PortraitUpsideDown;
  if (wantLandscape) {
    orientation = "Landscape";
    bool ok = false;
    co_await loadPicture(id + "_landscape.jpg", fields[4], &ImageLandscape, &ok, true);
    if (ok) isReady = id;
  }
  if (wantPortrait) {
    orientation = "Portrait";
    bool ok = false;
    co_await loadPicture(id + ".jpg", fields[2], &ImagePortrait, &ok, false);
    if (ok) isReady = id;
  }
  // "Autorotate" matches neither case of turnedAway(), so with both shapes held no turn of the
  // screen starts a reload.
  if (ImagePortrait && !ImagePortrait->empty() && ImageLandscape && !ImageLandscape->empty()) {
    orientation = "Autorotate";
    autoRotateScreenOrientation = true;
  }
}

// When no source gives a picture, *into and *decodedOk stay as they were. decodedOk points at a
// local of the caller, which stays suspended on its co_await meanwhile.
engine::Routine quorzelInterstitial::loadPicture(std::string fileName, std::string url,
                                                 std::shared_ptr<engine::Texture>* into, bool* decodedOk, bool landscape) {
  const std::string mark = landscape ? "L " : "";
  const std::optional<std::filesystem::path> cached = QZSave::cacheFile("interstitial", fileName);
  if (cached) {
    if (auto bytes = readWhole(*cached)) {
      debug(mark + "intern image 2 :" + std::to_string(bytes->size()));
      if (auto t = decoded(*bytes)) {
        *into = std::move(t);
        *decodedOk = true;
        co_return;
      }
      std::error_code ec;
      std::filesystem::remove(*cached, ec);  // a broken copy counts as missing
    }
  }
  const std::string resource = std::string(kResourceFolder) + fileName;
  debug(" found int Resources???? " + resource);
  if (auto bytes = engine::app().service<engine::Resources>().bytes(resource)) {
    if (auto t = decoded(*bytes)) {
      debug(" found in Resources: " + resource);
      *into = std::move(t);
      *decodedOk = true;
      co_return;
    }
  }
  const engine::HttpForm form = serverForm();
  QZWeb* web = QZWeb::Instance();
  Handle<QZWeb> request(web);
  web->retrieveBinary(url, formFor(url, form), 4, 15, true);
  co_await engine::waitUntil([&request] { return !request || request->status; });
  if (!request) co_return;
  if (!request->error && request->bytesResult) {
    // A reference into the request, so the bytes must be decoded and written before
    // destroyInstance() below.
    const std::vector<std::uint8_t>& bytes = *request->bytesResult;
    debug(mark + "download image 2 :" + request->textResult + " lenght: " + std::to_string(bytes.size()));
    if (auto t = decoded(bytes)) {
      if (cached) writeWhole(*cached, bytes);
      *into = std::move(t);
      *decodedOk = true;
    }
  }
  request->destroyInstance();
}

void quorzelInterstitial::showQzInterstitial() {
  if (isReady.empty()) return;
  readyToShow = true;
  myRedirectFilename = isReady;
  // Emptying isReady makes a second call do nothing and keeps turnedAway() from hiding or
  // re-arming the picture while it shows.
  isReady.clear();
  sizeInterstitial = 1000;
  rotAngle = 0;
  savedTime = 0;
  blockCanvas();
}

// grObjects keeps what was switched off, so that resumeCanvas() switches on just those. The calls
// must pair, as a second block would overwrite the list.
void quorzelInterstitial::blockCanvas() { grObjects = engine::switchOffRaycasters(); }

void quorzelInterstitial::resumeCanvas() { engine::switchOnRaycasters(grObjects); }

void quorzelInterstitial::close() {
  readyToShow = false;
  resumeCanvas();
  stopRoutine(loading_);
  loading_ = startRoutine(getIntersticials());
  if (engine::Object* parent = obj().parent())
    if (AdPlayer* ads = parent->getComponent<AdPlayer>()) ads->QuorzelInterstitial();
}

void quorzelInterstitial::onApplicationPause(bool paused) {
  if (!paused && readyToShow) close();
}

void quorzelInterstitial::onGUI() {
  if (!readyToShow || premiumApp) return;
  if (!isReady.empty() && turnedAway()) return;
  const float W = float(engine::Screen::width()), H = float(engine::Screen::height());
  Gui::setDepth(setToFront);
  // The picture of the screen's orientation; when only the other one was loaded (the screen
  // turned while it shows), that one, fitted.
  const bool landscape = landscapeScreen();
  const engine::Texture* picture = landscape ? ImageLandscape.get() : ImagePortrait.get();
  if (!picture || picture->empty()) picture = landscape ? ImagePortrait.get() : ImageLandscape.get();
  if (picture && picture->empty()) picture = nullptr;
  // The scale at which the picture fits the whole screen: 540 x 960 on 1080 x 1920 gives min(2, 2)
  // = 2, so the close button is 120 pixels wide and its touch area 200.
  myProportion = picture ? std::min(H / float(picture->height()), W / float(picture->width())) : 1.0f;

  Gui::setColor({1, 1, 1, 1});
  Gui::box({0, 0, W, H}, "");
  const double real = engine::Time::realtimeSinceStartup();
  // One zoom step per 0.03 s at most, however often onGUI() runs. Dividing 1000 by 1.2 again and
  // again falls below 1 at step 38, which ends the turn upright. The angle wraps from 350 to 0,
  // since 375 is past 360.
  if (savedTime < real) {
    rotAngle += 25;
    if (rotAngle >= 360) rotAngle = 0;
    savedTime = real + 0.03;
    sizeInterstitial /= 1.2f;
    if (sizeInterstitial <= 1) {
      sizeInterstitial = 1;
      rotAngle = 0;
      // Far beyond the clock's values: it stops the steps and, tested below, switches on the
      // buttons.
      savedTime = 1e12;
    }
  }
  Gui::rotateAroundPivot(rotAngle, {float(int(W) / 2), float(int(H) / 2)});
  // The rectangle is scaled about the screen centre: with W = 1000 and s = 2 it runs from x = 275
  // to 725; at s = 1 a margin of 5% remains on each side.
  const float s = sizeInterstitial;
  if (picture)
    Gui::drawTexture({W * 0.5f - (W / s) * 0.5f + (W / s) * 0.05f, H * 0.5f - (H / s) * 0.5f + (H / s) * 0.05f,
                      (W / s) * 0.9f, (H / s) * 0.9f},
                     picture, engine::ScaleMode::ScaleToFit, false);
  if (savedTime >= 1e12) {
    const float p = myProportion;
    bool closeNow = Gui::button({W - p * 60, 0, p * 60, p * 60}, "", myGuiStyle);
    Gui::setColor({1, 1, 1, 0});
    // An invisible, larger button widens the touch area. It stands left of || so that it is issued
    // even when the first one was hit.
    closeNow = Gui::button({W - p * 100, 0, p * 100, p * 100}, "") || closeNow;
    closeNow = closeNow || engine::Input::keyReleased(engine::Key::Escape);
    if (closeNow) {
      // This return skips the resets at the end, so colour and rotation are restored here;
      // otherwise they would carry over to later GUI drawing.
      Gui::setColor({1, 1, 1, 1});
      Gui::setMatrix(glm::mat3(1.0f));
      close();
      return;
    }
    if (Gui::button({0, 0, W, H}, "")) startRoutine(getRedirect(myRedirectURL, myRedirectFilename));
    Gui::setColor({1, 1, 1, 1});
  }
  Gui::setMatrix(glm::mat3(1.0f));
}

// Both strings are copies, because the routine runs on after the tap while myRedirectFilename may
// be cleared or replaced.
engine::Routine quorzelInterstitial::getRedirect(std::string url, std::string query) {
  const std::string id = replaceAll(query, "_landscape", "");
  if (!plainId(id)) co_return;
  engine::HttpForm form;
  if (GlobalVariables* g = GlobalVariables::find()) addQueryToForm(form, g->global_app_query);
  form.add("pl", "y");
  form.add("quorzeladid", id);
  QZWeb* web = QZWeb::Instance();
  Handle<QZWeb> request(web);
  web->retrieveText(url + "?" + id, form, 2, 7, true);
  co_await engine::waitUntil([&request] { return !request || request->status; });
  if (!request) co_return;
  if (!request->error) engine::openURL(replaceAll(request->textResult, "/?", "?"));
  request->destroyInstance();
}
