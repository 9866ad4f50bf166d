// The kart garage and the lives purchase: what a kart shows, buying and selecting, the level
// markers, paging by swipe and by the held scroll buttons, the thumbnails' locks, and lives
// bought with coins on a panel.
#include <gtest/gtest.h>

#include "engine/core/Object.hpp"
#include "engine/input/Input.hpp"
#include "engine/platform/Prefs.hpp"
#include "engine/testing/HeadlessApp.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Scrollbar.hpp"
#include "engine/ui/Text.hpp"
#include "launch/QuorzelLevelLogs.hpp"
#include "menus/BuyCarController.hpp"
#include "menus/BuyLife.hpp"
#include "menus/PurchaseConformation.hpp"
#include "menus/UILife.hpp"
#include "runner/ShopData.hpp"

using engine::Object;

namespace {

// Hands back the Text rather than its object, so a test that wants the object's visibility goes
// through obj(), as the price checks do.
engine::Text* label(const char* name, Object* parent) {
  return Object::create(name, parent)->addComponent<engine::Text>();
}

// Base fixture of both screens. `h` is the first member, so the app exists before the constructor
// body creates objects and is still there while the destructor body runs.
struct Shop {
  engine::testing::HeadlessApp h;
  PurchaseConformation* popup = nullptr;
  std::vector<std::string> order;  // wallet events as they come

  Shop() {
    Object::create("ShopData")->addComponent<ShopData>();
    Object* o = Object::create("PurchaseConformation");
    popup = o->addComponent<PurchaseConformation>();
    popup->Message = label("Message", o);
    popup->Root = Object::create("Root", o);
    // Only Root is hidden and the popup's own object stays active. popupShows() therefore reads
    // Root, and it starts out false.
    popup->Root->setActive(false);
    h.step();
  }
  ~Shop() {
    // The listener LifePanel adds captures `this`, and the event is static and outlives the
    // fixture. Without this removal a later wallet event would call into a destroyed object.
    // Garage adds no listener, so for it this removes nothing.
    ShopData::OnFinishUpgrade.remove(this);
    // CoinsInHand is static as well, so a balance left here would carry over to the next test.
    ShopData::CoinsInHand = 0;
  }
  // Sets the static amount and the stored one together, so that the two agree whichever of them
  // the code under test reads. No wallet event comes from here.
  void coins(int n) {
    ShopData::CoinsInHand = n;
    engine::prefs().setInt("CoinsInHand", n);
  }
  bool popupShows() const { return popup->Root->activeSelf(); }
};

// Builds a complete garage by hand but leaves it closed, so a test can store prefs or change
// fields first and then call open().
struct Garage : Shop {
  BuyCarController* g = nullptr;
  Object* root = nullptr;
  Object* cat = nullptr;
  engine::Scrollbar* bar = nullptr;
  Object* amor[5] = {};
  Object* jump[5] = {};

