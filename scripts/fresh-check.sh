#!/usr/bin/env bash
# Runs the README's two set-up commands as a new user would: on a freshly made
# minimal Debian 12, from a clone in root's home folder, with a clean login
# environment.
#
#  1. `bash scripts/play.sh` installs, builds and starts the game on a virtual
#     display of this machine; the "License" window must show, and closing it
#     must end the command with status 0 and leave agree.dat as shipped.
#  2. `bash scripts/test.sh` must then pass whole, and no test may skip.
#
# The system is a `debootstrap --variant=minbase` from the Debian mirror that
# this machine's apt sources name, made once and kept pristine under
# TORVEL_FRESH_CACHE (default /var/cache/torvel-fresh); each run works on a
# throwaway overlay of it. Everything runs in private mount and process
# namespaces, so nothing stays mounted or running when the check ends or is
# killed. It checks what is committed: the clone is made from HEAD (a
# checkout without its .git folder is copied as it is).
#
# Usage, as root: bash scripts/fresh-check.sh
set -euo pipefail

suite=bookworm
# Root's login environment on a fresh Debian, and nothing else.
login=(HOME=/root USER=root LOGNAME=root SHELL=/bin/bash MAIL=/var/mail/root TERM=dumb
       PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin)

say() { printf '== %s\n' "$*"; }
fail() { printf 'fresh-check: %s\n' "$*" >&2; exit 1; }

# The part that runs inside the namespaces: FRESH_BASE, FRESH_WORK and
# FRESH_REPO come from the part below.
if [[ ${1:-} == --inside ]]; then
    root=$FRESH_WORK/root
    mkdir "$FRESH_WORK"/{upper,overlay,root}
    # An overlay is a mount point of its own, so / of the system is one, as
    # on a real machine: tests that make their own mounts private need it.
    mount -t overlay overlay \
        -o "lowerdir=$FRESH_BASE,upperdir=$FRESH_WORK/upper,workdir=$FRESH_WORK/overlay" "$root"
    mount -t proc proc "$root/proc"
    mount -t sysfs sysfs "$root/sys"
    mount --rbind /dev "$root/dev"
    cp /etc/resolv.conf "$root/etc/resolv.conf"
    if git -C "$FRESH_REPO" rev-parse --git-dir >/dev/null 2>&1; then
        git clone --quiet --no-hardlinks "$FRESH_REPO" "$root/root/torvel"
    else # a checkout without its history: its files, without what a build left
        mkdir "$root/root/torvel"
        tar -C "$FRESH_REPO" --exclude='./build*' -cf - . | tar -C "$root/root/torvel" -xf -
    fi
    in_system() { chroot "$root" /usr/bin/env -i "${login[@]}" "$@"; }

    # The virtual display lives in this namespace only; the system sees its socket.
    mkdir -p /tmp/.X11-unix "$root/tmp/.X11-unix"
    mount -t tmpfs -o mode=1777 tmpfs /tmp/.X11-unix
    Xvfb -displayfd 9 -screen 0 1280x1024x24 -nolisten tcp 9>"$FRESH_WORK/display" \
        >/dev/null 2>&1 &
    for _ in $(seq 100); do
        [[ -s $FRESH_WORK/display ]] && break
        sleep 0.1
    done
    display=:$(cat "$FRESH_WORK/display")
    [[ $display != : ]] || fail "Xvfb did not start"
    DISPLAY=$display openbox >/dev/null 2>&1 &
    mount --bind /tmp/.X11-unix "$root/tmp/.X11-unix"

    say "The play command: bash scripts/play.sh"
    started=$SECONDS
    in_system DISPLAY="$display" bash -c 'cd /root/torvel && bash scripts/play.sh' &
    play=$!
    window=
    while [[ -z $window ]]; do
        kill -0 "$play" 2>/dev/null || fail "the play command ended before the License window showed"
        ((SECONDS - started < 2400)) || fail "no License window after 40 minutes"
        sleep 1
        window=$(DISPLAY=$display xdotool search --onlyvisible --name '^License$' 2>/dev/null |
            head -n 1) || true
    done
    say "The License window showed $((SECONDS - started)) s after the play command started"
    sleep 1
    DISPLAY=$display xdotool windowactivate --sync "$window" key --clearmodifiers alt+F4
    status=0
    wait "$play" || status=$?
    ((status == 0)) || fail "closing the License window ended the play command with status $status"
    cmp -s "$root/root/torvel/build/agree.dat" "$root/root/torvel/assets/agree.dat" ||
        fail "the play command changed agree.dat"
    umount "$root/tmp/.X11-unix"

    say "The test command: bash scripts/test.sh"
    started=$SECONDS
    in_system bash -c 'cd /root/torvel && bash scripts/test.sh' 2>&1 | tee "$FRESH_WORK/test.log"
    say "The test command passed in $((SECONDS - started)) s"
    if grep -A20 'The following tests did not run' "$FRESH_WORK/test.log"; then
        fail "tests skipped on a fresh machine"
    fi
    exit 0
fi

((EUID == 0)) || fail "run it as root: it makes a system and mounts it"
repo=$(cd "$(dirname "$0")/.." && pwd)
cache=${TORVEL_FRESH_CACHE:-/var/cache/torvel-fresh}

# What this machine needs to make the system and to show the play command's window.
bash "$repo/scripts/install-missing.sh" debootstrap git xvfb xdotool openbox

# The first mirror that this machine's apt sources name for the suite, in
# either format: "deb [options] URI SUITE ..." lines or deb822 stanzas.
mirror=$(
    for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
        [[ -f $file ]] && awk -v suite="$suite" \
            '$1 == "deb" { sub(/\[[^]]*\][ \t]*/, ""); if ($3 == suite) print $2 }' "$file"
    done
    for file in /etc/apt/sources.list.d/*.sources; do
        [[ -f $file ]] && awk -v suite="$suite" 'BEGIN { RS = ""; FS = "\n" } {
            uri = ""; deb = 0; ours = 0; enabled = 1
            for (i = 1; i <= NF; i++) {
                if ($i ~ /^Types:/ && $i ~ /[ \t]deb([ \t]|$)/) deb = 1
                if ($i ~ /^Enabled:[ \t]*no/) enabled = 0
                if ($i ~ /^URIs:/) { split($i, u, /[ \t]+/); uri = u[2] }
                if ($i ~ /^Suites:/) { n = split($i, s, /[ \t]+/); for (j = 2; j <= n; j++) if (s[j] == suite) ours = 1 }
            }
            if (deb && ours && enabled && uri != "") print uri
        }' "$file"
    done | head -n 1
)
[[ -n $mirror ]] || fail "this machine's apt sources name no Debian mirror for $suite"

base=$cache/$suite-minbase
if [[ ! -d $base ]]; then
    say "Making a minimal Debian $suite from $mirror"
    mkdir -p "$cache"
    rm -rf "$base.partial"
    if ! debootstrap --variant=minbase "$suite" "$base.partial" "$mirror" \
        >"$cache/debootstrap.log" 2>&1; then
        tail -n 20 "$cache/debootstrap.log" >&2
        fail "debootstrap failed"
    fi
    mv "$base.partial" "$base"
fi

work=$(mktemp -d /var/tmp/torvel-fresh.XXXXXX)
trap 'rm -rf "$work"' EXIT
started=$SECONDS
FRESH_BASE=$base FRESH_WORK=$work FRESH_REPO=$repo \
    unshare --mount --propagation private --pid --fork --kill-child bash "$0" --inside
say "Both commands passed on a fresh Debian $suite in $((SECONDS - started)) s"
