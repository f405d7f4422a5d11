// bsudoku-startup-watch: starts a program and prints the milliseconds from its launch to the
// first map of a window it owns, as the X server reports it. The clock starts just before the
// program is spawned and stops when the map event is read, so that two programs watched alike
// compare fairly. A window is the program's when its _NET_WM_PID names the process; the frames
// of a window manager carry none.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

extern char** environ;

namespace {

double nowMs() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

int fail(const std::string& text) {
  std::fprintf(stderr, "bsudoku-startup-watch: %s\n", text.c_str());
  return 2;
}

xcb_atom_t atom(xcb_connection_t* c, const char* name) {
  const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name);
  std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(xcb_intern_atom_reply(c, cookie, nullptr),
                                                                       &std::free);
  return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// The process that says it owns the window, or -1.
long windowPid(xcb_connection_t* c, xcb_window_t window, xcb_atom_t netWmPid) {
  const xcb_get_property_cookie_t cookie = xcb_get_property(c, 0, window, netWmPid, XCB_ATOM_CARDINAL, 0, 1);
  std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(xcb_get_property_reply(c, cookie, nullptr),
                                                                        &std::free);
  if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) < 4) return -1;
  return static_cast<long>(*static_cast<const uint32_t*>(xcb_get_property_value(reply.get())));
}

// Asks the program to end as a desktop would, and ends it if it has not within five seconds.
void stop(pid_t pid) {
  kill(pid, SIGTERM);
  for (const double asked = nowMs(); nowMs() - asked < 5000;) {
    if (waitpid(pid, nullptr, WNOHANG) == pid) return;
    usleep(10000);
  }
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return fail("Aufruf: bsudoku-startup-watch PROGRAMM [ARGUMENTE...]");
  xcb_connection_t* c = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(c)) return fail("kein X-Bildschirm (DISPLAY)");
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
  const xcb_atom_t netWmPid = atom(c, "_NET_WM_PID");
  // New top-level windows are announced on the root; each one is then watched itself, so that
  // its map is seen also when a window manager has put it into a frame first.
  const uint32_t rootMask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, &rootMask);
  // A round trip: the selection holds before the program starts.
  std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));

  const double start = nowMs();
  // What the program prints is no figure: only its messages on stderr pass.
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int spawned = posix_spawnp(&pid, argv[1], &actions, nullptr, argv + 1, environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) {
    return fail(std::string("kann nicht starten: ") + argv[1]);
  }
  constexpr double kTimeoutMs = 120000;
  pollfd fd{xcb_get_file_descriptor(c), POLLIN, 0};
  while (true) {
    while (xcb_generic_event_t* event = xcb_poll_for_event(c)) {
      const double at = nowMs();
      const uint8_t type = event->response_type & 0x7f;
      xcb_window_t mapped = XCB_NONE;
      if (type == XCB_CREATE_NOTIFY) {
        const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
        xcb_change_window_attributes(c, reinterpret_cast<xcb_create_notify_event_t*>(event)->window, XCB_CW_EVENT_MASK,
                                     &mask);
        xcb_flush(c);
      } else if (type == XCB_MAP_NOTIFY) {
        mapped = reinterpret_cast<xcb_map_notify_event_t*>(event)->window;
      }
      std::free(event);
      if (mapped != XCB_NONE && windowPid(c, mapped, netWmPid) == pid) {
        std::printf("%.2f\n", at - start);
        stop(pid);
        xcb_disconnect(c);
        return 0;
      }
    }
    if (xcb_connection_has_error(c)) {
      stop(pid);
      return fail("die Verbindung zum X-Bildschirm ist abgebrochen");
    }
    if (waitpid(pid, nullptr, WNOHANG) == pid) return fail(std::string(argv[1]) + " endete ohne Fenster");
    if (nowMs() - start > kTimeoutMs) {
      stop(pid);
      return fail(std::string(argv[1]) + " zeigt nach 120 s kein Fenster");
    }
    poll(&fd, 1, 100);
  }
}
