#!/usr/bin/env bash
# Retakes the metainfo's screenshots with render_sample: the 1280 x 720 pictures
# of the moments packaging.cmake lists, copied here under their own names.
#   take.sh <render_sample> <this folder>
set -euo pipefail
render=$1 out=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
QT_QPA_PLATFORM=offscreen "$render" "$work" >/dev/null
for shot in match_attack match_computer_move faction match_settlement; do
    cp "$work/${shot}_1280x720.png" "$out/$shot.png"
done
