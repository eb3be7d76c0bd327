#!/usr/bin/env bash
# Start-up and idle figures of the real game in a real X window (Xvfb):
#  - launch to the first frame on screen, over RUNS launches (the first one is
#    shown apart: the coldest the page cache gets without dropping it);
#  - CPU used over IDLE_SECONDS at the title screen, and the resident memory
#    there.
# Run by hand, never by the tests:
#   bash bench/bench_startup_window.sh [path/to/valdmora]
# Needs xvfb and a C compiler. Set CORES=0,1 to pin the game to two cores.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
game=$(realpath "${1:-$here/../build/release/valdmora}")
runs=${RUNS:-20}
idle=${IDLE_SECONDS:-10}
cores=${CORES:-0,1}
work=$(mktemp -d)
trap 'kill $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT

cc -O2 -shared -fPIC -o "$work/probe.so" "$here/bench_startup_probe.c" -ldl
display=:$((90 + RANDOM % 9))
Xvfb "$display" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
sleep 1
export DISPLAY=$display QT_QPA_PLATFORM=xcb XDG_DATA_HOME=$work/data
unset QT_MEDIA_BACKEND

ms() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.1f", (b - a) / 1e6 }'; }
frames=() loads=()
for ((i = 0; i < runs; i++)); do
    rm -f "$work/probe"
    t0=${EPOCHREALTIME/./}000
    VALDMORA_PROBE_OUT=$work/probe LD_PRELOAD=$work/probe.so \
        taskset -c "$cores" "$game" >/dev/null 2>&1 &
    pid=$!
    for ((w = 0; w < 300; w++)); do [[ -s "$work/probe" ]] && break; sleep 0.01; done
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    [[ -s "$work/probe" ]] || { echo "run $i: no frame within 3 s" >&2; continue; }
    loaded=$(awk '/^loaded/ { print $2 }' "$work/probe")
    frame=$(awk '/^frame/ { print $2 }' "$work/probe")
    loads+=("$(ms "$t0" "$loaded")")
    frames+=("$(ms "$t0" "$frame")")
done
median() { printf '%s\n' "$@" | sort -n | awk '{ a[NR] = $1 } END { print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2 }'; }
echo "launch -> libraries loaded: first ${loads[0]} ms, median $(median "${loads[@]}") ms over ${#loads[@]} runs"
echo "launch -> first frame:      first ${frames[0]} ms, median $(median "${frames[@]}") ms, min $(printf '%s\n' "${frames[@]}" | sort -n | head -1) ms, max $(printf '%s\n' "${frames[@]}" | sort -n | tail -1) ms"

# Idle at the title screen: let the deferred sound loading finish, then count.
taskset -c "$cores" "$game" >/dev/null 2>&1 &
pid=$!
sleep 3
ticks() { awk '{ print $14 + $15 }' "/proc/$pid/stat"; }
hz=$(getconf CLK_TCK)
a=$(ticks); sleep "$idle"; b=$(ticks)
rss=$(awk '/^VmRSS/ { print $2 }' "/proc/$pid/status")
hwm=$(awk '/^VmHWM/ { print $2 }' "/proc/$pid/status")
kill "$pid"; wait "$pid" 2>/dev/null || true
awk -v a="$a" -v b="$b" -v hz="$hz" -v s="$idle" 'BEGIN { printf "idle CPU at the title: %.2f %% of a core over %d s (%d ticks)\n", 100 * (b - a) / hz / s, s, b - a }'
echo "resident memory at the title: $((rss / 1024)) MB (peak $((hwm / 1024)) MB)"
