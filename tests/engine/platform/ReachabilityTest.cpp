/*
 * Checks which of three sources answers whether the internet is reachable: a static override, the
 * app's "network.reachable" setting, or the machine's own interfaces. A table runs through
 * combinations of the first two, with a new headless app for each row, and a second test asks
 * without any app. The override outlives a single test, so both tests hold a guard that clears it
 * on the way out.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/platform/Reachability.hpp"
#include "engine/testing/HeadlessApp.hpp"

using engine::Reachability;
using engine::testing::HeadlessApp;
using engine::testing::HeadlessOptions;

namespace {

// Clears the override in its destructor, so that it also happens when a test returns early.
// Otherwise the forced answer would leak into later tests in the same process.
struct OverrideReset {
  ~OverrideReset() { Reachability::setOverride(std::nullopt); }
};

// The test override beats the app setting, which beats the machine's interfaces.
TEST(Reachability, OverrideThenSettingThenInterfaces) {
  OverrideReset reset;
  // The machine running the tests may be online or not, so rows that fall through to the
  // interfaces expect whatever it reports. "maybe" is such a row: a setting other than "0" or "1"
  // here decides nothing.
  const bool machine = Reachability::interfacesReachable();
  struct Row {
    std::optional<bool> override;
    const char* setting;  // nullptr: no setting
    bool expected;
  };
  const Row rows[] = {
      {std::nullopt, nullptr, machine}, {std::nullopt, "0", false}, {std::nullopt, "1", true},
      {std::nullopt, "maybe", machine}, {true, "0", true},          {false, "1", false},
      {false, nullptr, false},          {true, nullptr, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(::testing::Message() << "override " << (row.override ? int(*row.override) : -1) << ", setting "
                                      << (row.setting ? row.setting : "none"));
    HeadlessOptions options;
    if (row.setting) options.settings["network.reachable"] = row.setting;
    // The setting is read through the running app, so it is filled in before the app is made, and
    // the app stays alive during the checks.
    HeadlessApp app(options);
    Reachability::setOverride(row.override);
    EXPECT_EQ(Reachability::internetReachable(), row.expected);
    EXPECT_EQ(Reachability::currentOverride(), row.override);
  }
}

TEST(Reachability, WithoutAnAppTheInterfacesDecide) {
  OverrideReset reset;
  EXPECT_EQ(Reachability::internetReachable(), Reachability::interfacesReachable());
  Reachability::setOverride(false);
  EXPECT_FALSE(Reachability::internetReachable());
}

}  // namespace
