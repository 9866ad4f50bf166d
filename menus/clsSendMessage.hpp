#pragma once
// A message by method name (without argument) to an object, scene data of the back key.
#include <string>

#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"

struct clsSendMessage {
  engine::Handle<engine::Object> obj;
  std::string methodeName;
};
