// The end-to-end harness: Xvfb, the program under test, xdotool, screenshots.
#include "harness.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <thread>

namespace e2e {

namespace {

// Asks the shell's `command -v`, which finds programs on PATH as well as shell builtins; its
// output is thrown away, so only the exit status counts, and 0 means found.
bool onPath(const std::string& tool) { return std::system(("command -v " + tool + " >/dev/null 2>&1").c_str()) == 0; }

// Takes fractional seconds, so 0.05 sleeps 50 milliseconds.
void sleepFor(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }

}  // namespace

std::optional<std::string> missingTools() {
  // Stops at the first tool that is absent, so the message names one tool even when several are
  // absent.
  for (const char* tool : {"Xvfb", "xdotool", "import", "xwininfo"}) {
    if (!onPath(tool)) {
      return std::string(tool) +
             " is not installed (scripts/install-deps brings xvfb, xdotool, imagemagick and x11-utils)";
    }
  }
  return std::nullopt;
}

std::string program() {
  const char* other = std::getenv("BSUDOKU_E2E_PROGRAM");
  // An empty BSUDOKU_E2E_PROGRAM counts as unset and falls back to the built-in BSUDOKU_BINARY.
  return other != nullptr && *other != '\0' ? other : BSUDOKU_BINARY;
}

std::optional<std::string> missingWindowManager() {
  // Returns nullopt when openbox is found, otherwise the message a test can report.
  if (onPath("openbox")) return std::nullopt;
  return "openbox is not installed (scripts/install-deps brings it)";
}

bool waitFor(const std::function<bool()>& done, double seconds) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  // The condition is tested before the clock, so a condition already true returns true even with a
  // wait of 0 seconds, and `done` runs at least once; between looks it sleeps 50 ms.
  while (!done()) {
    if (std::chrono::steady_clock::now() >= until) return false;
    sleepFor(0.05);
  }
  return true;
}

std::string run(const std::string& command, bool* ok) {
  std::string out;
  // popen runs the command through /bin/sh; only its standard output is collected, and standard
  // error goes wherever the command sends it.
  FILE* p = popen(command.c_str(), "r");
  if (p == nullptr) {
    // `ok` is optional: it is written only when the caller passes a pointer, and a failed popen
    // gives empty output.
    if (ok) *ok = false;
    return out;
  }
  std::array<char, 4096> buf{};
  std::size_t n = 0;
  while ((n = std::fread(buf.data(), 1, buf.size(), p)) > 0) out.append(buf.data(), n);
  const int status = pclose(p);
  // pclose waits for the command and returns its wait status; a command ended by a signal or with
  // a nonzero code sets `ok` to false.
  if (ok) *ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return out;
}

// ---- VirtualDisplay -------------------------------------------------------------------------

VirtualDisplay::VirtualDisplay(int width, int height) {
  int fds[2];
  // If the pipe cannot be made, no server is started and `name_` stays empty.
  if (pipe(fds) != 0) return;
  pid_ = fork();
  if (pid_ == 0) {
    close(fds[0]);
    const int devnull = open("/dev/null", O_WRONLY);
    // Xvfb's chatter goes to /dev/null in the child only; the test process keeps its own output.
    dup2(devnull, STDOUT_FILENO);
    dup2(devnull, STDERR_FILENO);
    const std::string fd = std::to_string(fds[1]);
    const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    // -displayfd makes Xvfb choose a free display number itself and write it to that descriptor,
    // so parallel tests need not agree on numbers.
    execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp", nullptr);
    // Reached only when exec fails; _exit skips the atexit handlers and stdio buffers copied from
    // the parent by fork.
    _exit(127);
  }
  // The parent must drop its write end: otherwise read below would never see end of file when Xvfb
  // fails to start or dies, and would block for good.
  close(fds[1]);
  // Xvfb writes its display number once it accepts connections.
  std::string number;
  char c = 0;
  while (read(fds[0], &c, 1) == 1 && c != '\n') number += c;
  close(fds[0]);
  // No number means no usable server; `name_` stays empty, while a started child still has its pid
  // and is stopped by the destructor.
  if (!number.empty()) name_ = ":" + number;
}

