#!/bin/sh
# Print-server backend for the tests: records each job's arguments and the
# exact document bytes in $TABRINO_CAPTURE_DIR (set by the test server's
# configuration), one "job-<id>.args" and one "job-<id>.data" per job.
if [ $# -eq 0 ]; then
  echo 'direct usb "Unknown" "Tabrino capture backend"'
  exit 0
fi
dir="${TABRINO_CAPTURE_DIR:-$(dirname "$0")/../../capture}"
tmp="$dir/.job-$1"
# Test modes chosen by the queue's address: "mode=fail" ends the job as a
# printer that cannot be reached; "mode=hold" marks the job started and keeps
# it printing until "release-<id>" appears (or the server stops the backend).
case "$DEVICE_URI" in
  *mode=fail*)
    echo "ERROR: Printer not responding (test)" >&2
    exit 1 ;;
  *mode=hold*)
    : > "$dir/job-$1.started"
    while [ ! -e "$dir/release-$1" ]; do sleep 0.05; done ;;
esac
{
  printf 'job=%s\n' "$1"
  printf 'user=%s\n' "$2"
  printf 'title=%s\n' "$3"
  printf 'copies=%s\n' "$4"
  printf 'options=%s\n' "$5"
  printf 'uri=%s\n' "$DEVICE_URI"
} > "$tmp.args" || exit 1
if [ $# -ge 6 ]; then
  cat "$6" > "$tmp.data" || exit 1
else
  cat > "$tmp.data" || exit 1
fi
# The arguments file appears last: once it is there, the job is complete.
mv "$tmp.data" "$dir/job-$1.data" && mv "$tmp.args" "$dir/job-$1.args"
