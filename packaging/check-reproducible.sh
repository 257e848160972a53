#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The package is the same whenever and wherever it is built: builds the
# source again in a second build directory (only what the package holds;
# with ccache most objects come from the first build), makes its package
# with nothing set in the environment and compares it with the first, byte
# for byte.
#
#   packaging/check-reproducible.sh FIRST.deb SECOND-BUILD-DIR
set -euo pipefail
first=$(realpath "${1:?usage: check-reproducible.sh FIRST.deb SECOND-BUILD-DIR}")
dir=$(realpath -m "${2:?usage: check-reproducible.sh FIRST.deb SECOND-BUILD-DIR}")
cd "$(dirname "$0")/.."
fail() { echo "check-reproducible: $*" >&2; exit 1; }

cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVEXNO_WERROR=ON -DBUILD_TESTING=OFF >/dev/null
cmake --build "$dir" -j "$(nproc)" >/dev/null
rm -f "$dir"/*.deb
(cd "$dir" && env -u SOURCE_DATE_EPOCH cpack -G DEB >/dev/null)
second=$(echo "$dir"/*.deb)

if ! cmp -s "$first" "$second"; then
    # Name the files that differ, to start the search from.
    scratch=$(mktemp -d)
    trap 'rm -rf "$scratch"' EXIT
    for which in first second; do
        mkdir "$scratch/$which"
        dpkg-deb -R "${!which}" "$scratch/$which"
        dpkg-deb --fsys-tarfile "${!which}" | tar -tv --full-time >"$scratch/$which.list"
    done
    diff -r "$scratch/first" "$scratch/second" >&2 || true
    diff "$scratch/first.list" "$scratch/second.list" >&2 || true
    fail "$second differs from $first"
fi
echo "check-reproducible: $(basename "$first") is the same from $dir"
