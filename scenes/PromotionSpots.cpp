/*
 * Builds a scene's promotion objects in one call and returns bare pointers to four of them. The
 * two pre-downloaders are created first, then the spinner and its backdrop are fetched once and
 * given to both spots. The shop button and the "More games" panel share one canvas, while the app
 * spot and the social group are objects outside it. A shipped picture that is missing or cannot be
 * decoded becomes a null pointer. Images on the canvas take textures by bare pointer, so a keeper
 * component on that canvas owns the games' pictures.
 */
#include "scenes/PromotionSpots.hpp"

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/platform/Resources.hpp"
#include "engine/render/Texture.hpp"
#include "engine/render/TextureFiles.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Sprite.hpp"
#include "promotion/SpotPreDownload.hpp"
#include "promotion/appList.hpp"
#include "promotion/appSpot.hpp"
#include "promotion/shopSpot.hpp"
#include "promotion/socialNetworks.hpp"
#include "promotion/socialNetworksIcon.hpp"
#include "scenes/MenuLook.hpp"
#include "scenes/Spinner.hpp"
#include "scenes/game/GameParts.hpp"

namespace scenes {
namespace {

using Picture = std::shared_ptr<engine::Texture>;

// Holds the pictures the retained UI of this corner shows, for as long as the scene lives.
class PictureKeeper : public engine::Component {
 public:
  std::vector<Picture> pictures;
  // The returned pointer stays good while this component lives: a growing vector moves the shared
  // pointers, not the textures they own. A null picture is stored too and comes back as null.
  const engine::Texture* keep(Picture p) {
    pictures.push_back(p);
    return p.get();
  }
};

// A shipped picture; none when the file is missing or broken.
Picture shipped(const std::string& path) {
  auto bytes = engine::app().service<engine::Resources>().bytes(path);
  auto texture = bytes ? engine::decodeTexture(*bytes) : std::nullopt;
  return texture ? std::make_shared<engine::Texture>(std::move(*texture)) : nullptr;
}

appSpot* buildAppSpot(const Picture& spinner, const Picture& backdrop) {
  auto* spot = engine::Object::create(std::string(appSpot::kObjectName))->addComponent<appSpot>();
  spot->RightMiddle = true;  // the top right corner holds the settings button
  spot->iconSize = 28;
  spot->marginOverall = 3;
  spot->loadImage = spinner;
  spot->backgroundTexture = backdrop;
  return spot;
}

// The shop object is off while its button, spinner and backdrop are set, so its component first
// becomes active with all of them in place. One image serves both as the button's target graphic
// and as the shop spot's picture.
shopSpot* buildShopSpot(engine::Object* canvas, const Picture& spinner, const Picture& backdrop) {
  engine::Object* o = engine::Object::create(std::string(shopSpot::kObjectName));
  o->setActive(false);  // wakes once its button is set
  // The button: a raw image beside the menu's left column.
  engine::Object* face = game::ui::panel(canvas, "Shop Spot Button", {0, 0.5f}, {260, 60}, {150, 150}, {1, 1, 1, 1});
  auto* image = face->getComponent<engine::Image>();
  auto* shop = o->addComponent<shopSpot>();
  shop->shopSpotButton = image;
  shop->loadImage = spinner;
  shop->backgroundTexture = backdrop;
  auto* button = face->addComponent<engine::Button>();
  button->setTargetGraphic(image);
  button->onClick.bind(shop, &shopSpot::click);
  o->setActive(true);  // switches the button off until the first picture has come
  return shop;
}

// Takes the half-filled result by value, adds the menu and the icon and returns it, so the app and
// shop pointers already in it pass through untouched.
PromotionSpots buildSocialNetworks(PromotionSpots spots) {
  engine::Object* group = engine::Object::create("Social Networks");
  engine::Object* menuObject = engine::Object::create(std::string(socialNetworks::kObjectName), group);
  auto* menu = menuObject->addComponent<socialNetworks>();
  menu->imageBackground = shipped("social/social_menu.png");
  menu->Middle = true;
  menu->imageSizeLandscape = 1.2f;
  menu->imageSizePortrait = 1.6f;
  menu->rayban = true;
  auto* icon = engine::Object::create("Social Networks Icon", group)->addComponent<socialNetworksIcon>();
  icon->facebookIcon = shipped("social/social_icon.png");
  icon->LeftTop = true;
  icon->iconSize = 24;
  icon->marginOverall = 3;
  spots.menu = menu;
  spots.icon = icon;
  return spots;
}

// "More games": a button that opens the panel of the maker's games.
void buildMoreGames(engine::Object* canvas, PictureKeeper& keeper) {
  const engine::Color ink{0.18f, 0.2f, 0.3f, 1}, card{1, 0.97f, 0.9f, 1}, purple{0.62f, 0.45f, 0.9f, 1},
      grey{0.55f, 0.55f, 0.62f, 1}, dim{0.1f, 0.12f, 0.2f, 0.45f};
  // The button first, so that the panel's dimmed cover lies over it (and the menu's buttons).
  engine::Button* open =
      look::iconButton(canvas, "More Games", {0, 0.5f}, {30, -52}, {200, 60}, "More", look::Icon::Star, purple);
  // Far larger than the card, so that it covers the screen around it. The card is its child, so
  // switching this one object shows or hides the whole panel.
  engine::Object* panel = game::ui::panel(canvas, "More Games Panel", {0.5f, 0.5f}, {0, 0}, {4000, 4000}, dim);
  engine::Object* box = game::ui::panel(panel, "Card", {0.5f, 0.5f}, {0, 0}, {760, 480}, card);
  game::ui::label(box, "Title", {0.5f, 1}, {0, -20}, {700, 70}, "More games from our cats", 44, ink);
  struct Game {
    const char* name;
    const char* id;  // empty: the id is the picture's name
    const char* picture;
  } games[] = {{"Paw Paddle", "com.quorzel.pawpaddle", "_QuorzelBasic/as/pawpaddle.png"},
               {"Moon Mice", "com.quorzel.moonmice", "_QuorzelBasic/as/moonmice.png"},
               {"Yarn Hop", "", "_QuorzelBasic/as/yarnhop.png"}};
  // Tile centres fall at -230, 0 and 230. Tiles 170 wide leave gaps of 60 and a row from -315 to
  // 315, inside the card's half width of 380; a fourth tile would not fit.
  float x = -230;
  for (const Game& g : games) {
    engine::Object* tile = game::ui::panel(box, g.name, {0.5f, 0.5f}, {x, 0}, {170, 170}, {1, 1, 1, 1});
    auto* image = tile->getComponent<engine::Image>();
    // The sprite gets a bare pointer; without the keeper's reference the texture would be freed at
    // the end of this statement.
    image->sprite = engine::Sprite::of(keeper.keep(shipped(g.picture)), "com.quorzel.yarnhop");
    auto* load = tile->addComponent<appListLoadGame>();
    auto* button = tile->addComponent<engine::Button>();
    button->setTargetGraphic(image);
    button->onClick.bind(load, &appListLoadGame::onClick, std::string(g.id));
    x += 230;
  }
  engine::Button* close =
      game::ui::button(box, "Close", {0.5f, 0}, {0, 25}, {240, 70}, "Back", grey);
  close->obj().addComponent<appListExit>();
  close->onClick.addListener([panel] { panel->setActive(false); });
  // Hidden once everything in it is built; from then on the listeners just flip this one object.
  // The appListExit component lies inside it and so is inactive whenever the panel is closed.
  panel->setActive(false);
  open->onClick.addListener([panel] { panel->setActive(true); });
}

}  // namespace

PromotionSpots buildPromotionSpots() {
  engine::Object::create("App Spot Pre Download")->addComponent<appSpotPreDownload>();
  engine::Object::create("Shop Spot Pre Download")->addComponent<shopSpotPreDownload>();

  const Picture spinner = launchSpinner(), backdrop = launchSpinnerBackdrop();
  game::ui::ensureEventSystem();
  engine::Object* canvas = game::ui::canvas("Promotion Canvas", 20);
  auto* keeper = canvas->addComponent<PictureKeeper>();

  PromotionSpots spots;
  spots.app = buildAppSpot(spinner, backdrop);
  spots.shop = buildShopSpot(canvas, spinner, backdrop);
  buildMoreGames(canvas, *keeper);
  return buildSocialNetworks(spots);
}

}  // namespace scenes
