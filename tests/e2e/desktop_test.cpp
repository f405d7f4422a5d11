// The program on a desktop with a window manager (openbox): the names in the title bars, the
// window class the desktop entry claims, the About window placed over the main window, wholly on
// the screen, its text whole inside its field, never smaller and closed with Esc; the menus as
// the keyboard and a screen reader meet them.
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <vector>

#include "running_program.h"

namespace e2e {
namespace {

// The value of a key of the desktop entry, or empty.
std::string desktopEntry(const std::string& key) {
  std::ifstream in(BSUDOKU_DESKTOP_ENTRY);
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind(key + "=", 0) == 0) return line.substr(key.size() + 1);
  }
  return {};
}

// The window ids of an xprop list ("0x400006, 0x400015"), in their order.
std::vector<unsigned long> windowIds(const std::string& list) {
  std::vector<unsigned long> ids;
  std::istringstream in(list);
  std::string word;
  while (in >> word) {
    if (word.rfind("0x", 0) == 0) ids.push_back(std::strtoul(word.c_str(), nullptr, 16));
  }
  return ids;
}

class Desktop : public RunningProgram {
 protected:
  void SetUp() override {
    RunningProgram::SetUp();
    if (IsSkipped()) return;
    if (const auto missing = missingWindowManager()) GTEST_SKIP() << *missing;
    windowManager = true;
  }

  // How wide the text in the window's title bar is drawn, in pixels: the columns between the
  // icon at its left and the buttons at its right that differ from the bar's own colour. A title
  // cut short for want of room is drawn narrower than the whole one.
  int titleTextWidth(unsigned long w) const {
    const QImage shot = display->screenshot();
    const Rect r = app->geometry(w);
    std::istringstream extents(display->property(w, "_NET_FRAME_EXTENTS"));
    int left = 0, right = 0, top = 0;
    char comma = 0;
    extents >> left >> comma >> right >> comma >> top;
    int first = -1, last = -1;
    for (int y = r.y - top + 2; y < r.y - 2; ++y) {
      const QRgb bar = shot.pixel(r.x + 22, y);
      for (int x = r.x + 22; x < r.x + r.width - 60; ++x) {
        const QRgb c = shot.pixel(x, y);
        if (std::abs(qRed(c) - qRed(bar)) + std::abs(qGreen(c) - qGreen(bar)) + std::abs(qBlue(c) - qBlue(bar)) > 90) {
          if (first < 0 || x < first) first = x;
          last = std::max(last, x);
        }
      }
    }
    return first < 0 ? 0 : last - first + 1;
  }

  // The title as the window manager shows it in the window's title bar.
  std::string titleBar(unsigned long w) const {
    std::string title = display->property(w, "_NET_WM_VISIBLE_NAME");
    if (title.size() >= 2 && title.front() == '"' && title.back() == '"') title = title.substr(1, title.size() - 2);
    return title;
  }
};

TEST_F(Desktop, TitleBarsShowTheProgramsNameAndTheWindowClassIsTheDesktopEntrys) {
  ASSERT_NO_FATAL_FAILURE(start());
  const std::string wmClass = desktopEntry("StartupWMClass");
  ASSERT_FALSE(wmClass.empty()) << "the desktop entry names no StartupWMClass";
  // WM_CLASS is the instance name, then the class; desktops match the class.
  EXPECT_EQ(display->property(window, "WM_CLASS"), "\"bsudoku\", \"" + wmClass + "\"");
  EXPECT_EQ(titleBar(window), "BrovaneSudoku");

  // The boxes' titles are drawn as wide as the main window's, the same name: whole.
  waitFor([] { return false; }, 0.5);
  const int wholeTitle = titleTextWidth(window);
  ASSERT_GT(wholeTitle, 40);

  keys("ctrl+n");  // the question gives no title of its own
  unsigned long box = waitForDialog();
  ASSERT_NE(box, 0u) << "no new-game question";
  EXPECT_EQ(titleBar(box), "BrovaneSudoku");
  waitFor([] { return false; }, 0.5);
  EXPECT_NEAR(titleTextWidth(box), wholeTitle, 2) << "the question's title is cut";
  answer(box, "Return");  // Abbrechen, the default

  keys("ctrl+r");  // the empty board is solved at once
  box = waitForDialog();
  ASSERT_NE(box, 0u) << "no \"Gelöst ...\" message";
  EXPECT_EQ(titleBar(box), "BrovaneSudoku");
  waitFor([] { return false; }, 0.5);
  EXPECT_NEAR(titleTextWidth(box), wholeTitle, 2) << "the title of \"Gelöst ...\" is cut";
  EXPECT_EQ(display->property(box, "WM_CLASS"), "\"bsudoku\", \"" + wmClass + "\"");
  answer(box, "Return");
}

