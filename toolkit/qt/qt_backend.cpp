// The Qt back end: application, event loop, frame presentation, alerts and dialogs.
#include "toolkit/qt/qt_backend.h"

#include <QAbstractEventDispatcher>
#include <QAccessible>
#include <QApplication>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPixmap>
#include <QPrintDialog>
#include <QPrinter>
#include <QResource>
#include <QSpacerItem>
#include <QStyleFactory>
#include <QTimer>
#include <QTranslator>
#include <QTreeView>
#include <QUrl>
#include <QWindow>
#include <fontconfig/fontconfig.h>
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <iostream>
#include <map>
#include <thread>
#include <utility>

#include "toolkit/controls.h"
#include "toolkit/host.h"
#include "toolkit/qt/accessible_canvas.h"
#include "toolkit/qt/file_details.h"
#include "toolkit/qt/font_glyphs.h"
#include "toolkit/qt/number_dialog.h"
#include "toolkit/qt/outside_quit.h"
#include "toolkit/qt/page_layout_text.h"
#include "toolkit/qt/print_job.h"
#include "toolkit/qt/window_peer.h"
#include "toolkit/window.h"

namespace {

// A message box sizes itself to its text; a short text gives a box so narrow that the window
// manager cuts its title ("Br… u"). It is made wide enough for the title in a bold title-bar
// font, beside the window's icon and its three buttons.
void widenForTitle(QMessageBox& box) {
  QFont font = box.font();
  font.setBold(true);
  constexpr int kFrameRoom = 120;  // icon, three buttons and their gaps in a title bar
  // A box without a title of its own shows the program's name.
  const QString title = box.windowTitle().isEmpty() ? QGuiApplication::applicationDisplayName() : box.windowTitle();
  const int width = QFontMetrics(font).horizontalAdvance(title) + kFrameRoom;
  if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Minimum), grid->rowCount(), 0, 1,
                  grid->columnCount());
  }
}

// The detailed list of a file dialog gives the size, type and date columns the width of what
// they show, and the name the rest: Qt's fixed widths cut them ("155…tes") at a scale of 1.
void showDetailsWhole(QFileDialog& dialog) {
  auto* details = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
  if (details == nullptr) return;
  QHeaderView* header = details->header();
  header->setStretchLastSection(false);
  header->setSectionResizeMode(0, QHeaderView::Stretch);
  for (int column = 1; column < header->count(); ++column) {
    header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
  }
}

// Frames reach the screen at most at the display's rate while a handler runs.
constexpr auto kFrameInterval = std::chrono::milliseconds(16);

QString qstr(const std::string& s) { return QString::fromStdString(s); }

// While the QApplication is built, a fatal message means that no display could be opened:
// say so plainly instead of aborting.
QtMessageHandler previousHandler = nullptr;
void startupMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type != QtFatalMsg) {
    if (previousHandler) previousHandler(type, context, message);
    return;
  }
  // Qt has already said which display it tried; one line of advice follows.
  std::fputs(
      "bsudoku: Der Bildschirm ist nicht erreichbar. Das Spiel braucht eine grafische Oberfläche; "
      "ohne sie starten Sie es in einem virtuellen Bildschirm: xvfb-run -a bsudoku\n",
      stderr);
  std::_Exit(1);
}

void applySettings(QPrinter& printer, const std::string& settings) {
  if (const auto layout = pageLayoutFromText(settings)) printer.setPageLayout(*layout);
}

// The application's icon, shown by every window: compiled into the program (the resource
// bsudoku_icons), so that it shows wherever the program is built or installed. The resource holds
// each size as the premultiplied pixels of its pixmap, made from the desktop icons when the
// program is built, so that no PNG is decoded while the user waits for the first window. A size
// whose data is missing or cut short is left out, as an unreadable file was.
QIcon applicationIcon() {
  QIcon icon;
  for (const int size : {48, 128, 256}) {
    const QByteArray pixels = QResource(QStringLiteral(":/icons/bsudoku-%1.argb").arg(size)).uncompressedData();
    if (pixels.size() != qsizetype{size} * size * 4) continue;
    // Copied, so that the pixmap owns its pixels whatever the resource's storage.
    const QImage image =
        QImage(reinterpret_cast<const uchar*>(pixels.constData()), size, size, QImage::Format_ARGB32_Premultiplied)
            .copy();
    icon.addPixmap(QPixmap::fromImage(image));
  }
  return icon;
}

// A back end exists: the process is running, not ending through main's return.
bool backendAlive = false;

