#!/bin/sh
# Runs accessibility_probe.py against the program on a fresh virtual display inside a D-Bus
# session, where the accessibility bus starts on demand. Exit 77 (skipped) where a tool is missing.
set -u
binary=${BSUDOKU_E2E_PROGRAM:-$1}  # as in the other end-to-end tests
here=$(dirname "$0")
for tool in Xvfb xdpyinfo dbus-run-session xdotool import convert /usr/libexec/at-spi-bus-launcher; do
  command -v "$tool" >/dev/null 2>&1 || { echo "übersprungen: $tool fehlt"; exit 77; }
done
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "übersprungen: python3-pyatspi fehlt"; exit 77; }
work=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 200); do grep -q . "$work/display" 2>/dev/null && xdpyinfo -display ":$(head -n 1 "$work/display")" >/dev/null 2>&1 && break; sleep 0.1; done
DISPLAY=:$(head -n 1 "$work/display")
export DISPLAY
xdpyinfo >/dev/null 2>&1 || { echo "Xvfb startet nicht"; exit 1; }
dbus-run-session -- /usr/bin/python3 "$here/accessibility_probe.py" "$binary" "$work/shot.png"
