// The device query: its key order, the cleaning of names, the framework version part of the
// "About" record, and the query as the launch controller publishes it.
#include <gtest/gtest.h>

#include "engine/core/Object.hpp"
#include "engine/platform/Device.hpp"
#include "engine/platform/HttpForm.hpp"
#include "engine/testing/HeadlessApp.hpp"
#include "launch/About.hpp"
#include "launch/CallJavaBridge.hpp"
#include "launch/DeviceQuery.hpp"
#include "launch/GlobalVariables.hpp"
#include "launch/QueryForm.hpp"

namespace {

using Fields = std::vector<std::pair<std::string, std::string>>;

// Each text mixes characters that the cleaning drops with ones it keeps, so the expected query
// shows which fields are cleaned and which pass through raw.
DeviceQueryFacts sampleFacts() {
  DeviceQueryFacts f;
  f.appVersion = "2.1 beta";
  f.appName = "Whisker Dash!";
  f.bundleIdentifier = "com.quorzel.whisker-dash";
  f.language = "German";
  f.deviceName = "Mia's Phone (v2.0)";
  f.deviceModel = "WD 9000/X";
  f.deviceType = "Handheld";
  f.versionCode = 42;
  f.uniqueIdentifier = "0a1b-2c";
  f.operatingSystem = "Linux 6.1 (Debian 12)";
  f.processorCount = 8;
  f.systemMemoryMB = 15890;
  f.graphicsMemoryMB = 1024;
  return f;
}

TEST(DeviceQuery, KeysInOrderWithCleanedNamesAndRawVersionAndId) {
  // The space in app_ver and the hyphen in user_id survive, while the hyphen in the bundle
  // identifier is dropped. The device name fills three places (device:, build_model and
  // build_brand); the model appears only inside build_fingerprint, where "WD 9000/X" becomes
  // "WD9000X".
  EXPECT_EQ(DeviceQuery::build(sampleFacts()),
            "own_apps=&app_ver=2.1 beta&app_name=whiskerdash&app_id=com.quorzel.whiskerdash&app_la=German"
            "&build_fingerprint=device:MiasPhonev2.0.model:WD9000X.type:Handheld&build_model=MiasPhonev2.0"
            "&build_brand=MiasPhonev2.0&app_code=42&user_id=0a1b-2c&sysos=Linux6.1Debian12&cpus=8&smemory=15890"
            "&gmemory=1024");
}

TEST(DeviceQuery, CleaningAndCompacting) {
  // The three cleanings differ most on two rows. In "18.2.0 - GoogleAD v4.0.0" only
  // cleanIdentifier keeps the dots and only cleanAppName lowers the case. In "Café (Zürich)" the
  // accented letters do not count as letters for those two, but compact removes just its listed
  // characters, so accents and brackets stay.
  struct Row {
    const char* text;
    const char* identifier;  // letters, digits and "." kept
    const char* appName;     // lower case, letters and digits only
    const char* compacted;   // ". / - space _" removed
  } rows[] = {
      {"Whisker Dash!", "WhiskerDash", "whiskerdash", "WhiskerDash!"},
      {"com.quorzel.whisker_dash", "com.quorzel.whiskerdash", "comquorzelwhiskerdash", "comquorzelwhiskerdash"},
      {"18.2.0 - GoogleAD v4.0.0", "18.2.0GoogleADv4.0.0", "1820googleadv400", "1820GoogleADv400"},
      {"Café (Zürich)", "CafZrich", "cafzrich", "Café(Zürich)"},
      {"", "", "", ""},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(DeviceQuery::cleanIdentifier(r.text), r.identifier) << r.text;
    EXPECT_EQ(DeviceQuery::cleanAppName(r.text), r.appName) << r.text;
    EXPECT_EQ(DeviceQuery::compact(r.text), r.compacted) << r.text;
  }
}

TEST(About, VersionPartAndPatchVersion) {
  engine::testing::HeadlessApp h;
  auto* about = engine::Object::create("About")->addComponent<About>();
  // No frame has been stepped, so the text must be ready as soon as the component is added. It
  // starts without "&", which whoever appends it has to supply.
  EXPECT_EQ(about->alltogether, "vaqz=145.4&vaam=1820GoogleADv400Firebase660&vaqzva=121&vawa=20160105&vagps=1820");
  EXPECT_FLOAT_EQ(about->patchVersion(), 145.4f);
  // 146.25 lies above 145.4 and comes back unchanged, while 100 lies below and gives 145.4: in
  // these cases 145.4 works as a lower bound.
  about->verQuorzel = 146.25f;
  EXPECT_FLOAT_EQ(about->patchVersion(), 146.25f);
  about->verQuorzel = 100.0f;
  EXPECT_FLOAT_EQ(about->patchVersion(), 145.4f);
  // 145.4 has no exact binary form, so the text has to be the short decimal and not the digits of
  // the stored float; vaqz above carries the same text.
  EXPECT_EQ(DeviceQuery::floatText(145.4f), "145.4");
}

// The launch controller builds the device part when it wakes and completes it when it starts.
class PublishedQuery : public ::testing::Test {
 protected:
  // The device facts are set before loadNow, because the scene builder adds the controller there
  // and it reads them as it wakes. withAbout is captured by value, since the builder is kept by
  // the scene registry.
  void make(bool withAbout) {
    engine::testing::HeadlessOptions options;
    options.settings = {{"server", "https://promo.quorzel.invalid"}, {"network.reachable", "0"}};
    h = std::make_unique<engine::testing::HeadlessApp>(options);
    engine::DeviceInfo& info = h->app().service<engine::Device>().info();
    info.deviceName = "Leo's Tablet [Kids]";
    info.deviceModel = "Tab-7";
    info.deviceType = engine::DeviceType::Handheld;
    info.operatingSystem = "Android OS 14 / API-34";
    info.systemLanguage = engine::SystemLanguage::ChineseSimplified;
    // The "=" signs in the identifier reach the query unchanged and test how the form splitting
    // treats them.
    info.uniqueIdentifier = "id=with=equals";
    info.processorCount = 4;
    info.systemMemoryMB = 3800;
    info.graphicsMemoryMB = 512;
    h->scenes().registerScene("PrePostAd", 0, [withAbout] {
      if (withAbout) engine::Object::create("About")->addComponent<About>();
      auto* c = engine::Object::create("PreAd")->addComponent<CallJavaBridge>();
      c->GlobalVariables = {"shared", [](engine::Object& o) { o.addComponent<GlobalVariables>(); }};
      c->myAppName = "Whisker Dash";
      c->myAppVersion = "1.0";
      c->myBundleIdentifierAndroid = "com.quorzel.whiskerdash";
      c->myBundleVersionCode = 1;
      c->useOptimizer = false;
      c->ageVerification = false;
    });
    h->scenes().loadNow("PrePostAd");
  }
  // Null until make() runs, so a test calls make() before touching it.
  std::unique_ptr<engine::testing::HeadlessApp> h;
};

TEST_F(PublishedQuery, WithAboutTheVersionKeysFollowGmemory) {
  make(true);
  auto* launch = engine::find("PreAd")->getComponent<CallJavaBridge>();
  const std::string devicePart =
      "own_apps=&app_ver=1.0&app_name=whiskerdash&app_id=com.quorzel.whiskerdash&app_la=ChineseSimplified"
      "&build_fingerprint=device:LeosTabletKids.model:Tab7.type:Handheld&build_model=LeosTabletKids"
      "&build_brand=LeosTabletKids&app_code=1&user_id=id=with=equals&sysos=AndroidOS14API34&cpus=4&smemory=3800"
      "&gmemory=512";
  EXPECT_EQ(launch->myQuery, devicePart) << "the device part is built when the controller wakes";
  EXPECT_EQ(GlobalVariables::find()->global_app_query, "") << "published only when it starts";
  h->step();
  const std::string published = GlobalVariables::find()->global_app_query;
  EXPECT_EQ(published, devicePart + "&vaqz=145.4&vaam=1820GoogleADv400Firebase660&vaqzva=121&vawa=20160105&vagps=1820");

  // Every server call turns it into fields the same way; a value holding "=" is cut there.
  engine::HttpForm form;
  addQueryToForm(form, published);
  std::vector<std::string> keys;
  for (const auto& [k, v] : form.fields()) keys.push_back(k);
  // Fourteen device keys and then five from About; the two index checks below rely on this order.
  EXPECT_EQ(keys, (std::vector<std::string>{"own_apps", "app_ver", "app_name", "app_id", "app_la",
                                            "build_fingerprint", "build_model", "build_brand", "app_code", "user_id",
                                            "sysos", "cpus", "smemory", "gmemory", "vaqz", "vaam", "vaqzva", "vawa",
                                            "vagps"}));
  EXPECT_EQ(form.fields()[0].second, "") << "own_apps is always empty";
  // Index 9 is user_id. Its pair reads "user_id=id=with=equals", and the value ends at the second
  // "=", which leaves "id".
  EXPECT_EQ(form.fields()[9].second, "id");
}

TEST_F(PublishedQuery, WithoutAboutTheQueryEndsAfterGmemory) {
  make(false);
  h->step();
  const std::string published = GlobalVariables::find()->global_app_query;
  // No stray "&" may trail when there is nothing to append.
  EXPECT_TRUE(published.ends_with("&gmemory=512")) << published;
  auto* launch = engine::find("PreAd")->getComponent<CallJavaBridge>();
  EXPECT_EQ(launch->versionQuorzel, "");
  EXPECT_EQ(launch->versionPatch, "");
}

}  // namespace
