// The runtime: application lifecycle, windows, controls, alerts, text and the yield point.
#include "toolkit/runtime.h"

#include <algorithm>
#include <stdexcept>

#include "toolkit/application.h"
#include "toolkit/runtime_state.h"

namespace toolkit::detail {

namespace {
// With no back end a default-constructed pace is used, so the yield countdown and the event
// interval still have values before RuntimeInit and after RuntimeExit.
Backend::EventPace paceOf(const Backend* backend) {
  return backend != nullptr ? backend->eventPace() : Backend::EventPace{};
}

// The count is clamped to at least 1: a countdown of 0 would make the next decrement in
// RuntimeBackgroundTask wrap around instead of reaching 0, so a pace with yields 0 makes every
// yield point take the slow path.
unsigned yieldsOf(const Backend::EventPace& pace) { return std::max(pace.yields, 1u); }
}  // namespace

// Starts from the default pace, so yield points reached before RuntimeInit still come to yieldSlow
// after that many calls.
unsigned yieldCountdown = yieldsOf(Backend::EventPace{});

// A function-local static, built on its first call and shared by every function here.
RuntimeState& state() {
  static RuntimeState s;
  return s;
}

// Windows are appended in construction order, so this is the first window built; nullptr while
// none exists.
Window* mainWindow() {
  auto& s = state();
  return s.windows.empty() ? nullptr : s.windows.front().get();
}

// Resets the countdown first, so that even the early returns below leave the next slow call
// pace.yields yield points away.
void yieldSlow() {
  auto& s = state();
  const Backend::EventPace pace = paceOf(s.backend.get());
  yieldCountdown = yieldsOf(pace);
  // While yields are held, the back end is not entered and neither a quit nor a stop unwinds
  // anything.
  if (!s.backend || s.yieldsHeld > 0) return;
  const auto now = std::chrono::steady_clock::now();
  // Events run at most once per interval: with a 10 ms interval and a yield 4 ms after the last
  // run, no events run, but the quit and stop checks below still apply.
  if (now - s.lastEvents >= pace.interval) {
    s.lastEvents = now;
    s.backend->processEvents();
  }
  // Quit is checked before stop, so when both are set QuitRequested wins; runStoppable does not
  // catch it, so it unwinds the whole handler.
  if (s.quit && s.handlerDepth > 0) throw QuitRequested();
  if (s.stop && s.stoppable) throw StopRequested();
}

// A QuitRequested or any other exception is caught here, so the decrement of handlerDepth below
// follows every way out of the handler code.
void runHandlerBody(const std::function<void()>& code) {
  auto& s = state();
  ++s.handlerDepth;
  try {
    code();
  } catch (const QuitRequested&) {
    s.quit = true;
  } catch (...) {
    reportCurrentException();
    s.quit = true;
  }
  --s.handlerDepth;
  // A quit set during the handler, or by an exception it threw, asks the back end to end its loop
  // once the handler is over.
  if (s.quit && s.backend) s.backend->quit();
  // What the handler changed reaches assistive technology once, now that it is over.
  if (s.handlerDepth == 0 && !s.quit) refreshAccessibleGrids();
  // A menu shown while the handler ran showed its commands as busy.
  for (const auto& window : s.windows) {
    // Each window that has both a back-end side and a menu bar redraws its menu.
    if (window->peer && window->menuBar != nullptr) window->peer->menuChanged();
  }
}

}  // namespace toolkit::detail

