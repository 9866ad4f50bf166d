/*
 * On Escape, sends the messages and then switches the two object lists.
 */
#include "menus/BackButton.hpp"

#include "engine/input/Input.hpp"
#include "menus/ScreenTools.hpp"

void BackButton::update() {
  if (!engine::Input::keyPressed(engine::Key::Escape)) return;
  // Copies: a receiver may change this component's lists.
  const std::vector<clsSendMessage> messages = SendMessage;
  for (const clsSendMessage& m : messages)
    if (engine::Object* o = m.obj.get()) o->sendMessage(m.methodeName, {}, true);
  screens::showAll(std::vector(EnableObjects), true);
  // Hiding runs last, so an object in both lists ends up hidden.
  screens::showAll(std::vector(DisableObjects), false);
}
