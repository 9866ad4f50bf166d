#pragma once
// The on-screen debug overlay: the latest debug lines of the framework in green, in a text
// element anchored to a corner, an edge or the centre of the screen, and optionally also in a
// text area over the top third of the screen.
//
// Any component appends one text per line to the static list `messages` (the web requests and
// the banner components do when their debug switches are on); once per frame the overlay moves
// the new lines into its short history, newest first, and empties the list. Lines appended
// while no overlay runs wait in the list. One overlay per run, kept across scene loads.
//
//   awake()      a second overlay destroys its own object; the object is kept across loads
//   update()     once per frame: makes the text object "Debug Streamer" when it is missing,
//                re-places it when anchorAt or pixelOffset changed, takes the new lines
//   onGUI()      once per frame, GUI pass: the text area at depth -999999990 when showTextArea
//   onDisable()  switched off: the text object is destroyed at once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "launch/DebugText.hpp"

namespace engine {
class Object;
}

class DebugStreamer : public engine::Component {
 public:
  static constexpr std::string_view kTextObjectName = "Debug Streamer";
  static constexpr int kTextAreaDepth = -999999990;  // in front of every other GUI of the game
  static const engine::Color kGreen;

  // Lines waiting for the overlay, in the order they are to be shown.
  static std::vector<std::string> messages;

  // Scene settings.
  bool showTextArea = false;
  bool showLineMovement = false;  // append a turning marker to each line
  engine::TextAnchor anchorAt = engine::TextAnchor::LowerLeft;
  std::int32_t numberOfLines = 5;  // lines kept and shown; below 1 shows none
  std::int32_t pixelOffset = 5;    // distance from the screen edge in pixels

  // State.
  engine::Handle<engine::Object> guiObj;
  engine::Handle<DebugText> guiTxt;
  engine::TextAnchor _anchorAt = engine::TextAnchor::UpperLeft;
  float _pixelOffset = 0.0f;
  bool _showLineMovement = false;  // carried, not used
  std::vector<std::string> messageHistory;  // newest first
  std::int32_t messageHistoryLength = 0;
  std::string displayText;
  std::int32_t patternIndex = 0;
  std::array<std::string, 4> pattern{"-", "\\", "|", "/"};

  // Places the text element by anchorAt and pixelOffset.
  void SetPosition();

  void awake() override;
  void update() override;
  void onGUI() override;
  void onDisable() override;
};