TEST_F(Desktop, TheMessageAboutARefusedStartFileLiesInTheMiddleOfTheScreen) {
  AppOptions options;
  options.args = {writeFile("kaputt.BSUD", "0123\r")};
  ASSERT_NO_FATAL_FAILURE(start(options));
  const unsigned long box = waitForDialog();
  ASSERT_NE(box, 0u) << "no message about the refused file";
  waitFor([] { return false; }, 0.5);
  const Rect b = app->geometry(box);
  SCOPED_TRACE("message box at " + std::to_string(b.x) + "," + std::to_string(b.y) + ", " + std::to_string(b.width) +
               " × " + std::to_string(b.height));
  EXPECT_NEAR(b.x + b.width / 2, screenWidth / 2, screenWidth / 10);
  EXPECT_NEAR(b.y + b.height / 2, screenHeight / 2, screenHeight / 10);
  answer(box, "Return");
}

TEST_F(Desktop, AboutWindowOpensOverTheMainWindowWhollyOnScreenKeepsItsSizeAndClosesWithEsc) {
  ASSERT_NO_FATAL_FAILURE(start());
  keys("alt+h Return");  // "Über BrovaneSudoku", the only entry of "&Hilfe"
  const unsigned long about = app->waitForWindow("Über BrovaneSudoku");
  ASSERT_NE(about, 0u) << "no About window";

  std::ostringstream mainId;
  mainId << "window id # 0x" << std::hex << window;
  EXPECT_EQ(display->property(about, "WM_TRANSIENT_FOR"), mainId.str());
  // Above the main window in the window manager's stacking order (bottom first).
  const auto stacking = windowIds(display->property(0, "_NET_CLIENT_LIST_STACKING"));
  const auto below = std::find(stacking.begin(), stacking.end(), window);
  EXPECT_NE(below, stacking.end());
  EXPECT_NE(std::find(below, stacking.end(), about), stacking.end()) << "the About window is below the main window";

  // The whole window, its frame too (left, right, top, bottom), lies on the screen; its middle
  // lies over the main window.
  const Rect a = app->geometry(about);
  const Rect m = app->geometry(window);
  std::istringstream extents(display->property(about, "_NET_FRAME_EXTENTS"));
  int left = 0, right = 0, top = 0, bottom = 0;
  char comma = 0;
  extents >> left >> comma >> right >> comma >> top >> comma >> bottom;
  SCOPED_TRACE("About window at " + std::to_string(a.x) + "," + std::to_string(a.y) + ", main window at " +
               std::to_string(m.x) + "," + std::to_string(m.y));
  EXPECT_EQ(a.width, 377);
  EXPECT_EQ(a.height, 206);
  EXPECT_GE(a.x - left, 0);
  EXPECT_GE(a.y - top, 0);
  EXPECT_LE(a.x + a.width + right, screenWidth);
  EXPECT_LE(a.y + a.height + bottom, screenHeight);
  const int midX = a.x + a.width / 2, midY = a.y + a.height / 2;
  EXPECT_TRUE(midX >= m.x && midX < m.x + m.width && midY >= m.y && midY < m.y + m.height);

  // The text field, 334 × 150 at (20, 14): text in it, and none in its last rows and columns,
  // where a line cut by the field's bottom or a word cut by its right edge would show.
  const QImage shot = display->screenshot();
  const auto dark = [&](int x, int y) { return qGray(shot.pixel(a.x + 20 + x, a.y + 14 + y)) < 128; };
  int lowest = -1, rightmost = -1;
  for (int y = 0; y < 150; ++y) {
    for (int x = 0; x < 334; ++x) {
      if (dark(x, y)) {
        lowest = std::max(lowest, y);
        rightmost = std::max(rightmost, x);
      }
    }
  }
  EXPECT_GE(lowest, 120) << "no text on the field's tenth line";
  EXPECT_LT(lowest, 146) << "the last line of text reaches the field's bottom edge";
  EXPECT_LT(rightmost, 332) << "text reaches the field's right edge";
  // Drawn in its list's colour, white, around the text.
  EXPECT_EQ(shot.pixel(a.x + 5, a.y + 5), qRgb(255, 255, 255));

  // It cannot be made smaller than its description's size, and Esc closes it.
  display->run("xdotool windowsize " + std::to_string(about) + " 200 100");
  waitFor([] { return false; }, 0.5);
  const Rect shrunk = app->geometry(about);
  EXPECT_GE(shrunk.width, 377);
  EXPECT_GE(shrunk.height, 206);
  app->keys(about, "Escape");
  EXPECT_TRUE(app->waitUntilGone(about, 5)) << "Esc did not close the About window";
  EXPECT_FALSE(app->waitForExit(0).has_value());
}

