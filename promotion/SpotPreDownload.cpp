/*
 * Fills the settings object with a spot's number, names and pictures, which SpotCore picks up when
 * a spot wakes. After the check for a second copy, start() launches one routine that requests the
 * list and then loads the pictures one after another. The SpotKind decides which fields are
 * filled, so the two classes at the end add only their kind and their own duplicate test.
 */
#include "promotion/SpotPreDownload.hpp"

#include "ads/PictureChain.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/render/Texture.hpp"
#include "launch/DebugStreamer.hpp"
#include "launch/GlobalVariables.hpp"
#include "launch/QZWebRequest.hpp"
#include "launch/QueryForm.hpp"
#include "launch/ServerConfig.hpp"
#include "promotion/appSpot.hpp"
#include "promotion/shopSpot.hpp"

void SpotPreDownload::debug(const std::string& line) const {
  if (!debugOn) return;
  std::string prefix(kind_.logPrefix);
  // The position counts from the end, so a prefix needs at least two characters; with fewer it
  // would be out of range.
  prefix.insert(prefix.size() - 2, " Predownload");  // "Appspot: " -> "Appspot Predownload: "
  engine::logLine(engine::LogLevel::Info, prefix + line);
  DebugStreamer::messages.push_back(prefix + line);
}

void SpotPreDownload::keepOnlyOne() {
  if (duplicate()) {
    engine::destroy(&obj());
    return;
  }
  engine::dontDestroyOnLoad(&obj());
}

void SpotPreDownload::start() {
  GlobalVariables* g = GlobalVariables::find();
  if (!g || g->premiumApp) return;
  startRoutine(startWork());
}

engine::Routine SpotPreDownload::startWork() {
  engine::HttpForm form;
  if (GlobalVariables* g = GlobalVariables::find()) addQueryToForm(form, g->global_app_query);
  form.add("pl", "y");
  form.add("version", "2");
  co_await engine::waitSeconds(2);
  {
    // The inner block ends the guard's life before the picture loads begin.
    QuorzelWeb::RequestGuard request(QuorzelWeb::QZWeb::Instance());
    request->retrieveText(ServerConfig::url(kind_.listPath), form, 4.0f, 10.0f, true);
    while (request.running()) co_await engine::nextFrame();
    if (request.succeeded() && !request->textResult.empty()) {
      debug("List received: " + request->textResult);
      if (std::optional<spotlist::Reply> reply = spotlist::parse(request->textResult)) {
        listArray = reply->names;
        // The settings object is looked up afresh after a wait instead of keeping a pointer across
        // it.
        if (GlobalVariables* g = GlobalVariables::find()) {
          g->*kind_.storedNumber = reply->number;
          g->*kind_.storedNames = reply->names;
        }
      }
    }
  }
  const std::string folder = ServerConfig::url(kind_.pictureFolder);
  // The loop runs over a copy because it suspends at each picture; a change to the public list
  // meanwhile would break the iteration.
  for (const std::string& name : std::vector<std::string>(listArray)) {
    const std::string fileName = name + ".png";
    PictureChain::Request chain;
    chain.category = std::string(kind_.cacheCategory);
    chain.shippedFolder = std::string(kind_.shippedFolder);
    chain.fileName = fileName;
    chain.url = folder + spotlist::encode(fileName);
    chain.form = form;
    PictureChain::Result got;
    co_await PictureChain::load(std::move(chain), &got);
    debug("Image " + fileName + (got.picture ? " loaded" : " missing"));
    // A missing picture is appended as well. If the first of "a,b" were left out, b's picture
    // would land at position 0 and show under a's name.
    if (GlobalVariables* g = GlobalVariables::find()) (g->*kind_.storedPictures).push_back(got.picture);
  }
}

appSpotPreDownload::appSpotPreDownload() : SpotPreDownload(appSpot::kKind) {}
// The search counts this copy too, so a second one exists only when the count is above one.
bool appSpotPreDownload::duplicate() const { return engine::findObjectsOfType<appSpotPreDownload>(true).size() > 1; }

shopSpotPreDownload::shopSpotPreDownload() : SpotPreDownload(shopSpot::kKind) {}
bool shopSpotPreDownload::duplicate() const { return engine::findObjectsOfType<shopSpotPreDownload>(true).size() > 1; }
