#pragma once
// The restart screen: counts up the distance, the record and the credits of the game that just
// ended, in the new-record view when the game ended on the record, else in the normal view
// (tweens in game time; the screen's own fade is the menu system's).
//
//   awake()  the screen's wake step, then finds its two views and four texts
//   Show()   forward only: reads the numbers and starts the counts, then shows as a screen
#include "engine/core/Handle.hpp"
#include "minigames/boat/PWLTMenuScreen.hpp"

namespace engine {
class CanvasGroup;
class Text;
}  // namespace engine

class PWLTRestartMenu : public PWLTMenuScreen {
 public:
  engine::Handle<engine::CanvasGroup> normalScreen, newRecordScreen;
  engine::Handle<engine::Text> distanceText, oldRecordText, newRecordText, creditScoreText;

  void awake() override;
  void Show(float fade, TransitionDirection direction, std::function<void()> callback = {}) override;
  // Kicks the item's scale to `amount` times itself and back over `time`.
  void KickItem(engine::Object* item, float amount, float time);

 private:
  enum class Format { Meters, Credits };
  void count(engine::Text* text, float to, float delay, Format format, float kickTime);
};
