#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Unpacks Debian's arm64 packages of the libraries vexno-calc links into a
# directory of its own, for the arm64 cross build (cmake/aarch64-linux-gnu.cmake).
# Nothing is installed: the host's own packages of the same names stay.
# Usage: scripts/arm64-sysroot.sh DIR
set -euo pipefail
dir=$(realpath -m "${1:?usage: $0 DIR}")
packages=(libsimdjson-dev:arm64 libsimdjson14:arm64)
stamp="$dir/.packages"
[[ -f $stamp && $(cat "$stamp") == "${packages[*]}" ]] && exit 0

if ! dpkg --print-foreign-architectures | grep -qx arm64; then
    sudo_cmd=()
    [[ $(id -u) -ne 0 ]] && sudo_cmd=(sudo)
    "${sudo_cmd[@]}" dpkg --add-architecture arm64
    "${sudo_cmd[@]}" apt-get update -qq
fi
downloads=$(mktemp -d)
chmod 755 "$downloads"  # apt fetches as its own user
trap 'rm -rf "$downloads"' EXIT
(cd "$downloads" && apt-get download -qq "${packages[@]}")
rm -rf "$dir"
mkdir -p "$dir"
for deb in "$downloads"/*.deb; do
    dpkg-deb -x "$deb" "$dir"
done
echo "${packages[*]}" > "$stamp"
