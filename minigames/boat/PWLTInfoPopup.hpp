#pragma once
// The boat game's message popup: a text with an optional icon and countdown bar that slides in,
// stays and slides out (tweens in game time). A new message replaces the one on its way.
//
//   start()  finds its canvas group, text and countdown bar and starts invisible
#include <string>
#include <vector>

#include "engine/anim/Tween.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/ui/Sprite.hpp"

namespace engine {
class CanvasGroup;
class Object;
class RectTransform;
class Text;
}  // namespace engine
class PWLTPlayerControl;

class PWLTInfoPopup : public engine::Component {
 public:
  engine::Handle<engine::CanvasGroup> canvasGroup;
  engine::Handle<engine::Text> text;
  engine::Handle<engine::CanvasGroup> countdown;
  engine::Handle<engine::RectTransform> countdownProgress;
  engine::Handle<engine::Object> popuppic;
  std::vector<engine::Sprite> sprites;  // icons by id; entry 0 is never shown
  engine::Handle<PWLTPlayerControl> playercontrol;
  engine::TweenHandle alphaTween, positionTween, countdownTween;
  bool isShowing = false;

  void start() override;

  void ShowMessage(const std::string& message, float duration, float fadeTime, int id);
  void ShowCountdown(const std::string& message, float duration, float fadeTime, int id);

 private:
  void show(float duration, float fadeTime, int id);
};
