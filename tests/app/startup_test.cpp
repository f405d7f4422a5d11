// The start sequence: what exists after it, and that the About window is not among it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/fenster2.h"
#include "app/startup.h"
#include "model/fenster1.h"
#include "toolkit/application.h"
#include "toolkit/headless/headless_backend.h"
#include "toolkit/plugin_entrypoints.h"
#include "toolkit/runtime.h"
#include "window/menubar.h"

namespace {

class StartupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto b = std::make_unique<HeadlessBackend>();
    backend = b.get();
    RuntimeInit(std::move(b));
    BevelButtonSetters().clear();
  }
  void TearDown() override { RuntimeExit(); }
  HeadlessBackend* backend = nullptr;
};

TEST_F(StartupTest, MainBuildsOneOfEachAndOpensTheBoardInEntryMode) {
  // The headless event loop returns at once, so Main runs the whole sequence.
  Main();
  EXPECT_TRUE(backend->unhandled.empty()) << backend->unhandled;
  // The start sequence bound the ten setters, each by its name, and every button was set up
  // through them.
  const PluginEntrypointsTable& table = BevelButtonSetters();
  ASSERT_EQ(table.size(), 10u);
  for (std::size_t k = 0; k < table.size(); ++k) {
    EXPECT_NE(table[k], nullptr) << k;
    EXPECT_EQ(table[k], RuntimeLookupPluginEntrypoint(kBevelButtonEntrypointNames[k])) << k;
  }

  auto* app = dynamic_cast<App*>(RuntimeApplication());
  ASSERT_NE(app, nullptr);
  Window* main = RuntimeGetImplicitWindow("Fenster1");
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(&Fenster1::instance(), main);  // the class name yields the window built at start
  EXPECT_EQ(app->menuBar, &Menüleiste1::instance());
  EXPECT_EQ(main->menuBar, app->menuBar);
  EXPECT_EQ(RuntimeGetImplicitWindow("Fenster2"), nullptr);
  EXPECT_EQ(backend->shows, 1);    // one window shown: the main window
  EXPECT_GE(backend->flushes, 1);  // its board was put on the screen before the loop

  const Fenster1& w = Fenster1::instance();
  EXPECT_TRUE(w.edit_mode);
  for (int r = 1; r <= 9; ++r) EXPECT_EQ(w.feld[r], "0000000000");
  const std::vector<std::string> captions{"1", "2", "3",    "4",      "5",     "6",     "7",
                                          "8", "9", "Test", "Nehmen", "Reset", "Debug", "Start"};
  for (std::size_t b = 0; b < captions.size(); ++b) {
    const auto* button =
        static_cast<const BevelButton*>(RuntimeControlReference(main, "BevelButton" + std::to_string(b + 1)));
    EXPECT_EQ(button->caption, captions[b]);
    EXPECT_EQ(button->textFont, "System");
  }
  EXPECT_EQ(RuntimeExit(), 0);
}

}  // namespace