  // Five karts: kart i costs 100 * i, armour and jump as given.
  explicit Garage(std::vector<std::pair<int, int>> levels = {{1, 1}, {2, 1}, {3, 5}, {4, 2}, {5, 5}}) {
    // The cat is made outside the garage root. Hiding the root then says nothing about the cat,
    // and its active flag shows only what the controller did.
    cat = Object::create("cat");
    root = Object::create("Garage");
    // The root is inactive before the controller is added, so enabling waits for open(), when
    // karts, buttons and markers are all in place.
    root->setActive(false);
    g = root->addComponent<BuyCarController>();
    // The kart's id equals its index here, and the pair goes in as armour first, then jump. Kart 2
    // becomes id 2, price 200, armour 3, jump 5.
    for (int i = 0; i < int(levels.size()); ++i)
      g->Cars.push_back({i, 100 * i, levels[size_t(i)].first, levels[size_t(i)].second,
                         Object::create("Kart" + std::to_string(i), root)});
    g->BuyButton = Object::create("Buy", root);
    g->SelectBtton = Object::create("Select", root);
    g->SelectedButton = Object::create("Selected", root);
    g->Price = label("Price", root);
    g->CoinsLeft = label("CoinsLeft", root);
    g->LeftButton = Object::create("Left", root);
    g->RightButton = Object::create("Right", root);
    g->NotHaveMoney = Object::create("NotHaveMoney", root);
    g->NotHaveMoney->setActive(false);
    Object* barObj = Object::create("Bar", root);
    barObj->addComponent<engine::RectTransform>();
    bar = barObj->addComponent<engine::Scrollbar>();
    g->SBar = bar;
    // The controller keeps its markers in ten separate fields. These arrays of pointers let one
    // loop fill them, while `amor` and `jump` keep the same objects by index, so amor[0] is the
    // marker named A1.
    engine::Handle<Object>* a[] = {&g->ALevel1A, &g->ALevel2A, &g->ALevel3A, &g->ALevel4A, &g->ALevel5A};
    engine::Handle<Object>* s[] = {&g->SLevel1A, &g->SLevel2A, &g->SLevel3A, &g->SLevel4A, &g->SLevel5A};
    for (int i = 0; i < 5; ++i) {
      *a[i] = amor[i] = Object::create("A" + std::to_string(i + 1), root);
      *s[i] = jump[i] = Object::create("S" + std::to_string(i + 1), root);
    }
    g->cat = cat;
  }
  // Activating the root enables the controller, and the step after it lets its start-up code run.
  // Tests see the state after both.
  void open() {
    root->setActive(true);
    h.step();
  }
  // Which button shows: "buy", "select", "selected" or "" (none).
  std::string button() const {
    if (g->BuyButton->activeSelf()) return "buy";
    if (g->SelectBtton->activeSelf()) return "select";
    if (g->SelectedButton->activeSelf()) return "selected";
    return "";
  }
  // Gives the id of the active model, or -1 when no model is active.
  int shownKart() const {
    int shown = -1;
    for (const clsBuyCar& c : g->Cars)
      if (c.MainObject->activeSelf()) shown = c.CarID;
    return shown;
  }
  // Takes the row as a reference to an array of exactly five, so a row of another size does not
  // compile.
  int markers(Object* const (&row)[5]) const {
    int n = 0;
    for (Object* o : row) n += o->activeSelf() ? 1 : 0;
    return n;
  }
  void swipe(float fromX, float toX) {
    engine::Input& in = engine::Input::get();
    in.queueMouse({fromX, 300}, false, 0, true);
    h.step();
    in.queueMouse({toX, 300}, false, 0, false);
    h.step();
    h.step();
  }
};

TEST(Garage, FirstStartShowsKartZeroSelectedAndTheOthersForSale) {
  Garage k;
  k.open();
  EXPECT_FALSE(k.cat->activeSelf()) << "the menu cat hides while the garage is open";
  EXPECT_EQ(k.shownKart(), 0);
  EXPECT_EQ(k.button(), "selected");
  EXPECT_FALSE(k.g->Price->obj().activeSelf());
  EXPECT_EQ(k.markers(k.amor) + k.markers(k.jump), 10);
  // Karts 1 to 4 have no stored purchase, so each offers "buy" with its own price, from "100" for
  // kart 1 to "400" for kart 4.
  for (int id = 1; id < 5; ++id) {
    k.g->SelectCar(id);
    EXPECT_EQ(k.button(), "buy");
    EXPECT_TRUE(k.g->Price->obj().activeSelf());
    EXPECT_EQ(k.g->Price->text, std::to_string(100 * id));
  }
  // The records run from 0 to 4, so id 9 matches none of them. Buying in that state must neither
  // store a kart nor show the missing-money notice.
  k.g->SelectCar(9);
  EXPECT_EQ(k.shownKart(), -1) << "an id without a record shows no model";
  EXPECT_EQ(k.button(), "");
  EXPECT_EQ(k.markers(k.amor) + k.markers(k.jump), 10);
  k.g->BuyCar();
  EXPECT_FALSE(k.g->NotHaveMoney->activeSelf());
  EXPECT_EQ(engine::prefs().getInt("Kart-9", 0), 0) << "nothing bought";
  k.root->setActive(false);
  EXPECT_TRUE(k.cat->activeSelf());
}

TEST(Garage, StartAfterTheFirstOpeningPutsTheIdBackToZero) {
  Garage k;
  // Both keys are stored before open(), because the opening reads them to decide which kart to
  // show.
  engine::prefs().setInt("CurrentCar", 2);
  engine::prefs().setInt("Kart-2", 1);
  k.open();
  EXPECT_EQ(BuyCarController::Instance.get(), k.g);
  EXPECT_EQ(k.shownKart(), 2) << "the current kart is on show";
  EXPECT_EQ(k.button(), "selected");
  EXPECT_EQ(k.g->SelectedID, 0) << "while the id says 0";
  // Select() works from SelectedID, not from the model on show. With kart 2 visible and the id at
  // 0, it stores 0 and brings up kart 0.
  k.g->Select();
  EXPECT_EQ(engine::prefs().getInt("CurrentCar", -1), 0);
  EXPECT_EQ(k.shownKart(), 0);
}

TEST(Garage, APriceEqualToTheCoinsBuysAndLeavesNothing) {
  Garage k;
  k.open();
  k.g->SelectCar(2);
  // Kart 2 costs 200. With 199 the purchase is refused and the coins stay; with 200 it goes
  // through and leaves 200 - 200 = 0.
  k.coins(199);
  k.g->BuyCar();
  EXPECT_TRUE(k.g->NotHaveMoney->activeSelf());
  EXPECT_EQ(ShopData::CoinsInHand, 199);
  EXPECT_FALSE(k.popupShows());
  k.coins(200);
  k.g->BuyCar();
  EXPECT_EQ(ShopData::CoinsInHand, 0);
  EXPECT_EQ(engine::prefs().getInt("Kart-2", 0), 1);
  EXPECT_EQ(engine::prefs().getInt("CurrentCar", 0), 2);
  // Buying also makes the kart current and stores its levels: kart 2 is {3, 5}, so shield gets 3
  // and jump gets 5.
  EXPECT_EQ(engine::prefs().getInt("KartJump", 0), 5);
  EXPECT_EQ(engine::prefs().getInt("KartShield", 0), 3);
  EXPECT_TRUE(k.popupShows());
  EXPECT_EQ(k.popup->Message->text, "You own a new car!");
  EXPECT_FALSE(k.popup->Sender) << "no sender";
  EXPECT_EQ(k.button(), "selected");
  EXPECT_FALSE(k.g->Price->obj().activeSelf());
  k.g->SelectCar(0);
  EXPECT_EQ(k.button(), "select") << "kart 0 is no longer the current one";
}

// A level n from 1 to 5 hides markers 1 to n and leaves 5 - n showing. Levels 0 and 6 hide none,
// and each row is judged by itself: {0, 5} shows five armour markers and no jump markers.
TEST(Garage, MarkersHideOneToTheLevelAndNoneOutsideOneToFive) {
  const struct {
    int amor, jump, amorShown, jumpShown;
  } cases[] = {{0, 0, 5, 5}, {1, 1, 4, 4}, {3, 5, 2, 0}, {5, 3, 0, 2}, {6, 6, 5, 5}, {0, 5, 5, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.amor) + "/" + std::to_string(c.jump));
    // Kart 0 is given levels 2 and 2, which would hide four markers by the rule, yet all ten are
    // expected for it. The levels under test therefore go to kart 1.
    Garage k({{2, 2}, {c.amor, c.jump}});
    k.open();
    EXPECT_EQ(k.markers(k.amor) + k.markers(k.jump), 10) << "kart 0 shows all ten";
    k.g->SelectCar(1);
    EXPECT_EQ(k.markers(k.amor), c.amorShown);
    EXPECT_EQ(k.markers(k.jump), c.jumpShown);
    // Checks which markers are left, not just how many. For level 3 two show, so 5 - 2 = 3 and
    // only indices 3 and 4, A4 and A5, are active.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(k.amor[i]->activeSelf(), i >= 5 - c.amorShown) << i;
  }
}

