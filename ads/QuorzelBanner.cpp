/*
 * Downloads a banner picture from the ad server, draws it as an immediate-mode button and, on a
 * tap, asks the server which address to open. ShowAd and RefreshAd both go through createBanner,
 * which starts the download routine; that routine sets error, adOK and showBanner. CheckAd reports
 * the first two, while onGUI draws from showBanner and the picture size. RemoveAd only changes
 * flags, so a download still running has to look at loadingStatus before it shows anything.
 */
#include "ads/QuorzelBanner.hpp"

#include <algorithm>

#include "ads/AdPlayer.hpp"
#include "engine/core/App.hpp"
#include "engine/core/Log.hpp"
#include "engine/platform/Device.hpp"
#include "engine/platform/Files.hpp"
#include "engine/platform/HttpForm.hpp"
#include "engine/platform/UrlOpener.hpp"
#include "engine/render/Screen.hpp"
#include "engine/render/Texture.hpp"
#include "engine/ui/Gui.hpp"
#include "launch/DebugStreamer.hpp"
#include "launch/GlobalVariables.hpp"
#include "launch/QZWeb.hpp"
#include "launch/QueryForm.hpp"

using engine::Gui;
using QuorzelWeb::QZWeb;

namespace {

std::string replaceAll(std::string s, std::string_view from, std::string_view to) {
  // The search resumes behind the inserted text, so a replacement that contains the searched text
  // is not replaced again.
  for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size())) s.replace(at, from.size(), to);
  return s;
}

engine::HttpForm serverForm() {
  engine::HttpForm form;
  // Without GlobalVariables the form starts empty and the request still goes out, with only the
  // fields its caller adds.
  if (GlobalVariables* g = GlobalVariables::find()) addQueryToForm(form, g->global_app_query);
  return form;
}

// Both the downloaded name and the name sent back on a tap must pass here; two dots in a row are
// refused even inside a longer name such as "a..png".
bool plainName(std::string_view name) {
  return engine::isPlainFileName(name) && name.find("..") == std::string_view::npos;
}

}  // namespace

void QuorzelBanner::debug(const std::string& line, const std::string& streamerLine) const {
  if (!printDebug) return;
  engine::logLine(engine::LogLevel::Info, line);
  if (!streamerLine.empty()) DebugStreamer::messages.push_back(streamerLine);
}

void QuorzelBanner::start() {
  tempImage = std::make_shared<engine::Texture>(320, 50, false);
  if (GlobalVariables* g = GlobalVariables::find()) {
    premiumCheck = g;
    premiumApp = g->premiumApp;
  }
  myBannerUrl = AdPlayer::adServerUrl(kPicturePath);
  myRedirectURL = AdPlayer::adServerUrl(kRedirectPath);
}

// Clearing adOK makes CheckAd answer "adNotOK" until the download ends; RefreshAd leaves adOK
// alone, so an earlier "adOK" stands while the new picture loads.
void QuorzelBanner::ShowAd() {
  error = false;
  adOK = false;
  createBanner();
}

void QuorzelBanner::RemoveAd() {
  error = false;
  showBanner = false;
  // A running download is not stopped here; it sees this flag cleared and keeps the banner hidden,
  // though it still stores the picture and sets adOK.
  loadingStatus = false;
}

void QuorzelBanner::RefreshAd() {
  error = false;
  createBanner();
}

// The error is tested first because adOK can be left over from an earlier picture: a refresh that
// fails after a success answers "error".
std::string QuorzelBanner::CheckAd() const { return error ? "error" : adOK ? "adOK" : "adNotOK"; }

void QuorzelBanner::SetPosition(const std::string& position) {
  // Any text other than "top" or "bottom" leaves all nine flags off, and placeBanner then keeps
  // the last corner it worked out.
  LeftTop = MiddleTop = RightTop = LeftMiddle = Middle = RightMiddle = LeftBottom = MiddleBottom = RightBottom = false;
  if (position == "top") MiddleTop = true;
  if (position == "bottom") MiddleBottom = true;
}

void QuorzelBanner::createBanner() {
  _bannerCreated = true;
  // With a zero height onGUI draws no picture or strip, so the old picture disappears while its
  // successor loads.
  imageWidth = imageHeight = 0;
  debug("Quorzel Banner --- create banner");
  // ShowAd may run before start has filled the addresses, so empty ones are filled here too.
  if (myBannerUrl.empty()) myBannerUrl = AdPlayer::adServerUrl(kPicturePath);
  if (myRedirectURL.empty()) myRedirectURL = AdPlayer::adServerUrl(kRedirectPath);
  // The previous download is stopped first, so two of them cannot both write the picture and the
  // flags.
  stopRoutine(downloading_);
  downloading_ = startRoutine(download());
}

engine::Routine QuorzelBanner::download() {
  debug("Quorzel Banner---t create banner", "QzBanner---t create banner");
  loadingStatus = true;
  engine::HttpForm form = serverForm();
  form.add("pl", "y");
  QZWeb* web = QZWeb::Instance();
  engine::Handle<QZWeb> request(web);
  web->retrieveImage(myBannerUrl, form, 2, 7, true);
  // The wait also ends when the request object is gone, as the handle then tests false; otherwise
  // the routine would wait for a status that never comes.
  co_await engine::waitUntil([&request] { return !request || request->status; });
  if (!request) {
    error = true;
    loadingStatus = false;
    co_return;
  }
  // A picture that arrives under an unacceptable name counts as a failed download, because the
  // name is later sent back as redirect_id.
  if (request->error || !request->imageResult || !plainName(request->filename)) {
    imageWidth = imageHeight = 0;
    error = true;
    debug("Quorzel Banner---t create banner - i have NO connection : " + request->error.value_or(""),
          "QzBanner---t create banner - i have NO connection");
  } else {
    myPictureName = request->filename;
    tempImage = request->imageResult;
    tempImage->setWrapMode(engine::TextureWrap::Clamp);
    imageWidth = float(tempImage->width());
    imageHeight = float(tempImage->height());
    _bannerCreated = true;
    // loadingStatus is false here if RemoveAd was called during the download, and the banner then
    // stays down.
    if (loadingStatus) showBanner = true;
    adOK = true;
    debug("Quorzel Banner---t create banner - i have connection", "QzBanner---t create banner - i have connection");
  }
  // Error, name and picture are read before the request is destroyed; tempImage shares ownership
  // of the picture and keeps it alive.
  request->destroyInstance();
  loadingStatus = false;
}

