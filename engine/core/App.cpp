/*
 * Runs the application's life: the constructor builds the world, scenes and routines, step()
 * advances one frame through them and the services, and shutdown() sends the quit calls and
 * destroys the objects. The current app is a global pointer that step(), shutdown() and the
 * destructor point at this app while they work. Apps can nest, each remembering the one before it,
 * so they should be destroyed in reverse order of creation.
 */
#include "engine/core/App.hpp"

#include <algorithm>
#include <thread>

#include "engine/core/Log.hpp"
#include "engine/core/RoutineScheduler.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/World.hpp"

namespace engine {

namespace {
App* g_current = nullptr;
}  // namespace

App::App(AppConfig config) : config_(std::move(config)) {
  previous_ = g_current;
  // Set before the parts below are built, so their constructors can already use App::current().
  g_current = this;
  if (!config_.clock) config_.clock = std::make_unique<RealClock>();
  if (config_.dataDir.empty()) config_.dataDir = std::filesystem::temp_directory_path() / config_.appFolder;
  std::error_code ec;
  std::filesystem::create_directories(config_.dataDir, ec);
  // A missing data folder is only logged; the app starts anyway.
  if (ec) logWarning("cannot create the data folder " + config_.dataDir.string() + ": " + ec.message());
  world_ = std::make_unique<World>(*this);
  scenes_ = std::make_unique<SceneManager>(*this);
  routines_ = std::make_unique<RoutineScheduler>(*this);
  // Read last, so the time spent on construction doesn't count in the first frame's delta.
  lastClock_ = startClock_ = config_.clock->now();
}

App::~App() {
  // Teardown code may look up the current app, so this one has to be current. The world goes
  // before the services because components can still need them: an AudioSource gives its id back
  // to the mixer inside AudioSystem.
  g_current = this;
  shutdown();
  world_.reset();
  while (!services_.empty()) services_.pop_back();  // newest first
  serviceIndex_.clear();
  routines_.reset();
  scenes_.reset();
  g_current = previous_;
}

App& App::current() { return *g_current; }
bool App::exists() { return g_current != nullptr; }

// An entry that exists but is empty wins over the fallback.
std::string App::setting(const std::string& name, const std::string& fallback) const {
  auto it = config_.settings.find(name);
  return it == config_.settings.end() ? fallback : it->second;
}

// The size is read again on each pass, so a service made during a call gets that same call later
// in the loop.
template <class F>
void App::forEachService(F&& f) {
  // A service may make another one while being called: index, do not iterate.
  for (size_t i = 0; i < services_.size(); ++i) f(*services_[i]);
}

void App::beginTime() {
  config_.clock->beginFrame();
  const double now = config_.clock->now();
  // A clock that steps back counts as no time passed.
  const double raw = std::max(0.0, now - lastClock_);
  lastClock_ = now;
  TimeState& t = time_;
  t.frameCount++;
  // The cap keeps a long stall from turning into one huge step. realtimeSinceStartup below is not
  // capped, so it can run ahead of unscaledTime.
  t.unscaledDeltaTime = float(std::min<double>(raw, t.maximumDeltaTime));
  t.deltaTime = covered() ? 0.0f : t.unscaledDeltaTime * t.timeScale;  // a cover holds game time
  t.time += t.deltaTime;
  t.unscaledTime += t.unscaledDeltaTime;
  t.realtimeSinceStartup = now - startClock_;
  // Moves a fifth of the way to the new delta: from 0.020 with a delta of 0.030 it becomes 0.022.
  // The first frame has no history and takes its delta as it is.
  t.smoothDeltaTime = t.frameCount == 1 ? t.deltaTime : t.smoothDeltaTime + (t.deltaTime - t.smoothDeltaTime) * 0.2f;
}

void App::runPhysicsSteps() {
  TimeState& t = time_;
  if (t.timeScale <= 0.0f || covered()) return;
  fixedAccumulator_ += t.deltaTime;
  const double step = t.fixedDeltaTime;
  // Spends the saved-up game time in fixed steps and keeps the rest: 0.05 s with a step of 0.02
  // runs two steps and leaves 0.01. The small tolerance stops rounding from pushing a step that is
  // due into the next frame.
  while (fixedAccumulator_ + 1e-7 >= step) {
    fixedAccumulator_ -= step;
    t.fixedTime += step;
    t.inFixedStep = true;
    world_->call(CallKind::FixedUpdate);
    forEachService([&](Service& s) { s.onPhysicsStep(float(step)); });
    routines_->runPhysicsStepWaits();  // part of the step: they read its length and time
    t.inFixedStep = false;
  }
}

void App::step() {
  // The previous app is put back at the end, so one app can be stepped from within another.
  App* outer = g_current;
  g_current = this;
  beginTime();

  forEachService([](Service& s) { s.onInput(); });       // 1. platform events and input
  scenes_->processLoads();                                // 2. scene load completion
  world_->runPendingStarts();                             // 3. pending starts
  runPhysicsSteps();                                      // 4. physics steps
  world_->call(CallKind::Update);                         // 5. per-frame calls
  forEachService([](Service& s) { s.onBeforeRoutines(); });  // 6. network polling
  routines_->runFrameWaits();                             // 7. routines and delayed calls
  world_->call(CallKind::LateUpdate);                     // 8. late per-frame calls
  forEachService([](Service& s) { s.onRender(); });       // 9. cameras
  forEachService([](Service& s) { s.onGui(); });          // 10. GUI and UI
  routines_->runEndOfFrame();                             // 11. end-of-frame routines
  world_->flushDestroys();                                // 12. pending destroys
  forEachService([](Service& s) { s.onEndOfFrame(); });   // 13. preference store commits

  g_current = outer;
}

std::int64_t App::run(std::int64_t maxFrames) {
  // Only a headless run on the real clock sleeps between frames; with another clock, frames follow
  // one another without waiting.
  const bool paced = config_.headless && config_.headlessFrameRate > 0 &&
                     dynamic_cast<RealClock*>(config_.clock.get()) != nullptr;
  const double frame = paced ? 1.0 / config_.headlessFrameRate : 0.0;
  double next = config_.clock->now();
  std::int64_t frames = 0;
  while (!quitRequested_) {
    step();
    ++frames;
    if (maxFrames > 0 && frames >= maxFrames) break;
    if (paced) {
      // Sleeping towards a running schedule, not for a fixed time, evens out frames of different
      // length. A frame that comes late restarts the schedule from now, so no burst of quick
      // frames follows.
      next += frame;
      const double wait = next - config_.clock->now();
      if (wait > 0)
        std::this_thread::sleep_for(std::chrono::duration<double>(wait));
      else
        next = config_.clock->now();
    }
  }
  // Also reached through the frame limit, so the app's objects are gone once run() returns.
  shutdown();
  return frames;
}

// Only sets a flag, so the frame in progress still runs all its stages.
void App::quit() { quitRequested_ = true; }

void App::shutdown() {
  if (shutDown_) return;
  // Set before the callbacks, so a nested call returns at once, as does the destructor's call
  // after run().
  shutDown_ = true;
  App* outer = g_current;
  g_current = this;
  // The quit notifications go out while all objects still exist; they are destroyed only after the
  // services have had onQuit.
  world_->applicationQuit();
  forEachService([](Service& s) { s.onQuit(); });
  world_->destroyAll();
  g_current = outer;
}

void App::setApplicationPaused(bool paused) {
  // Components hear of the change before the services, so their handlers run before AudioSystem
  // pauses or resumes its device.
  world_->applicationPause(paused);
  forEachService([&](Service& s) { s.onApplicationPause(paused); });
}

void App::setApplicationFocus(bool focused) { world_->applicationFocus(focused); }

}  // namespace engine
