#!/usr/bin/env bash
# The layer check passes on a tree whose includes point down and fails,
# naming file and line, on one include that runs up.
set -u
check="$1"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$tmp/src/low" "$tmp/src/high/widgets" "$tmp/src/side"
cat > "$tmp/floors.md" <<'MD'
| floor | folder | what |
|---|---|---|
| 0 | `low` | bottom |
| 1 | `high` | top |
| 1 | `side` | beside top |
MD
printf '#pragma once\n' > "$tmp/src/low/A.h"
printf '#include "low/A.h"\n#include "high/B.h"\n' > "$tmp/src/high/widgets/C.cpp"
printf '#pragma once\n#include "low/A.h"\n#include <vector>\n' > "$tmp/src/high/B.h"
printf '#include "low/A.h"\n' > "$tmp/src/side/D.cpp"

fail() { echo "FAIL: $*"; exit 1; }

"$check" --src "$tmp/src" --table "$tmp/floors.md" >"$tmp/out" 2>&1 || fail "a tree that points down was refused: $(cat "$tmp/out")"

printf '#pragma once\n#include "high/B.h"\n' > "$tmp/src/low/A.h"
if "$check" --src "$tmp/src" --table "$tmp/floors.md" >"$tmp/out" 2>&1; then fail "an upward include passed"; fi
grep -q 'src/low/A.h:2: includes "high/B.h"' "$tmp/out" || fail "the report does not name file and line: $(cat "$tmp/out")"
printf '#pragma once\n' > "$tmp/src/low/A.h"

# Folders on one floor do not include each other.
printf '#include "high/B.h"\n' > "$tmp/src/side/D.cpp"
if "$check" --src "$tmp/src" --table "$tmp/floors.md" >"$tmp/out" 2>&1; then fail "a sideways include passed"; fi
printf '#include "low/A.h"\n' > "$tmp/src/side/D.cpp"

# A folder with no floor is named, not passed over.
mkdir -p "$tmp/src/stray" && printf '#include "low/A.h"\n' > "$tmp/src/stray/E.cpp"
if "$check" --src "$tmp/src" --table "$tmp/floors.md" >"$tmp/out" 2>&1; then fail "a folder without a floor passed"; fi
grep -q 'src/stray/E.cpp' "$tmp/out" || fail "the folder without a floor is not named"

echo "layer check: all cases behave"