// A drag of 2 either way does nothing and one of 3 pages by a single kart, however long it is: -40
// from kart 0 gives kart 1. Moving left goes to the next kart, and the ids stop at 0 and 4.
TEST(Garage, SwipesPageOneKartAndStopAtTheEnds) {
  const struct {
    int from;
    float dx;       // release minus press
    bool moveBar;   // the scroll bar moves during the drag
    int expected;
  } cases[] = {{2, -2, false, 2}, {2, 2, false, 2}, {2, -3, false, 3}, {2, 3, false, 1},
               {2, -40, true, 2}, {0, 40, false, 0}, {4, -40, false, 4}, {0, -40, false, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.from) + " " + std::to_string(c.dx));
    Garage k;
    k.open();
    k.g->SelectCar(c.from);
    engine::Input& in = engine::Input::get();
    in.queueMouse({400, 300}, false, 0, true);
    // The press needs a frame of its own, so the controller has noted it before the bar moves or
    // the button is released.
    k.h.step();
    EXPECT_TRUE(k.g->isPressed);
    // Moving the bar during the drag means the user was scrolling the strip, so the release must
    // not page: -40 from kart 2 stays at 2.
    if (c.moveBar) k.bar->setValue(0.5f);
    in.queueMouse({400 + c.dx, 300}, false, 0, false);
    k.h.step();
    k.h.step();
    EXPECT_EQ(k.g->SelectedID, c.expected);
    EXPECT_FALSE(k.g->isPressed) << "cleared in every case";
  }
}

