// The program on a Wayland desktop: under a headless weston compositor, with no X display in
// its environment, it starts natively, draws its board at the output's scale, and a termination
// signal ends it with exit code 0.
#include <gtest/gtest.h>

#include <signal.h>

#include "harness.h"

namespace e2e {
namespace {

class Wayland : public ::testing::TestWithParam<int> {};

TEST_P(Wayland, StartsDrawsItsBoardAndEndsOnATerminationSignal) {
  if (const auto missing = missingWaylandTools()) GTEST_SKIP() << *missing;
  const int scale = GetParam();
  Compositor compositor(1024, 768, scale);
  ASSERT_TRUE(compositor.ok()) << "weston did not start:\n" << compositor.log();
  App app(compositor);

  // The board's grid at the output's scale: twenty lines of `scale` pixels, 30 × scale apart.
  std::variant<Grid, std::string> found = std::string("no screenshot");
  const bool drawn = waitFor(
      [&] {
        const QImage shot = compositor.screenshot();
        if (shot.isNull()) return false;
        found = findGrid(shot, Rect{0, 0, shot.width(), shot.height()});
        return std::holds_alternative<Grid>(found);
      },
      20);
  ASSERT_TRUE(drawn) << std::get<std::string>(found) << "\n"
                     << (app.waitForExit(0) ? "the program has ended" : "the program runs") << "; weston said:\n"
                     << compositor.log();
  const Grid& grid = std::get<Grid>(found);
  for (const auto* lines : {&grid.columns, &grid.rows}) {
    for (std::size_t i = 0; i < lines->size(); ++i) {
      EXPECT_EQ((*lines)[i].length, scale) << "line " << i;
      if (i > 0) {
        EXPECT_EQ((*lines)[i].start - (*lines)[i - 1].start, 30 * scale) << "line " << i;
      }
    }
  }

  ASSERT_EQ(kill(app.pid(), SIGTERM), 0);
  EXPECT_EQ(app.waitForExit(15), 0);
}

INSTANTIATE_TEST_SUITE_P(Outputs, Wayland, ::testing::Values(1, 2),
                         [](const auto& info) { return "Scale" + std::to_string(info.param); });

}  // namespace
}  // namespace e2e
