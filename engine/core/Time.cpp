/*
 * Reads the current app's TimeState on every call and, during physics steps, answers deltaTime and
 * time with the fixed-step values.
 */
#include "engine/core/Time.hpp"

#include <algorithm>

#include "engine/core/App.hpp"

namespace engine {

namespace {
TimeState& t() { return App::current().time(); }
}  // namespace

float Time::deltaTime() { return t().inFixedStep ? t().fixedDeltaTime : t().deltaTime; }
float Time::unscaledDeltaTime() { return t().unscaledDeltaTime; }
float Time::smoothDeltaTime() { return t().smoothDeltaTime; }
float Time::fixedDeltaTime() { return t().fixedDeltaTime; }
double Time::time() { return t().inFixedStep ? t().fixedTime : t().time; }
double Time::unscaledTime() { return t().unscaledTime; }
double Time::realtimeSinceStartup() { return t().realtimeSinceStartup; }
// During a physics step time() is fixedTime, which can lie before the load: 4.98 against a load at
// 5.0 gives 0, not -0.02.
double Time::timeSinceLevelLoad() { return std::max(0.0, time() - t().sceneLoadTime); }
std::int64_t Time::frameCount() { return t().frameCount; }
float Time::timeScale() { return t().timeScale; }
void Time::setTimeScale(float scale) { t().timeScale = std::max(0.0f, scale); }

}  // namespace engine
