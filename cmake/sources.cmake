# The source files of the program's libraries, one list per layer, named here once so that the
# program's build and the fuzzer's build compile the same files. Paths are relative to the
# source root; a new file is added here by hand, so that no stray file joins a layer unseen.

# The toolkit layer's core: the operations the game calls and the host face the back ends use.
set(BSUDOKU_TOOLKIT_SOURCES
  toolkit/accessible.cpp
  toolkit/accessible_host.cpp
  toolkit/classes.cpp
  toolkit/controls.cpp
  toolkit/events.cpp
  toolkit/files.cpp
  toolkit/glyphs.cpp
  toolkit/host.cpp
  toolkit/keyboard.cpp
  toolkit/menu_ops.cpp
  toolkit/plugin_entrypoints.cpp
  toolkit/printing_ops.cpp
  toolkit/propertylist.cpp
  toolkit/raster.cpp
  toolkit/runtime.cpp
  toolkit/window.cpp)

# The in-memory back end of the tests, the benchmark and the fuzzer.
set(BSUDOKU_HEADLESS_SOURCES
  toolkit/headless/headless_backend.cpp)

# The Qt 6 Widgets back end of the real application: the only code that includes Qt.
set(BSUDOKU_QT_SOURCES
  toolkit/qt/accessible_canvas.cpp
  toolkit/qt/accessible_menu.cpp
  toolkit/qt/canvas_widget.cpp
  toolkit/qt/display.cpp
  toolkit/qt/file_details.cpp
  toolkit/qt/font_families.cpp
  toolkit/qt/font_glyphs.cpp
  toolkit/qt/keys.cpp
  toolkit/qt/number_dialog.cpp
  toolkit/qt/outside_quit.cpp
  toolkit/qt/page_layout_text.cpp
  toolkit/qt/print_job.cpp
  toolkit/qt/qt_backend.cpp
  toolkit/qt/window_peer.cpp)

# The game: the window object and its state, entry and play, the window's drawing and input,
# the files, and the application's windows and start-up (its main() is the program's own).
set(BSUDOKU_GAME_SOURCES
  model/board_painter.cpp
  model/candidates.cpp
  model/fenster1.cpp
  model/propagation.cpp
  model/solver.cpp
  game/entry.cpp
  game/history.cpp
  game/start.cpp
  game/trial.cpp
  window/accessible_board.cpp
  window/debug_listing.cpp
  window/digit_buttons.cpp
  window/layout.cpp
  window/menubar.cpp
  window/pointer.cpp
  window/render.cpp
  window/spoken_steps.cpp
  files/collections.cpp
  files/game_file.cpp
  files/printing.cpp
  files/puzzle_reader.cpp
  app/about.cpp
  app/fenster2.cpp
  app/menu_items.cpp
  app/startup.cpp)