// When the display goes away, Qt's platform plugin ends the process with exit(). The exit
// handlers would then destroy the objects made since the last handler was registered (the
// game's window, the glyph cache) while this back end still uses them, and the process would
// die of a crash with a core dump. This handler ends the process at once, with the code Qt
// chose, 1. It must run before those objects are destroyed, so it is registered again each time
// an event loop starts (the main loop, and every dialog's through execModal): exit handlers run
// in the reverse order of their registration.
void endOnLostDisplay() {
  if (!backendAlive) return;
  std::fputs("bsudoku: Die Verbindung zum Bildschirm ist abgebrochen; das Spiel endet.\n", stderr);
  std::_Exit(1);
}

void endOnLostDisplayFirst() { std::atexit(endOnLostDisplay); }

// Runs a dialog in its own event loop: the one way every dialog of the back end is shown.
int execModal(QDialog& dialog) {
  endOnLostDisplayFirst();
  return dialog.exec();
}

std::map<double, QtBackend::GlyphsDue>& glyphCache() {
  static std::map<double, QtBackend::GlyphsDue> cache;
  return cache;
}

}  // namespace

QtBackend::QtBackend(int& argc, char** argv) {
  // The font configuration, read from a hundred files, is loaded on another core while the
  // application starts: no window can be sized before it, and Qt then finds it loaded.
  std::jthread fontConfiguration([] { FcInit(); });
  previousHandler = qInstallMessageHandler(startupMessageHandler);
  app_ = std::make_unique<QApplication>(argc, argv);
  qInstallMessageHandler(previousHandler);
  // The program's name, not the binary's, where the window system shows one: the title of a
  // message box without its own, and the class of every window on X11 ("BrovaneSudoku", the
  // desktop entry's StartupWMClass). The desktop file name is the windows' application id on
  // Wayland. The display name is left to default to the application name: set explicitly, Qt
  // appends it to every window title that does not end with it, the file dialogs' among them.
  QApplication::setApplicationName(QStringLiteral("BrovaneSudoku"));
  QGuiApplication::setDesktopFileName(QStringLiteral("org.brovanesudoku.BrovaneSudoku"));
  // The first menu bar asks the session bus whether the desktop shows menus itself, and waits
  // until the bus is connected or found missing: the connection is begun here, on another core.
  sessionBus_ = std::jthread([] { QDBusConnection::sessionBus(); });
  // The controls sit at fixed small sizes; one style everywhere keeps their captions readable.
  if (QStyle* fusion = QStyleFactory::create("Fusion")) QApplication::setStyle(fusion);
  // The game decides when the run ends (the quit command, closing the main window).
  QApplication::setQuitOnLastWindowClosed(false);
  outsideQuit_ = std::make_unique<OutsideQuit>([this] { quitFromOutside(); }, [this] { return mainWidget(); });
  QApplication::setWindowIcon(applicationIcon());
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  translator_ = std::make_unique<QTranslator>();
  if (translator_->load("qtbase_de", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(translator_.get());
  }
  QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, app_.get(),
                   [this] { presentAll(); });
  accessible_canvas::install();
  backendAlive = true;
  endOnLostDisplayFirst();
  fontConfiguration.join();
}

QtBackend::~QtBackend() {
  if (sessionBus_.joinable()) sessionBus_.join();
  backendAlive = false;
  outsideQuit_.reset();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::removeTranslator(translator_.get());
  translator_.reset();
  // Glyph sets are rendered with the application's fonts; a later application renders anew.
  // Letting go of a set still being rendered waits for it, so none outlives the application.
  glyphsDue_.clear();
  glyphCache().clear();
  app_.reset();
}

std::unique_ptr<Backend> makeQtBackend(int& argc, char** argv) { return std::make_unique<QtBackend>(argc, argv); }

std::unique_ptr<WindowPeer> QtBackend::createPeer(Window& window) {
  const std::vector<std::pair<Canvas*, GlyphsDue>> due = std::exchange(glyphsDue_, {});
  auto peer = std::make_unique<QtWindowPeer>(*this, window);
  // The window draws first once it has its peer: its canvases take their glyphs now.
  for (const auto& [canvas, glyphs] : due) canvas->raster()->setGlyphs(glyphs.get());
  return peer;
}

void QtBackend::prepareCanvas(Canvas& canvas) {
  // The screen's own device pixels, whole or fractional per logical pixel: the raster draws
  // every shape onto them, so that a scaled screen shows a sharp board.
  canvas.allocate(qApp->devicePixelRatio());
  const double scale = canvas.raster()->scale();
  // A scale's glyphs are rendered once, on another core while the window builds its widgets
  // (Qt renders text on an image in any thread); createPeer gives them to the canvas.
  auto& glyphs = glyphCache()[scale];
  if (!glyphs.valid()) glyphs = std::async(std::launch::async, renderFontGlyphs, scale).share();
  glyphsDue_.emplace_back(&canvas, glyphs);
}

void QtBackend::removePeer(QtWindowPeer* peer) { std::erase(peers_, peer); }