namespace toolkit {

bool handlerRunning() { return detail::state().handlerDepth > 0; }

// Scope marks the work stoppable on entry. Its destructor runs on a normal return, on
// StopRequested and on any exception passing through, such as QuitRequested, so the stoppable
// state never outlives the work.
bool runStoppable(const std::function<void()>& work) {
  auto& s = detail::state();
  // Whichever way the work ends, nothing of it stays stoppable, and an Esc meant for it is gone.
  struct Scope {
    detail::RuntimeState& s;
    explicit Scope(detail::RuntimeState& state) : s(state) {
      s.stoppable = true;
      // Clearing stop here drops an Esc that was pressed before the work began.
      s.stop = false;
    }
    ~Scope() { endStoppable(); }
  } scope(s);
  try {
    work();
  } catch (const StopRequested&) {
    // Counts each stop that actually unwound work.
    ++s.stopsTaken;
    return false;
  }
  return true;
}

// Clearing stop as well means that an Esc already requested no longer throws at the next yield.
void endStoppable() {
  auto& s = detail::state();
  s.stoppable = false;
  s.stop = false;
}

void requestStop() {
  auto& s = detail::state();
  // Outside stoppable work the request is ignored, so it cannot linger and stop later work.
  if (s.stoppable) s.stop = true;
}

void runAsHandler(const std::function<void()>& code) {
  // When nested, the code runs directly and its exceptions reach the outer handler's
  // runHandlerBody.
  if (handlerRunning()) {
    code();
    return;
  }
  detail::runHandlerBody(code);
}

// Rethrows the exception currently being handled, so it must be called inside a catch block;
// without an active exception, throw; calls std::terminate. Exceptions that are not std::exception
// are wrapped in a std::runtime_error.
void reportCurrentException() {
  try {
    throw;
  } catch (const std::exception& e) {
    RuntimeUnhandledException(e);
  } catch (...) {
    RuntimeUnhandledException(std::runtime_error("eine Ausnahme unbekannter Art"));
  }
}

}  // namespace toolkit

using toolkit::detail::state;

// ---- Application ----------------------------------------------------------------------------

void RuntimeInit(std::unique_ptr<Backend> backend) {
  // Only a previous back end triggers the shutdown of the earlier run.
  if (state().backend) RuntimeExit();
  auto& s = state();
  s.backend = std::move(backend);
  s.quit = false;
  s.failed = false;
  s.handlerDepth = 0;
  s.stoppable = false;
  s.stop = false;
  // Setting lastEvents to now makes the first event processing wait a full interval.
  s.lastEvents = std::chrono::steady_clock::now();
  s.lastFolder.clear();
  toolkit::detail::yieldCountdown = toolkit::detail::yieldsOf(toolkit::detail::paceOf(s.backend.get()));
}

void RuntimeRun() {
  auto& s = state();
  // Returns at once when start-up code has already quit.
  if (!s.backend || s.quit) return;
  try {
    s.backend->run();
  } catch (...) {
    // An exception from the loop is reported, which sets failed, so RuntimeExit returns 1.
    toolkit::reportCurrentException();
  }
}

void RuntimeUnhandledException(const std::exception& e) {
  auto& s = state();
  // failed is set even without a back end, so the exit code is still 1.
  s.failed = true;
  if (s.backend) s.backend->unhandledException(e.what());
}

int RuntimeExit() {
  auto& s = state();
  // Windows first: their back-end sides refer to the back end and to the menu bar.
  while (!s.windows.empty()) s.windows.pop_back();
  while (!s.instances.empty()) s.instances.pop_back();
  s.app.reset();
  s.backend.reset();
  // The code is 1 when any exception was reported since RuntimeInit, and 0 otherwise.
  const int code = s.failed ? 1 : 0;
  s.quit = false;
  s.failed = false;
  s.handlerDepth = 0;
  return code;
}

void AppMenuBarSetter(Application* app, MenuBar* bar) {
  if (app) app->menuBar = bar;
}

Application* RuntimeRegisterAppObject(std::unique_ptr<Application> app) {
  // Replaces any application object that was registered before and destroys it.
  state().app = std::move(app);
  return state().app.get();
}

Application* RuntimeApplication() { return state().app.get(); }

Object* RuntimeGetImplicitInstance(std::string_view className) {
  // A linear search; with duplicate names the first one registered is found.
  for (auto& [name, object] : state().instances) {
    if (name == className) return object.get();
  }
  return nullptr;
}

Object* RuntimeSetImplicitInstance(std::string_view className, std::unique_ptr<Object> object) {
  auto& instances = state().instances;
  // No check for duplicates: a second object under the same name is appended, but lookups keep
  // returning the first.
  instances.emplace_back(std::string(className), std::move(object));
  return instances.back().second.get();
}