VirtualDisplay::~VirtualDisplay() {
  // The window manager is stopped and reaped first, before the server it is connected to; waitpid
  // after each kill leaves no zombie.
  if (windowManager_ > 0) {
    kill(windowManager_, SIGTERM);
    waitpid(windowManager_, nullptr, 0);
  }
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  std::error_code ec;
  if (!wmHome_.empty()) std::filesystem::remove_all(wmHome_, ec);
  if (pid_ > 0) {
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
  }
}

std::string VirtualDisplay::run(const std::string& command, bool* ok) const {
  // The "DISPLAY=:N command" prefix sets the display only for that one shell command; the test
  // process's environment is left unchanged.
  return e2e::run("DISPLAY=" + name_ + " " + command, ok);
}

bool VirtualDisplay::startWindowManager() {
  // Refuses when there is no display, and refuses to start a second window manager.
  if (!ok() || windowManager_ > 0) return false;
  // Settings and cache of its own, so that no user's configuration places the windows.
  char home[] = "/tmp/bsudoku-wm-XXXXXX";
  // mkdtemp rewrites the XXXXXX in place, so the name must be a writable array; the folder is
  // created with mode 0700.
  if (mkdtemp(home) == nullptr) return false;
  wmHome_ = home;
  windowManager_ = fork();
  if (windowManager_ == 0) {
    const int devnull = open("/dev/null", O_WRONLY);
    dup2(devnull, STDOUT_FILENO);
    dup2(devnull, STDERR_FILENO);
    // These variables are set after fork, in the child only, so the test process keeps its own.
    setenv("DISPLAY", name_.c_str(), 1);
    setenv("XDG_CONFIG_HOME", home, 1);
    setenv("XDG_CACHE_HOME", home, 1);
    // --sm-disable keeps openbox from looking for a session manager.
    execlp("openbox", "openbox", "--sm-disable", nullptr);
    _exit(127);
  }
  // A window manager announces itself on the root window once it manages the screen.
  return windowManager_ > 0 && waitFor([&] { return !property(0, "_NET_SUPPORTING_WM_CHECK").empty(); }, 10);
}

std::string VirtualDisplay::property(unsigned long window, const std::string& name) const {
  // Window 0 stands for the root window.
  const std::string target = window == 0 ? "-root" : "-id " + std::to_string(window);
  // "NAME(TYPE) = value", or "NAME(WINDOW): window id # 0x…"; "NAME:  not found." when absent.
  const std::string out = run("xprop " + target + " " + name + " 2>/dev/null");
  // The first ')' ends the type; "NAME:  not found." has none and so gives an empty value.
  const auto type = out.find(')');
  if (type == std::string::npos) return {};
  // The offset `from` can never be 0 after a match, because ')' is at 0 or later, so 0 marks
  // "neither form". For "X(WINDOW): window id # 0x200001" the value is "window id # 0x200001".
  const auto from = out.compare(type, 4, ") = ") == 0 ? type + 4 : out.compare(type, 3, "): ") == 0 ? type + 3 : 0;
  if (from == 0) return {};
  std::string value = out.substr(from);
  while (!value.empty() && value.back() == '\n') value.pop_back();
  return value;
}

QImage VirtualDisplay::screenshot() const {
  char path[] = "/tmp/bsudoku-shot-XXXXXX";
  // mkstemp only reserves a unique name and is closed at once; import picks its format from the
  // extension, hence the separate ".png" name, and both files are unlinked below.
  const int fd = mkstemp(path);
  if (fd < 0) return {};
  close(fd);
  const std::string png = std::string(path) + ".png";
  run("import -window root '" + png + "'");
  // If import wrote nothing, the image fails to load and stays null.
  QImage image(QString::fromStdString(png));
  unlink(path);
  unlink(png.c_str());
  // RGB32 gives every later pixel read one layout, whatever import produced.
  return image.convertToFormat(QImage::Format_RGB32);
}

// ---- Compositor -----------------------------------------------------------------------------

std::optional<std::string> missingWaylandTools() {
  // Returns the first of the two Wayland tools that is absent, or nullopt when both are found.
  for (const char* tool : {"weston", "weston-screenshooter"}) {
    if (!onPath(tool)) return std::string(tool) + " is not installed (scripts/install-deps brings weston)";
  }
  return std::nullopt;
}

