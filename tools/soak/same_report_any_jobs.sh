#!/bin/sh
# The balance report must not depend on how many worker processes play it:
# one worker and several give the same text, all but the timing lines (the
# decision times and the speed).
set -eu
soak="$1"
one=$(mktemp) several=$(mktemp)
trap 'rm -f "$one" "$several"' EXIT
"$soak" 120 3 --coup hard --gov easy -j1 >"$one"
"$soak" 120 3 --coup hard --gov easy -j3 >"$several"
# Both sides' decision times, on lines of their own.
grep -q '^decision time government easy: p50 [0-9.]* ms, p99 [0-9.]* ms, max [0-9.]* ms$' "$several"
grep -q '^decision time coup hard: p50 [0-9.]* ms, p99 [0-9.]* ms, max [0-9.]* ms$' "$several"
diff "$one" "$several" | grep -v -e 'matches/s' -e 'decision time ' | grep '^[<>]' && exit 1
grep -q 'strengths: government easy, coup hard' "$one"
