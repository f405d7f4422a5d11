#!/usr/bin/env bash
# Builds the Debian package with scripts/package into a temporary folder, checks it with lintian
# (no error, no warning), checks that it carries the project's version, unpacks it with
# dpkg-deb -x (nothing is installed into the system), checks that it holds the puzzle
# collections, and starts the unpacked program on a virtual display until its board shows, then
# quits it.
# Usage: check-package.sh E2E_TEST_PROGRAM   (test_e2e of a build, for the start on Xvfb)
set -euo pipefail
e2e=$(realpath "$1")
src=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$src/scripts/package" "$work/out" > "$work/package.log" 2>&1 || { tail -n 60 "$work/package.log"; echo "the package did not build"; exit 1; }
deb=$(ls "$work"/out/bsudoku_*.deb)
changes=$(ls "$work"/out/bsudoku_*.changes)
echo "built $(basename "$deb")"

# Every package of the build (the game and its debug symbols).
lintian --info --display-info "$changes" > "$work/lintian.log" 2>&1 || true
cat "$work/lintian.log"
if grep -qE '^(E|W): ' "$work/lintian.log"; then
  echo "lintian reports errors or warnings"
  exit 1
fi

version=$(sed -n 's/^project(BrovaneSudoku VERSION \([0-9.]*\).*/\1/p' "$src/CMakeLists.txt")
[ -n "$version" ] || { echo "no version in CMakeLists.txt"; exit 1; }
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || { echo "the package's version is not $version"; exit 1; }

root=$work/root
dpkg-deb -x "$deb" "$root"
[ "$(env -u DISPLAY -u WAYLAND_DISPLAY "$root/usr/games/bsudoku" --version)" = "BrovaneSudoku $version" ] ||
  { echo "the packaged program does not say its version $version"; exit 1; }
for f in usr/games/bsudoku usr/share/man/man6/bsudoku.6.gz \
         usr/share/applications/org.brovanesudoku.BrovaneSudoku.desktop \
         usr/share/metainfo/org.brovanesudoku.BrovaneSudoku.metainfo.xml \
         usr/share/mime/packages/org.brovanesudoku.BrovaneSudoku.xml \
         usr/share/icons/hicolor/scalable/apps/org.brovanesudoku.BrovaneSudoku.svg \
         usr/share/doc/bsudoku/copyright; do
  [ -e "$root/$f" ] || { echo "missing in the package: /$f"; exit 1; }
done
count=$(find "$root/usr/share/games/bsudoku/Rätsel" -maxdepth 1 -type f -name '*.sdm' -size +0 2>/dev/null | wc -l)
[ "$count" -eq 4 ] || { echo "the package holds $count puzzle collections in /usr/share/games/bsudoku/Rätsel, not 4"; exit 1; }
grep -q "<release version=\"$version\"" "$root/usr/share/metainfo/org.brovanesudoku.BrovaneSudoku.metainfo.xml" ||
  { echo "the AppStream data does not name release $version"; exit 1; }

# The unpacked program on Xvfb: its window and board, then Ctrl+Q.
if ! BSUDOKU_E2E_PROGRAM=$root/usr/games/bsudoku "$e2e" --gtest_filter='EndToEnd.StartsWithTheBoardAndButtonsAndQuitsWithCtrlQ' \
    > "$work/e2e.log" 2>&1 || ! grep -q '^\[  PASSED  \] 1 test\.' "$work/e2e.log" || grep -q 'SKIPPED' "$work/e2e.log"; then
  cat "$work/e2e.log"
  echo "the packaged program did not show its board and quit"
  exit 1
fi
echo "package checked"
