#!/bin/sh
# Writes the two files that go on past the 8 MiB the loader reads into the folder given, for one
# run each of the fuzzer. They are made here rather than kept in the tree, being 8 MiB each:
#   collection.txt  a collection whose first 8 MiB end with a whole line: a loader that forgot
#                   the size would offer its puzzles;
#   ninth-row.BSUD  a game file whose ninth row runs past the limit.
set -eu
out=${1:?usage: past_limit_files.sh FOLDER}
mkdir -p "$out"
# 102 300 lines of 82 bytes and 8 bytes of comment make exactly 8 MiB; one line more goes past.
line='1.......2.............3..............4.....5.............6..........9...7.......8'
{
  yes "$line" | head -n 102300
  printf '# 8 MiB\n%s\n' "$line"
} >"$out/collection.txt"
# Eight rows of 11 bytes, then the ninth row's zeros up to 8 MiB and one byte.
{
  printf '0120000000\r0000000000\r0000030000\r0000000000\r0000000000\r0000000000\r0000000000\r0000000900\r'
  head -c $((8 * 1024 * 1024 + 1 - 88)) /dev/zero | tr '\0' '0'
} >"$out/ninth-row.BSUD"
