#!/usr/bin/env bash
# Sets up, builds and runs every test: the suite on the normal build, then
# again on a build with AddressSanitizer and UndefinedBehaviorSanitizer, then
# a short fuzzing run of the readers of outside bytes.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh test
jobs=$(nproc)

echo "== Normal build"
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON >/dev/null
cmake --build build -j"$jobs"
(cd build && ctest --output-on-failure --no-tests=error -j"$jobs")

echo "== Sanitizer build"
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DTORVEL_SANITIZE=ON -DBUILD_TESTING=ON >/dev/null
cmake --build build-asan -j"$jobs"
# intercept_tls_get_addr=0: GCC 12's run time can take an ordinary block of
# thread-local memory for an old glibc's header and then crash the leak
# checker's tracer at exit ("Tracer caught signal 11"), at random.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:intercept_tls_get_addr=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$PWD/tests/sanitizers/lsan.supp:print_suppressions=0"
(cd build-asan && ctest --output-on-failure --no-tests=error -j"$jobs")

echo "== Fuzzing"
bash tests/fuzz/run.sh 30

echo "== System Information launcher on Windows, under wine"
bash tests/wine/run.sh