TEST_F(Desktop, AMenuClosedWithEscLeavesTheKeysToTheBoardAndAblageRunsFromNeuesSpielToBeenden) {
  ASSERT_NO_FATAL_FAILURE(start());
  // "&Ablage" opened with the mouse (the menu bar is above the content area), closed with Esc;
  // the keys typed after it are sent as they come, to whatever has the keyboard.
  const Rect g = app->geometry(window);
  display->run("xdotool mousemove --sync " + std::to_string(g.x + 25) + " " + std::to_string((g.y + at.top) / 2) +
               " click 1");
  waitFor([&] { return app->windows().size() > 1; }, 5);  // the menu shows as a window of its own
  display->run("xdotool key Escape");
  waitFor([&] { return app->windows().size() == 1; }, 5);
  display->run("xdotool key --delay 200 Down Return 5");
  // Down moved the selection to (2,1), Return did nothing, and the 5 went there.
  const std::string expected = std::string(9, '.') + "b" + std::string(71, '.');
  EXPECT_EQ(waitForCells(expected, 10), expected);
  EXPECT_FALSE(app->waitForExit(0).has_value()) << "the program ended";
  EXPECT_EQ(app->windows().size(), 1u) << "a menu or a question is open";

  keys("alt+a Return");  // the first entry: "Neues Spiel", which asks first
  const unsigned long box = waitForDialog();
  ASSERT_NE(box, 0u) << "\"Neues Spiel\" did not ask";
  answer(box, "Escape");
  keys("alt+a Up Return");  // the last entry: "Beenden"
  EXPECT_EQ(app->waitForExit(15), 0);
}

// The menus as a screen reader finds them on the accessibility bus (AT-SPI): menu by menu, the
// entries in their order, named by their captions with their command keys as key bindings.
TEST_F(Desktop, ScreenReadersSeeTheMenusInTheirOrderWithGermanCommandKeys) {
  if (run("/usr/bin/python3 -c 'import pyatspi' 2>/dev/null && command -v dbus-daemon >/dev/null && echo ok") !=
      "ok\n") {
    GTEST_SKIP() << "python3-pyatspi or dbus is not installed";
  }
  // A session bus of the test's own, on which the accessibility bus is started on demand, with
  // its socket in the test's folder.
  std::istringstream bus(
      run("XDG_RUNTIME_DIR='" + folder() + "' dbus-daemon --session --fork --print-address=1 --print-pid=1"));
  std::string address;
  pid_t busPid = 0;
  bus >> address >> busPid;
  ASSERT_FALSE(address.empty());
  const std::unique_ptr<void, std::function<void(void*)>> busGoes(&busPid, [busPid](void*) { kill(busPid, SIGTERM); });
  setenv("DBUS_SESSION_BUS_ADDRESS", address.c_str(), 1);
  setenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1", 1);
  ASSERT_NO_FATAL_FAILURE(start());
  unsetenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON");
  const std::string script = writeFile("menus.py", R"(
import sys, time, pyatspi
def app():
    for a in pyatspi.Registry.getDesktop(0):
        if a is not None and a.name in ("bsudoku", "BrovaneSudoku"):
            return a
def menuBar(node):
    if node.getRoleName() == "menu bar":
        return node
    for child in node:
        found = child is not None and menuBar(child)
        if found:
            return found
def items(node):
    found = []
    for child in node:
        if child is not None:
            found += [child] if child.getRoleName() == "menu item" else items(child)
    return found
for attempt in range(50):
    if app():
        for menu in items(menuBar(app())):
            print(menu.name)
            for item in items(menu):
                keys = item.queryAction().getKeyBinding(0).split(";")[-1] if item.queryAction().nActions else ""
                print("  " + item.name + (" | " + keys if keys else ""))
        sys.exit(0)
    time.sleep(0.2)
sys.exit(1)
)");
  const std::string seen =
      display->run("DBUS_SESSION_BUS_ADDRESS='" + address + "' timeout 60 /usr/bin/python3 " + script);
  unsetenv("DBUS_SESSION_BUS_ADDRESS");
  app.reset();
  EXPECT_EQ(seen,
            "Ablage\n"
            "  Neues Spiel | Strg+N\n"
            "  Laden | Strg+O\n"
            "  Speichern | Strg+S\n"
            "  Lösen | Strg+R\n"
            "  Seite einrichten\n"
            "  Drucken | Strg+P\n"
            "  Beenden | Strg+Q\n"
            "Bearbeiten\n"
            "  Widerrufen | Strg+Z\n"
            "  Ausschneiden | Strg+X\n"
            "  Kopieren | Strg+C\n"
            "  Einfügen | Strg+V\n"
            "  Löschen\n"
            "  Alles auf Anfang\n"
            "Hilfe\n"
            "  Über BrovaneSudoku\n");
}

}  // namespace
}  // namespace e2e
