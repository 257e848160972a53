#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages a task needs, only those that are missing.
# Usage: scripts/deps.sh run|test|web|web-test|npm
set -euo pipefail

run_packages=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-svg-dev qt6-qpa-plugins libqt6svg6 libgl-dev libegl-dev libxkbcommon-dev
    qt6-charts-dev libqt6charts6 libqt6opengl6-dev
    libcli11-dev nlohmann-json3-dev libsimdjson-dev
    fonts-liberation2 libxcb1-dev
    qt6-tools-dev qt6-l10n-tools gettext
)
test_packages=(
    "${run_packages[@]}"
    libgtest-dev googletest libbenchmark-dev libmpfr-dev ccache
    g++-aarch64-linux-gnu crossbuild-essential-arm64 qemu-user
    xvfb xauth xdotool x11-apps x11-utils imagemagick hyperfine time
    clang clang-format libclang-rt-14-dev locales-all
    python3-xlib gdb dbus-daemon
    twm dbus-x11
    at-spi2-core python3-gi gir1.2-atspi-2.0
    desktop-file-utils appstream man-db dpkg-dev file lintian shared-mime-info
    python3-jsonschema
    poppler-utils
)

# The web page: its WebAssembly build, then its browser test.
web_packages=(cmake ninja-build python3 nlohmann-json3-dev emscripten nodejs)
web_test_packages=("${web_packages[@]}" chromium chromium-driver python3-selenium)

case "${1:-}" in
    run) wanted=("${run_packages[@]}") ;;
    test) wanted=("${test_packages[@]}" "${web_test_packages[@]}") ;;
    web) wanted=("${web_packages[@]}") ;;
    web-test) wanted=("${web_test_packages[@]}") ;;
    npm) wanted=(npm) ;;  # only where node came without it
    *) echo "usage: $0 run|test|web|web-test|npm" >&2; exit 2 ;;
esac

missing=()
for package in "${wanted[@]}"; do
    status=$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null || true)
    [[ "$status" == installed ]] || missing+=("$package")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing missing packages: ${missing[*]}"
sudo_cmd=()
[[ $(id -u) -ne 0 ]] && sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
