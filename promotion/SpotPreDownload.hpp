#pragma once
// What the two spot pre-downloaders share: once per app run, kept across scene loads, the
// spot list is requested and every listed picture is loaded into the shared settings object,
// so that spots in later scenes show a picture without a request of their own. The names and
// N are stored first, then each picture is appended in list order (an empty entry for one
// that could not be had), so that entry i always belongs to name i.
//
// A later copy destroys its object when it wakes. Nothing is requested in the premium edition
// or without the shared settings object.
//
//   awake()  the one copy of the run is kept, any other destroys its object
//   start()  startWork() unless premium or without the settings object
#include "promotion/SpotCore.hpp"

class SpotPreDownload : public engine::Component {
 public:
  explicit SpotPreDownload(const SpotKind& kind) : kind_(kind) {}

  void start() override;

  engine::Routine startWork();

  // The list of names: the reply's, else the names set in the scene.
  std::vector<std::string> listArray;
  bool debugOn = false;

 protected:
  // True when another pre-downloader of this kind exists.
  virtual bool duplicate() const = 0;
  void keepOnlyOne();

 private:
  void debug(const std::string& line) const;
  const SpotKind& kind_;
};

class appSpotPreDownload : public SpotPreDownload {
 public:
  appSpotPreDownload();
  void awake() override { keepOnlyOne(); }

 protected:
  bool duplicate() const override;
};

class shopSpotPreDownload : public SpotPreDownload {
 public:
  shopSpotPreDownload();
  void awake() override { keepOnlyOne(); }

 protected:
  bool duplicate() const override;
};
