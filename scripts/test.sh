#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the formatting, then builds and runs every test: the normal build
# with its Debian package, the whole suite again under AddressSanitizer and
# UndefinedBehaviorSanitizer, the batch tests under ThreadSanitizer, and a
# short bounded run of every fuzz target. Every build treats warnings as
# errors.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh test
scripts/format.sh --check

# No include cycles, and a calculation core free of Qt, ui/ and cli/.
python3 scripts/check-includes.py

export QT_QPA_PLATFORM=offscreen
export DBUS_SESSION_BUS_ADDRESS=disabled:
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
jobs=$(nproc)

# Each build is a preset of CMakePresets.json, in build/<preset>.
run_suite() {
    local preset=$1
    cmake --preset "$preset"
    cmake --build --preset "$preset" -j "$jobs"
    ctest --preset "$preset" -j "$jobs"
}

run_suite test

# The Debian package: built from the tested binaries, checked by lintian,
# unpacked into a throwaway root and started; on CI also installed with
# apt-get and removed.
rm -f build/test/*.deb
(cd build/test && cpack -G DEB >/dev/null)
install_check=()
[[ ${CI:-} == true ]] && install_check=(--install)
packaging/check-deb.sh build/test/*.deb "${install_check[@]}"

run_suite sanitize

# The batch's worker threads under ThreadSanitizer: a small build of the
# command line and its batch tests only.
run_suite tsan

VEXNO_FUZZ_WERROR=ON fuzz/run.sh 20
