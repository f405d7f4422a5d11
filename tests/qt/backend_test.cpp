// The Qt back end's run: frames at the display's rate, quitting out of a long handler,
// secondary windows, message boxes, printing to PDF and the page-setup text, the display check.
#include <QAbstractButton>
#include <QElapsedTimer>
#include <QImage>
#include <QMessageBox>
#include <QPageSize>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <chrono>
#include <cstdlib>

#include "qt/qt_fixture.h"
#include "toolkit/events.h"
#include "toolkit/qt/display.h"
#include "toolkit/qt/page_layout_text.h"

namespace {

// Drawing and WindowForceUpdateFrontBuffer only mark the canvas as changed;
// backend().framesPresented() counts the frames that actually reach the screen, and the test
// compares it before and after each phase.
TEST_F(QtTest, FlushOnlyMarksAndFramesComeAtTheDisplaysRate) {
  ProbeWindow& w = probe();
  Graphics* g = canvasGraphicsGetter(w.control("Canvas1"));
  const long long start = backend().framesPresented();
  // A burst of draws and flushes paints nothing by itself.
  for (int i = 0; i < 100000; ++i) {
    RuntimeGraphicsFillRect(g, i % 50, 0, 5, 5);
    WindowForceUpdateFrontBuffer(&w);
  }
  EXPECT_EQ(backend().framesPresented(), start);
  // The yield point presents at most one frame per ~16 ms, however often it runs.
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < 200) {
    RuntimeGraphicsFillRect(g, 0, 0, 5, 5);
    WindowForceUpdateFrontBuffer(&w);
    backend().processEvents();
  }
  const long long frames = backend().framesPresented() - start;
  EXPECT_GE(frames, 3);
  // Over 200 ms at one frame per 16 ms that is 200 / 16 = 12 frames, plus 2 for timer slack, so at
  // most 14; the lower bound of 3 shows that presenting does happen from the yield point.
  EXPECT_LE(frames, 200 / 16 + 2);
  // Back in the event loop the last state is presented without a flush.
  RuntimeGraphicsFillRect(g, 10, 10, 5, 5);
  const long long before = backend().framesPresented();
  // The fill above had no flush; the 50 ms timer quits the loop that RuntimeRun enters, and in
  // that time exactly one frame, holding that fill, must appear.
  QTimer::singleShot(50, [] { toolkit::requestQuit(); });
  RuntimeRun();
  EXPECT_EQ(backend().framesPresented(), before + 1);
}

TEST_F(QtTest, ClosingTheMainWindowEndsALongHandlerPromptly) {
  ProbeWindow& w = probe();
  bool unwound = false;
  bool outlasted = false;
  // The handler runs inside RuntimeRun once the button is clicked; the close it schedules 30 ms
  // later can only fire while RuntimeBackgroundTask lets events through.
  w.onAction = [&] {
    QTimer::singleShot(30, [&] { peerOf(w).widget()->close(); });
    // The guard's destructor sets `unwound` only if the handler's stack is left by unwinding or
    // return, so a close that simply abandoned the handler would leave it false.
    struct Guard {
      bool& flag;
      ~Guard() { flag = true; }
    } guard{unwound};
    // A search that only the close ends; the deadline, far beyond any delay of a loaded
    // machine, keeps a failure from hanging the run.
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 20000) RuntimeBackgroundTask();
    outlasted = true;
    toolkit::requestQuit();
  };
  // The zero-delay timer clicks the button only after RuntimeRun has entered its event loop, so
  // the handler and the close both run inside that loop.
  QTimer::singleShot(0, [&] { qobject_cast<QPushButton*>(widgetOf(w, "Button1"))->click(); });
  RuntimeRun();
  EXPECT_FALSE(outlasted) << "the close did not end the handler";
  EXPECT_TRUE(unwound);
  EXPECT_FALSE(peerOf(w).widget()->isVisible());
}