void QtBackend::processEvents() {
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  const auto now = std::chrono::steady_clock::now();
  if (now - lastFrame_ < kFrameInterval) return;
  bool presented = false;
  for (QtWindowPeer* peer : peers_) {
    if (peer->frameWanted()) presented = peer->present(true) || presented;
  }
  if (presented) lastFrame_ = now;
}

void QtBackend::presentAll() {
  for (QtWindowPeer* peer : peers_) peer->present(false);
}

void QtBackend::run() {
  if (quitting_) return;
  endOnLostDisplayFirst();
  presentAll();
  QApplication::exec();
}

void QtBackend::quit() {
  quitting_ = true;
  QCoreApplication::exit(0);
}

void QtBackend::destroyWindowSoon(Window* window) {
  QTimer::singleShot(0, app_.get(), [this, window] {
    for (QtWindowPeer* peer : peers_) {
      if (&peer->window() == window) {
        RuntimeDestroyWindow(window);
        return;
      }
    }
  });
}

void QtBackend::quitFromOutside() {
  if (QApplication::activeModalWidget() != nullptr) {
    // A modal dialog is open: the game's own question, or one that Qt's file dialog asks
    // ("… löschen?", "… ersetzen?"). Closing it would answer it: Qt acts on every answer but
    // "Nein", and the game would go on with what the dialog returns. The run ends here instead,
    // before anything acts on an answer. Nothing is lost by it: the game keeps nothing but the
    // files the user saves, and a save in progress replaces its file only once it is complete.
    std::fflush(nullptr);
    std::_Exit(0);
  }
  toolkit::requestQuit();
}

QWidget* QtBackend::mainWidget() const {
  Window* main = toolkit::mainWindow();
  for (QtWindowPeer* peer : peers_) {
    if (&peer->window() == main) return peer->widget();
  }
  return nullptr;
}

QWidget* QtBackend::dialogParent() const {
  if (QWidget* active = QApplication::activeWindow()) return active;
  // Over the main window once it is on the screen; before that (a message at start) a dialog
  // has no parent and is centred on the screen, not over where the window will be.
  QWidget* main = mainWidget();
  if (main != nullptr && main->windowHandle() != nullptr && main->windowHandle()->isExposed()) return main;
  return nullptr;
}

// ---- Alerts ---------------------------------------------------------------------------------

void QtBackend::beep() { QApplication::beep(); }

void QtBackend::msgBox(const std::string& text) {
  if (toolkit::quitRequested()) return;  // the run is ending: no dialog may hold it up
  Window* main = toolkit::mainWindow();
  QMessageBox box(QMessageBox::Information, main ? qstr(main->title) : QString(), qstr(text), QMessageBox::Ok,
                  dialogParent());
  widenForTitle(box);
  execModal(box);
}

int QtBackend::msgBoxButtons(const std::string& text, int buttons, const std::string& title) {
  if (toolkit::quitRequested()) return 2;
  // The buttons code: its low four bits choose the set of buttons, the next three the icon,
  // bits 8 and 9 which button is the default. Each button answers with its own number.
  struct Choice {
    QMessageBox::StandardButton button;
    int answer;
  };
  using B = QMessageBox;
  static const std::array<std::vector<Choice>, 6> kSets{{
      {{B::Ok, 1}},
      {{B::Ok, 1}, {B::Cancel, 2}},
      {{B::Abort, 3}, {B::Retry, 4}, {B::Ignore, 5}},
      {{B::Yes, 6}, {B::No, 7}, {B::Cancel, 2}},
      {{B::Yes, 6}, {B::No, 7}},
      {{B::Retry, 4}, {B::Cancel, 2}},
  }};
  const auto& choices = kSets[static_cast<std::size_t>(std::clamp(buttons & 0xF, 0, 5))];
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  switch (buttons & 0x70) {
    case 16:
      icon = QMessageBox::Critical;
      break;
    case 32:
      icon = QMessageBox::Question;
      break;
    case 48:
      icon = QMessageBox::Warning;
      break;
    case 64:
      icon = QMessageBox::Information;
      break;
    default:
      break;
  }
  QMessageBox box(icon, qstr(title), qstr(text), QMessageBox::NoButton, dialogParent());
  for (const Choice& c : choices) box.addButton(c.button);
  const std::size_t def = std::min<std::size_t>(static_cast<std::size_t>((buttons >> 8) & 3), choices.size() - 1);
  box.setDefaultButton(choices[def].button);
  widenForTitle(box);
  const int chosen = execModal(box);
  for (const Choice& c : choices) {
    if (c.button == chosen) return c.answer;
  }
  return 2;  // closed without a button: as Cancel
}