Compositor::Compositor(int width, int height, int scale) {
  char directory[] = "/tmp/bsudoku-wayland-XXXXXX";  // made 0700, as a runtime folder must be
  // When no folder can be made, `directory_` stays empty and no compositor is started.
  if (mkdtemp(directory) == nullptr) return;
  directory_ = directory;
  pid_ = fork();
  if (pid_ == 0) {
    // weston's output goes to weston.log in the runtime folder, which `log()` reads back.
    const int log = open((directory_ + "/weston.log").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(log, STDOUT_FILENO);
    dup2(log, STDERR_FILENO);
    setenv("XDG_RUNTIME_DIR", directory_.c_str(), 1);
    // Both display variables are removed in the child, so nothing from the caller's session
    // reaches weston.
    unsetenv("WAYLAND_DISPLAY");
    unsetenv("DISPLAY");
    const std::string size[] = {"--width=" + std::to_string(width), "--height=" + std::to_string(height),
                                "--scale=" + std::to_string(scale), "--socket=" + socket_};
    // --debug lets any client take screenshots.
    execlp("weston", "weston", "--backend=headless-backend.so", "--use-pixman", "--debug", "--no-config",
           "--idle-time=0", size[0].c_str(), size[1].c_str(), size[2].c_str(), size[3].c_str(), nullptr);
    _exit(127);
  }
  // A failed fork returns before `ready_` is computed.
  if (pid_ < 0) return;
  const std::string socketPath = directory_ + "/" + socket_;
  bool ended = false;
  waitFor(
      [&] {
        // WNOHANG reaps a weston that has already ended, without blocking; the wait then stops at
        // once instead of running out its 15 seconds.
        ended = waitpid(pid_, nullptr, WNOHANG) == pid_;
        return ended || std::filesystem::exists(socketPath);
      },
      15);
  // A reaped pid must not be killed or waited for again in the destructor, so it is cleared here.
  if (ended) pid_ = -1;
  // Ready only while weston still runs and its socket exists in the runtime folder.
  ready_ = !ended && std::filesystem::exists(socketPath);
}

Compositor::~Compositor() {
  if (pid_ > 0) {
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
  }
  std::error_code ec;
  // Removes the runtime folder with the socket and weston.log.
  if (!directory_.empty()) std::filesystem::remove_all(directory_, ec);
}

QImage Compositor::screenshot() const {
  // The screenshooter writes a file named after the time into the folder it runs in.
  const std::string folder = directory_ + "/shot";
  std::error_code ec;
  // A fresh, empty folder for each shot, so the only PNG found below is this shot's.
  std::filesystem::remove_all(folder, ec);
  std::filesystem::create_directory(folder, ec);
  // The runtime folder and socket name, set on the command line, are how the screenshooter finds
  // this compositor.
  run("cd '" + folder + "' && XDG_RUNTIME_DIR='" + directory_ + "' WAYLAND_DISPLAY='" + socket_ +
      "' weston-screenshooter >/dev/null 2>&1");
  QImage image;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    // Loads each PNG in turn, so if there were several, the last one listed is kept; with none,
    // the image stays null.
    if (entry.path().extension() == ".png") image.load(QString::fromStdString(entry.path().string()));
  }
  std::filesystem::remove_all(folder, ec);
  return image.convertToFormat(QImage::Format_RGB32);
}

// The last 20 lines of weston.log, where the compositor's standard output and error go.
std::string Compositor::log() const { return run("tail -n 20 '" + directory_ + "/weston.log'"); }

// ---- App ------------------------------------------------------------------------------------

App::App(const VirtualDisplay& display, const AppOptions& options) : display_(&display) {
  // The lambda runs in the forked child before exec, so these settings reach only the program;
  // `display` is captured by reference and used before the constructor returns.
  launch(options, [&] {
    setenv("DISPLAY", display.name().c_str(), 1);
    // xcb pins Qt to X11, and without WAYLAND_DISPLAY the program has no Wayland server to reach.
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    unsetenv("WAYLAND_DISPLAY");
  });
}