TEST_F(QtTest, ClosedSecondaryWindowIsDestroyedAndHiddenOneKept) {
  probe();
  struct Secondary final : Window {
    void Layout() override {
      implicitName = "Second";
      title = "Second";
      contentWidth = 100;
      contentHeight = 80;
    }
  };
  Window* second = WindowDefaultConstructor(std::make_unique<Secondary>());
  settle();
  // A hidden window stays registered under its implicit name; only a close removes it, and only
  // after the event loop has run.
  RuntimeHideWindow(second);
  EXPECT_FALSE(second->shownInFront);
  EXPECT_EQ(RuntimeGetImplicitWindow("Second"), second);
  RuntimeShowWindow(second);
  EXPECT_TRUE(peerOf(*second).widget()->isVisible());

  peerOf(*second).widget()->close();
  EXPECT_FALSE(second->shownInFront);
  EXPECT_EQ(RuntimeGetImplicitWindow("Second"), second);  // not inside the close event itself
  settle();
  EXPECT_EQ(RuntimeGetImplicitWindow("Second"), nullptr);
  // Closing a secondary window must not end the program the way closing the main window does.
  EXPECT_FALSE(toolkit::quitRequested());
}

TEST_F(QtTest, StopMessageHasOkAndAbbrechenWithCancelAsDefault) {
  probe();
  struct Seen {
    QString ok, cancel;
    bool cancelDefault = false;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
  } seen;
  // Each call schedules a zero-delay timer that fires inside the message box's own modal loop,
  // records the box's buttons, default and icon, then clicks `which`; `which` is captured by value
  // because answer's parameter is gone by then.
  auto answer = [&](QMessageBox::StandardButton which) {
    QTimer::singleShot(0, [&, which] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      ASSERT_NE(box, nullptr);
      seen.ok = box->button(QMessageBox::Ok)->text();
      seen.cancel = box->button(QMessageBox::Cancel)->text();
      seen.cancelDefault = box->defaultButton() == box->button(QMessageBox::Cancel);
      seen.icon = box->icon();
      box->button(which)->click();
    });
  };
  answer(QMessageBox::Ok);
  // The test expects 1 back when Ok is clicked and 2 when Cancel is clicked.
  EXPECT_EQ(VB_RuntimeMsgBox("Neues Spiel?", 273, ""), 1);
  EXPECT_EQ(seen.ok, "OK");
  EXPECT_EQ(seen.cancel, "Abbrechen");
  EXPECT_TRUE(seen.cancelDefault);
  EXPECT_EQ(seen.icon, QMessageBox::Critical);
  answer(QMessageBox::Cancel);
  EXPECT_EQ(VB_RuntimeMsgBox("Neues Spiel?", 273, ""), 2);
}