TEST(Garage, HeldScrollButtonsMoveTheBarAndShowTheArrowsAtTheEnds) {
  Garage k;
  k.open();
  EXPECT_FALSE(k.g->LeftButton->activeSelf());
  EXPECT_TRUE(k.g->RightButton->activeSelf());
  k.g->PressedF();
  // Thirty frames of 1/60 are half a second and move the bar by 0.25, a speed of 0.5 per second.
  k.h.steps(30, 1.0 / 60);
  EXPECT_NEAR(k.bar->value(), 0.25f, 1e-3f);
  k.g->PressedB();
  // Hidden by hand as a probe. At 0.25 the bar is at neither end, so a refresh of the arrows would
  // show this button again.
  k.g->LeftButton->setActive(false);
  k.h.steps(30, 1.0 / 60);
  EXPECT_NEAR(k.bar->value(), 0.25f, 1e-3f) << "both held: no move";
  EXPECT_FALSE(k.g->LeftButton->activeSelf()) << "both held: the buttons are left as they are";
  EXPECT_FALSE(k.g->isPressed) << "no swipe starts while a button is held";
  k.g->BReleced();
  // Only forward is still held. The remaining 0.75 takes 1.5 seconds, or 90 frames, so 200 frames
  // run well past the end and prove that the value stops at 1.
  k.h.steps(200, 1.0 / 60);
  EXPECT_FLOAT_EQ(k.bar->value(), 1.0f);
  k.g->FReleced();
  k.h.step();
  EXPECT_TRUE(k.g->LeftButton->activeSelf());
  EXPECT_FALSE(k.g->RightButton->activeSelf());
  k.bar->setValue(0.5f);
  k.h.step();
  EXPECT_TRUE(k.g->LeftButton->activeSelf() && k.g->RightButton->activeSelf());
}

TEST(Garage, ThumbnailsShowTheirKartAndLockUntilItIsBought) {
  Garage k;
  k.open();
  Object* strip = Object::create("Strip");
  std::vector<CarSelectionClick*> thumbs;
  for (int id = 0; id < 3; ++id) {
    Object* o = Object::create("Thumb", strip);
    auto* t = o->addComponent<CarSelectionClick>();
    t->CarID = id;
    t->Lock = Object::create("Lock", o);
    t->Lock->setActive(id == 0);  // the rule sets it either way
    thumbs.push_back(t);
  }
  // The thumbnails were added to active objects before their fields were filled. Turning the strip
  // off and on enables them again with CarID and Lock set.
  strip->setActive(false);
  strip->setActive(true);
  EXPECT_FALSE(thumbs[0]->Lock->activeSelf()) << "kart 0 never locks";
  EXPECT_TRUE(thumbs[1]->Lock->activeSelf());
  EXPECT_TRUE(thumbs[2]->Lock->activeSelf());
  thumbs[2]->CarClick();
  EXPECT_EQ(k.shownKart(), 2);
  k.coins(200);
  k.g->BuyCar();
  EXPECT_TRUE(thumbs[2]->Lock->activeSelf()) << "the charge is announced before the kart is stored";
  // A charge of 0 leaves the balance alone but still raises the wallet event. By now Kart-2 is
  // stored, so the thumbnail finds its kart owned.
  ShopData::Instance->UseCoin(0);
  EXPECT_FALSE(thumbs[2]->Lock->activeSelf()) << "the next wallet event unlocks it";
  EXPECT_TRUE(thumbs[1]->Lock->activeSelf());
  // The lock is taken off by hand while kart 1 is still unowned, so only the tap can put it back.
  thumbs[1]->Lock->setActive(false);
  thumbs[1]->CarClick();
  EXPECT_TRUE(thumbs[1]->Lock->activeSelf()) << "a tap applies the rule too";
}

