/*
 * Builds the stock skin for controls drawn without a style; whatever is not set here keeps its
 * default, such as the null font.
 */
#include "engine/ui/GuiStyle.hpp"

namespace engine {

GuiSkin GuiSkin::standard() {
  GuiSkin s;
  s.box.normal.fill = {0.1f, 0.1f, 0.1f, 0.7f};
  s.box.alignment = TextAnchor::UpperCenter;
  s.box.padding = {4, 4, 4, 4};

  s.button.normal.fill = {0.25f, 0.25f, 0.25f, 0.9f};
  // Box, label and text area set no active state, so theirs stays empty.
  s.button.active.fill = {0.45f, 0.45f, 0.45f, 0.95f};
  s.button.alignment = TextAnchor::MiddleCenter;
  s.button.padding = {4, 4, 4, 4};

  s.label.wordWrap = true;

  s.toggle.normal.fill = {0.25f, 0.25f, 0.25f, 0.9f};
  s.toggle.active.fill = {0.45f, 0.45f, 0.45f, 0.95f};
  s.toggle.alignment = TextAnchor::MiddleLeft;
  s.toggle.padding = {4, 4, 4, 4};

  s.textArea.normal.fill = {0.05f, 0.05f, 0.05f, 0.8f};
  s.textArea.wordWrap = true;
  s.textArea.padding = {4, 4, 4, 4};
  return s;
}

}  // namespace engine
