#!/usr/bin/env bash
# The game's start-up against a bare Qt Widgets window: the milliseconds from launch to the first
# map of a window, both programs built in the same build folder (so with the same compiler and
# flags) and measured alternately in one run, so that both see the same machine.
#
#   bench/startup.sh [-n ROUNDS] [-b BUILD] [GAME]
#
# ROUNDS (default 20) rounds of bare window, game; one round of each before them is not counted
# (it fills the file caches). BUILD (default build/ in the source tree) is the build folder; it
# is configured if it is not yet. GAME is the game program to measure, default BUILD/bsudoku: so
# another build of the game can be measured against the same bare window. Without DISPLAY the
# script starts its own Xvfb with openbox. Prints every round, then the medians and their ratio,
# game to bare window.
set -euo pipefail

rounds=20
build=
while getopts n:b: opt; do
  case $opt in
    n) rounds=$OPTARG ;;
    b) build=$(realpath -m "$OPTARG") ;;
    *) echo "Aufruf: bench/startup.sh [-n RUNDEN] [-b BAUORDNER] [SPIEL]" >&2; exit 2 ;;
  esac
done
shift $((OPTIND - 1))
[[ $rounds =~ ^[1-9][0-9]*$ ]] || { echo "startup.sh: RUNDEN ist eine Zahl ab 1" >&2; exit 2; }
game=
if [ $# -gt 0 ]; then
  game=$(realpath "$1")
fi
cd "$(dirname "$0")/.."
[ -n "$build" ] || build=$PWD/build

[ -f "$build/CMakeCache.txt" ] || cmake -S . -B "$build" >/dev/null
cmake --build "$build" -j"$(nproc 2>/dev/null || echo 2)" --target bsudoku bsudoku-bare-window bsudoku-startup-watch \
  >/dev/null
[ -n "$game" ] || game=$(realpath "$build/bsudoku")
bare=$(realpath "$build/bsudoku-bare-window")
watch=$(realpath "$build/bsudoku-startup-watch")
[ -x "$game" ] || { echo "startup.sh: kein Programm: $game" >&2; exit 2; }

work=$(mktemp -d)
pids=()
cleanup() {
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

if [ -z "${DISPLAY:-}" ]; then
  for tool in Xvfb openbox xprop; do
    command -v "$tool" >/dev/null || { echo "startup.sh: $tool fehlt (scripts/install-deps installiert es)" >&2; exit 1; }
  done
  # Xvfb writes its display number to the descriptor once it accepts connections.
  exec 3>"$work/display"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
  pids+=($!)
  exec 3>&-
  for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
  [ -s "$work/display" ] || { echo "startup.sh: Xvfb startet nicht" >&2; exit 1; }
  export DISPLAY=":$(head -n1 "$work/display")"
  openbox --sm-disable >/dev/null 2>&1 &
  pids+=($!)
  # The window manager is ready once it has announced itself on the root window.
  for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
  done
fi
# Both programs start in the same surroundings; a private runtime folder keeps Qt quiet.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  mkdir -m 700 "$work/runtime"
  export XDG_RUNTIME_DIR="$work/runtime"
fi

measure() {
  if ! "$watch" "$1" 2>"$work/err"; then
    cat "$work/err" >&2
    exit 1
  fi
}

measure "$bare" >/dev/null
measure "$game" >/dev/null
: >"$work/bare"
: >"$work/game"
echo "round bare_ms game_ms"
for ((r = 1; r <= rounds; r++)); do
  b=$(measure "$bare")
  g=$(measure "$game")
  echo "$b" >>"$work/bare"
  echo "$g" >>"$work/game"
  echo "$r $b $g"
done

median() { sort -g "$1" | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
mb=$(median "$work/bare")
mg=$(median "$work/game")
echo "median bare window: $mb ms"
echo "median game:        $mg ms  ($game)"
awk -v g="$mg" -v b="$mb" 'BEGIN { printf "ratio game / bare:  %.2f\n", g / b }'
echo "load: $(cut -d' ' -f1-3 /proc/loadavg)"
