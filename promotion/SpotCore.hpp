#pragma once
// What the app spot and the shop spot share: the promotion server's spot list, the weighted
// pick, the load routine with its picture chain, the tap's redirect and the spinner. The two
// spots and their pre-downloaders differ only in the values of their SpotKind and in a few
// hooks (their own form fields, the show step, the tap's reply).
//
// Spot list reply: N, a comma, then picture names separated by commas ("300,a,b,c"). N is the
// text before the first comma, a decimal 32-bit number (blanks around it and a sign allowed);
// the names are split at every later comma, untrimmed, empty ones kept. A reply without a
// comma, with no number before it, or with a number out of range is no list. The line end the
// server prints after a reply is cut first.
//
// Pool: name i (i < 10) is entered 10 - i times, in list order; later names never show.
//
// Names from the reply become file names ("a" -> "a.png") and parts of addresses: a file
// name that is no plain file name is never read, written, fetched or looked up, and shows
// nothing; in addresses the name is percent-encoded.
//
//   start()              settings object, family and premium editions, the first load
//   onApplicationPause   a resume ends the spinner
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Routine.hpp"
#include "engine/platform/HttpForm.hpp"

namespace engine {
class Texture;
}
class GlobalVariables;

namespace spotlist {

struct Reply {
  std::int32_t number = 0;         // N
  std::vector<std::string> names;  // untrimmed, empty ones kept
};

// The parsed reply; nothing for an empty, numberless or comma-less reply.
std::optional<Reply> parse(std::string_view reply);
// The weighted pool of a list of names.
std::vector<std::string> pool(const std::vector<std::string>& names);
// The entry at a uniformly drawn position of a non-empty pool (the app's random source).
const std::string& pick(const std::vector<std::string>& pool);
// `text` with every byte a path segment or query value does not allow percent-encoded.
std::string encode(std::string_view text);

}  // namespace spotlist

// The values that make a spot the app spot or the shop spot.
struct SpotKind {
  std::string_view logPrefix;      // "Appspot: "
  std::string_view listPath;       // "/android/ad/appspot/appspot_list.pl"
  std::string_view pictureFolder;  // "/android/ad/appspot/"
  std::string_view redirectPath;   // "/android/ad/appspot/redirect.pl"
  std::string_view cacheCategory;  // "appspot"
  std::string_view shippedFolder;  // "_QuorzelBasic/as/"
  // The stored list, N and pictures of the shared settings object.
  std::vector<std::string> GlobalVariables::*storedNames;
  std::int32_t GlobalVariables::*storedNumber;
  std::vector<std::shared_ptr<engine::Texture>> GlobalVariables::*storedPictures;
};

class SpotCore : public engine::Component {
 public:
  using Picture = std::shared_ptr<engine::Texture>;

  explicit SpotCore(const SpotKind& kind) : kind_(kind) {}

  void start() override;
  void onApplicationPause(bool paused) override;

  // The load routine: list (at most once), pick, picture, show step.
  engine::Routine createIconList();
  // A tap: asks the server for the link of the shown picture and opens it.
  engine::Routine getRedirect(std::string url, std::string query);

  Picture loadImage;          // (scene) the spinner's turning picture
  Picture backgroundTexture;  // (scene) the still picture behind it
  float waitTimeNextReload = 300;
  std::int32_t setToFront = -1000000;
  bool DeactivateOnFamilyApp = false;
  bool debugOn = false;
  std::string myIconList, myIconUrl, myRedirectURL;
  Picture tempImage;
  std::string myPictureName;
  std::vector<std::string> listArray;
  std::vector<std::string> listArrayPrioClean;
  bool loading = false;
  float deltaTimeStamp = 0;
  float rotAngle = 0, savedTime = 0;
  double timerForReload = 0;
  bool premiumApp = false;
  engine::Handle<GlobalVariables> premiumCheck;

 protected:
  // Shared state under each spot's own field names.
  bool spotActive_ = false;
  bool spotShown_ = false;
  std::int32_t storedNumber_ = 0;
  bool listAsked_ = false;  // the list request ran (at most once per spot)

  // The object name's platform: only "Android" spots become active.
  virtual bool platformActive() const = 0;
  // The list call's own form fields.
  virtual void addListFields(engine::HttpForm& form) const = 0;
  // The redirect call's own form fields ("redirect_id" last).
  virtual void addRedirectFields(engine::HttpForm& form, const std::string& query) const = 0;
  // Right after the first wait of every run.
  virtual void afterFirstWait() {}
  // The picture is in tempImage, its file name in myPictureName.
  virtual void showPicture() = 0;
  // A tap's reply, without its line end.
  virtual void answered(const std::string& reply) = 0;

  // Wakes the shared state from the settings object (called by the spots' awake()).
  void wakeFromSettings();
  // The reload of a shown spot, one interval after the last load started.
  void reloadWhenDue();
  // The spinner while a tap is answered (also outside the shown state).
  void spinnerPass();
  void debug(const std::string& line) const;
  engine::HttpForm listForm() const;

  const SpotKind& kind_;
  engine::RoutineHandle load_;
};
