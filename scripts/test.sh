#!/usr/bin/env bash
# Installs what is needed, builds everything and runs every test.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"
"$root/scripts/install-deps.sh"
# Includes point down the floors of docs/architecture.md.
"$root/scripts/check-layers.sh"
# QtTest's QTRY_, QVERIFY and QCOMPARE report to a QtTest run the suite does not have: inside a
# gtest test a failed one only returns, and the test passes. Wait with UiTest::waitFor instead.
if grep -rnE '\b(QTRY_[A-Z_]+|QVERIFY[A-Z0-9_]*|QCOMPARE[A-Z_]*)\(' "$root/tests" "$root/bench"; then
  echo "Use gtest assertions and UiTest::waitFor, not QtTest's checks (above)." >&2
  exit 1
fi
# A fixed pause makes a test depend on the machine's speed: wait for the event
# (UiTest::waitFor, waitPastTimers, the queue run). Only the waiting helpers poll;
# an event loop run for a set time (runFor) is a pause too, in the helpers as well.
# Sleeping a thread is a pause as well; the only ones left are the test print
# server's polls for its start and for a job's file, named here one by one.
sleeps='\bQThread::(msleep|sleep|usleep)\b|\bstd::this_thread::sleep_(for|until)\b|(^|[^A-Za-z0-9_.>])(usleep|nanosleep|sleep|clock_nanosleep)\s*\('
allowed_sleeps="^$root/tests/support/cups/CupsTestServer\.cpp:[0-9]+:\s*QThread::msleep\(50\);\s*$"
if grep -rnE 'QTest::qWait\((\s*[1-9]|\s*[A-Za-z_])' "$root/tests" "$root/bench" | grep -v "^$root/tests/support/" \
  || grep -rnE '\brunFor\(' "$root/tests" "$root/bench" \
  || grep -rnE "$sleeps" "$root/tests" "$root/bench" | grep -vE "$allowed_sleeps"; then
  echo "Tests wait for events, never a fixed time (above)." >&2
  exit 1
fi
"$root/scripts/build.sh"

# A private X server for the tests that take screenshots.
xvfb_pid=""
cleanup() { [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true; }
trap cleanup EXIT
display=""
for n in $(seq 91 120); do
  if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then display=":$n"; break; fi
done
Xvfb "$display" -screen 0 1600x1000x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
export DISPLAY="$display"
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X${display#:}" ] && break; sleep 0.1; done

cd "$build"
jobs="${JOBS:-$(nproc)}"
ctest --output-on-failure --parallel "$jobs" --timeout 600
# The file and number code must give the same results under a comma-decimal locale.
echo "== again under de_DE.UTF-8 =="
LC_ALL=de_DE.UTF-8 LANG=de_DE.UTF-8 ctest --output-on-failure --parallel "$jobs" --timeout 600 \
  -R '^(platform|util|context|document|elements|render|label|printer|print|datasource)\.'
