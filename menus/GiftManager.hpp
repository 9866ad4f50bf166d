#pragma once
// The gift box: the first press sets its animator's "Tap"; the opening clip calls BoxOPen when
// the box is open, which pays one of eleven prizes straight into the wallet (saving the key at
// once, without the wallet's event) and offers to double it through a rewarded video, up to
// three times. The video's answer doubles whatever it says.
//
//   start()   shows the tap hint, plays LoadSound, takes the look AddRandomTexture chose
//   update()  per frame: the first press opens the box
#include <memory>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Routine.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/Texture.hpp"
#include "runner/clsAudio.hpp"

class GiftManager : public engine::Component {
 public:
  engine::Handle<engine::Object> CoinBagl;  // coin prize; its child text has an animator
  engine::Handle<engine::Object> Magnet, Kart, SuperPower, Rocket, JumpShoue;  // item prizes
  engine::Handle<engine::Object> GiftPartical, MajicPuff;
  engine::Handle<engine::Object> TapToStart;
  std::vector<engine::Handle<engine::Object>> EnableObjectAfterAnimatioon;
  std::vector<engine::Handle<engine::Object>> DisableOPenBox;
  clsAudio LoadSound, TapSound;
  bool TapClicked = false;
  std::vector<std::shared_ptr<engine::Texture>> texture;  // the box looks
  std::vector<engine::Handle<engine::MeshRenderer>> rs;   // the parts that take the look
  int GiftID = 0;
  engine::Handle<engine::Object> DoubleUPButon;
  int TVal = 0;         // the prize's value now: coins or pieces
  int SpawnedTime = 0;  // double-up offers: 0 none yet, then 2, 3, 4
  engine::Handle<engine::Object> CoinLable, GameOverRoot, MyRoot;  // not used by the code

  // The opening clip's event: pays a prize drawn from 0 to 10.
  void BoxOPen();
  void DoubleUPBUttonClick();
  // Offers the double-up: always the first time, then at even chance twice, never again.
  void UpdateDoubleValue();
  // The rewarded video's answer (the bool is not read): doubles the prize.
  void QuorzelVideoAdFinished(bool videoPlayStatus);

  void start() override;
  void update() override;
  bool onMessage(const engine::Message& message) override;

 private:
  struct Prize;
  static const Prize& prize(int id);
  void showPrize();
  engine::Routine Blink(engine::Handle<engine::Object> text);
};
