#pragma once
// The application: owns the world of objects, the scenes, the routines, the services and the
// frame step. One app is current at a time (the game's static look-ups go through it).
//
// Frame step order (App::step), readable top to bottom in App.cpp:
//   1. platform events and input            (Service::onInput)
//   2. scene load completion
//   3. pending starts
//   4. physics steps, 0.02 s of game time each, none while the time scale is 0:
//        physics-step calls, simulation with contact and trigger calls (Service::onPhysicsStep),
//        routines waiting for the physics step
//   5. per-frame calls
//   6. network polling                      (Service::onBeforeRoutines)
//   7. routines waiting a frame, on game or real time, or on conditions; delayed calls
//   8. late per-frame calls
//   9. drawing of cameras                   (Service::onRender)
//  10. immediate-mode GUI and retained UI   (Service::onGui)
//  11. end-of-frame routines
//  12. pending destroys
//  13. end of frame                         (Service::onEndOfFrame: the preference store commits)
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Clock.hpp"
#include "engine/core/Time.hpp"

namespace engine {

class App;
class World;
class SceneManager;
class RoutineScheduler;

// A subsystem stepped by the frame step at fixed points. Services are made on first use by
// App::service<T>() and destroyed, newest first, with the app.
class Service {
 public:
  virtual ~Service() = default;
  virtual void onInput() {}
  virtual void onPhysicsStep(float /*dt*/) {}
  virtual void onBeforeRoutines() {}
  virtual void onRender() {}
  virtual void onGui() {}
  virtual void onEndOfFrame() {}
  // The application was paused (true) or resumed (false), as a phone reports it.
  virtual void onApplicationPause(bool /*paused*/) {}
  // The app is quitting; called before objects are torn down.
  virtual void onQuit() {}
};

struct AppConfig {
  std::string appName = "Whisker Dash";
  std::string appFolder = "whiskerdash";   // folder name under the XDG data directory
  // The app's package identifier ("com.maker.game"); the setting "app.identifier" replaces it.
  std::string appIdentifier;
  // The player's data folder (made when missing). The program passes the XDG data folder
  // (engine::defaultDataDir); empty: <appFolder> under the system temp folder.
  std::filesystem::path dataDir;
  std::filesystem::path resourcesDir;      // empty: resources/ beside the executable, or $WD_RESOURCES
  bool headless = true;
  std::uint64_t seed = 0;                  // 0: seeded from the clock
  std::unique_ptr<Clock> clock;            // null: RealClock
  // Paces headless runs with the real clock at this rate (a display would); 0 = as fast as possible.
  double headlessFrameRate = 60.0;
  // Extra settings by name ("server", "graphicsMemoryMB", ...), read by the services.
  std::unordered_map<std::string, std::string> settings;
};

class App {
 public:
  explicit App(AppConfig config = {});
  ~App();
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  // The current app. Only valid while one exists.
  static App& current();
  static bool exists();

  // Runs one frame in the order listed at the top of this file.
  void step();
  // Steps until quit() is called or `maxFrames` frames have run (0 = no limit).
  // Returns the number of frames run.
  std::int64_t run(std::int64_t maxFrames = 0);
  // Ends the frame loop cleanly after the current frame: services get onQuit (the preference
  // store commits) and objects get their quit notification.
  void quit();
  bool quitRequested() const { return quitRequested_; }

  // Sends the application-pause notification (true: paused) to every component and service.
  void setApplicationPaused(bool paused);
  void setApplicationFocus(bool focused);

  // ---- the full-screen cover ----
  // A platform overlay (an advert over the app, as a phone's ad covers the game) raises the
  // cover while it is up and lowers it when it goes. While any cover is up, game input reads
  // idle (keys, buttons, touches, the pointer of the GUI and the UI, axes) and game time
  // stands: no game time passes, no physics steps run, game-time waits stand; the time scale
  // is kept and real time runs. Only the overlay reads input, through Input's overlay calls.
  // Raises and lowers pair up; lowering more often than raising does nothing.
  void raiseCover() { ++covers_; }
  void lowerCover() {
    if (covers_ > 0) --covers_;
  }
  bool covered() const { return covers_ > 0; }

  World& world() { return *world_; }
  SceneManager& scenes() { return *scenes_; }
  RoutineScheduler& routines() { return *routines_; }
  TimeState& time() { return time_; }
  const AppConfig& config() const { return config_; }
  Clock& clock() { return *config_.clock; }
  const std::filesystem::path& dataDir() const { return config_.dataDir; }
  std::string setting(const std::string& name, const std::string& fallback = {}) const;
  void setSetting(const std::string& name, std::string value) { config_.settings[name] = std::move(value); }

  // The service of type T, made (with App& as its constructor argument) on first use.
  template <class T>
  T& service() {
    auto it = serviceIndex_.find(std::type_index(typeid(T)));
    if (it != serviceIndex_.end()) return static_cast<T&>(*services_[it->second]);
    auto made = std::make_unique<T>(*this);
    T& ref = *made;
    serviceIndex_.emplace(std::type_index(typeid(T)), services_.size());
    services_.push_back(std::move(made));
    return ref;
  }
  template <class T>
  T* findService() {
    auto it = serviceIndex_.find(std::type_index(typeid(T)));
    return it == serviceIndex_.end() ? nullptr : static_cast<T*>(services_[it->second].get());
  }

 private:
  void beginTime();
  void runPhysicsSteps();
  template <class F>
  void forEachService(F&& f);
  void shutdown();

  AppConfig config_;
  TimeState time_;
  std::unique_ptr<World> world_;
  std::unique_ptr<SceneManager> scenes_;
  std::unique_ptr<RoutineScheduler> routines_;
  std::vector<std::unique_ptr<Service>> services_;
  std::unordered_map<std::type_index, size_t> serviceIndex_;
  double lastClock_ = 0.0;
  double startClock_ = 0.0;
  double fixedAccumulator_ = 0.0;
  bool quitRequested_ = false;
  bool shutDown_ = false;
  int covers_ = 0;
  App* previous_ = nullptr;
};

// The current app (its world, scenes and services).
inline App& app() { return App::current(); }

}  // namespace engine
