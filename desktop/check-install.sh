#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks that every desktop file is where a
# desktop looks for it and passes the desktop's own validators, and that the puzzle collections
# are installed.
set -euo pipefail
build=$1
id=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null

share=$prefix/share
for f in "$prefix/bin/bsudoku" \
         "$share/applications/$id.desktop" \
         "$share/metainfo/$id.metainfo.xml" \
         "$share/mime/packages/$id.xml" \
         "$share/icons/hicolor/scalable/apps/$id.svg" \
         "$share/icons/hicolor/48x48/apps/$id.png" \
         "$share/icons/hicolor/128x128/apps/$id.png" \
         "$share/icons/hicolor/256x256/apps/$id.png" \
         "$share/man/man6/bsudoku.6"; do
  [ -e "$f" ] || { echo "missing after install: $f"; exit 1; }
done

# The puzzle collections, one file per level, in the folder the program looks for beside its
# data.
collections=$share/bsudoku/Rätsel
count=$(find "$collections" -maxdepth 1 -type f -name '*.sdm' -size +0 2>/dev/null | wc -l)
[ "$count" -eq 4 ] || { echo "expected 4 puzzle collections in $collections, found $count"; exit 1; }

desktop-file-validate "$share/applications/$id.desktop"
appstreamcli validate --no-net "$share/metainfo/$id.metainfo.xml"
grep -q '^Categories=Game;LogicGame;$' "$share/applications/$id.desktop"
grep -q '^MimeType=application/x-bsudoku;text/x-sudoku-sdk;text/x-sudoku-ss;text/x-sudoku-sdm;$' "$share/applications/$id.desktop"
grep -q 'sub-class-of type="text/plain"' "$share/mime/packages/$id.xml"
# The manual page formats without a complaint from man (where man is installed).
! command -v man >/dev/null || [ -z "$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$share/man/man6/bsudoku.6" 2>&1 >/dev/null)" ]
echo "desktop files and puzzle collections installed, desktop files valid"
