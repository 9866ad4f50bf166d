#pragma once
// The confirmation after a purchase: one line of text on Root, and, when the player closes it,
// the method CallBackFunction sent (without argument) to Sender. Showing it leaves the time
// scale alone; closing sets it to 1. The back key, while Root shows, closes it too but
// deactivates Sender instead of calling it back.
//
//   onEnable()  becomes Instance (the component's own object stays active; Root is shown and
//               hidden)
//   update()    the back key
// Closing, either way, forgets Sender and the method, so a later back key cannot reach them.
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/Text.hpp"

class PurchaseConformation : public engine::Component {
 public:
  static inline engine::Handle<PurchaseConformation> Instance;

  engine::Handle<engine::Text> Message;
  engine::Handle<engine::Object> Root;
  std::string CallBackFunction;  // may be empty
  engine::Handle<engine::Object> Sender;  // may be empty

  // Remembers sender and method, shows the text. Opening it again replaces all three.
  void ShowMessage(engine::Object* sender, std::string method, std::string message);
  void Close();

  void onEnable() override;
  void update() override;

 private:
  void hide();
};
