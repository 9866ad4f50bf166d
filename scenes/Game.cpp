// The run scene "Game": the cat runs down the street of city 0 with the police dog behind it,
// endless or one of ten levels, with the heads-up display and the screens after a run. The
// parts live in scenes/game/.
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Object.hpp"
#include "engine/platform/Prefs.hpp"
#include "engine/render/Light.hpp"
#include "engine/render/RenderSettings.hpp"
#include "runner/ActivateIntro.hpp"
#include "runner/AudioManager.hpp"
#include "runner/BackGroundMusic.hpp"
#include "runner/BlockList.hpp"
#include "runner/CoinManagement.hpp"
#include "runner/LevelManager.hpp"
#include "runner/LoadMainScene.hpp"
#include "runner/MyCharacter.hpp"
#include "runner/OBjectPooling.hpp"
#include "runner/ShopData.hpp"
#include "runner/UpdateManager.hpp"
#include "scenes/BuildList.hpp"
#include "scenes/Catalogue.hpp"
#include "scenes/QuitMenu.hpp"
#include "scenes/Shops.hpp"
#include "scenes/game/GameParts.hpp"

namespace scenes {

using engine::Object;

// The sound manager (a music source and eight effect sources) and the wallet; the copies
// made by the first scene that has them live on, later ones give way.
void buildSoundAndWallet() {
  Object* sound = Object::create("SoundManager");
  sound->addComponent<AudioManager>();
  for (int i = 0; i < 9; ++i) sound->addComponent<engine::AudioSource>()->playOnAwake = false;
  Object::create("ShopData")->addComponent<ShopData>()->UpGradeDetails = upgradePriceList();
}

void buildDaylight() {
  engine::RenderSettings& look = engine::RenderSettings::get();
  // What an evening before may have changed goes back to the day's.
  const engine::RenderSettings day(engine::App::current());
  look.skyTopColor = day.skyTopColor;
  look.ambientSkyColor = day.ambientSkyColor;
  look.skybox = nullptr;
  look.fog = true;
  look.fogMode = engine::FogMode::Linear;
  look.fogStartDistance = 60;
  look.fogEndDistance = 140;
  look.fogColor = {0.84f, 0.92f, 0.99f, 1};
  look.skyHorizonColor = {0.84f, 0.92f, 0.99f, 1};
  Object* sun = Object::create("Directional Light");
  sun->addComponent<engine::Light>();
  sun->setEulerAngles({50.0f, -30.0f, 0.0f});
}

void buildGame() {
  using namespace game;
  resetLook();
  placeBanner(QuorzelBannerController::myPlacement::NoBanner);
  // Made first: the spinning pickups register with it as they wake.
  Object::create("UpdateManager")->addComponent<UpdateManager>();
  buildSoundAndWallet();

  buildDaylight();

  Cat cat = buildCat();
  if (Object* baby = cat.runner->BabyRoot.get()) wearChosenCat(baby->findChild("CatModel"));
  Screens screens = buildScreens(*cat.runner);
  // The Italy city's runs are a rainy evening with lightning.
  if (engine::prefs().getInt("CityID", 0) == 2)
    if (Object* sun = engine::find("Directional Light")) buildRainyEvening(cat.runner->obj(), *sun);
  Object::create("CoinManagement")->addComponent<CoinManagement>()->myCharacter = cat.runner;

  auto* list = Object::create("BlockList")->addComponent<BlockList>();
  list->Blocks = cityEndlessBlocks();
  list->EmptyBlock = emptyBlock();
  // The builder and the pools wake once the street's data is in.
  Object* builder = Object::create("LevelManager");
  builder->setActive(false);
  auto* track = builder->addComponent<LevelManager>();
  track->Mc = cat.runner;
  track->_BlockList = list;
  fillTrack(*track);
  Object* poolObj = Object::create("ObjectPooling");
  poolObj->setActive(false);
  auto* pools = poolObj->addComponent<OBjectPooling>();
  pools->BlockList = list;
  pools->CarsRoot = Object::create("Cars");
  track->_ObjectPooling = pools;
  poolObj->setActive(true);
  builder->setActive(true);

  // The intro: the cat at its bus stop under the get-ready sign, then the run.
  Object* intro = Object::create("IntroRoot");
  intro->setActive(false);
  Object* cityIntro = Object::create("NormalIntro", intro);  // city 0's
  cat.busStop->setParent(cityIntro);
  screens.introSign->setParent(intro);
  buildCutscene()->setParent(intro);
  auto* chooser = intro->addComponent<ActivateIntro>();
  chooser->NormalIntro = cityIntro;
  buildCityIntros(intro, *chooser);
  intro->setActive(true);
  clouds();
  Object::create("BackGroundMusic")->addComponent<BackGroundMusic>()->Music = streetMusic();
  auto* load = Object::create("LoadMainScene")->addComponent<LoadMainScene>();
  load->WaitTime = 3;
  load->WaitTimePlayMode = 1.5f;
  load->MC = cat.runner;
  load->canvas = screens.canvas;
  load->root = intro;
  load->playMode = screens.playMode;
  load->BabySitterSound = sounds().jingle;
  buildQuitMenu();
}

}  // namespace scenes
