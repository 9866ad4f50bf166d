/*
 * Treats the open screens as a stack and turns each step into a hide followed by a show.
 * ShowScreen pushes, GoBack pops one and ExitAll clears. Each changes the history before any fade
 * starts, so CurrentScreen already gives the new screen during the transition, and a callback that
 * navigates further finds the history up to date.
 */
#include "minigames/boat/PWLTMenuSystem.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "minigames/boat/PWLTHUD.hpp"

void PWLTMenuSystem::awake() {
  for (PWLTMenuScreen* screen : engine::findObjectsOfType<PWLTMenuScreen>())
    screens[screen->obj().name()] = screen;  // a later screen of the same name wins
  hud = engine::findObjectOfType<PWLTHUD>(true);
}

void PWLTMenuSystem::start() {
  // A screen shown between awake and this call is already in the history and must stay on.
  // Switching off waits until here because awake has to find the screens active.
  PWLTMenuScreen* current = CurrentScreen();
  for (auto& [name, screen] : screens)
    if (screen && screen.get() != current) screen->obj().setActive(false);
}

PWLTMenuScreen* PWLTMenuSystem::GetScreen(std::string_view name) const {
  auto it = screens.find(name);
  if (it == screens.end() || !it->second) {
    engine::logWarning("No Menu Screen named " + std::string(name));
    return nullptr;
  }
  return it->second.get();
}

PWLTMenuScreen* PWLTMenuSystem::CurrentScreen() const {
  // Screens destroyed on the way are skipped, as if they had gone back.
  for (auto it = screenHistory.rbegin(); it != screenHistory.rend(); ++it)
    if (*it) return it->get();
  return nullptr;
}

namespace {

// Hides `from`, and shows `to` once that fade has ended.
void hideThenShow(PWLTMenuScreen& from, PWLTMenuScreen& to, float fade, TransitionDirection direction,
                  std::function<void()> callback) {
  // Held as a handle because the target may be destroyed during the fade; then neither Show nor
  // the callback runs. The callback goes on to Show, so with a fade of 0.5 s it runs after about 1
  // s.
  engine::Handle<PWLTMenuScreen> next = &to;
  from.Hide(fade, direction, [next, fade, direction, callback = std::move(callback)] {
    if (next) next->Show(fade, direction, callback);
  });
}

}  // namespace

void PWLTMenuSystem::ShowScreen(PWLTMenuScreen* screen, float fade, std::function<void()> callback) {
  if (!screen) {
    engine::logWarning("Attempting to show null Menu Screen");
    return;
  }
  // Read before the push, or the new screen would count as its own predecessor.
  PWLTMenuScreen* previous = CurrentScreen();
  screenHistory.push_back(screen);
  if (previous)
    hideThenShow(*previous, *screen, fade, TransitionDirection::Forward, std::move(callback));
  else
    screen->Show(fade, TransitionDirection::Forward, std::move(callback));
}

void PWLTMenuSystem::GoBack(float fade, std::function<void()> callback) {
  if (screenHistory.empty()) return;
  engine::Handle<PWLTMenuScreen> popped = screenHistory.back();
  screenHistory.pop_back();
  PWLTMenuScreen* top = CurrentScreen();
  // The popped screen is already destroyed, so there is no fade to wait for and the one below is
  // shown directly.
  if (!popped) {
    if (top) top->Show(fade, TransitionDirection::Back, std::move(callback));
    return;
  }
  if (top)
    hideThenShow(*popped, *top, fade, TransitionDirection::Back, std::move(callback));
  else
    popped->Hide(fade, TransitionDirection::Back, std::move(callback));
}

void PWLTMenuSystem::ExitAll(float fade, std::function<void()> callback) {
  if (screenHistory.empty()) return;
  // Only the last screen needs hiding, since ShowScreen hid each earlier one when it opened the
  // next. If that last screen is gone, the callback still runs, at once.
  engine::Handle<PWLTMenuScreen> popped = screenHistory.back();
  screenHistory.clear();
  if (popped)
    popped->Hide(fade, TransitionDirection::Back, std::move(callback));
  else if (callback)
    callback();
}

void PWLTMenuSystem::ShowContinueButton(bool status) {
  if (auto* button = ContinueButton.get()) button->setActive(status);
}
