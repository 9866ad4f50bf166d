#pragma once
// One screen of the boat game (main menu, pause, restart, store): a retained-UI panel that fades
// and slides in and out in real time, so it keeps moving while the game is paused.
//
//   awake()  takes the canvas group and rectangle of its own object and starts invisible;
//            screens that extend it call this one first
//   Show()   activates the screen and fades it in (0 s: at once); the callback runs at the end
//   Hide()   fades it out and deactivates it, then runs the callback
// A new Show or Hide drops the tweens of the last one first, so their callbacks never run.
#include <functional>

#include "engine/anim/Tween.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

namespace engine {
class CanvasGroup;
class Object;
class RectTransform;
}  // namespace engine

enum class TransitionDirection { Forward = 0, Back = 1 };

class PWLTMenuScreen : public engine::Component {
 public:
  // The control that becomes the selected item of the event system when the screen shows.
  engine::Handle<engine::Object> defaultUIItem;

  void awake() override;
  virtual void Show(float fade, TransitionDirection direction, std::function<void()> callback = {});
  virtual void Hide(float fade, TransitionDirection direction, std::function<void()> callback = {});

  engine::CanvasGroup* CanvasGroup() const { return canvasGroup_.get(); }

  // How far the screen slides while it fades (canvas units).
  static constexpr float kSlide = -30.0f;

 protected:
  engine::TweenHandle alphaTween;
  engine::TweenHandle posTween;

 private:
  void stopTweens();
  void setAlpha(float alpha);
  void setPosition(engine::Vec2 p);

  engine::Handle<engine::CanvasGroup> canvasGroup_;
  engine::Handle<engine::RectTransform> rect_;
};