bool QtBackend::accessibilityActive() const { return QAccessible::isActive(); }
std::optional<int> QtBackend::askNumber(const std::string& text, int minimum, int maximum) {
  if (toolkit::quitRequested()) return std::nullopt;
  Window* main = toolkit::mainWindow();
  NumberDialog dialog(dialogParent(), main ? qstr(main->title) : QString(), qstr(text), minimum, maximum);
  if (execModal(dialog) != QDialog::Accepted) return std::nullopt;
  return dialog.number();
}

void QtBackend::unhandledException(const std::string& what) {
  std::cerr << "bsudoku: Unerwarteter Fehler: " << what << '\n';
  Window* main = toolkit::mainWindow();
  QMessageBox box(QMessageBox::Critical, main ? qstr(main->title) : QString(),
                  "Ein unerwarteter Fehler ist aufgetreten:\n" + qstr(what), QMessageBox::Ok, dialogParent());
  execModal(box);
}

// ---- Dialogs --------------------------------------------------------------------------------

std::optional<std::string> QtBackend::fileDialog(const FileDialogRequest& request) {
  if (toolkit::quitRequested()) return std::nullopt;
  QFileDialog dialog(dialogParent(), qstr(request.title));
  // Qt's own dialog: the same everywhere, and it takes a typed path. Read-only: opening takes a
  // file and saving a name; no file or folder is deleted, renamed or made from a game.
  dialog.setOption(QFileDialog::DontUseNativeDialog, true);
  dialog.setOption(QFileDialog::ReadOnly, true);
  QStringList filters;
  for (const std::string& filter : request.filters) filters << qstr(filter);
  filters << QStringLiteral("Alle Dateien (*)");
  dialog.setNameFilters(filters);
  const QString folder = qstr(request.initialFolder);
  if (!folder.isEmpty() && QFileInfo(folder).isDir()) dialog.setDirectory(folder);
  if (!request.prompt.empty()) dialog.setLabelText(QFileDialog::FileName, qstr(request.prompt));
  // Sizes and dates in the list as a German desktop shows them, in columns as wide as they are.
  dialog.setProxyModel(new GermanFileDetails(&dialog));
  showDetailsWhole(dialog);
  if (request.kind == FileDialogRequest::Kind::Save) {
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    if (!request.suggestedName.empty()) dialog.selectFile(qstr(request.suggestedName));
    // A name typed without an extension gets the suggested name's, so that the file is known
    // for what it is; a name with an extension keeps its own.
    dialog.setDefaultSuffix(QFileInfo(qstr(request.suggestedName)).suffix());
  } else {
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
  }
  // The request's places go to the sidebar after Qt's own. Qt keeps the sidebar among the
  // settings it shares with every Qt program of the user: the places leave it before the dialog
  // goes, so that they show in this program's dialogs only, and never twice.
  QList<QUrl> sidebar = dialog.sidebarUrls();
  QList<QUrl> added;
  for (const std::string& place : request.places) {
    const QUrl url = QUrl::fromLocalFile(qstr(place));
    if (sidebar.contains(url)) continue;
    sidebar << url;
    added << url;
  }
  if (!added.isEmpty()) dialog.setSidebarUrls(sidebar);
  const int result = execModal(dialog);
  if (!added.isEmpty()) {
    sidebar = dialog.sidebarUrls();
    for (const QUrl& url : added) sidebar.removeAll(url);
    dialog.setSidebarUrls(sidebar);
  }
  if (result != QDialog::Accepted) return std::nullopt;
  const QStringList files = dialog.selectedFiles();
  if (files.isEmpty()) return std::nullopt;
  return QFile::encodeName(files.first()).toStdString();
}

bool QtBackend::pageSetupDialog(PrinterSetup& setup) {
  if (toolkit::quitRequested()) return false;
  QPrinter printer(QPrinter::HighResolution);
  applySettings(printer, setup.settings);
  QPageSetupDialog dialog(&printer, dialogParent());
  if (execModal(dialog) != QDialog::Accepted) return false;
  setup.settings = pageLayoutToText(printer.pageLayout());
  return true;
}

std::unique_ptr<PrintJob> QtBackend::printDialog(PrinterSetup* setup) {
  if (toolkit::quitRequested()) return nullptr;
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  if (setup != nullptr) applySettings(*printer, setup->settings);
  if (pdfPath_) {
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(qstr(*pdfPath_));
    pdfPath_.reset();
  } else {
    QPrintDialog dialog(printer.get(), dialogParent());
    if (execModal(dialog) != QDialog::Accepted) return nullptr;
  }
  auto job = std::make_unique<QtPrintJob>(std::move(printer));
  if (!job->active()) {
    msgBox("Der Drucker oder die Druckdatei konnte nicht geöffnet werden. Es wurde nichts gedruckt.");
    return nullptr;
  }
  return job;
}