TEST_F(QtTest, PrintedPdfPageShowsTheGridInPoints) {
  // `command -v` asks the shell whether pdftoppm is on the PATH; without it the page cannot be
  // turned into pixels.
  if (std::system("command -v pdftoppm >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
  probe();
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const std::string pdf = (dir.path() + "/page.pdf").toStdString();
  backend().printNextToPdf(pdf);
  {
    std::unique_ptr<PrintJob> job = RuntimeBackend().printDialog(nullptr);
    ASSERT_NE(job, nullptr);
    for (int c = 0; c < 9; ++c) {
      // Each square is 31 points wide at a 30-point pitch, so neighbours overlap by one point and
      // share a border; the last column ends at 60 + 8 × 30 + 31 = 331.
      for (int r = 0; r < 9; ++r) job->surface().drawRect(60 + c * 30, 60 + r * 30, 31, 31, Color{0, 0, 0}, 1, 1);
    }
    job->surface().drawString("5", 71, 79, Color{0, 0, 0});
    job->surface().drawString("1: Zeile 1\r2: Zeile 2\r", 350, 70, Color{0, 0, 0});
  }
  const std::string png = (dir.path() + "/page").toStdString();
  // -singlefile writes exactly png + ".png" with no page-number suffix, and -r 72 makes one pixel
  // per point.
  ASSERT_EQ(std::system(("pdftoppm -r 72 -png -singlefile '" + pdf + "' '" + png + "'").c_str()), 0);
  const QImage page(QString::fromStdString(png + ".png"));
  ASSERT_FALSE(page.isNull());
  auto dark = [&](int x, int y) { return qGray(page.pixel(x, y)) < 128; };
  // One point is one pixel at 72 dpi: lines at 60, 90, …, 330 in both directions.
  for (int i = 0; i <= 9; ++i) {
    EXPECT_TRUE(dark(60 + 30 * i, 200)) << "vertical line " << i;
    EXPECT_TRUE(dark(200, 60 + 30 * i)) << "horizontal line " << i;
  }
  // (105, 105) lies between the lines at 90 and 120; x = 59 lies just left of the first line at
  // 60.
  EXPECT_FALSE(dark(105, 105));  // inside a square
  EXPECT_FALSE(dark(59, 200));
  bool digitInk = false;  // the "5" of row 1, column 1
  // The search box spans x 71–79 and y 66–79, the area just above y = 79 where the digit was
  // drawn.
  for (int y = 66; y < 80 && !digitInk; ++y) {
    for (int x = 71; x < 80; ++x) digitInk = digitInk || dark(x, y);
  }
  EXPECT_TRUE(digitInk);
}

// Each layout must survive text → layout → text unchanged and come back equivalent; the three
// cover millimetres, inches and points, and a custom size that must match exactly.
TEST(PageLayoutText, RoundTripsExactlyAndRejectsOtherText) {
  const QPageLayout layouts[] = {
      QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter),
      QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Landscape, QMarginsF(0.5, 0.25, 0.75, 1.125),
                  QPageLayout::Inch),
      QPageLayout(QPageSize(QSizeF(100.3, 200.7), QPageSize::Millimeter, "", QPageSize::ExactMatch),
                  QPageLayout::Portrait, QMarginsF(3.3, 4.4, 5.5, 6.6), QPageLayout::Point),
  };
  for (const QPageLayout& layout : layouts) {
    const std::string text = pageLayoutToText(layout);
    const auto back = pageLayoutFromText(text);
    ASSERT_TRUE(back.has_value()) << text;
    EXPECT_EQ(pageLayoutToText(*back), text);
    EXPECT_TRUE(back->isEquivalentTo(layout)) << text;
  }
  // Rejected in turn: empty text, missing fields, an unknown size name, and a margin that is not a
  // number.
  for (const char* bad :
       {"", "size=A4", "size=Nope;width=1;height=1;sizeUnits=mm;orientation=portrait;units=mm;margins=1,1,1,1",
        "size=A4;width=210;height=297;sizeUnits=mm;orientation=portrait;units=mm;margins=1,x,1,1"}) {
    EXPECT_FALSE(pageLayoutFromText(bad).has_value()) << bad;
  }
}

TEST(DisplayCheck, NamesTheProblemOnlyWithoutADisplayOrServerlessPlatform) {
  struct Case {
    const char* platform;
    const char* display;
    const char* wayland;
    bool missing;
  };
  // A platform that needs a server counts as missing when its own variable is absent: xcb with
  // only WAYLAND_DISPLAY set, or wayland with only DISPLAY set; offscreen and minimal need none,
  // and an empty DISPLAY counts as absent.
  const Case cases[] = {
      {nullptr, nullptr, nullptr, true},      {nullptr, ":0", nullptr, false},
      {nullptr, nullptr, "wayland-0", false}, {"offscreen", nullptr, nullptr, false},
      {"xcb", nullptr, "wayland-0", true},    {"wayland", ":0", nullptr, true},
      {"minimal", nullptr, nullptr, false},   {nullptr, "", nullptr, true},
  };
  // An empty saved value is restored as unset at the end.
  const std::string saved[3] = {getenv("QT_QPA_PLATFORM") ? getenv("QT_QPA_PLATFORM") : "",
                                getenv("DISPLAY") ? getenv("DISPLAY") : "",
                                getenv("WAYLAND_DISPLAY") ? getenv("WAYLAND_DISPLAY") : ""};
  const char* names[3] = {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"};
  for (const Case& c : cases) {
    const char* values[3] = {c.platform, c.display, c.wayland};
    // A null value unsets the variable, so each case sees exactly its own three values and nothing
    // left from the case before.
    for (int i = 0; i < 3; ++i) values[i] ? setenv(names[i], values[i], 1) : unsetenv(names[i]);
    const auto message = missingDisplayMessage("build/bsudoku");
    EXPECT_EQ(message.has_value(), c.missing)
        << (c.platform ? c.platform : "-") << " " << (c.display ? c.display : "-");
    if (message) {
      // The message must suggest running the given program path under xvfb-run.
      EXPECT_NE(message->find("xvfb-run -a build/bsudoku"), std::string::npos);
    }
  }
  for (int i = 0; i < 3; ++i) saved[i].empty() ? unsetenv(names[i]) : setenv(names[i], saved[i].c_str(), 1);
}

}  // namespace
