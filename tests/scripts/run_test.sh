#!/usr/bin/env bash
# scripts/run as a newcomer runs it: it builds the game's own target and nothing else, then starts
# the game with the arguments given. Stand-ins for install-deps, cmake and the game record what
# they are asked, so that nothing is installed, built or shown.
set -euo pipefail
root=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$tmp/clone/scripts" "$tmp/bin"
cp "$root/scripts/run" "$tmp/clone/scripts/run"
printf '#!/bin/sh\nexit 0\n' >"$tmp/clone/scripts/install-deps"
cat >"$tmp/bin/cmake" <<'STUB'
#!/bin/sh
echo "cmake $*" >>"$LOG"
case " $* " in
  *" --build "*)
    mkdir -p build
    printf '#!/bin/sh\necho "bsudoku $*" >>"$LOG"\n' >build/bsudoku
    chmod +x build/bsudoku ;;
esac
STUB
chmod +x "$tmp/clone/scripts/install-deps" "$tmp/bin/cmake"
export LOG="$tmp/log"
PATH="$tmp/bin:$PATH" "$tmp/clone/scripts/run" spiel.BSUD >/dev/null

builds=$(grep -c -- ' --build ' "$LOG" || true)
if [ "$builds" != 1 ] || ! grep -- ' --build ' "$LOG" | grep -qE -- '--target bsudoku( |$)'; then
  echo "scripts/run does not build only the game's target:" >&2
  cat "$LOG" >&2
  exit 1
fi
if [ "$(tail -n 1 "$LOG")" != "bsudoku spiel.BSUD" ]; then
  echo "scripts/run does not start the game with its arguments:" >&2
  cat "$LOG" >&2
  exit 1
fi