App::App(const Compositor& compositor, const AppOptions& options) {
  launch(options, [&] {
    // The platform is the program's own choice, as on a desktop that starts a Wayland session.
    unsetenv("DISPLAY");
    unsetenv("QT_QPA_PLATFORM");
    setenv("XDG_SESSION_TYPE", "wayland", 1);
    // Qt's Wayland platform and the Wayland client library keep allocations to the end of the
    // process whose stacks end inside those libraries, so the leak checker of a sanitizer build
    // cannot tell them from the game's own; the game's leaks are checked by every X11 test.
    const char* asan = getenv("ASAN_OPTIONS");
    // Appended after any options already present, with ':' as the separator; with none present the
    // value becomes ":detect_leaks=0".
    setenv("ASAN_OPTIONS", (std::string(asan != nullptr ? asan : "") + ":detect_leaks=0").c_str(), 1);
    // A path: the program keeps a runtime folder of its own.
    setenv("WAYLAND_DISPLAY", (compositor.runtimeDirectory() + "/" + compositor.socket()).c_str(), 1);
  });
}

void App::launch(const AppOptions& options, const std::function<void()>& environment) {
  char home[] = "/tmp/bsudoku-home-XXXXXX";
  // Each App gets a fresh home folder, which the destructor removes.
  if (mkdtemp(home) != nullptr) home_ = home;
  pid_ = fork();
  if (pid_ == 0) {
    // Home, runtime and config folders all point into that folder, so whatever the program saves
    // stays inside it.
    setenv("HOME", home_.c_str(), 1);
    setenv("XDG_RUNTIME_DIR", home_.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (home_ + "/.config").c_str(), 1);
    // Scale settings inherited from the caller are cleared first, so only `options` decide the
    // scaling.
    unsetenv("QT_SCREEN_SCALE_FACTORS");
    unsetenv("QT_AUTO_SCREEN_SCALE_FACTOR");
    if (options.scale == 1) {
      unsetenv("QT_SCALE_FACTOR");
    } else {
      // For example, a scale of 2 sets QT_SCALE_FACTOR=2.
      setenv("QT_SCALE_FACTOR", std::to_string(options.scale).c_str(), 1);
    }
    if (options.screenScale != 1) setenv("QT_SCREEN_SCALE_FACTORS", std::to_string(options.screenScale).c_str(), 1);
    // Runs after the shared settings, so the backend's own function can override any of them.
    environment();
    // Exit code 126 tells a failed chdir apart from a failed exec, which exits with 127.
    if (!options.workingDirectory.empty() && chdir(options.workingDirectory.c_str()) != 0) _exit(126);
    std::vector<char*> argv;
    std::string binary = program();
    argv.push_back(binary.data());
    // execv takes non-const char pointers, so the arguments are copied; the copies live until exec
    // replaces the process.
    std::vector<std::string> copy = options.args;
    for (auto& a : copy) argv.push_back(a.data());
    argv.push_back(nullptr);
    // execv does no PATH search: `binary` must be a path to the program.
    execv(binary.c_str(), argv.data());
    _exit(127);
  }
}

App::~App() {
  // A pid already reaped by waitForExit is not signalled again, as it may belong to another
  // process by now.
  if (pid_ > 0 && !reaped_) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  std::error_code ec;
  if (!home_.empty()) std::filesystem::remove_all(home_, ec);
}

std::vector<unsigned long> App::windows() const {
  // Visible windows whose process id matches, printed by xdotool as decimal ids separated by
  // whitespace.
  std::istringstream ids(onDisplay("xdotool search --onlyvisible --pid " + std::to_string(pid_) + " 2>/dev/null"));
  std::vector<unsigned long> found;
  unsigned long id = 0;
  while (ids >> id) found.push_back(id);
  return found;
}

unsigned long App::waitForWindow(const std::string& title, double seconds) const {
  unsigned long found = 0;
  waitFor(
      [&] {
        for (const unsigned long id : windows()) {
          // The title must match exactly, and of several matches the last one listed wins; 0 is
          // returned when the wait runs out.
          if (this->title(id) == title) found = id;
        }
        return found != 0;
      },
      seconds);
  return found;
}

