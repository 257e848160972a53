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

run_suite() {
    local dir=$1; shift
    cmake -S . -B "$dir" -G Ninja -DVEXNO_WERROR=ON "$@"
    cmake --build "$dir" -j "$jobs"
    ctest --test-dir "$dir" --output-on-failure -j "$jobs"
}

run_suite build/test -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVEXNO_BUILD_BENCH=ON

# The Debian package: built from the tested binaries, checked by lintian,
# unpacked into a throwaway root and started; on CI also installed with
# apt-get and removed.
rm -f build/test/*.deb
(cd build/test && cpack -G DEB >/dev/null)
install_check=()
[[ ${CI:-} == true ]] && install_check=(--install)
packaging/check-deb.sh build/test/*.deb "${install_check[@]}"

ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    run_suite build/sanitize -DCMAKE_BUILD_TYPE=Debug -DVEXNO_SANITIZE=ON

# The batch's worker threads under ThreadSanitizer: a small build of the
# command line and its batch tests only.
cmake -S . -B build/tsan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVEXNO_BUILD_GUI=OFF -DVEXNO_SANITIZE_THREAD=ON -DVEXNO_WERROR=ON
cmake --build build/tsan -j "$jobs" --target vexno-cli-tests vexno-batch-process-tests vexno-calc
TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1 \
    ctest --test-dir build/tsan -R '^(Batch|BatchProcess)\.' --output-on-failure -j "$jobs"

VEXNO_FUZZ_WERROR=ON fuzz/run.sh 20
