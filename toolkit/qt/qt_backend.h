// The Qt 6 Widgets back end of the application: it owns the QApplication, shows the toolkit's
// windows, controls and menus, runs the event loop, presents canvas frames at the display's
// rate while a handler runs, and shows the standard dialogs in German.
#pragma once

#include <QString>
#include <chrono>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "toolkit/glyphs.h"
#include "toolkit/host.h"
#include "toolkit/qt/window_peer.h"

class QApplication;
class QTranslator;
class QWidget;
class OutsideQuit;

class QtBackend final : public Backend, public PeerHost {
 public:
  // A canvas font's glyph set, rendered on another core.
  using GlyphsDue = std::shared_future<std::shared_ptr<const GlyphSet>>;

  QtBackend(int& argc, char** argv);
  ~QtBackend() override;

  std::unique_ptr<WindowPeer> createPeer(Window& window) override;
  void prepareCanvas(Canvas& canvas) override;
  void processEvents() override;
  void run() override;
  void quit() override;

  void beep() override;
  void msgBox(const std::string& text) override;
  int msgBoxButtons(const std::string& text, int buttons, const std::string& title) override;
  std::optional<int> askNumber(const std::string& text, int minimum, int maximum) override;
  std::optional<std::string> fileDialog(const FileDialogRequest& request) override;
  bool pageSetupDialog(PrinterSetup& setup) override;
  std::unique_ptr<PrintJob> printDialog(PrinterSetup* setup) override;
  void unhandledException(const std::string& what) override;
  bool accessibilityActive() const override;

  // Canvas paints that showed new pixels, over the whole run.
  long long framesPresented() const { return frames_; }
  // The next print dialog is not shown: it answers at once with a PDF printer writing to `path`.
  void printNextToPdf(const std::string& path) { pdfPath_ = path; }

  // ---- For the window peers ----
  void addPeer(QtWindowPeer* peer) override { peers_.push_back(peer); }
  void removePeer(QtWindowPeer* peer) override;
  long long& frameCounter() override { return frames_; }
  void destroyWindowSoon(Window* window) override;
  QWidget* mainWidget() const override;
  // A quit that does not come from the game's own commands (a signal, a close of the main
  // window): a running handler unwinds, or, while a modal dialog is open, the process ends at
  // once without answering it.
  void quitFromOutside() override;

 private:
  // The top-level widget that dialogs belong to: the active window's, or the main window's.
  QWidget* dialogParent() const;
  // Presents the canvases that changed, on return to the event loop.
  void presentAll();

  std::unique_ptr<QApplication> app_;
  std::jthread sessionBus_;  // connects to the session bus ahead of the first menu bar
  std::unique_ptr<QTranslator> translator_;
  std::unique_ptr<OutsideQuit> outsideQuit_;
  std::vector<QtWindowPeer*> peers_;
  // Canvases prepared for a window whose peer is not yet made, with the glyphs they will take.
  std::vector<std::pair<Canvas*, GlyphsDue>> glyphsDue_;
  long long frames_ = 0;
  std::chrono::steady_clock::time_point lastFrame_{};
  bool quitting_ = false;
  std::optional<std::string> pdfPath_;
};

std::unique_ptr<Backend> makeQtBackend(int& argc, char** argv);