unsigned long App::waitForOtherWindow(unsigned long except, double seconds) const {
  unsigned long found = 0;
  waitFor(
      [&] {
        for (const unsigned long id : windows()) {
          // Any visible window of the program other than `except`; 0 when none appears in time.
          if (id != except) found = id;
        }
        return found != 0;
      },
      seconds);
  return found;
}

bool App::waitUntilGone(unsigned long window, double seconds) const {
  return waitFor(
      [&] {
        const auto ids = windows();
        // A window that is only hidden also counts as gone, since windows() lists visible windows
        // only.
        return std::find(ids.begin(), ids.end(), window) == ids.end();
      },
      seconds);
}

std::string App::title(unsigned long window) const {
  std::string t = onDisplay("xdotool getwindowname " + std::to_string(window) + " 2>/dev/null");
  while (!t.empty() && (t.back() == '\n' || t.back() == '\r')) t.pop_back();
  return t;
}

Rect App::geometry(unsigned long window) const {
  // xwininfo's absolute position is the content's on the screen, also inside a window
  // manager's frame (where xdotool counts the frame's offset twice).
  std::istringstream lines(onDisplay("xwininfo -id " + std::to_string(window) + " 2>/dev/null"));
  std::map<std::string, int> v;
  std::string line;
  while (std::getline(lines, line)) {
    const auto colon = line.find(':');
    if (colon == std::string::npos) continue;
    const auto name = line.find_first_not_of(' ');
    // Each "Name: value" line goes into the map after its leading spaces are dropped; atoi reads
    // the leading number, so "  Width: 300" gives 300.
    v[line.substr(name, colon - name)] = std::atoi(line.c_str() + colon + 1);
  }
  // A key that was not found reads as 0 through map's operator[].
  return Rect{v["Absolute upper-left X"], v["Absolute upper-left Y"], v["Width"], v["Height"]};
}

void App::keys(unsigned long window, const std::string& keyList) const {
  const std::string w = std::to_string(window);
  // --sync waits until the window has focus before the keys go out; keyList holds key names
  // separated by spaces, such as "Tab space", with 30 ms between keys.
  onDisplay("xdotool windowfocus --sync " + w + " key --delay 30 " + keyList);
}

void App::type(unsigned long window, const std::string& text) const {
  std::string quoted = "'";
  // Single quotes keep the shell from reading the text; each ' becomes '\'' (close, escaped quote,
  // reopen), so it's becomes 'it'\''s'.
  for (const char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  quoted += "'";
  onDisplay("xdotool windowfocus --sync " + std::to_string(window) + " type --delay 30 " + quoted);
}

void App::click(int screenX, int screenY) const {
  // Screen coordinates; --sync waits until the pointer has arrived before the click.
  onDisplay("xdotool mousemove --sync " + std::to_string(screenX) + " " + std::to_string(screenY) + " click 1");
}

std::optional<int> App::waitForExit(double seconds) {
  // A reaped status is already used up, so every call after the reap returns nullopt.
  if (reaped_) return std::nullopt;
  const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  // At least one look, so that a wait of 0 seconds tells whether the program has ended.
  for (;;) {
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
      reaped_ = true;
      // The exit code only for a normal exit; death by a signal gives nullopt.
      if (WIFEXITED(status)) return WEXITSTATUS(status);
      return std::nullopt;
    }
    if (std::chrono::steady_clock::now() >= until) return std::nullopt;
    // Polls every 20 ms until the deadline.
    sleepFor(0.02);
  }
}

// ---- Board ----------------------------------------------------------------------------------

Board::Board(QImage shot, const Content& content) : shot_(std::move(shot)), at_(content) {}

QRgb Board::device(int x, int y) const {
  // A point outside the screenshot reads as white, the same as background.
  if (!shot_.valid(x, y)) return qRgb(255, 255, 255);
  // The alpha byte is forced to opaque, so pixels compare equal to qRgb values.
  return shot_.pixel(x, y) | 0xFF000000u;
}

// Logical coordinates are scaled and offset: at scale 2, x = 10 reads device column left + 20.
QRgb Board::content(int x, int y) const { return device(at_.left + x * at_.scale, at_.top + y * at_.scale); }

QRgb Board::boardDevice(int x, int y) const {
  // The board's corner lies at logical (20, 30) in the content; x and y are device pixels from
  // that corner.
  return device(at_.left + 20 * at_.scale + x, at_.top + 30 * at_.scale + y);
}

