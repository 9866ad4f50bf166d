/*
 * Shows a message and remembers whom to tell when it closes; Close() and the back key differ in
 * what they do to Sender, then share hide().
 */
#include "menus/PurchaseConformation.hpp"

#include "engine/core/Time.hpp"
#include "engine/input/Input.hpp"
#include "menus/ScreenTools.hpp"

void PurchaseConformation::onEnable() { Instance = this; }

void PurchaseConformation::ShowMessage(engine::Object* sender, std::string method, std::string message) {
  CallBackFunction = std::move(method);
  Sender = sender;
  if (engine::Text* t = Message.get()) t->text = std::move(message);
  screens::show(Root, true);
}

void PurchaseConformation::hide() {
  Sender = {};
  CallBackFunction.clear();
  screens::show(Root, false);
  engine::Time::setTimeScale(1);
}

void PurchaseConformation::Close() {
  // Sent before hide(), which clears both values. A null sender or an empty method just closes the
  // message.
  if (engine::Object* sender = Sender.get(); sender && !CallBackFunction.empty()) sender->sendMessage(CallBackFunction);
  hide();
}

void PurchaseConformation::update() {
  const engine::Object* root = Root.get();
  // The key counts only while the message shows; otherwise a release elsewhere would reset the
  // time scale through hide().
  if (!root || !root->activeSelf() || !engine::Input::keyReleased(engine::Key::Escape)) return;
  if (engine::Object* sender = Sender.get()) sender->setActive(false);
  hide();
}
