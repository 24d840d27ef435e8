#!/usr/bin/env bash
# Installs what the game needs, builds the game alone and starts it. Needs a
# desktop session to show its windows.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null

# The compiler's progress on one line; its whole output only if it fails.
log=$(mktemp)
if ! cmake --build build --target torvel -j"$(nproc)" 2>&1 | tee "$log" |
    awk 'match($0, /^\[ *[0-9]+%\]/) { printf "\rBuilding Torvel: %s", substr($0, RSTART + 1, RLENGTH - 2); fflush() }
         END { print "" }'; then
    cat "$log"
    rm -f "$log"
    exit 1
fi
rm -f "$log"
exec build/torvel