namespace {

// Both background shades count as empty; any other colour belongs to a digit or a line.
bool isBackground(QRgb c) { return c == qRgb(236, 236, 236) || c == qRgb(255, 255, 255); }

}  // namespace

std::optional<QRgb> Board::digitColor(int row, int column) const {
  const int s = at_.scale;
  // Cells are 30 logical pixels wide; at scale 1, row 2 column 3 starts at device (60, 30) from
  // the board's corner, and the scan covers columns 62 to 88.
  const int x0 = (column - 1) * 30 * s;
  const int y0 = (row - 1) * 30 * s;
  std::map<QRgb, int> counts;
  // A margin of 2 scaled pixels on each side keeps the scan clear of the grid lines.
  for (int y = y0 + 2 * s; y < y0 + 29 * s; ++y) {
    for (int x = x0 + 2 * s; x < x0 + 29 * s; ++x) {
      const QRgb c = boardDevice(x, y);
      if (!isBackground(c)) ++counts[c];
    }
  }
  std::optional<QRgb> best;
  int most = 0;
  for (const auto& [c, n] : counts) {
    // The strict comparison keeps the earlier colour in map order on a tie; a cell with no
    // foreground pixel gives nullopt.
    if (n > most) {
      most = n;
      best = c;
    }
  }
  return best;
}

std::string Board::cells() const {
  // Roles: black 'k', blue 'b', green 'g', dark red 'r'; any other colour becomes '?' and an empty
  // cell '.'.
  static const std::map<QRgb, char> kRoles = {
      {qRgb(0, 0, 0), 'k'}, {qRgb(0, 0, 255), 'b'}, {qRgb(0, 127, 0), 'g'}, {qRgb(100, 0, 0), 'r'}};
  std::string out;
  // Row by row, 81 characters, in the same order as the puzzle strings.
  for (int r = 1; r <= 9; ++r) {
    for (int c = 1; c <= 9; ++c) {
      const auto colour = digitColor(r, c);
      if (!colour) {
        out += '.';
      } else {
        const auto role = kRoles.find(*colour);
        out += role == kRoles.end() ? '?' : role->second;
      }
    }
  }
  return out;
}

std::string Board::glyph(int row, int column) const {
  const int s = at_.scale;
  const int x0 = (column - 1) * 30 * s;
  const int y0 = (row - 1) * 30 * s;
  std::string shape;
  for (int y = y0 + 2 * s; y < y0 + 29 * s; ++y) {
    // A mask of '#' for foreground and '.' for background over the same area as digitColor; at
    // scale 1 that is 27 × 27 = 729 characters.
    for (int x = x0 + 2 * s; x < x0 + 29 * s; ++x) shape += isBackground(boardDevice(x, y)) ? '.' : '#';
  }
  return shape;
}

std::optional<std::string> digitsDiffer(const Board& board, const std::string& digits) {
  // No shape of any digit is known in advance: the check is that equal digits draw equal masks and
  // different digits different ones.
  std::map<char, std::string> shapeOfDigit;
  std::map<std::string, char> digitOfShape;
  // Only the first 81 characters, or fewer if `digits` is shorter, are compared; the first
  // mismatch in row order is reported.
  for (int i = 0; i < 81 && i < static_cast<int>(digits.size()); ++i) {
    const int row = i / 9 + 1, column = i % 9 + 1;
    const std::string where = "row " + std::to_string(row) + " column " + std::to_string(column);
    const std::string shape = board.glyph(row, column);
    const bool blank = shape.find('#') == std::string::npos;
    const char d = digits[static_cast<std::size_t>(i)];
    // Both '0' and '.' mean the cell must show nothing.
    if (d == '0' || d == '.') {
      if (!blank) return where + " should be empty";
      continue;
    }
    if (blank) return where + " should show " + std::string(1, d);
    const auto known = shapeOfDigit.find(d);
    if (known != shapeOfDigit.end() && known->second != shape) {
      return where + " shows another shape than the other " + std::string(1, d) + "s";
    }
    const auto other = digitOfShape.find(shape);
    if (other != digitOfShape.end() && other->second != d) {
      return where + " shows the shape of " + std::string(1, other->second) + ", not " + std::string(1, d);
    }
    shapeOfDigit[d] = shape;
    digitOfShape[shape] = d;
  }
  return std::nullopt;
}

