/*
 * Logs every message the fake is sent, claims those that begin with the ad-request prefix, and
 * keeps the newest requester until answer() reports back to it.
 */
#include "tests/support/FakeAdService.hpp"

#include "engine/core/Message.hpp"
#include "engine/core/Object.hpp"

namespace engine::testing {

FakeAdService* FakeAdService::create() { return Object::create("QuorzelVideoAds")->addComponent<FakeAdService>(); }

bool FakeAdService::onMessage(const Message& message) {
  messages.push_back({std::string(message.name), message.asObject()});
  if (message.name.rfind("QuorzelShowVideoAd", 0) != 0) return false;
  requests.push_back({std::string(message.name), message.asObject()});
  latest_ = message.asObject();  // a later request takes the answer over
  waiting_ = true;
  return true;
}

bool FakeAdService::answer(bool shown) {
  if (!waiting_) return false;
  // Cleared before sending, so a new request made while the answer is being handled stays waiting.
  waiting_ = false;
  if (Object* o = latest_.get()) o->sendMessage("QuorzelVideoAdFinished", shown);
  return true;
}

}  // namespace engine::testing
