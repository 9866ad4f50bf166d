/*
 * Counts down in a routine and then opens the next screen; the skip button takes the same exit
 * through handOver(), without waiting.
 */
#include "menus/MyProgress.hpp"

#include "engine/core/Message.hpp"
#include "engine/core/Time.hpp"
#include "engine/ui/Image.hpp"
#include "menus/ScreenTools.hpp"

void MyProgress::onEnable() { startRoutine(Ring()); }

engine::Routine MyProgress::Ring() {
  const double start = engine::Time::time();
  double end = start + time;
  while (end > engine::Time::time()) {
    const double now = engine::Time::time();
    // While held, the end keeps moving ahead, so a full `time` seconds remain on release: with
    // time 3 and a hold until second 5, the ring ends at second 8.
    if (pauseCounting)
      end = now + time;  // the fill stays
    else if (engine::Image* ring = getComponent<engine::Image>())
      ring->fillAmount = float((now - start) / (end - start));
    co_await engine::waitSeconds(engine::Time::deltaTime());
  }
  co_await engine::waitSeconds(1);
  handOver();
}

void MyProgress::CloseTimer() {
  engine::Time::setTimeScale(1);
  handOver();
}

void MyProgress::handOver() {
  // Asked once, so exactly one of the two screens is chosen.
  const bool gift = screens::giftEarned();
  screens::show(gift ? GiftRoot : WheelRoot, true);
  screens::show(MyRoot, false);  // this ring's step still finishes
}

bool MyProgress::onMessage(const engine::Message& message) {
  return message.route("CloseTimer", this, &MyProgress::CloseTimer);
}