void RuntimeRegisterFileType(const std::string& name, const std::string& creator, const std::string& type,
                             const std::string& extensions) {
  // The desktop learns the game file's type from the installed MIME data; the runtime needs
  // nothing more than to accept the registration.
  (void)name;
  (void)creator;
  (void)type;
  (void)extensions;
}

// ---- Windows --------------------------------------------------------------------------------

Window* WindowDefaultConstructor(std::unique_ptr<Window> window) {
  auto& s = state();
  Window* w = window.get();
  // The window joins the list before its events run, so mainWindow and RuntimeGetImplicitWindow
  // find it during them; w stays valid as the vector grows because the Window itself does not
  // move.
  s.windows.push_back(std::move(window));
  // The window's events are game code: built at start or inside a handler, they run as a
  // handler, so that input arriving at their yields is dropped.
  toolkit::runAsHandler([&] {
    w->Layout();
    w->CreateControls();
    for (auto& c : w->controls) {
      c->window = w;
      // Canvases are prepared before the peer is created, so the peer sees prepared canvases.
      if (c->kind() == ControlKind::Canvas && s.backend) s.backend->prepareCanvas(static_cast<Canvas&>(*c));
    }
    // When this is the outermost handler and a quit unwinds an earlier step, the remaining steps
    // are skipped and the window stays in the list without a peer.
    if (s.backend) w->peer = s.backend->createPeer(*w);
    w->Open();
    RuntimeShowWindow(w);
  });
  return w;
}

Window* RuntimeGetImplicitWindow(std::string_view className) {
  for (auto& w : state().windows) {
    if (w->implicitName == className) return w.get();
  }
  return nullptr;
}

void toolkit::detail::showWindow(Window& window) {
  // The flag is set even without a peer, so the inline check in RuntimeShowWindow skips repeated
  // calls.
  window.shownInFront = true;
  if (window.peer) window.peer->show();
}

void RuntimeHideWindow(Window* window) {
  if (window == nullptr) return;
  // Clearing the flag lets the next RuntimeShowWindow show the window again.
  window->shownInFront = false;
  if (window->peer) window->peer->hide();
}

void toolkit::detail::flushPeer(Window& window) {
  if (window.peer) window.peer->flush();
}

Object* WindowAllocateObject(Window* window, const Class* cls) {
  if (window == nullptr) return nullptr;
  auto object = RuntimeNewObject(cls);
  if (!object) return nullptr;
  // The window owns the object until WindowAddControl moves it into its controls.
  window->ownedObjects.push_back(std::move(object));
  return window->ownedObjects.back().get();
}

void RectControlDefaultConstructor(Control* control) {
  if (control == nullptr) return;
  control->enabled = true;
  control->visible = true;
}

void WindowAddControl(Window* window, Object* object, std::string name) {
  if (window == nullptr || object == nullptr) return;
  auto& owned = window->ownedObjects;
  // An object not found here, or one that is not a Control, is left as it was.
  for (auto it = owned.begin(); it != owned.end(); ++it) {
    if (it->get() != object) continue;
    auto* control = dynamic_cast<Control*>(object);
    if (control == nullptr) return;
    // release() comes before erase so that erasing the entry does not delete the control that
    // controls now takes over.
    it->release();
    owned.erase(it);
    control->name = std::move(name);
    control->window = window;
    window->controls.emplace_back(control);
    return;
  }
}

void RuntimeInstallInstanceEventHandler(Control* control, std::string event, EventHandler handler) {
  // A second handler for the same event replaces the first.
  if (control) control->handlers.insert_or_assign(std::move(event), std::move(handler));
}

void WindowAddMenuHandler(Window* window, std::string itemName, std::function<bool()> handler) {
  // Handlers are appended, so duplicates of one item name stay in the order they were added.
  if (window) window->menuHandlers.emplace_back(std::move(itemName), std::move(handler));
}

// ---- Controls -------------------------------------------------------------------------------

void toolkit::detail::noControlNamed(std::string_view name) {
  throw std::logic_error("no control named " + std::string(name));
}

