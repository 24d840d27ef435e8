#!/usr/bin/env bash
# Builds the fuzz harnesses with clang and runs each for a bounded time from
# its committed seed corpus. Fails on any finding and keeps what found it.
#
# Usage: tests/fuzz/run.sh [SECONDS_PER_HARNESS]   (default 30)
# TORVEL_FUZZ_BUILD names the build folder (default build-fuzz at the root).
set -euo pipefail
seconds=${1:-30}
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=${TORVEL_FUZZ_BUILD:-$root/build-fuzz}

cmake -S "$here" -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    >/dev/null
cmake --build "$build" -j"$(nproc)" >/dev/null

# New inputs go to a scratch corpus outside the repository; the seeds are only read.
work=$(mktemp -d "${TMPDIR:-/tmp}/torvel-fuzz.XXXXXX")
# The harnesses write every input to a file of its own; memory spares the disk.
inputs=${TMPDIR:-/tmp}
[[ -d /dev/shm && -w /dev/shm ]] && inputs=/dev/shm
failed=0
for harness in items lines; do
    mkdir -p "$work/$harness/corpus"
    log="$work/$harness/log"
    if TMPDIR="$inputs" "$build/fuzz_$harness" -max_total_time="$seconds" -max_len=4096 -timeout=10 \
        -print_final_stats=1 -artifact_prefix="$work/$harness/" \
        "$work/$harness/corpus" "$here/corpus/$harness" >"$log" 2>&1; then
        units=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
        echo "fuzz_$harness: ${units:-?} inputs in ${seconds} s, no finding"
    else
        failed=1
        echo "fuzz_$harness: FINDING"
        tail -n 40 "$log"
    fi
done

if ((failed)); then
    echo "Logs and the inputs that failed are kept in $work"
    exit 1
fi
rm -rf "$work"
