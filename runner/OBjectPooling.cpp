/*
 * Stocks copies of street blocks, cars and pickups and hands them out by template name, so the run
 * can reuse objects before it builds new ones. awake() fills both lists, and start() publishes the
 * instance through which the static TakeObject() and Forget() reach them. Without an instance
 * TakeObject() builds a new copy and Forget() does nothing. Taking an object erases its entry, so
 * it is not handed out again until something lists it again.
 */
#include "runner/OBjectPooling.hpp"

#include <algorithm>
#include <string>
#include <unordered_map>

#include "engine/platform/Prefs.hpp"
#include "runner/BlockList.hpp"

namespace {
constexpr int kCopiesPerBlock = 3;

// The rotation each template's builder gives a fresh copy, learnt from the first copy made
// here: a reused car gets it back whatever it turned to on the street.
std::unordered_map<std::string, engine::Quat>& templateRotations() {
  static std::unordered_map<std::string, engine::Quat> rotations;
  return rotations;
}

// Runs before a search, because the searches read h->name() through each handle and an empty one
// has no object to ask.
void dropEmpty(std::vector<engine::Handle<engine::Object>>& list) {
  std::erase_if(list, [](const engine::Handle<engine::Object>& h) { return !h; });
}
}  // namespace

void OBjectPooling::awake() {
  if (engine::prefs().getInt("IsInfinity", 0) == 1) {
    // The leading :: is needed: inside this class the plain name BlockList means the member
    // handle, not the type.
    if (::BlockList* list = BlockList.get()) {
      for (const clsBlockProperties& entry : list->Blocks) {
        if (!entry.Block) continue;
        for (int i = 0; i < kCopiesPerBlock; ++i) {
          // Made like any copy: it wakes and its points place once, then it waits switched off.
          engine::Object* copy = engine::instantiate(entry.Block);
          if (!copy) continue;
          // TakeBlock() compares this name with the one asked for, so a copy under another name
          // would not be found.
          copy->setName(entry.Block.name);
          copy->setActive(false);
          Pool.push_back(copy);
        }
      }
    }
  }
  if (engine::Object* root = CarsRoot.get())
    for (engine::Object* car : root->children()) CarsPools.push_back(car);
}

void OBjectPooling::start() { Instance = this; }

// With three copies under one name, the first three calls return them in list order and the fourth
// returns null.
engine::Object* OBjectPooling::TakeBlock(const std::string& name) {
  dropEmpty(Pool);
  auto it = std::find_if(Pool.begin(), Pool.end(), [&](const auto& h) { return h->name() == name; });
  if (it == Pool.end()) return nullptr;
  // Read before erase(), which invalidates the iterator.
  engine::Object* block = it->get();
  Pool.erase(it);
  return block;
}

engine::Object* OBjectPooling::TakeObject(const engine::Template& tpl, engine::Object& point, bool obstacle) {
  engine::Object* taken = nullptr;
  if (OBjectPooling* pools = Instance.get()) {
    dropEmpty(pools->CarsPools);
    auto& cars = pools->CarsPools;
    auto it = std::find_if(cars.begin(), cars.end(), [&](const auto& h) { return h->name() == tpl.name; });
    if (it != cars.end()) {
      taken = it->get();
      cars.erase(it);
    }
  }
  if (taken) {
    taken->setPosition(point.position());
    if (obstacle) {
      auto known = templateRotations().find(tpl.name);
      if (known != templateRotations().end()) taken->setRotation(known->second);
    }
  } else {
    taken = engine::instantiate(tpl, point.position());
    if (!taken) return nullptr;
    if (obstacle) {
      // The exact name lets this copy match tpl.name in a later search, once it is listed in
      // CarsPools.
      taken->setName(tpl.name);
      // try_emplace() leaves an existing entry alone, so later copies of the same template do not
      // change the stored rotation.
      templateRotations().try_emplace(tpl.name, taken->rotation());
    }
  }
  taken->setParent(&point, true);
  taken->setActive(true);
  return taken;
}

void OBjectPooling::Forget(const engine::Object* object) {
  OBjectPooling* pools = Instance.get();
  if (!pools || !object) return;
  std::erase_if(pools->CarsPools, [&](const auto& h) { return !h || h.get() == object; });
}
