#!/usr/bin/env bash
# ThreadSanitizer run of the render stress tests: builds the render test
# program with -fsanitize=thread (Debug, in ./build-tsan or $BUILD_DIR) and
# runs the concurrency tests, and with ALL=1 every render test. First it
# checks that the deliberate RaceCanary races are all reported.
#   scripts/tsan-render.sh            # RenderConcurrency.*
#   ALL=1 scripts/tsan-render.sh      # the whole render program
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$root/build-tsan}"
jobs="${JOBS:-2}"
generator=()
command -v ninja >/dev/null && generator=(-G Ninja)
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S "$root" -B "$build" "${generator[@]}" -DCMAKE_BUILD_TYPE=Debug \
    -DTABRINO_BUILD_BENCH=OFF \
    -DCMAKE_C_FLAGS="-fsanitize=thread" -DCMAKE_CXX_FLAGS="-fsanitize=thread" \
    -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=thread"
fi
cmake --build "$build" --target tests_render --parallel "$jobs"
program="$build/tests/tests_render"
supp="$root/tests/render/tsan.supp"
export QT_QPA_PLATFORM=offscreen

# The suppressions must not blind the run: each deliberate race of ours
# (one for every road through Qt's threads) has to be reported.
canaries=$(TSAN_OPTIONS="suppressions=$supp" "$program" --gtest_list_tests \
  --gtest_filter='RaceCanary.*' --gtest_also_run_disabled_tests | sed -n 's/^  \([A-Za-z0-9_]*\).*/\1/p')
[ -n "$canaries" ] || { echo "tsan-render: no RaceCanary tests found" >&2; exit 1; }
for canary in $canaries; do
  report=$(TSAN_OPTIONS="halt_on_error=0 exitcode=0 suppressions=$supp" "$program" \
    --gtest_filter="RaceCanary.$canary" --gtest_also_run_disabled_tests 2>&1 || true)
  case "$report" in
    *"WARNING: ThreadSanitizer: data race"*) ;;
    *) echo "tsan-render: RaceCanary.$canary was not reported: tests/render/tsan.supp hides our races" >&2
       exit 1 ;;
  esac
done
echo "tsan-render: every RaceCanary race was reported"

filter='RenderConcurrency.*'
[ "${ALL:-0}" = 1 ] && filter='*'
# Qt's own allocations across its threads are ignored (see tsan.supp); our
# hand-overs through Qt are marked in src/platform/ThreadHandOver.h.
TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 suppressions=$supp ${TSAN_OPTIONS:-}" \
TABRINO_RENDER_STRESS_ITERATIONS="${ITERATIONS:-200}" \
  "$program" --gtest_filter="$filter"
