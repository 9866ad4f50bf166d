#pragma once
// The plain clip player: named clips on one object, played, stopped, rewound and cross-faded,
// one at a time (a cross-fade blends the old clips out while the new one comes in).
//
// - play(name) stops every other clip at once; a clip that is already playing goes on from
//   where it is (rewind it to start over). A clip played with WrapMode::Once stops at its end,
//   holding its last pose, and its time goes back to 0, so the next play starts it over.
// - stop() leaves the pose where it is and sets the clip's time back to 0.
// - Events on a clip's timeline call their method by name on this object (a miss is logged),
//   once per pass, also when a long frame jumps over them or over a loop boundary.
// - With `playAutomatically` the default clip (`clip`) starts on the first frame after the
//   player is enabled, unless something else is playing by then.
//
// Per-frame call: advances the playing clips by the frame's game time (scaled; frozen while
// the time scale is 0) times the player's and each clip's speed, writes the blended pose, then
// sends the passed events.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.hpp"
#include "engine/core/Component.hpp"

namespace engine {

// One clip's playback in an Animation player.
struct AnimationState {
  std::string name;
  std::shared_ptr<const AnimationClip> clip;
  WrapMode wrapMode = WrapMode::Once;  // the clip's, when added
  float speed = 1.0f;                  // multiplied by the player's speed
  double time = 0.0;                   // playback seconds since it started (unwrapped)
  bool playing = false;
  float weight = 0.0f;                 // blend weight; 1 when it plays alone

  float length() const { return clip ? clip->length() : 0.0f; }
  Timeline timeline() const { return Timeline{length(), wrapMode}; }

 private:
  friend class Animation;
  float fadeTarget_ = 1.0f;
  float fadeRate_ = 0.0f;        // weight per second while fading
  bool fresh_ = true;            // its events at the start time are still due
  std::uint64_t playOrder_ = 0;  // blends apply older plays first
  std::uint64_t generation_ = 0; // changes whenever it is started or stopped
};

class Animation : public Component {
 public:
  // Scene settings.
  std::shared_ptr<const AnimationClip> clip;  // the default clip
  bool playAutomatically = true;

  // Adds a clip under `name` (empty: the clip's own name); replaces a clip of that name.
  void addClip(std::shared_ptr<const AnimationClip> clip, std::string name = {});
  void removeClip(std::string_view name);
  // Look-ups return null when there is no clip of that name.
  const AnimationClip* getClip(std::string_view name) const;
  AnimationState* state(std::string_view name);
  size_t clipCount() const { return states_.size(); }

  // Plays the default clip (added under its name when it is not yet); false without one.
  bool play();
  // False (and a warning) when there is no clip of that name.
  bool play(std::string_view name);
  void crossFade(std::string_view name, float fadeLength = 0.3f);
  void stop();
  void stop(std::string_view name);
  // Back to time 0; playing clips go on from there (their start events fire again).
  void rewind();
  void rewind(std::string_view name);
  bool isPlaying() const;
  bool isPlaying(std::string_view name) const;

  float speed() const { return speed_; }
  void setSpeed(float speed) { speed_ = speed; }

  // Writes the pose of the playing clips at their current times now.
  void sample();

  void onEnable() override;
  void update() override;

 private:
  std::shared_ptr<AnimationState> find(std::string_view name) const;
  void start(AnimationState& s, float weight);
  void halt(AnimationState& s);
  void restart(AnimationState& s);
  void advance(float dt);

  struct StepWindow {
    std::shared_ptr<AnimationState> state;
    std::uint64_t generation;
    double from, to;
    bool includeFrom;
    bool ends;
  };
  std::vector<std::shared_ptr<AnimationState>> states_;
  std::vector<StepWindow> steps_;             // scratch of one frame
  std::vector<AnimationState*> blendOrder_;   // scratch of one sample
  float speed_ = 1.0f;
  std::uint64_t nextPlayOrder_ = 1;
  bool autoPlayPending_ = false;
};

}  // namespace engine
