#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test, then builds
# the tests again with AddressSanitizer + UndefinedBehaviorSanitizer and runs
# them once more, then fuzzes the save-slot reader for a minute. Never opens a
# window: the tests run on Qt's offscreen platform, and nothing reads
# standard input.
#
#   bash scripts/test.sh                 # every pass (what CI runs)
#   bash scripts/test.sh release asan    # any of: release, asan, fuzz
#
# FUZZ_SECONDS (default 60) bounds the fuzzing pass.
set -euo pipefail
cd "$(dirname "$0")/.."
stages=("${@:-release asan fuzz}")
stages=(${stages[*]})
jobs=$(nproc)

bash scripts/install-deps.sh

stamp() { printf '[test.sh] %s %s\n' "$(date -u +%H:%M:%S)" "$*"; }

for stage in "${stages[@]}"; do
    case "$stage" in
    release)
        stamp "release: build"
        cmake --preset release >/dev/null
        cmake --build --preset release -j"$jobs"
        stamp "release: test"
        ctest --preset release -j"$jobs"
        ;;
    asan)
        stamp "asan: build"
        cmake --preset asan >/dev/null
        cmake --build --preset asan -j"$jobs"
        stamp "asan: test"
        # Any sanitizer report fails the test that produced it. Leak checking
        # stays on; scripts/lsan.supp names the few leaks that are Qt's or
        # the system libraries' own, never ours.
        export ASAN_OPTIONS="halt_on_error=1:abort_on_error=0:detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1"
        export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0"
        export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
        # The package is built and checked by the release pass.
        ctest --preset asan -j"$jobs" -LE package
        ;;
    fuzz)
        stamp "fuzz: build"
        cmake --preset fuzz >/dev/null
        cmake --build --preset fuzz -j"$jobs"
        # Seeded with real saves; what it finds stays in a scratch corpus.
        corpus=$(mktemp -d)
        stamp "fuzz: run ${FUZZ_SECONDS:-60} s"
        ASAN_OPTIONS="detect_leaks=1" UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1" \
            ./build/fuzz/tools/fuzz/fuzz_save_slot -max_total_time="${FUZZ_SECONDS:-60}" \
            -max_len=65536 -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 -dict=tools/fuzz/save.dict \
            -artifact_prefix=build/fuzz/ "$corpus" tools/fuzz/corpus 2>build/fuzz/fuzz.log \
            || { tail -n 60 build/fuzz/fuzz.log; rm -rf "$corpus"; exit 1; }
        grep -E "^Done|exec_per_sec" build/fuzz/fuzz.log || true
        rm -rf "$corpus"
        ;;
    *)
        echo "unknown stage '$stage' (release, asan, fuzz)" >&2
        exit 2
        ;;
    esac
done
stamp "done"
