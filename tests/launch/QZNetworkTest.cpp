#include <gtest/gtest.h>

#include "engine/platform/Reachability.hpp"
#include "engine/testing/HeadlessApp.hpp"
#include "launch/QZNetwork.hpp"

namespace {

class QZNetworkTest : public ::testing::Test {
 protected:
  void SetUp() override { QZNetwork::resetForNewRun(); }
  void TearDown() override {
    engine::Reachability::setOverride(std::nullopt);
    QZNetwork::resetForNewRun();
  }
  double now() { return app.app().time().realtimeSinceStartup; }
  engine::testing::HeadlessApp app{[] {
    engine::testing::HeadlessOptions o;
    o.frameTime = 0.25;
    return o;
  }()};
};

TEST_F(QZNetworkTest, FirstCallReadsThePlatformEvenAtTimeZero) {
  engine::Reachability::setOverride(false);
  ASSERT_EQ(now(), 0.0);
  EXPECT_FALSE(QZNetwork::QZOnline());
  EXPECT_FALSE(QZNetwork::QZNetworkStatus);
  EXPECT_FLOAT_EQ(QZNetwork::QZNetworkTimeRecheck, 5.0f);
}

// The platform's answer changes right after the first read; QZOnline sees it only once the
// 5 s have passed.
TEST_F(QZNetworkTest, ReReadsAtMostEveryFiveSeconds) {
  struct Row {
    double at;
    bool platform;
    bool answer;
  } rows[] = {
      {0.25, true, true},   // first read; next read after 5.25
      {2.0, false, true},   // cached
      {5.25, false, true},  // not yet past
      {5.5, false, false},  // read again; next after 10.5
      {8.0, true, false},   // cached
      {10.75, true, true},  // read again
  };
  for (const Row& r : rows) {
    while (now() < r.at) app.step();
    engine::Reachability::setOverride(r.platform);
    EXPECT_EQ(QZNetwork::QZOnline(), r.answer) << "at " << r.at;
  }
}

TEST_F(QZNetworkTest, OfflineMarkMovesOnlyLater) {
  app.steps(4);  // 1 s
  QZNetwork::QZOffline();
  EXPECT_FLOAT_EQ(QZNetwork::QZNetworkTime, 31.0f);
  QZNetwork::QZNetworkTime = 100.0f;
  app.steps(4);
  QZNetwork::QZOffline();
  EXPECT_FLOAT_EQ(QZNetwork::QZNetworkTime, 100.0f);
  // The mark does not make the cache answer offline.
  engine::Reachability::setOverride(true);
  EXPECT_TRUE(QZNetwork::QZOnline());
}

}  // namespace
