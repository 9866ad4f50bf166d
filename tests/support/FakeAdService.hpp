#pragma once
// A stand-in for the full-screen ad service on "QuorzelVideoAds": it records every request
// and its sender, and answers the latest requester once, with "QuorzelVideoAdFinished", when
// the test says so.
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

namespace engine {
class Object;
}

namespace engine::testing {

class FakeAdService : public Component {
 public:
  struct Request {
    std::string method;
    Handle<Object> sender;
  };

  // Makes the object "QuorzelVideoAds" carrying the fake.
  static FakeAdService* create();

  std::vector<Request> requests;
  std::vector<Request> messages;  // every message it was sent, ad requests or not

  // Answers the latest requester that has not had its answer; false when none is waiting.
  bool answer(bool shown = true);
  bool waiting() const { return waiting_; }

  bool onMessage(const Message& message) override;

 private:
  Handle<Object> latest_;
  bool waiting_ = false;
};

}  // namespace engine::testing
