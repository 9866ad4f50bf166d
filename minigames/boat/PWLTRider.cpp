/*
 * Links the rider and the model parts to the boat they belong to. The head and the wheels read the
 * boat's steering, while the colour setup works the other way and writes the hero type into the
 * boat. The boat is looked up once on start, and a part without its boat, target or material is
 * left alone.
 */
#include "minigames/boat/PWLTRider.hpp"

#include <algorithm>
#include <string>

#include "engine/anim/Animator.hpp"
#include "engine/core/Log.hpp"
#include "engine/render/Material.hpp"
#include "minigames/boat/PWLTPlayerControl.hpp"

namespace {

// With three textures, ids 0 to 2 give an entry; 3 or -1 logs and gives null, on which the callers
// keep the texture already in place.
std::shared_ptr<engine::Texture> entry(const std::vector<std::shared_ptr<engine::Texture>>& list, int id,
                                       const char* what) {
  if (id >= 0 && size_t(id) < list.size()) return list[size_t(id)];
  engine::logWarning(std::string(what) + " has no texture " + std::to_string(id) + "; left as it is");
  return nullptr;
}

}  // namespace

void PWLTHeroColorSetup::start() {
  // Looks on the root object only, so the boat's component must sit at the very top of the rider's
  // hierarchy.
  if (!dontuseplayercontrol)
    if (auto* boat = obj().root()->getComponent<PWLTPlayerControl>()) boat->currtenttype = ID;
  // The materials are held by shared pointer, so whatever else uses the same material takes the
  // new colour too.
  if (SlipMaterial) SlipMaterial->color = SlipColor;
  if (DressMaterial) DressMaterial->color = DressColor;
  if (!BeltMaterial) return;
  if (changetexture) {
    if (auto t = entry(cattextures, ID, "Rider colours")) BeltMaterial->mainTexture = t;
  } else {
    BeltMaterial->color = BeltColor;
  }
}

void PWLTHeroIK::start() {
  if (!dontUsePlayerControl) playercontrol = obj().root()->getComponent<PWLTPlayerControl>();
}

void PWLTHeroIK::OnAnimatorIK() {
  engine::Animator* a = animator.get();
  if (!a) return;
  using Goal = engine::AvatarIKGoal;
  // Switched off, the goals need their weights set to zero; otherwise weights given in earlier
  // passes could go on pulling the limbs away from the animation.
  if (!IKActive) {
    for (Goal g : {Goal::LeftHand, Goal::RightHand, Goal::LeftFoot, Goal::RightFoot}) {
      a->setIKPositionWeight(g, 0.0f);
      a->setIKRotationWeight(g, 0.0f);
    }
    a->setLookAtWeight(0.0f);
    return;
  }
  if (engine::Object* look = lookObj.get()) {
    a->setLookAtWeight(1.0f);
    a->setLookAtPosition(look->position());
  }
  const std::pair<Goal, engine::Object*> goals[] = {{Goal::RightHand, RHandTarget.get()},
                                                    {Goal::LeftHand, LHandTarget.get()},
                                                    {Goal::RightFoot, RFootTarget.get()},
                                                    {Goal::LeftFoot, LFootTarget.get()}};
  for (const auto& [goal, target] : goals) {
    // A limb without a target is passed over, and its weights are not touched here.
    if (!target) continue;
    a->setIKPositionWeight(goal, 1.0f);
    a->setIKRotationWeight(goal, 1.0f);
    a->setIKPosition(goal, target->position());
    a->setIKRotation(goal, target->rotation());
  }
}

bool PWLTHeroIK::onMessage(const engine::Message& m) { return m.route("OnAnimatorIK", this, &PWLTHeroIK::OnAnimatorIK); }

void PWLTHeroIK::UpdateMe() {
  // A ship model swapped for a skin is on its way out: its rider turns no more.
  for (const engine::Object* o = object(); o; o = o->parent())
    if (o->destroyQueued()) return;
  const PWLTPlayerControl* boat = playercontrol.get();
  engine::Object* head = lookattrotator.get();
  if (!boat || !head) return;
  // The rotation's components stand in for degrees: small while the head is near its rest, so
  // the turn follows the steering and stays within 45 degrees.
  const engine::Quat q = head->localRotation();
  const float steer = boat->Steer();
  // Steering between -1 and 1 counts as straight ahead and gives a yaw of 0. Beyond that, with q.y
  // near 0 and a multiplier of 1, a steer of 5 gives about 5 degrees, and a steer of 60 is held at
  // 45.
  const float yaw = std::abs(steer) > 1.0f ? std::clamp(q.y + steer * multiplier, -45.0f, 45.0f) : 0.0f;
  head->setEulerAngles({q.x, yaw, q.z});
}

// Searches up through the parents, so unlike the rider's look-up the boat need not be the root.
void SpaceCarWheels::start() { playercontrol = obj().getComponentInParent<PWLTPlayerControl>(); }

void SpaceCarWheels::update() {
  const PWLTPlayerControl* boat = playercontrol.get();
  if (!boat) return;
  // Uses the plain speed field, not Speed(), so neither a crash nor the speed factor changes this
  // angle. The boat's default speed of 80 gives 18.
  const float roll = std::clamp(boat->speed, -18.0f, 18.0f);
  const float turn = boat->Steer() * -3.0f;
  // The two sides are mounted half a turn apart. A steer of 2 makes the turn -6, which sets the
  // left wheels to -96 and the right ones to 84.
  for (const auto& w : LeftWheels)
    if (w) w->setLocalEulerAngles({roll, 0.0f, turn - 90.0f});
  for (const auto& w : RightWheels)
    if (w) w->setLocalEulerAngles({roll, 0.0f, turn + 90.0f});
}

void PoofTextureSwitch::SetTexture(int id) {
  if (!poofmat) return;
  if (auto t = entry(PoofTextures, id, "Crash puff")) poofmat->mainTexture = t;
}