int Board::darkPixels(int x, int y, int width, int height, int gray) const {
  int n = 0;
  for (int yy = y; yy < y + height; ++yy) {
    // Pixels outside the screenshot read as white and so are counted only when `gray` is above
    // 255.
    for (int xx = x; xx < x + width; ++xx) n += qGray(content(xx, yy)) < gray ? 1 : 0;
  }
  return n;
}

// ---- Grid -----------------------------------------------------------------------------------

QPoint Grid::inCell(int row, int column, int dx, int dy) const {
  // A non-negative offset counts from the end of the line before the cell (index i − 1), a
  // negative one from the start of the line after it (index i).
  const auto at = [](const std::vector<Span>& lines, int i, int d) {
    return d >= 0 ? lines[static_cast<std::size_t>(i - 1)].end() + d : lines[static_cast<std::size_t>(i)].start + d;
  };
  // Example: column 1 with dx 0 is the first pixel after the first vertical line, and dx −1 is the
  // last pixel before the second.
  return {at(columns, column, dx), at(rows, row, dy)};
}

QPoint Grid::middle(int row, int column) const {
  const QPoint a = inCell(row, column, 0, 0);
  const QPoint b = inCell(row, column, -1, -1);
  // The halfway point between the first and last inside pixels; integer division rounds an odd sum
  // toward zero.
  return (a + b) / 2;
}

namespace {

// The black runs along a line of the screenshot from `from`, `count` pixels in steps of `step`.
std::vector<Span> blackRuns(const QImage& shot, QPoint from, QPoint step, int count) {
  std::vector<Span> runs;
  // Run positions are step indices, not screen coordinates, and callers add the origin; an index
  // outside the image ends a run like any non-black pixel.
  for (int i = 0; i < count; ++i) {
    const QPoint p = from + step * i;
    if (!shot.valid(p) || !isBlack(shot.pixel(p))) continue;
    if (!runs.empty() && runs.back().end() == i) {
      ++runs.back().length;
    } else {
      runs.push_back(Span{i, 1});
    }
  }
  return runs;
}

}  // namespace

std::variant<Grid, std::string> findGrid(const QImage& shot, const Rect& window) {
  std::string why = "no board grid in the window";
  // The top grid line: the first row of the window with a black run at least as long as the
  // board is at scale 1 (the menu bar's text has none).
  for (int y = window.y; y < window.y + window.height; ++y) {
    // Runs along this screen row, across the window's width.
    const auto runs = blackRuns(shot, QPoint(window.x, y), QPoint(1, 0), window.width);
    const auto top = std::find_if(runs.begin(), runs.end(), [](const Span& r) { return r.length >= 271; });
    if (top == runs.end()) continue;
    const int left = window.x + top->start;
    const int size = top->length;
    Grid grid;
    // Across and down through the middle of the first cells, inside the grid.
    for (Span r : blackRuns(shot, QPoint(left, y + size / 18), QPoint(1, 0), size)) {
      r.start += left;
      grid.columns.push_back(r);
    }
    // The same probe downward, half a cell right of the left edge, crosses the horizontal lines
    // only.
    for (Span r : blackRuns(shot, QPoint(left + size / 18, y), QPoint(0, 1), size)) {
      r.start += y;
      grid.rows.push_back(r);
    }
    // Exactly ten lines each way: the outer two and the eight between the nine cells.
    if (grid.columns.size() == 10 && grid.rows.size() == 10) return grid;
    // Something else long and dark (a panel of the desktop): the grid may still come below.
    why = "the board's grid shows " + std::to_string(grid.columns.size()) + " vertical and " +
          std::to_string(grid.rows.size()) + " horizontal lines";
    // Skips the bar just found: the first downward run starts at this row, so y moves by its
    // height minus the loop's own increment; an empty list advances by one row.
    y += std::max(1, static_cast<int>(grid.rows.empty() ? 1 : grid.rows.front().length)) - 1;
  }
  // The last reason recorded, or the default when no row held a run long enough.
  return why;
}

}  // namespace e2e
