#!/bin/sh
# The balance report must not depend on how many worker processes play it:
# one worker and several give the same text, all but the speed line.
set -eu
soak="$1"
one=$(mktemp) several=$(mktemp)
trap 'rm -f "$one" "$several"' EXIT
"$soak" 120 3 --coup hard --gov easy -j1 | grep -v 'matches/s' >"$one"
"$soak" 120 3 --coup hard --gov easy -j3 | grep -v 'matches/s' >"$several"
diff "$one" "$several"
grep -q 'strengths: government easy, coup hard' "$one"
