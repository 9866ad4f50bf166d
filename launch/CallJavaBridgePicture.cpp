// The launch controller's promotional picture: the picture routine GetAndroidPreAd, the
// picture files it falls back on, the tap request getRedirect and the GUI pass.
//
// Where the picture comes from, in order: the promotion server names it (an address in the
// reply to the picture request); it is taken from the media cache, else from the pictures
// shipped with the app, else downloaded and cached. When the request fails, a random cached
// picture of the screen's orientation is shown; when the download fails, a random cached
// picture of any orientation; with none, the launch goes on without a picture.
//
// Outside text is handled with care: a picture is decoded before it is cached (bytes that do
// not decode count as a failed download), a cached file that does not decode counts as
// absent, the file name taken from an address must be a plain file name before it names a
// cache file or a shipped picture, the download posts the form only to an https address, and
// the tap reply is opened only through the platform's URL opener. Every request object is
// destroyed on every path, also when the routine ends early with its scene.
#include <algorithm>

#include "engine/core/App.hpp"
#include "engine/core/Time.hpp"
#include "engine/platform/Analytics.hpp"
#include "engine/platform/Files.hpp"
#include "engine/render/TextureFiles.hpp"
#include "engine/platform/Prefs.hpp"
#include "engine/platform/Random.hpp"
#include "engine/platform/Resources.hpp"
#include "engine/platform/UrlOpener.hpp"
#include "engine/render/Screen.hpp"
#include "engine/render/Texture.hpp"
#include "engine/ui/Gui.hpp"
#include "launch/CallJavaBridge.hpp"
#include "launch/GlobalVariables.hpp"
#include "launch/QZSave.hpp"
#include "launch/QZWeb.hpp"
#include "launch/QZWebRequest.hpp"
#include "launch/QueryForm.hpp"
#include "launch/TextEdit.hpp"
#include "launch/TurningPicture.hpp"

using QuorzelWeb::QZWeb;
using QuorzelWeb::RequestGuard;

namespace {

std::string withoutJpg(const std::string& name) { return replaceAll(name, ".jpg", ""); }

CallJavaBridge::Picture decodeBytes(std::span<const std::uint8_t> bytes) {
  auto texture = engine::decodeTexture(bytes);
  return texture ? std::make_shared<engine::Texture>(std::move(*texture)) : nullptr;
}

CallJavaBridge::Picture decodeFile(const std::filesystem::path& file) {
  auto bytes = engine::Files::readBytes(file, engine::kMaxPictureBytes);
  return bytes ? decodeBytes(*bytes) : nullptr;
}

}  // namespace

bool CallJavaBridge::landscapeScreen() { return engine::Screen::width() > engine::Screen::height(); }

void CallJavaBridge::clearPicture() {
  preAdImage.reset();
  myPictureName.clear();
  redirect_cache_id.clear();
}

// ---- the picture routine ----