void QuorzelBanner::placeBanner() {
  bannerlayout::Input in;
  in.screenWidth = float(engine::Screen::width());
  in.screenHeight = float(engine::Screen::height());
  in.dpi = engine::Screen::dpi();
  in.pictureWidth = imageWidth;
  in.pictureHeight = imageHeight;
  in.bannerWidth = bannerSizeWidth;
  in.bannerHeight = bannerSizeHeight;
  in.margins = {float(marginOverall), float(marginLeft), float(marginRight), float(marginTop), float(marginBottom)};
  in.unscaled = SimulatePhoneInEditor &&
                engine::app().service<engine::Device>().platform() == engine::PlatformKind::WindowsEditor;
  myProportion = bannerlayout::proportion(in);
  using A = bannerlayout::Anchor;
  const std::pair<bool, A> flags[] = {{LeftTop, A::LeftTop},         {MiddleTop, A::MiddleTop},
                                      {RightTop, A::RightTop},       {LeftMiddle, A::LeftMiddle},
                                      {Middle, A::Middle},           {RightMiddle, A::RightMiddle},
                                      {LeftBottom, A::LeftBottom},   {MiddleBottom, A::MiddleBottom},
                                      {RightBottom, A::RightBottom}};
  // Each set flag overwrites the corner, so with MiddleTop and MiddleBottom both set the bottom
  // wins, being later in the list.
  for (const auto& [on, anchor] : flags)
    if (on) lastPosition_ = bannerlayout::position(in, anchor, myProportion);
  adX = lastPosition_.x;
  adY = lastPosition_.y;
  // For a 320 x 50 picture and banner on a 1080 x 1920 screen at 400 dpi the proportion is 3.375,
  // which gives a rectangle of 1080 x 168.75.
  rectBanner = {adX, adY, bannerSizeWidth * myProportion, bannerSizeHeight * myProportion};
}

void QuorzelBanner::onGUI() {
  if (showTestGUIButtons) {
    if (Gui::button({250, 147, 90, 50}, "Hide QzB")) showBanner = false;
    if (Gui::button({250, 200, 90, 50}, "Show QzB")) showBanner = true;
  }
  // The edition is read again on each GUI pass, so a change to premium hides a banner that is
  // already up.
  if (GlobalVariables* g = premiumCheck.get()) premiumApp = g->premiumApp;
  if (!_bannerCreated || premiumApp || !showBanner) return;
  Gui::setDepth(setToFront);
  const int sw = engine::Screen::width(), sh = engine::Screen::height();
  // This is a copy, so the size and colour set below do not change the skin's own label style.
  engine::GuiStyle mark = Gui::skin().label;
  // The text is 2.5 % of the shorter side, in whole pixels: 27 on a 1080 x 1920 screen.
  mark.fontSize = std::min(sw * 25 / 1000, sh * 25 / 1000);
  mark.normal.textColor = {0.9f, 0.9f, 0.9f, 1};
  Gui::setColor({1, 1, 1, 0.5f});
  if (MiddleBottom) Gui::label({0, float(sh - mark.fontSize - 1), 200, 20}, "qzi", mark);
  if (MiddleTop) Gui::label({0, 0, 200, 20}, "qzi", mark);
  if (imageHeight <= 0) return;  // nothing to lay out or draw without a picture
  placeBanner();
  myGuiStyle.normal.background = tempImage.get();
  Gui::setColor({0, 0, 0, 1});
  // The strip is drawn before the button so that it lies behind it; it reaches 5 pixels past each
  // screen side and 2 above and below the banner.
  Gui::box({adBackgroundX - 5, rectBanner.y - 2, float(sw) + 10, rectBanner.height + 4}, "");
  Gui::setColor({1, 1, 1, 1});
  if (Gui::button(rectBanner, "", myGuiStyle)) {
    debug("Quorzel Banner CLICKED myRedirectURL=" + myRedirectURL + "///myPictureName=" + myPictureName);
    startRoutine(getRedirect(myRedirectURL, myPictureName));
  }
}

// The strings are taken by value because the routine outlives the call in onGUI and needs its own
// copies after the wait.
engine::Routine QuorzelBanner::getRedirect(std::string url, std::string query) {
  if (!plainName(query)) co_return;
  engine::HttpForm form = serverForm();
  form.add("redirect_id", query);
  form.add("pl", "y");
  QZWeb* web = QZWeb::Instance();
  engine::Handle<QZWeb> request(web);
  web->retrieveText(url + "?" + query, form, 2, 5, true);
  co_await engine::waitUntil([&request] { return !request || request->status; });
  if (!request) co_return;
  // The slash before the query is dropped, so "page/?id=1" is opened as "page?id=1"; a failed
  // request opens nothing.
  if (!request->error) engine::openURL(replaceAll(request->textResult, "/?", "?"));
  request->destroyInstance();
}
