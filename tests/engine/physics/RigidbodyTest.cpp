// Rigid bodies: force modes, explosion force direction and fall-off, falling onto a floor
// and coming to rest, bouncing, constraints, solid contacts and waking.
#include <algorithm>
#include <cmath>

#include "PhysicsFixture.hpp"

using namespace physics_test;

namespace {

// Shared base for the plain tests below and for the parameterised suites, which add
// WithParamInterface to it so that each row can use the same helpers.
class PhysicsRigidbodyTest : public PhysicsTest {
 protected:
  // Attaches the body to an object that already has its shape. Tests of pure forces pass gravity =
  // false so that the expected velocity comes from the force alone.
  Rigidbody* body(Object* o, float mass = 1.0f, bool gravity = true) {
    auto* rb = o->addComponent<Rigidbody>();
    rb->setMass(mass);
    rb->setUseGravity(gravity);
    return rb;
  }
  // The slab is 1 thick and centred at y = -0.5, so its top lies exactly at y = 0 and a resting
  // object's height equals the distance from its origin down to its lowest point. It gets no
  // Rigidbody, so it stays put.
  Object* floor() { return box("Floor", Vec3(0, -0.5f, 0), Vec3(40, 1, 40)); }
};

struct ExplosionCase {
  const char* name;
  Vec3 bodyAt;
  float mass;
  float radius;
  float upwards;
  Vec3 expected;  // velocity right after an impulse of 100 at the origin
};

class PhysicsExplosionTest : public PhysicsRigidbodyTest, public ::testing::WithParamInterface<ExplosionCase> {};

TEST_P(PhysicsExplosionTest, PushesAwayFromTheCentreFallingOffLinearly) {
  const ExplosionCase& ec = GetParam();
  Object* o = sphere("Piece", ec.bodyAt, 0.0f);  // a point, so the fall-off counts from bodyAt
  Rigidbody* rb = body(o, ec.mass, false);
  // An impulse changes velocity during the call, which is why the velocity is read below without a
  // step.
  rb->addExplosionForce(100.0f, Vec3(0), ec.radius, ec.upwards, ForceMode::Impulse);
  const Vec3 v = rb->velocity();
  EXPECT_NEAR(v.x, ec.expected.x, 1e-3f) << ec.name;
  EXPECT_NEAR(v.y, ec.expected.y, 1e-3f) << ec.name;
  EXPECT_NEAR(v.z, ec.expected.z, 1e-3f) << ec.name;
}

// The expected velocity is 100 * (1 - distance / radius) / mass along the line from the centre.
// Behind the centre at 2.5 of 10 that is 100 * 0.75 = 75 towards -z, and a mass of 4 turns 50 into
// 12.5. The upwards value of 3 lowers the point the push comes from but not the distance used for
// the fall-off: the strength is 100 * (1 - 4/10) = 60, the direction is (4, 3, 0) / 5, which gives
// (48, 36, 0). A radius of 0 switches the fall-off off, and a body exactly at the centre, which
// has no direction of its own, goes straight up.
INSTANTIATE_TEST_SUITE_P(
    Explosions, PhysicsExplosionTest,
    ::testing::Values(ExplosionCase{"half_way", Vec3(5, 0, 0), 1, 10, 0, Vec3(50, 0, 0)},
                      ExplosionCase{"quarter_way_behind", Vec3(0, 0, -2.5f), 1, 10, 0, Vec3(0, 0, -75)},
                      ExplosionCase{"heavier_moves_less", Vec3(5, 0, 0), 4, 10, 0, Vec3(12.5f, 0, 0)},
                      ExplosionCase{"at_the_radius", Vec3(10, 0, 0), 1, 10, 0, Vec3(0)},
                      ExplosionCase{"beyond_the_radius", Vec3(0, 10.5f, 0), 1, 10, 0, Vec3(0)},
                      ExplosionCase{"lifted_by_upwards_modifier", Vec3(4, 0, 0), 1, 10, 3, Vec3(48, 36, 0)},
                      ExplosionCase{"radius_zero_full_force", Vec3(50, 0, 0), 1, 0, 0, Vec3(100, 0, 0)},
                      ExplosionCase{"at_the_centre_goes_up", Vec3(0), 1, 10, 0, Vec3(0, 100, 0)}),
    [](const auto& info) { return std::string(info.param.name); });

// A bomb pushes every body that an overlap sphere of its radius finds, by how close the
// body's nearest surface is: a long car whose middle lies beyond the radius but whose front
// is inside it is still pushed, a little, away from the bomb.
TEST_F(PhysicsRigidbodyTest, ExplosionReachesABodyByItsNearestSurface) {
  Object* car = box("Car", Vec3(6, 0, 0), Vec3(4, 1, 2));  // front at x = 4
  Rigidbody* rb = body(car, 1.0f, false);
  const auto caught = world().overlapSphere(Vec3(0), 5.0f);
  // The overlap query and the explosion have to agree on who is in reach, so the same centre and
  // radius are used for both.
  ASSERT_EQ(caught.size(), 1u);
  rb->addExplosionForce(100.0f, Vec3(0), 5.0f, 0.0f, ForceMode::Impulse);
  // Counted from the front face at distance 4, the push is 100 * (1 - 4/5) = 20. Counted from the
  // middle at 6 it would be zero.
  EXPECT_NEAR(rb->velocity().x, 100.0f * (1.0f - 4.0f / 5.0f), 1e-3f);
  EXPECT_NEAR(rb->velocity().y, 0.0f, 1e-5f);
  // Out of reach once its front is beyond the radius too.
  Rigidbody* far = body(box("FarCar", Vec3(0, 0, 7.1f), Vec3(2, 1, 4)), 1.0f, false);  // front at z = 5.1
  far->addExplosionForce(100.0f, Vec3(0), 5.0f, 0.0f, ForceMode::Impulse);
  EXPECT_EQ(far->velocity(), Vec3(0));
}

TEST_F(PhysicsRigidbodyTest, ExplosionInForceModeActsOverTheNextStep) {
  Rigidbody* rb = body(sphere("Piece", Vec3(5, 0, 0), 0.0f), 1.0f, false);
  // The last two arguments are left to their defaults; the checks below show that the default mode
  // stores a force instead of changing the velocity at once.
  rb->addExplosionForce(100.0f, Vec3(0), 10.0f);
  EXPECT_EQ(rb->velocity(), Vec3(0));
  step();
  // Half of the radius leaves a force of 50, and on a mass of 1 over a step of 0.02 s that adds a
  // speed of 1.
  EXPECT_NEAR(rb->velocity().x, 50.0f * float(kStep), 1e-4f);
  step();
  EXPECT_NEAR(rb->velocity().x, 50.0f * float(kStep), 1e-4f);  // used up in one step
}

// One push of 10 along x on a body of mass 2, read in each of the four modes. The two velocities
// tell modes that act during the call from those that wait for the step.
struct ForceCase {
  const char* name;
  ForceMode mode;
  float immediate;  // velocity change right away
  float afterStep;  // velocity after one physics step
};

class PhysicsForceModeTest : public PhysicsRigidbodyTest, public ::testing::WithParamInterface<ForceCase> {};

TEST_P(PhysicsForceModeTest, EachModeReadsItsVectorItsOwnWay) {
  const ForceCase& fc = GetParam();
  Rigidbody* rb = body(sphere("Ball", Vec3(0, 10, 0)), 2.0f, false);
  rb->addForce(Vec3(10, 0, 0), fc.mode);
  EXPECT_NEAR(rb->velocity().x, fc.immediate, 1e-5f) << fc.name;
  step();
  EXPECT_NEAR(rb->velocity().x, fc.afterStep, 1e-5f) << fc.name;
  // The position moves by the new velocity, not the one from before the step, so even a pending
  // force shifts the body within its first step.
  EXPECT_NEAR(rb->obj().position().x, fc.afterStep * float(kStep), 1e-5f) << fc.name;
}

// Force divides by mass and multiplies by time: 10 / 2 * 0.02 = 0.1. Acceleration skips the mass:
// 0.2. Impulse skips the time: 10 / 2 = 5. VelocityChange skips both: 10.
INSTANTIATE_TEST_SUITE_P(Modes, PhysicsForceModeTest,
                         ::testing::Values(ForceCase{"force", ForceMode::Force, 0, 10.0f / 2 * 0.02f},
                                           ForceCase{"acceleration", ForceMode::Acceleration, 0, 10.0f * 0.02f},
                                           ForceCase{"impulse", ForceMode::Impulse, 5, 5},
                                           ForceCase{"velocity_change", ForceMode::VelocityChange, 10, 10}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsRigidbodyTest, FallsUnderTheWorldGravity) {
  Rigidbody* rb = body(sphere("Ball", Vec3(0, 100, 0)));
  step(50);  // one second
  EXPECT_NEAR(rb->velocity().y, -9.81f, 1e-3f);
  // Velocity is updated before position, so step n falls by 9.81 * 0.02 * 0.02 * n. Over 50 steps
  // the sum is 9.81 * 0.51, about 5.003, where the exact curve gives 4.905; the tolerance of 0.01
  // tells the two apart.
  EXPECT_NEAR(rb->obj().position().y, 100.0f - 0.5f * 9.81f * (1.0f + 0.02f), 0.01f);  // semi-implicit Euler
  world().setGravity(Vec3(0));
  step(10);
  // Without gravity the ball keeps the speed it had gained; it neither stops nor speeds up.
  EXPECT_NEAR(rb->velocity().y, -9.81f, 1e-3f);
}

struct RestCase {
  const char* name;
  int shape;  // 0 cube, 1 sphere, 2 thin piece, 3 capsule
  Vec3 eulerAtStart;
  Vec3 spin;
  // Measured from the floor's top at y = 0, so it is half the piece's height once it lies flat:
  // 0.125 / 2 = 0.0625 for the thin piece.
  float restHeight;  // of the object's origin
};

class PhysicsRestTest : public PhysicsRigidbodyTest, public ::testing::WithParamInterface<RestCase> {};

TEST_P(PhysicsRestTest, FallsOntoTheFloorAndComesToRest) {
  const RestCase& rc = GetParam();
  Object* ground = floor();
  listen(ground, "floor");
  Object* o = Object::create("Piece");
  o->setPosition(Vec3(0, 3, 0));
  o->setEulerAngles(rc.eulerAtStart);
  switch (rc.shape) {
    case 0: o->addComponent<BoxCollider>(); break;
    case 1: o->addComponent<SphereCollider>(); break;
    case 2: o->addComponent<BoxCollider>()->setSize(Vec3(0.6f, 0.125f, 0.4f)); break;
    case 3: o->addComponent<CapsuleCollider>()->setDirection(0); break;
  }
  listen(o, "piece");
  Rigidbody* rb = body(o);
  rb->setAngularVelocity(rc.spin);
  // Read before any step, so the limit must already hold right after the spin is set. The thrown
  // piece asks for a spin of about 362; the other rows start with none.
  EXPECT_LE(glm::length(rb->angularVelocity()), rb->maxAngularVelocity() + 1e-4f);
  step(250);  // five seconds
  EXPECT_NEAR(o->position().y, rc.restHeight, 0.02f) << rc.name;
  EXPECT_LT(glm::length(rb->velocity()), 0.05f) << rc.name;
  EXPECT_LT(glm::length(rb->angularVelocity()), 0.1f) << rc.name;
  EXPECT_TRUE(rb->isSleeping()) << rc.name;
  EXPECT_LT(std::abs(o->position().x) + std::abs(o->position().z), 3.0f) << rc.name;
  const Calls calls = take();
  // Landing, rocking and toppling must count as one unbroken contact: one hit on each side and no
  // part, even after the body has gone to sleep.
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "piece.hit:Floor"), 1) << rc.name;
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "floor.hit:Piece"), 1) << rc.name;
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "piece.part:Floor"), 0) << rc.name;
}