engine::Routine CallJavaBridge::GetAndroidPreAd() {
  // 1. Wait for the birth-year gate while no birth year is stored.
  bool waited = false;
  if (ageVerification && engine::prefs().getInt("QZAVerification") == 0) {
    stopGUI = true;
    debug("Pread --- Starting Age Loop");
    waitingForBirthYear_ = true;
    while (!(globals() && globals()->ageVerifYear > 0)) co_await engine::endOfFrame();
    waitingForBirthYear_ = false;
    debug("Pread --- END Age Loop");
    stopGUI = false;
    waited = true;
  }

  // 2. The request form: the query pairs, the orientation, "pl".
  const bool landscape = landscapeScreen();
  requestedAdType = landscape ? "l" : "p";
  addQueryToForm(form, (globals() ? globals()->global_app_query : std::string()) + "&r_adtype=" + requestedAdType);
  form.add("pl", "y");

  // 3. Ask the promotion server which picture to show.
  RequestGuard request(QZWeb::Instance());
  request->retrieveText(myPreADUrl, form, true, 2.0f, 3.0f);
  while (request.running()) co_await engine::nextFrame();
  debug("Pread --- After Web");
  const bool requestFailed = !request.succeeded();
  const std::string reply = requestFailed ? std::string() : request->textResult;

  // 4. Straight on, without a picture.
  if (waited || ((premiumApp || familyApp) && !ageVerification)) {
    debug(std::string("Pread --- go to next page - AfterAgeVerification:") + (waited ? "True" : "False"));
    if (prePostAd == kPostad) {
      startRoutine(QuitWait());
    } else {
      myloadLevel();
    }
    co_return;
  }
  // 5. Editions without a picture, through the consent check.
  if (premiumApp || familyApp) {
    if (prePostAd == kPostad) {
      startRoutine(QuitWait());
    } else {
      ageVerif();
    }
    co_return;
  }

  engine::App& app = engine::app();
  const std::string cacheFolder = QZSave::createdirectories(kCacheCategory).string();
  bool leaveNow = false;
  if (requestFailed) {
    // 6. No answer: a random cached picture of this orientation.
    debug("Pread ----- Are Local Files avaiable?");
    Found found = randomCachedPicture(cacheFolder, true, landscape);
    if (found.picture) {
      preAdImage = found.picture;
      myPictureName = redirect_cache_id = withoutJpg(found.name);
      debug("Pread ----- Are Local Files awayable? yes " + found.name);
    } else {
      leaveNow = true;
    }
  } else if (!contains(reply, "http:/") && !contains(reply, "https:/")) {
    // 7. The server has no picture for us.
    leaveNow = true;
  } else {
    // 8. The reply names the picture.
    std::string address = reply;
    std::erase(address, '\n');
    const std::string fileName = address.substr(address.rfind('/') + 1);
    debug("Pread ----- myPath exists?: " + cacheFolder + " filename: " + fileName);
    // A name that is no plain file name names no file: the picture counts as missing.
    const bool plainName = engine::isPlainFileName(fileName);
    bool found = false;
    if (plainName) {
      if (auto file = QZSave::cacheFile(kCacheCategory, fileName); file && engine::Files::isFile(*file)) {
        if (Picture picture = decodeFile(*file)) {
          preAdImage = picture;
          myPictureName = withoutJpg(fileName);
          debug("Pread ----- 3 Get Local File: " + fileName);
          found = true;
        }
      }
      if (!found) {
        const std::string shipped = std::string(kShippedPictureFolder) + fileName + ".jpg";
        debug("Pread ----- Prepostad found int Resources???? " + shipped);
        if (auto bytes = app.service<engine::Resources>().bytes(std::string(kShippedPictureFolder) + fileName)) {
          debug("Pread ----- Prepostad found in Resources: " + shipped);
          if (Picture picture = decodeBytes(*bytes)) {
            preAdImage = picture;
            myPictureName = withoutJpg(fileName);
            found = true;
          }
        }
      }
    }
    if (!found) {
      debug("Pread ----- File does NOT exist");
      bool downloaded = false;
      if (plainName) {
        // The address comes from the reply: the form goes along only over https.
        RequestGuard download(QZWeb::Instance());
        QZWeb::Form downloadForm;
        if (address.starts_with("https://")) downloadForm = form;
        download->retrieveBinary(address, downloadForm, 2.0f, 7.0f, true);
        while (download.running()) co_await engine::nextFrame();
        // 9. Only a picture that decodes is cached and shown.
        if (download.succeeded() && download->bytesResult) {
          const std::vector<std::uint8_t>& bytes = *download->bytesResult;
          if (Picture picture = decodeBytes(bytes)) {
            if (auto file = QZSave::cacheFile(kCacheCategory, fileName)) engine::Files::writeBytes(*file, bytes);
            preAdImage = picture;
            myPictureName = withoutJpg(fileName);
            debug("Pread ----- File loaded: " + fileName);
            downloaded = true;
          }
        }
      }
      if (!downloaded) {
        debug("Pread ----- 1 Get Random Local File");
        Found any = randomCachedPicture(cacheFolder, false, landscape);
        if (any.picture) {
          preAdImage = any.picture;
          myPictureName = redirect_cache_id = withoutJpg(any.name);
          debug("Pread ----- 2 Get Random Local File: " + any.name);
        } else {
          leaveNow = true;
        }
      }
    }
    // 10. Pre-load the next scene while the picture is up.
    if (!leaveNow && useOptimizer && prePostAd == kPread)
      if (engine::Object* o = engine::find(kOptimizerObject)) o->sendMessage("LoadLevel", int(nextLevel));
  }
  if (leaveNow) {
    clearPicture();
    leaveLaunchScene();
  }

  // 11. Done; the picture (if any) shows in the GUI passes that follow.
  request.release();
  app.service<engine::Analytics>().logEvent("prepostAd", "prepostad", prePostAd);
}

// ---- the picture files ----

CallJavaBridge::Found CallJavaBridge::randomCachedPicture(const std::string& folder, bool checkOrientation,
                                                          bool landscape) {
  if (folder.empty()) return {};
  std::vector<std::string> names;
  for (std::string& name : engine::Files::list(folder, engine::Files::EntryKind::File)) {
    if (names.size() >= kMaxRandomCandidates) break;
    if (!contains(name, "com.") || !contains(name, ".jpg")) continue;
    if (checkOrientation && contains(name, "_landscape") != landscape) continue;
    names.push_back(std::move(name));
  }
  // A file that does not decode counts as absent: draw again among the others.
  engine::Random& random = engine::app().service<engine::RandomService>().random();
  while (!names.empty()) {
    const int pick = random.range(0, int(names.size()));
    if (auto file = engine::Files::child(folder, names[size_t(pick)]))
      if (Picture picture = decodeFile(*file)) return {picture, names[size_t(pick)]};
    names.erase(names.begin() + pick);
  }
  return {};
}

// ---- the tap request ----

