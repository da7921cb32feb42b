#!/usr/bin/env bash
# ThreadSanitizer run of the render stress tests: builds the render test
# program with -fsanitize=thread (Debug, in ./build-tsan or $BUILD_DIR) and
# runs the concurrency tests, and with ALL=1 every render test.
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
filter='RenderConcurrency.*'
[ "${ALL:-0}" = 1 ] && filter='*'
# Qt itself is not instrumented: its internal hand-overs are suppressed.
TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 suppressions=$root/tests/render/tsan.supp ${TSAN_OPTIONS:-}" \
QT_QPA_PLATFORM=offscreen TABRINO_RENDER_STRESS_ITERATIONS="${ITERATIONS:-200}" \
  "$build/tests/tests_render" --gtest_filter="$filter"
