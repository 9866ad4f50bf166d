#pragma once
// The boat game's heads-up display: distance, record and continues left.
//
//   start()   finds its canvas group and texts and starts invisible
//   update()  the engine's per-frame call: refreshes the three texts, shown or not
// Show, Hide and the record kick are tweens in game time.
#include "engine/anim/Tween.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

namespace engine {
class CanvasGroup;
class Text;
}  // namespace engine

class PWLTHUD : public engine::Component {
 public:
  engine::Handle<engine::CanvasGroup> canvasGroup;
  engine::Handle<engine::Text> distanceText, recordText, lifesText;

  void start() override;
  void update() override;

  void Show();
  void Hide();
  void OnNewRecord();

 private:
  void slide(engine::Vec2 from, engine::Vec2 to, float alpha, engine::Ease ease);
  void kick(engine::Text* text, float delay);
};
