#!/usr/bin/env bash
# Start-up and idle figures of the real game in a real X window (Xvfb):
#  - launch to the first frame on screen, over RUNS launches (the first one is
#    shown apart: the coldest the page cache gets without dropping it), and the
#    same for the bare Qt program first_frame_floor, launched in turn with the
#    game in the same run, with the ratio of the two medians;
#  - CPU used over IDLE_SECONDS at the title screen, and the resident memory
#    there.
# Run by hand, never by the tests:
#   bash bench/bench_startup_window.sh [path/to/valdmora] [path/to/first_frame_floor]
# Needs xvfb and a C compiler. Set CORES=0,1 to pin the game to two cores.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
game=$(realpath "${1:-$here/../build/release/valdmora}")
floor=$(realpath "${2:-$(dirname "$game")/bench/first_frame_floor}")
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
# A scratch data and settings folder: no saved window place or save slots.
export DISPLAY=$display QT_QPA_PLATFORM=xcb XDG_DATA_HOME=$work/data XDG_CONFIG_HOME=$work/config
unset QT_MEDIA_BACKEND

ms() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.1f", (b - a) / 1e6 }'; }
frames=() loads=() floors=() floor_loads=() cpus=() floor_cpus=()
# Launches one program under the probe; prints "loaded_ms frame_ms cpu_ms", or
# nothing when no frame came within 3 s.
launch() {
    rm -f "$work/probe"
    local t0=${EPOCHREALTIME/./}000
    VALDMORA_PROBE_OUT=$work/probe LD_PRELOAD=$work/probe.so taskset -c "$cores" "$1" >/dev/null 2>&1 &
    local pid=$!
    for ((w = 0; w < 300; w++)); do [[ -s "$work/probe" ]] && break; sleep 0.01; done
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    [[ -s "$work/probe" ]] || return 0
    echo "$(ms "$t0" "$(awk '/^loaded/ { print $2 }' "$work/probe")") $(ms "$t0" "$(awk '/^frame/ { print $2 }' "$work/probe")") $(ms 0 "$(awk '/^cpu/ { print $2 }' "$work/probe")")"
}
for ((i = 0; i < runs; i++)); do
    # Alternate which goes first, so neither always finds the caches warmer.
    for which in $( ((i % 2)) && echo "floor game" || echo "game floor"); do
        if [[ $which == game ]]; then
            r=$(launch "$game")
            [[ -n $r ]] || { echo "run $i: no game frame within 3 s" >&2; continue; }
            read -r l f c <<<"$r"
            loads+=("$l") frames+=("$f") cpus+=("$c")
        else
            r=$(launch "$floor")
            [[ -n $r ]] || { echo "run $i: no floor frame within 3 s" >&2; continue; }
            read -r l f c <<<"$r"
            floor_loads+=("$l") floors+=("$f") floor_cpus+=("$c")
        fi
    done
done
median() { printf '%s\n' "$@" | sort -n | awk '{ a[NR] = $1 } END { print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2 }'; }
minmax() { printf 'min %s ms, max %s ms' "$(printf '%s\n' "$@" | sort -n | head -1)" "$(printf '%s\n' "$@" | sort -n | tail -1)"; }
echo "launch -> libraries loaded: first ${loads[0]} ms, median $(median "${loads[@]}") ms over ${#loads[@]} runs (bare Qt label: median $(median "${floor_loads[@]}") ms)"
echo "launch -> first frame:      first ${frames[0]} ms, median $(median "${frames[@]}") ms, $(minmax "${frames[@]}")"
echo "bare Qt label, first frame: first ${floors[0]} ms, median $(median "${floors[@]}") ms, $(minmax "${floors[@]}")"
echo "GUI-thread CPU to the first frame: game median $(median "${cpus[@]}") ms, bare Qt label median $(median "${floor_cpus[@]}") ms"
awk -v g="$(median "${frames[@]}")" -v f="$(median "${floors[@]}")" -v gc="$(median "${cpus[@]}")" -v fc="$(median "${floor_cpus[@]}")" \
    'BEGIN { printf "game / bare Qt label (medians): %.2f wall, %.2f GUI-thread CPU\n", g / f, gc / fc }'
[[ ${FRAMES_ONLY:-0} == 1 ]] && exit 0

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
