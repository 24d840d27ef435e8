#!/usr/bin/env bash
# Installs what Torvel needs on a Debian machine, as root. With "test", also
# what the tests need. Installs only what is missing.
set -euo pipefail

packages=(g++ cmake make qt6-base-dev libgl-dev fonts-liberation fonts-dejavu-core)
if [[ "${1:-}" == "test" ]]; then
    packages+=(libgtest-dev xvfb xauth xdotool x11-utils openbox imagemagick python3 util-linux mount
               clang libclang-rt-dev
               libx11-6 libxtst6 dbus at-spi2-core python3-gi gir1.2-atspi-2.0)
fi

bash "$(dirname "$0")/install-missing.sh" "${packages[@]}"