INSTANTIATE_TEST_SUITE_P(
    Pieces, PhysicsRestTest,
    ::testing::Values(RestCase{"cube_flat", 0, Vec3(0), Vec3(0), 0.5f},
                      RestCase{"cube_tilted_topples_flat", 0, Vec3(20, 0, 35), Vec3(0), 0.5f},
                      RestCase{"sphere", 1, Vec3(0), Vec3(0), 0.5f},
                      // A mesh-explosion piece thrown with a spin far above the limit.
                      RestCase{"spinning_thin_piece", 2, Vec3(10, 30, 5), Vec3(200, 30, 300), 0.0625f},
                      RestCase{"capsule_lying", 3, Vec3(0, 0, 5), Vec3(0), 0.5f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsRigidbodyTest, RestingCubeEndsFlatOnAFace) {
  floor();
  Object* o = box("Cube", Vec3(0, 3, 0));
  o->setEulerAngles(Vec3(20, 0, 35));
  body(o);
  step(250);
  // One of its axes points straight up.
  const glm::mat3 r = glm::mat3_cast(o->rotation());
  // Column i of the matrix is the cube's local axis i in world space, so its y is how far that
  // axis points up. The absolute value accepts either face of an axis, since the cube may topple
  // onto any of the six. Above 0.999 means within about 2.6 degrees of upright.
  const float up = std::max({std::abs(r[0].y), std::abs(r[1].y), std::abs(r[2].y)});
  EXPECT_GT(up, 0.999f);
}

TEST_F(PhysicsRigidbodyTest, BouncyBallBouncesAndSettles) {
  Object* ground = floor();
  ground->getComponent<Collider>()->setMaterial({0.6f, 0.8f});
  Object* ball = sphere("Ball", Vec3(0, 3, 0));
  ball->getComponent<Collider>()->setMaterial({0.6f, 0.8f});
  Rigidbody* rb = body(ball);
  bool landed = false;
  float highestAfter = 0;
  for (int i = 0; i < 200; ++i) {
    step();
    // The ball starts by falling, so an upward speed can only come from a bounce. Heights are
    // recorded from then on, otherwise the starting height of 3 would win.
    if (rb->velocity().y > 0.5f) landed = true;
    if (landed) highestAfter = std::max(highestAfter, ball->position().y);
  }
  EXPECT_TRUE(landed);
  // From 2.5 above the floor with a bounciness of 0.8 it comes back up about 0.64 of it.
  EXPECT_GT(highestAfter - 0.5f, 1.2f);
  // The ball's centre rests at 0.5, so that is taken off the height. The ideal rebound is 2.5 *
  // 0.8 * 0.8 = 1.6, and the range from 1.2 to 2.0 leaves room for the step size.
  EXPECT_LT(highestAfter - 0.5f, 2.0f);
  step(400);
  EXPECT_NEAR(ball->position().y, 0.5f, 0.02f);
}

// Two equal boxes get the same off-centre impulse, and the free one proves that the push really
// does turn a body that is not held.
TEST_F(PhysicsRigidbodyTest, FreezeRotationKeepsItUprightWhenPushedOffCentre) {
  Rigidbody* free = body(box("Free", Vec3(0, 10, 0)), 1.0f, false);
  Rigidbody* held = body(box("Held", Vec3(5, 10, 0)), 1.0f, false);
  held->setFreezeRotation(true);
  free->addForceAtPosition(Vec3(0, 0, 5), free->obj().position() + Vec3(0.5f, 0, 0), ForceMode::Impulse);
  held->addForceAtPosition(Vec3(0, 0, 5), held->obj().position() + Vec3(0.5f, 0, 0), ForceMode::Impulse);
  step(5);
  EXPECT_GT(glm::length(free->angularVelocity()), 1.0f);
  EXPECT_EQ(held->angularVelocity(), Vec3(0));
  // A quaternion and its negative are the same rotation, hence the absolute value; 1 means no turn
  // from the identity.
  EXPECT_NEAR(std::abs(glm::dot(held->obj().rotation(), Quat(1, 0, 0, 0))), 1.0f, 1e-6f);
  // Freezing rotation must not eat any of the push: an impulse of 5 on a mass of 1 still gives the
  // full speed of 5.
  EXPECT_NEAR(held->velocity().z, 5.0f, 1e-4f);
}

TEST_F(PhysicsRigidbodyTest, FrozenPositionAxisDoesNotMove) {
  floor();
  Rigidbody* rb = body(box("Slider", Vec3(0, 3, 0)));
  // Gravity stays on here, so only the frozen y axis holds the box at 3, while x stays free: 2 *
  // 10 * 0.02 = 0.4.
  rb->setConstraints(RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation);
  rb->addForce(Vec3(2, 0, 0), ForceMode::VelocityChange);
  step(10);
  EXPECT_NEAR(rb->obj().position().y, 3.0f, 1e-5f);
  EXPECT_NEAR(rb->obj().position().x, 2.0f * 10 * float(kStep), 1e-4f);
}

TEST_F(PhysicsRigidbodyTest, KinematicBodyIgnoresGravityAndForcesButPushesBodies) {
  Object* pusher = box("Pusher", Vec3(-2, 0.5f, 0));
  Rigidbody* k = body(pusher);
  // Must come before the force, which a body that is still dynamic would take up as velocity.
  k->setIsKinematic(true);
  k->addForce(Vec3(100, 0, 0), ForceMode::VelocityChange);
  floor();
  Rigidbody* crate = body(box("Crate", Vec3(0, 0.5f, 0)));
  step(20);
  EXPECT_NEAR(pusher->position().x, -2.0f, 1e-6f);
  EXPECT_NEAR(pusher->position().y, 0.5f, 1e-6f);
  for (int i = 0; i < 40; ++i) {
    // Each call gives the target for the next step only, so it is repeated before every step: 0.04
    // per 0.02 s.
    k->movePosition(pusher->position() + Vec3(0.04f, 0, 0));  // 2 m/s
    step();
  }
  EXPECT_NEAR(pusher->position().x, -2.0f + 1.6f, 1e-4f);
  EXPECT_GT(crate->obj().position().x, 0.5f);  // pushed ahead, never inside the pusher
  // Both boxes are 1 wide, so their centres are 1 apart when they touch; 0.05 of overlap is
  // allowed.
  EXPECT_GE(crate->obj().position().x - pusher->position().x, 1.0f - 0.05f);
}

TEST_F(PhysicsRigidbodyTest, CollisionSeenFromEachSide) {
  box("Wall", Vec3(5, 0, 0), Vec3(1, 4, 4));
  Object* ball = sphere("Ball", Vec3(0));
  ContactLog* log = listen(ball, "ball");
  Rigidbody* rb = body(ball, 1.0f, false);
  rb->setVelocity(Vec3(10, 0, 0));
  // The ball touches when its centre reaches x = 4, about 20 steps at 0.2 each. The cap of 40 ends
  // the loop if no contact comes, and the check after it stops the test before the empty collision
  // is read.
  for (int i = 0; i < 40 && log->lastCollision.collider == nullptr; ++i) step();
  ASSERT_NE(log->lastCollision.collider, nullptr);
  const Collision& c = log->lastCollision;
  EXPECT_EQ(c.object()->name(), "Wall");
  EXPECT_EQ(c.thisCollider, ball->getComponent<Collider>());
  // This is the body of the other side, and the wall has none.
  EXPECT_EQ(c.rigidbody(), nullptr);
  ASSERT_GE(c.contactCount, 1);
  EXPECT_NEAR(c.contact(0).normal.x, -1.0f, 1e-3f);  // away from the wall, towards the ball
  EXPECT_NEAR(c.contact(0).point.x, 4.5f, 0.05f);
  EXPECT_NEAR(c.relativeVelocity.x, 10.0f, 1e-3f);  // the ball's speed into the wall
  EXPECT_LT(ball->position().x, 4.0f + 1e-3f);      // it did not pass into the wall
}

TEST_F(PhysicsRigidbodyTest, SleepingBodyWakesWhenItsFloorGoes) {
  Object* ground = floor();
  Object* crate = box("Crate", Vec3(0, 0.5f, 0));
  listen(crate, "crate");
  Rigidbody* rb = body(crate);
  step(100);
  ASSERT_TRUE(rb->isSleeping());
  take();
  ground->setActive(false);
  // The part arrives during setActive, without a step, and the same call has to wake the crate:
  // asleep, it would stay hanging in the air.
  EXPECT_EQ(take(), (Calls{"crate.part:Floor"}));
  EXPECT_FALSE(rb->isSleeping());
  step(50);
  // One second of free fall covers about 5, from 0.5 down to roughly -4.5.
  EXPECT_LT(crate->position().y, -3.0f);
  EXPECT_TRUE(take().empty());
}

TEST_F(PhysicsRigidbodyTest, BodiesStackAndRest) {
  floor();
  Rigidbody* low = body(box("Low", Vec3(0, 0.5f, 0)));
  // Starts 0.1 above its resting place and 0.1 off to the side, so it has to land and then stay on
  // the lower box without sliding off.
  Rigidbody* high = body(box("High", Vec3(0.1f, 1.6f, 0)));
  step(200);
  EXPECT_NEAR(low->obj().position().y, 0.5f, 0.03f);
  EXPECT_NEAR(high->obj().position().y, 1.5f, 0.05f);
  EXPECT_LT(glm::length(high->velocity()), 0.05f);
}

TEST_F(PhysicsRigidbodyTest, DensityGivesMassFromTheColliders) {
  Object* o = box("Brick", Vec3(0), Vec3(2, 1, 0.5f));
  Rigidbody* rb = body(o);
  rb->setDensity(3.0f);
  // The volume is 2 * 1 * 0.5 = 1, so the mass equals the density. The new scale below makes the
  // volume 2, and setting the density again must pick that up.
  EXPECT_NEAR(rb->mass(), 3.0f, 1e-5f);
  o->setLocalScale(Vec3(2, 1, 1));
  rb->setDensity(1.0f);
  EXPECT_NEAR(rb->mass(), 2.0f, 1e-5f);
}

TEST_F(PhysicsRigidbodyTest, MovedByItsTransformItStartsFromThere) {
  Rigidbody* rb = body(sphere("Ball", Vec3(0)), 1.0f, false);
  rb->setVelocity(Vec3(1, 0, 0));
  step();
  rb->obj().setPosition(Vec3(100, 0, 0));
  step();
  // The step has to start from the new place and keep the velocity: 100 plus 1 * 0.02.
  EXPECT_NEAR(rb->obj().position().x, 100.0f + 0.02f, 1e-4f);
}

TEST_F(PhysicsRigidbodyTest, BoatPushedByImpulsesOnWaterSlowsUnderDrag) {
  Rigidbody* boat = body(box("Boat", Vec3(0), Vec3(1, 0.5f, 2)), 1.0f, false);
  boat->setDrag(1.0f);
  boat->addForce(Vec3(0, 0, 4), ForceMode::Impulse);
  step(50);
  EXPECT_GT(boat->obj().position().z, 2.0f);
  // A drag of 1 leaves about 0.36 of the speed after one second, roughly 1.46 of the first 4, just
  // under the limit of 1.6. It must still be moving forward, as drag slows a body but does not
  // turn it back.
  EXPECT_LT(boat->velocity().z, 4.0f * 0.4f);
  EXPECT_GT(boat->velocity().z, 0.0f);
}

}  // namespace
