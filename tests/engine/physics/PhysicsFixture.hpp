/*
 * Runs a small app for each test and turns the contact calls it produces into text that can be
 * compared. A test places objects with the builders, attaches listeners to the ones it cares
 * about, advances time with step() and then drains the record with take(). All listeners of one
 * test write into the same journal, so entries of different objects stand in the order in which
 * the calls came.
 */
#pragma once
// What the physics tests share: a headless app whose every frame is exactly one physics step,
// builders for collider objects and a listener that writes every contact call it gets into a
// journal ("<label>.enter:<other>").
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/CapsuleCollider.hpp"
#include "engine/physics/CharacterController.hpp"
#include "engine/physics/ContactListener.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/physics/SphereCollider.hpp"
#include "engine/testing/HeadlessApp.hpp"

namespace physics_test {

using namespace engine;
using Journal = std::shared_ptr<std::vector<std::string>>;

// Passed to the app as its frame time, so 50 frames add up to 1.0 of simulated time.
inline constexpr double kStep = 0.02;

// Trigger calls are written as enter, stay and exit, collision calls as hit, touch and part, and
// controller calls as ccHit, so an entry shows which kind of contact it came from. With label "a"
// and an object "Gate", entering a trigger gives "a.enter:Gate".
class ContactLog : public Component, public ContactListener {
 public:
  ContactLog(Journal j, std::string label) : j_(std::move(j)), label_(std::move(label)) {}
  void onTriggerEnter(Collider& o) override { note("enter", o); }
  void onTriggerStay(Collider& o) override { note("stay", o); }
  void onTriggerExit(Collider& o) override { note("exit", o); }
  void onCollisionEnter(const Collision& c) override {
    note("hit", *c.collider);
    lastCollision = c;
  }
  void onCollisionStay(const Collision& c) override { note("touch", *c.collider); }
  void onCollisionExit(const Collision& c) override { note("part", *c.collider); }
  void onControllerColliderHit(const ControllerColliderHit& h) override {
    note("ccHit", *h.collider);
    controllerHits.push_back(h);
  }

  // Overwritten by each onCollisionEnter; stay and exit calls leave it as it was.
  Collision lastCollision;
  // Grows with each controller hit; take() does not empty it.
  std::vector<ControllerColliderHit> controllerHits;

 private:
  // The name is copied into the text at once, so an entry stays readable after the other object is
  // gone.
  void note(const char* what, Collider& other) { j_->push_back(label_ + "." + what + ":" + other.obj().name()); }
  Journal j_;
  std::string label_;
};

class PhysicsTest : public ::testing::Test {
 protected:
  PhysicsTest() : h_(options()) {}
  // Static because the constructor calls it to build h_, before the members exist.
  static engine::testing::HeadlessOptions options() {
    engine::testing::HeadlessOptions o;
    o.frameTime = kStep;
    return o;
  }

  PhysicsWorld& world() { return h_.app().service<PhysicsWorld>(); }
  void step(int frames = 1) { h_.steps(frames); }

  // The size is given in full edge lengths, and no Rigidbody is added.
  Object* box(const std::string& name, const Vec3& pos, const Vec3& size = Vec3(1), bool trigger = false) {
    Object* o = Object::create(name);
    o->setPosition(pos);
    auto* c = o->addComponent<BoxCollider>();
    c->setSize(size);
    c->setIsTrigger(trigger);
    return o;
  }
  Object* sphere(const std::string& name, const Vec3& pos, float radius = 0.5f, bool trigger = false) {
    Object* o = Object::create(name);
    o->setPosition(pos);
    auto* c = o->addComponent<SphereCollider>();
    c->setRadius(radius);
    c->setIsTrigger(trigger);
    return o;
  }
  // A kinematic sphere: it reports trigger contacts but is moved only by its transform.
  Object* mover(const std::string& name, const Vec3& pos, float radius = 0.5f) {
    Object* o = sphere(name, pos, radius);
    o->addComponent<Rigidbody>()->setIsKinematic(true);
    return o;
  }
  ContactLog* listen(Object* o, const std::string& label) { return o->addComponent<ContactLog>(journal_, label); }
  // A moved-from vector is valid but its content is unspecified, so clear() makes sure it is
  // empty. The vector itself stays in place, since the listeners hold pointers to it.
  std::vector<std::string> take() {
    std::vector<std::string> out = std::move(*journal_);
    journal_->clear();
    return out;
  }

  // Members are destroyed in reverse order, so journal_ goes before the app. A ContactLog still
  // alive then holds its own share of the journal and can go on writing.
  engine::testing::HeadlessApp h_;
  Journal journal_ = std::make_shared<std::vector<std::string>>();
};

using Calls = std::vector<std::string>;

}  // namespace physics_test
