#!/usr/bin/env bash
# Runs one test program in the same environment on every machine.
#
# Nothing of the caller's environment reaches the program but the sanitizer
# options. It gets a home, a temporary folder and an XDG runtime folder of
# its own, the C.UTF-8 locale, no display, and a session-bus address that
# names a socket that does not exist: nothing asks for a bus that a machine
# may or may not start on demand. Whatever else it needs comes as NAME=VALUE.
#
# With --unprivileged it runs as user nobody (65534), from a copy of the
# program (and of the sanitizers' suppressions) that this user can reach,
# wherever the build lies: root writes through file permissions, nobody
# does not.
#
# Usage: clean-env.sh [--unprivileged] [NAME=VALUE ...] PROGRAM [ARGUMENT ...]
set -euo pipefail

unprivileged=0
if [[ ${1:-} == --unprivileged ]]; then
    unprivileged=1
    shift
fi
settings=()
while [[ $# -gt 0 && $1 == *=* ]]; do
    settings+=("$1")
    shift
done
program=$1
shift

scratch=$(mktemp -d /tmp/torvel-test.XXXXXX)
trap 'rm -rf "$scratch"' EXIT
mkdir -m 0700 "$scratch/home" "$scratch/tmp" "$scratch/runtime"

environment=(PATH=/usr/bin:/bin LANG=C.UTF-8 HOME="$scratch/home" TMPDIR="$scratch/tmp"
             XDG_RUNTIME_DIR="$scratch/runtime"
             DBUS_SESSION_BUS_ADDRESS="unix:path=$scratch/runtime/no-bus")
for name in ASAN_OPTIONS UBSAN_OPTIONS LSAN_OPTIONS; do
    [[ -v $name ]] && environment+=("$name=${!name}")
done

if ((!unprivileged)); then
    env -i "${environment[@]}" "${settings[@]}" "$program" "$@"
    exit
fi

chmod 0755 "$scratch"
mkdir -m 0755 "$scratch/bin"
cp "$program" "$scratch/bin/"
program=$scratch/bin/$(basename "$program")
# The suppressions file of the leak checker lies in the source tree.
for i in "${!environment[@]}"; do
    if [[ ${environment[$i]} =~ ^LSAN_OPTIONS=(.*:)?suppressions=([^:]*)(:.*)?$ ]]; then
        cp "${BASH_REMATCH[2]}" "$scratch/bin/lsan.supp"
        environment[$i]="LSAN_OPTIONS=${BASH_REMATCH[1]}suppressions=$scratch/bin/lsan.supp${BASH_REMATCH[3]}"
    fi
done
chmod -R a+rX "$scratch/bin"
chown -R 65534:65534 "$scratch/home" "$scratch/tmp" "$scratch/runtime"
setpriv --reuid=65534 --regid=65534 --clear-groups \
    env -i "${environment[@]}" "${settings[@]}" "$program" "$@"
