#!/bin/sh
# Runs orca_play.py, a game played by keys under the screen reader Orca, on a fresh virtual
# display with the window manager openbox (which gives new windows the focus, as a desktop
# does) and inside one D-Bus session of its own. Exit 77 (skipped) where a tool is missing.
# Everything it starts ends with it, however it ends.
set -u
binary=${BSUDOKU_E2E_PROGRAM:-$1}  # as in the other end-to-end tests
here=$(cd "$(dirname "$0")" && pwd)
for tool in Xvfb xdpyinfo xprop openbox xdotool orca dbus-run-session setsid /usr/libexec/at-spi-bus-launcher; do
  command -v "$tool" >/dev/null 2>&1 || { echo "übersprungen: $tool fehlt"; exit 77; }
done
work=$(mktemp -d)
xvfb='' wm='' session=''
cleanup() {
  # The session runs in a process group of its own: the bus, the accessibility bus, Orca and
  # the game all end with the group.
  [ -n "$session" ] && kill -TERM -- "-$session" 2>/dev/null
  [ -n "$wm" ] && kill "$wm" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  if [ -n "$session" ]; then
    for _ in $(seq 50); do kill -0 -- "-$session" 2>/dev/null || break; sleep 0.1; done
    kill -KILL -- "-$session" 2>/dev/null
  fi
  wait 2>/dev/null
  # BSUDOKU_ORCA_LOG=FILE keeps all that Orca logged, to see what it heard and said around a step.
  [ -n "${BSUDOKU_ORCA_LOG:-}" ] && cp "$work/orca-debug.out" "$BSUDOKU_ORCA_LOG" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' HUP INT TERM

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 200); do grep -q . "$work/display" 2>/dev/null && break; sleep 0.05; done
DISPLAY=:$(head -n 1 "$work/display")
export DISPLAY
xdpyinfo >/dev/null 2>&1 || { echo "Xvfb startet nicht"; exit 1; }

# Everything below keeps its settings in the temporary folder, none in the user's.
mkdir -p "$work/home" "$work/runtime"
chmod 700 "$work/runtime"
HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_CACHE_HOME=$work/home/.cache \
  XDG_DATA_HOME=$work/home/.local/share XDG_RUNTIME_DIR=$work/runtime LC_ALL=C.UTF-8
export HOME XDG_CONFIG_HOME XDG_CACHE_HOME XDG_DATA_HOME XDG_RUNTIME_DIR LC_ALL

openbox --sm-disable >/dev/null 2>&1 &
wm=$!
# A window manager announces itself on the root window once it manages the screen.
for _ in $(seq 200); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break; sleep 0.05; done
xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' || { echo "openbox startet nicht"; exit 1; }

setsid dbus-run-session -- /usr/bin/python3 "$here/orca_play.py" "$binary" "$work" &
session=$!
wait "$session"
