#pragma once
// Keeps the boat's one active power-up: applying a new one cancels the old one.
//
//   awake()  becomes `instance`, with no active power-up
//
// A pooled pick-up is used again and again; the manager keeps the spawn serial of the copy the
// active power-up came from. A copy spawned again is a new collection (the old run is cancelled
// and the power-up applied afresh), and the manager returns an object to its pool only while it
// is still the spawn it came from, never a copy the track has put out again.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

class PWLTSpacerRacerPowerup;
class PWLTPowerupCollectable;

class PWLTPowerupManager : public engine::Component {
 public:
  static inline engine::Handle<PWLTPowerupManager> instance;

  engine::Handle<PWLTSpacerRacerPowerup> activePowerup;
  std::uint64_t activeSerial = 0;  // spawn of the pick-up it came from (0: none known)
  std::string PoolName = "Rings";

  void awake() override;
  void ApplyPowerup(PWLTSpacerRacerPowerup* powerup, std::uint64_t serial = 0);
  void DeletePowerup(PWLTSpacerRacerPowerup* powerup);
  // Cancels the active power-up, if any.
  void Reset();

  static PWLTSpacerRacerPowerup* ActivePowerup();
  static void OnPowerupCollected(PWLTSpacerRacerPowerup* powerup, std::uint64_t serial = 0);
  static void OnPowerupCompleted(PWLTSpacerRacerPowerup* powerup);
  // At the game over: the active power-up ends at once.
  static void CancelAllPowerups();

 private:
  // Returns the pick-up the active power-up came from while it is still that spawn.
  void returnActiveObject();
};

// A power-up the boat can collect; what it does comes with its kind (PWLTPowerups.hpp).
class PWLTSpacerRacerPowerup : public engine::Component {
 public:
  std::shared_ptr<engine::AudioClip> collectedSfx;  // played when it is collected
  std::string infoText;      // the start of its popup message

  virtual void ApplyPowerup() = 0;
  virtual void Cancel() = 0;
};
