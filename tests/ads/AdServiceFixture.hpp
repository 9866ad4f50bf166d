#pragma once
// The ad service as the launch scene sets it up (with its house interstitial and offline wait
// screen as children), the shared settings filled, a probe screen that records its answers,
// and the loopback server as the promotion and ad server.
#include "ads/AdPlayer.hpp"

#include <gtest/gtest.h>
#include <filesystem>

#include "ads/quorzelInterstitial.hpp"
#include "ads/quorzelNoConnection.hpp"
#include "engine/audio/AudioListener.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Time.hpp"
#include "engine/input/Input.hpp"
#include "engine/platform/Analytics.hpp"
#include "engine/platform/Picture.hpp"
#include "engine/platform/Reachability.hpp"
#include "engine/ui/GraphicRaycaster.hpp"
#include "engine/ui/UiServices.hpp"
#include "engine/ui/Gui.hpp"
#include "engine/ui/Image.hpp"
#include "engine/render/Screen.hpp"
#include "launch/GlobalVariables.hpp"
#include "launch/QZNetwork.hpp"
#include "launch/QZSave.hpp"
#include "menus/FullScreenAd.hpp"
#include "promotion/quitMenuFlags.hpp"
#include "tests/launch/WebFixture.hpp"

inline constexpr const char* kOrder = "/android/ad/videoad/videoad_orvel_android.pl";
inline constexpr const char* kLog = "/android/ad/videoad/adnw_orvel.pl";
inline constexpr const char* kHouseList = "/android/ad/interstitial/interstitial_orvel.pl";

// A screen that asks for adverts and records its answers.
class Probe : public engine::Component {
 public:
  std::vector<bool> answers;
  void got(bool shown) { answers.push_back(shown); }
  bool onMessage(const engine::Message& m) override { return m.route("QuorzelVideoAdFinished", this, &Probe::got); }
};

inline std::vector<std::uint8_t> jpeg(int w, int h) {
  std::vector<std::uint8_t> rgba(size_t(w * h * 4), 200);
  return engine::encodeJpeg(w, h, rgba, true);
}

class AdServiceFixture : public WebFixture {
 protected:
  void TearDown() override {
    if (app) engine::AudioListener::setPause(false);
    WebFixture::TearDown();
  }

  // The service as the launch scene sets it up, the shared settings filled, and a probe.
  void make(std::vector<std::string> order = {"quorzelinterstitial"}, Settings extra = {}) {
    makeApp(extra);
    server->clearRequests();
    server->clearScripts();
    engine::installUiServices(app->app());
    QZSave::resetForNewRun();
    engine::Object* g = engine::Object::create(std::string(GlobalVariables::kObjectName));
    global = g->addComponent<GlobalVariables>();
    global->global_app_name = "whiskerdash";
    global->global_app_query = "own_apps=a,b&app_name=whiskerdash&cpus=4";
    engine::Object* root = engine::Object::create("service");
    ads = root->addComponent<AdPlayer>();
    ads->adOrder = std::move(order);
    ads->adOrder.resize(30);
    ads->QuorzelNoConnectionActive = true;
    ads->StopProcessorLimit = 0;
    ads->StopMemoryLimit = -1;
    engine::Object* h = engine::Object::create("Quorzel Interstitial Android", root);
    house = h->addComponent<quorzelInterstitial>();
    engine::Object* o = engine::Object::create("Quorzel No Connection", root);
    offline = o->addComponent<quorzelNoConnection>();
    panel = engine::Object::create("panel", o);
    engine::Object* ring = engine::Object::create("ring", panel);
    ring->addComponent<quorzelTimer>();
    panel->setActive(false);
    offline->adCanvas = engine::Handle<engine::Object>(panel);
    offline->timer = engine::Handle<engine::Object>(ring);
    probe = engine::Object::create("Probe")->addComponent<Probe>();
  }

  // Runs the start-up (it waits ten frames in build index 0) and its order request.
  void startUp() {
    app->steps(15);
    app->stepUntil([&] { return server->requestsTo(kOrder).size() >= 1 || !QZNetwork::QZOnline(); }, 300);
    app->steps(5);
  }

  void ask(const char* request = "QuorzelShowVideoAd") { askForFullScreenAd(probe->obj(), request); }

  void servePictures(const std::string& id = "hid42") {
    server->script(kHouseList, engine::testing::LoopbackReply::text(id + "\xC2\xA7x\xC2\xA7" + https("promo-ssl.test", "/p.jpg") +
                                                   "\xC2\xA7x\xC2\xA7" + https("promo-ssl.test", "/l.jpg")));
    server->script("/p.jpg", engine::testing::LoopbackReply::bytes(jpeg(180, 320)));
    server->script("/l.jpg", engine::testing::LoopbackReply::bytes(jpeg(320, 180)));
  }

  GlobalVariables* global = nullptr;
  AdPlayer* ads = nullptr;
  quorzelInterstitial* house = nullptr;
  quorzelNoConnection* offline = nullptr;
  engine::Object* panel = nullptr;
  Probe* probe = nullptr;
};

