/*
 * Each button sends the ad service's object a request that carries a handle to this component's
 * object. The answer arrives as a message: onMessage() routes it to QuorzelVideoAdFinished(),
 * which logs it and moves on to another scene.
 */
#include "ads/example.hpp"

#include <string>

#include "ads/AdPlayer.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Scene.hpp"
#include "engine/ui/Gui.hpp"

namespace {

void ask(engine::Object& requester, std::string_view request) {
  // No fallback answer: without the service the demo simply waits.
  if (engine::Object* service = engine::find(AdPlayer::kObjectName))
    service->sendMessage(request, engine::Handle<engine::Object>(&requester));
}

}  // namespace

void example::onGUI() {
  if (engine::Gui::button(kShowRect, kShowLabel)) ask(obj(), "QuorzelShowVideoAd");
  if (engine::Gui::button(kTimedRect, kTimedLabel)) ask(obj(), "QuorzelShowVideoAdTimed");
}

void example::QuorzelVideoAdFinished(bool played) {
  engine::logLine(engine::LogLevel::Info, std::string("I'm Back. Video Played? ") + (played ? "True" : "False"));
  // The scene loads whether or not the video played; the flag only changes the log line.
  engine::app().scenes().loadScene(2);
}

bool example::onMessage(const engine::Message& m) {
  return m.route(AdPlayer::kAnswer, this, &example::QuorzelVideoAdFinished);
}
