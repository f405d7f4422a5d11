// The headless back end: recorded alerts, scripted dialogs, rasters for canvases and pages.
#include "toolkit/headless/headless_backend.h"

#include "toolkit/controls.h"
#include "toolkit/events.h"
#include "toolkit/menu.h"
#include "toolkit/window.h"

namespace {

// Each window's peer writes into the back end's record: it counts shows and flushes, keeps
// accessibility updates and spoken sentences, and ignores hiding, control changes and menu
// changes.
class HeadlessPeer final : public WindowPeer {
 public:
  HeadlessPeer(HeadlessBackend& backend, Window& window) : backend_(backend), window_(window) {}
  void show() override { ++backend_.shows; }
  void hide() override {}
  // The count rises before onFrame runs, so a callback that reads `flushes` sees the present frame
  // already counted.
  void flush() override {
    ++backend_.flushes;
    if (backend_.onFrame) backend_.onFrame(window_);
  }
  void controlChanged(Control&) override {}
  void menuChanged() override {}
  void accessibleGridChanged(Canvas& canvas, const std::vector<int>& changedCells, bool focusMoved) override {
    backend_.accessibleUpdates.push_back({&canvas, changedCells, focusMoved});
  }
  void keyboardCursorMoved(Canvas&, bool) override { ++backend_.cursorMoves; }
  void speak(const std::string& sentence) override { backend_.spoken.push_back(sentence); }

 private:
  HeadlessBackend& backend_;
  Window& window_;
};

// A page surface that draws into the page's raster and keeps every text it was given.
class HeadlessPage final : public Surface {
 public:
  // Holds a reference into the back end's page deque, which keeps the page in place while later
  // pages are added.
  explicit HeadlessPage(HeadlessBackend::Page& page) : page_(page) {}
  void fillRect(int x, int y, int w, int h, Color c) override { page_.raster->fillRect(x, y, w, h, c); }
  void drawRect(int x, int y, int w, int h, Color c, int pw, int ph) override {
    page_.raster->drawRect(x, y, w, h, c, pw, ph);
  }
  // Each text is kept with its position before it is rasterized, so tests can check what was
  // printed without reading pixels.
  void drawString(std::string_view text, int x, int baseline, Color c) override {
    page_.texts.push_back({std::string(text), x, baseline});
    page_.raster->drawString(text, x, baseline, c);
  }

 private:
  HeadlessBackend::Page& page_;
};

class HeadlessPrintJob final : public PrintJob {
 public:
  explicit HeadlessPrintJob(HeadlessBackend::Page& page) : surface_(page) {}
  Surface& surface() override { return surface_; }

 private:
  HeadlessPage surface_;
};

// Hands out the oldest scripted answer; an empty queue throws UnscriptedDialog naming the dialog,
// so an unscripted dialog fails the test.
template <class T>
T take(std::deque<T>& answers, const char* what) {
  if (answers.empty()) throw UnscriptedDialog(std::string("no scripted answer for ") + what);
  T a = std::move(answers.front());
  answers.pop_front();
  return a;
}

}  // namespace

std::unique_ptr<WindowPeer> HeadlessBackend::createPeer(Window& window) {
  window.flushEachFrame = true;  // every frame is counted, and onFrame sees each
  return std::make_unique<HeadlessPeer>(*this, window);
}

// An empty result when the window has no menu bar or `index` is past its last menu; otherwise
// menuOpening runs first, so the enabling read is what an opened menu would show.
std::vector<bool> HeadlessBackend::openMenu(Window& window, std::size_t index) {
  std::vector<bool> shown;
  if (window.menuBar == nullptr || index >= window.menuBar->children.size()) return shown;
  toolkit::menuOpening(window);
  for (const auto& item : window.menuBar->children[index]->children)
    shown.push_back(toolkit::menuItemShownEnabled(*item));
  return shown;
}

// Canvases are allocated at scale 1 with the drawing mode set now, so changing `canvasDrawing`
// affects only canvases prepared later.
void HeadlessBackend::prepareCanvas(Canvas& canvas) { canvas.allocate(1, canvasDrawing); }

void HeadlessBackend::msgBox(const std::string& text) {
  messages.push_back({text, 0, {}});
  if (duringMessage) duringMessage();
}

// The message is recorded and duringMessage runs before the answer is taken, so an unscripted box
// still leaves its message in `messages`.
int HeadlessBackend::msgBoxButtons(const std::string& text, int buttons, const std::string& title) {
  messages.push_back({text, buttons, title});
  if (duringMessage) duringMessage();
  return take(msgBoxAnswers, "a message box");
}

std::optional<int> HeadlessBackend::askNumber(const std::string& text, int minimum, int maximum) {
  numberQuestions.push_back({text, minimum, maximum});
  return take(numberAnswers, "a question for a number");
}

std::optional<std::string> HeadlessBackend::fileDialog(const FileDialogRequest& request) {
  fileDialogs.push_back(request);
  return take(fileAnswers, "a file dialog");
}

// A scripted nothing is Cancel and leaves the settings untouched.
bool HeadlessBackend::pageSetupDialog(PrinterSetup& setup) {
  auto answer = take(pageSetupAnswers, "the page-setup dialog");
  if (!answer) return false;
  setup.settings = *answer;
  return true;
}

// Cancel returns no job and adds no page; otherwise a blank A4 raster is added, with the setup's
// settings (empty without a setup), and the job draws on it.
std::unique_ptr<PrintJob> HeadlessBackend::printDialog(PrinterSetup* setup) {
  if (!take(printAnswers, "the print dialog")) return nullptr;
  Page page;
  page.raster = std::make_unique<Raster>(kPageWidth, kPageHeight, 1);
  page.setup = setup ? setup->settings : std::string();
  pages.push_back(std::move(page));
  return std::make_unique<HeadlessPrintJob>(pages.back());
}