// Sells 3 lives for 50 coins. The panel stays inactive until its fields are set and is its own
// Parent, the object the confirmation closes.
struct LifePanel : Shop {
  BuyLife* buy = nullptr;
  Object* panel = nullptr;
  UILife* screen = nullptr;

  LifePanel() {
    Object* lifeRoot = Object::create("LifeRoot");
    screen = lifeRoot->addComponent<UILife>();
    screen->NoCoins = Object::create("NoCoins", lifeRoot);
    screen->NoCoins->setActive(false);
    panel = Object::create("Panel");
    panel->setActive(false);
    buy = panel->addComponent<BuyLife>();
    buy->log = QuorzelLevelLogs::defaultTemplate();
    buy->Coins = 50;
    buy->Lifes = 3;
    buy->CoinLeft = label("CoinLeft", panel);
    buy->Parent = panel;
    panel->setActive(true);
    ShopData::OnFinishUpgrade.add(this, [this](enumItemType kind) {
      // Each entry is the event's kind as a number, with "+popup" if the confirmation was already
      // open at that moment, which makes the order of steps comparable as text.
      order.push_back(std::to_string(int(kind)) + (popupShows() ? "+popup" : ""));
    });
  }
};

TEST(BuyLife, LivesRiseBeforeTheCoinsFallAndTheConfirmationClosesThePanel) {
  LifePanel p;
  p.coins(49);
  // The lives are read rather than taken as 0, because KeyInHand is static and the fixture resets
  // only the coins.
  const int lives = ShopData::KeyInHand;
  p.buy->BuyLIfe();
  EXPECT_TRUE(p.screen->NoCoins->activeSelf());
  EXPECT_EQ(ShopData::KeyInHand, lives);
  EXPECT_TRUE(p.order.empty());
  p.coins(50);
  // The coin label is written when the panel is enabled, so the panel is switched off and on to
  // pick up the new balance of 50.
  p.panel->setActive(false);
  p.panel->setActive(true);
  EXPECT_EQ(p.buy->CoinLeft->text, "50");
  p.buy->BuyLIfe();
  EXPECT_EQ(ShopData::KeyInHand, lives + 3);
  EXPECT_EQ(ShopData::CoinsInHand, 0);
  EXPECT_EQ(p.order, (std::vector<std::string>{"5", "0+popup"})) << "the confirmation opens between";
  EXPECT_EQ(p.popup->Message->text, BuyLife::kThanks);
  p.popup->Close();
  EXPECT_FALSE(p.panel->activeSelf());
}

TEST(BuyLife, AnyChangeOfTheLivesOpensTheTextWhileEnabled) {
  LifePanel p;
  // The lives are changed straight through the wallet, without a purchase, so the text must come
  // from listening to the event and not from BuyLIfe().
  ShopData::Instance->UseKey(1);
  EXPECT_TRUE(p.popupShows());
  p.popup->Close();
  ShopData::Instance->UseCoin(0);
  EXPECT_FALSE(p.popupShows()) << "coins alone do not";
  p.panel->setActive(false);
  ShopData::Instance->UseKey(-1);
  EXPECT_FALSE(p.popupShows()) << "disabled, it does not listen";
}

TEST(BuyLife, AGrantTheWalletRefusesCostsNothing) {
  LifePanel p;
  p.coins(200);
  const int lives = ShopData::KeyInHand;
  p.buy->BuyLIfe();
  // The wallet refuses the second grant, and the coins must then stay too: 200 - 50 = 150 with 3
  // lives gained, not 100.
  p.buy->BuyLIfe();  // the same moment: inside the wallet's window
  EXPECT_EQ(ShopData::KeyInHand, lives + 3);
  EXPECT_EQ(ShopData::CoinsInHand, 150);
  // A step of 0.02 seconds gets past the window, so the next purchase counts: 6 lives gained in
  // all and 100 coins left.
  p.h.step(0.02);
  p.buy->BuyLIfe();
  EXPECT_EQ(ShopData::KeyInHand, lives + 6);
  EXPECT_EQ(ShopData::CoinsInHand, 100);
}

}  // namespace