namespace toolkit::detail {

void notifyChanged(Control& control) {
  // Without a window or a peer only the field changes and nothing is redrawn.
  if (control.window && control.window->peer) control.window->peer->controlChanged(control);
}

void notifyChanged(MenuItem& item) {
  // The window whose menu bar holds the item: the windows are few, so a look at each suffices.
  MenuItem* root = &item;
  while (root->parent != nullptr) root = root->parent;
  for (auto& w : state().windows) {
    if (w->menuBar == root && w->peer) w->peer->menuChanged();
  }
}

}  // namespace toolkit::detail

void controlEnabledSetter(Control* control, bool enabled) {
  // The peer is only notified when the value actually changes.
  if (control == nullptr || control->enabled == enabled) return;
  control->enabled = enabled;
  toolkit::detail::notifyChanged(*control);
}

void controlHelpTagSetter(Control* control, std::string text) {
  if (control == nullptr || control->helpTag == text) return;
  control->helpTag = std::move(text);
  toolkit::detail::notifyChanged(*control);
}

std::string editTextGetter(Control* control) {
  // dynamic_cast of nullptr yields nullptr, so nullptr and non-edit controls give an empty string.
  if (auto* field = dynamic_cast<EditField*>(control)) return field->text;
  return {};
}

void editTextSetter(Control* control, std::string text) {
  auto* field = dynamic_cast<EditField*>(control);
  if (field == nullptr) return;
  field->text = std::move(text);
  // Unlike the setters above, this notifies the peer on every call, even when the text is
  // unchanged.
  toolkit::detail::notifyChanged(*control);
}

Graphics* canvasGraphicsGetter(Control* control) {
  // The kind check lets a static_cast stand in for a dynamic_cast.
  if (control == nullptr || control->kind() != ControlKind::Canvas) return nullptr;
  return static_cast<Canvas*>(control)->graphics();
}

GraphicsCell graphicsCellOf(Graphics* g, int x, int y, int w, int h, int textX, int baseline) {
  // Without a raster, the rectangle and text origin are all that graphicsCellFill and
  // graphicsCellDrawDigit use on their fallback path.
  if (g != nullptr && g->raster() != nullptr) return g->raster()->keyOf(x, y, w, h, textX, baseline);
  GraphicsCell cell;  // on a surface without cells: the rectangle and the origin alone
  cell.rect = {x, y, w, h};
  cell.x = textX;
  cell.baseline = baseline;
  return cell;
}

void canvasPictureSave(Control* control) {
  if (control != nullptr && control->kind() == ControlKind::Canvas) static_cast<Canvas*>(control)->savePicture();
}

void canvasPictureRestore(Control* control) {
  if (control != nullptr && control->kind() == ControlKind::Canvas) static_cast<Canvas*>(control)->restorePicture();
}

// ---- Alerts and text ------------------------------------------------------------------------

void RuntimeBeep() {
  // Beeps are counted even without a back end.
  ++state().beeps;
  if (state().backend) state().backend->beep();
}

void RuntimeMsgBox(const std::string& text) {
  if (state().backend) state().backend->msgBox(text);
}

std::optional<int> RuntimeAskNumber(const std::string& text, int minimum, int maximum) {
  // An empty range returns nothing without asking the back end.
  if (!state().backend || minimum > maximum) return std::nullopt;
  const std::optional<int> n = state().backend->askNumber(text, minimum, maximum);
  // A back-end answer outside the range counts as cancelled: with 1 to 9, an answer of 12 gives
  // nullopt.
  if (n && (*n < minimum || *n > maximum)) return std::nullopt;
  return n;
}

int VB_RuntimeMsgBox(const std::string& text, int buttons, const std::string& title) {
  // Without a back end the call returns 2 without asking.
  return state().backend ? state().backend->msgBoxButtons(text, buttons, title) : 2;
}

EndOfLine RuntimeGetEndOfLineObject() { return EndOfLine{}; }

// The line end goes after the text.
std::string RuntimeEndOfLineAddRight(const EndOfLine& eol, const std::string& text) { return text + eol.text; }
