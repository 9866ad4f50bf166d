#pragma once
// The device-speed optimizer on the object "Optimize Screen Resolution" (one per scene that
// has the object; not kept across loads).
//
// In the launch scene it measures the smoothed frame time once while the mesh explosion
// plays (asked by CheckOptimization), chooses a resolution divider on a slow device, picks
// the engine's quality level by the processor count and owns the one pending scene load of
// the launch: the next scene is pre-loaded with its activation held back while the promotional
// picture is up and activates only after the resolution has been switched. In later scenes it
// re-applies the lowered resolution, in the launch scene it puts the original one back, and
// StartOptimization may lower a running scene that starts slowly.
//
// Lifecycle:
//   awake()   the iPhone / Windows Store values, then the restore or re-apply case
//   onGUI()   once per frame at drawing depth optimizeScreenGUIDepth (-10,000,000), while a
//             load started here is under way: backdrop and turning picture
//
// The pending load: `async` is filled by a pre-load or a load of this component and emptied
// once its scene has activated, so a later pass of the launch scene pre-loads afresh. The
// wake cases and the running-scene switch only switch the resolution and never load.
//
// Messages: "LoadLevel" (int) and "LoadLevelAndOptimize" (int), sent by the launch controller.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Component.hpp"

namespace engine {
class AsyncLoad;
class Texture;
}  // namespace engine

class OptimizeScreen : public engine::Component {
 public:
  using Picture = std::shared_ptr<engine::Texture>;

  static constexpr std::string_view kObjectName = "Optimize Screen Resolution";
  // The component on the active object of that name; null when there is none.
  static OptimizeScreen* find();

  OptimizeScreen();

  void awake() override;
  void onGUI() override;
  bool onMessage(const engine::Message& message) override;

  // Measures once, chooses the divider and the quality level, then pre-loads the launch
  // controller's next scene.
  void calculateOptimization();
  // Pre-loads the scene with build index `level` (0 or less: the active scene again) with its
  // activation held back; nothing while a load is pending or under way. Never activates.
  void LoadLevel(int level);
  // Switches to the chosen resolution, then lets the scene `level` activate.
  void LoadLevelAndOptimize(int level);
  // Checks the running scene once and lowers its resolution when it is slow.
  void optimizeScreenResolutionNow();
  // Waits ten frames, measures when nothing was measured, then goes on like
  // LoadLevelAndOptimize.
  engine::Routine LoadLevelAndOptimizeNoNetwork(int level);
  // Finishes or starts the load, stores the sizes, switches the resolution in a frame of its
  // own, then lets the scene activate. `switchOnly` neither loads nor activates anything.
  engine::Routine StartSceneAfterWait(int width, int height, bool doNotSave, bool switchOnly = false);

  // The pending load of the process, when there is one that has not activated yet.
  static bool hasPendingLoad();
  // Forgets the pending load (a new app in the same process).
  static void resetForNewRun();

  // ---- settings and state ----
  bool optimizeAppSlow = false;
  std::int32_t myOriginalWidth = 0;
  std::int32_t myOriginalHeight = 0;
  bool resetToOriginalResolution = false;  // (scene)
  bool androidLowActive = false;           // (scene)
  bool androidMiddleActive = false;        // (scene)
  bool androidHighActive = false;          // (scene)
  std::int32_t androidLowProcessors = 2;
  std::int32_t androidMiddleProcessors = 4;
  std::string androidLowQualitySettingName = "Fastest";
  std::string androidMiddleQualitySettingName = "Simple";
  std::string androidHighQualitySettingName = "Good";
  bool activateLevel1 = true, activateLevel2 = true, activateLevel3 = true, activateLevel4 = true;
  float level1DeltaTime = 0.04f, level2DeltaTime = 0.05f, level3DeltaTime = 0.06f, level4DeltaTime = 0.07f;
  float level1ResolutionDivider = 1.5f, level2ResolutionDivider = 2, level3ResolutionDivider = 2,
        level4ResolutionDivider = 2.5f;
  float level1DeltaTime_IOS = 0.04f, level2DeltaTime_IOS = 0.05f, level3DeltaTime_IOS = 0.06f,
        level4DeltaTime_IOS = 0.07f;
  float level1ResolutionDivider_IOS = 1.1f, level2ResolutionDivider_IOS = 1.2f, level3ResolutionDivider_IOS = 1.3f,
        level4ResolutionDivider_IOS = 1.5f;
  float level1DeltaTime_WP8 = 0.04f, level2DeltaTime_WP8 = 0.05f, level3DeltaTime_WP8 = 0.06f,
        level4DeltaTime_WP8 = 0.07f;
  float level1ResolutionDivider_WP8 = 1.1f, level2ResolutionDivider_WP8 = 1.2f, level3ResolutionDivider_WP8 = 1.3f,
        level4ResolutionDivider_WP8 = 1.5f;
  bool testSlowVersionLevel1 = false, testSlowVersionLevel2 = false, testSlowVersionLevel3 = false,
       testSlowVersionLevel4 = false;  // (scene)
  bool debugShowSpeed = false;         // (scene)
  bool showOptimize = false;
  bool RemoveGUI = false;
  std::int32_t optimizeScreenGUIDepth = -10000000;
  Picture backgroundTexture;  // (scene)
  Picture loadImage;          // (scene)
  float rotAngle = 0;
  float savedTime = 0;
  float myProportion = 0;
  float GUIwidth = 0;
  float GUIheight = 0;
  std::int32_t calculatedWidth = 0;
  std::int32_t calculatedHeight = 0;
  std::int32_t levelNumber = 0;
  bool isloading = false;
  // The one pending scene load of the process.
  static std::shared_ptr<engine::AsyncLoad> async;

 private:
  struct Levels {
    std::array<bool, 4> active;
    std::array<float, 4> deltaTime;
    std::array<float, 4> divider;
    std::array<bool, 4> test;
  };
  Levels levels() const;
  static bool anyTest(const Levels& l);
  // The highest level reached (1..4) by a frame time of `t`, a test flag counting as reached;
  // 0 when none.
  static int highestReached(const Levels& l, float t);
  static bool anyMeasured(const Levels& l, float t);
  // The debug line of the chosen level; returns its divider.
  float chosenDivider(const Levels& l, int level) const;
  void applyQuality(const std::string& name, const char* what);
  void debug(const std::string& line) const;
  // Loads `levelNumber` (build index when above 0, else the active scene by name).
  std::shared_ptr<engine::AsyncLoad> startLoad() const;
  void loadDirectly();
};