engine::Routine CallJavaBridge::getRedirect(std::string url, std::string query) {
  url += "?" + replaceAll(query, "_landscape", "");
  form.add("pl", "y");
  form.add("redirect_cache_id", redirect_cache_id);
  const bool randomPicture = !redirect_cache_id.empty();
  RequestGuard request(QZWeb::Instance());
  request->retrieveText(url, form, randomPicture ? 8.0f : 3.0f, randomPicture ? 10.0f : 7.0f);
  while (request.running()) co_await engine::nextFrame();
  if (request.succeeded()) {
    const std::string answer = request->textResult;
    engine::app().service<engine::Analytics>().logEvent("prepostAd", prePostAd + "_click",
                                                        replaceAll(answer, "market://details/?", ""));
    engine::openURL(replaceAll(answer, "/?", "?"));
  }
  request.release();
  leaveLaunchScene();
}

// ---- the GUI pass ----

void CallJavaBridge::onGUI() {
  using engine::Gui;
  Gui::setDepth(0);
  // 1. The privacy screens have taken over.
  if (stopGUI) return;
  // 2. Screen size; a found picture counts its passes.
  screenWidth = engine::Screen::width();
  screenHeight = engine::Screen::height();
  if (preAdImage) ++waitFrames;
  const bool landscape = landscapeScreen();
  // 3. Background.
  Gui::drawTexture({0, 0, float(screenWidth), float(screenHeight)}, backgroundTexture.get());
  // 4. Version label.
  drawVersionLabel(landscape);
  // 5. Spinner, until a picture has been there for more than a few passes.
  if (!preAdImage || (waitFrames <= kSpinnerPassesAfterPicture && !preadAlreadyShown)) {
    if (!loadingImage || loadingImage->empty()) return;
    const float p = turningPicture::fit(*loadingImage, float(screenWidth), float(screenHeight));
    turningPicture::step(rotAngle, savedTime);
    const glm::mat3 saved = Gui::matrix();
    Gui::rotateAroundPivot(rotAngle, {float(screenWidth / 2), float(screenHeight / 2)});
    Gui::drawTexture(turningPicture::centred(*loadingImage, p, {float(screenWidth) * 0.5f, float(screenHeight) * 0.5f}),
                     loadingImage.get());
    Gui::setMatrix(saved);
    return;
  }
  // 6. The picture with its exit button and tap areas.
  drawPicturePass();
}

void CallJavaBridge::drawVersionLabel(bool landscape) {
  using engine::Gui;
  const int fontSize = std::min(screenWidth * 25 / 1000, screenHeight * 25 / 1000);
  engine::GuiStyle style;
  style.fontSize = fontSize;
  style.normal.textColor = engine::Color(0.3f, 0.3f, 0.3f, 1.0f);
  const std::string text = versionPatch + " " + VDMVersion;
  const glm::mat3 saved = Gui::matrix();
  if (!landscape) {
    if (screenWidth > screenHeight) std::swap(screenWidth, screenHeight);
    Gui::label({0, float(screenHeight - 1 - fontSize), 200, 20}, text, style);
  } else {
    if (screenHeight > screenWidth) std::swap(screenWidth, screenHeight);
    // Turned upright along the right edge, reading down into the bottom-right corner.
    Gui::rotateAroundPivot(90, {float(screenWidth), float(screenHeight)});
    Gui::label({float(screenWidth - 7 * fontSize), float(screenHeight), 200, 50}, text, style);
  }
  Gui::setMatrix(saved);
}

void CallJavaBridge::drawPicturePass() {
  using engine::Gui;
  preadAlreadyShown = true;
  savedTime = 0;
  if (StopShowingPread) return;
  if (engine::Object* gate = ageVerificationCanvas.get()) gate->setActive(false);
  if (engine::Object* consent = GDPRCanvas.get()) consent->setActive(false);

  const float W = float(screenWidth), H = float(screenHeight);
  Gui::drawTexture({0, 0, W, H}, preAdImage.get(), engine::ScaleMode::ScaleToFit, false);
  const float p = myProportion =
      std::min(H / float(preAdImage->height()), W / float(preAdImage->width()));
  const bool landscape = landscapeScreen();
  if (!landscape) calculatePosition = float(screenHeight / 2) - p * float(preAdImage->height() / 2);

  const engine::Color saved = Gui::color();
  bool exit = false, tap = false;
  Gui::setColor(engine::Color(1, 1, 1, 1));
  if (Gui::button({W - 21 * p, p, 20 * p, 20 * p}, exitButton.get(), engine::GuiStyle::none())) exit = true;
  Gui::setColor(engine::Color(1, 1, 1, 0));
  if (!landscape) {
    if (Gui::button({W - 31 * p, p, 30 * p, 30 * p}, "HHHHHHHHHALO")) exit = true;
    if (Gui::button({0, float(screenHeight / 2), W, calculatePosition - float(screenHeight / 2) + 415 * p}, "1 Button"))
      tap = true;
    if (Gui::button({0, calculatePosition + 416 * p, W, H}, "2 Button")) exit = true;
  } else {
    if (Gui::button({0, 25 * p, W, float(screenHeight / 2) - 25 * p}, "1 Button")) tap = true;
    if (Gui::button({0, float(screenHeight / 2), W, float(screenHeight / 2)}, "2 Button")) exit = true;
  }
  Gui::setColor(saved);
  if (tap) startRoutine(getRedirect(myRedirectURL, myPictureName));
  if (exit) leaveLaunchScene();
}
