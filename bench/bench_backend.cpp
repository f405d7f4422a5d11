// The benchmark's back end: answered questions and counted repaints over a real back end.
#include "bench/bench_backend.h"

#include "toolkit/window.h"

namespace bench {

std::unique_ptr<WindowPeer> BenchBackend::createPeer(Window& window) {
  std::unique_ptr<WindowPeer> peer = inner_->createPeer(window);
  // The repaints are counted from the window's own requests; a test back end's hook for every
  // frame is no part of what the game costs.
  window.flushEachFrame = false;
  return peer;
}

int BenchBackend::msgBoxButtons(const std::string& text, int buttons, const std::string& title) {
  (void)buttons;
  (void)title;
  messages_.push_back(text);
  return 1;
}

}  // namespace bench
