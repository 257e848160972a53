#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the formatting, then builds and runs every test: the normal build
# with its Debian package (made again from a second build directory and
# compared byte for byte), the whole suite with the software Extended
# arithmetic, the core and the command line cross-built for arm64 under
# qemu-user, the whole suite again under AddressSanitizer and
# UndefinedBehaviorSanitizer, the batch tests under ThreadSanitizer, the web
# page in a headless browser, and a short bounded run of every fuzz target.
# Every build treats warnings as errors.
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

# Every build compiles through ccache: the builds below share most of their
# objects, and a second run compiles only what changed. Paths are taken
# relative to the tree, so a clone elsewhere hits the same entries.
export CMAKE_CXX_COMPILER_LAUNCHER=ccache CMAKE_C_COMPILER_LAUNCHER=ccache
export CCACHE_BASEDIR=$PWD CCACHE_NOHASHDIR=true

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
# The same package from a second build in another directory: byte for byte.
packaging/check-reproducible.sh build/test/*.deb build/reproducible

# The core's, the plan's and the command line's suites again with the
# software Extended arithmetic (the windows take the core's texts as they
# are), and its batch output on varied cases against the x87 build's, byte
# for byte.
cmake -S . -B build/soft -G Ninja -DVEXNO_WERROR=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVEXNO_EXTENDED=soft \
    -DVEXNO_BUILD_GUI=OFF
cmake --build build/soft -j "$jobs"
ctest --test-dir build/soft --output-on-failure -j "$jobs"
compare_cases=build/soft/varied-cases.jsonl
python3 bench/compare/varied_cases.py 100000 > "$compare_cases"
build/test/cli/vexno-calc --batch < "$compare_cases" > build/soft/x87-output.jsonl
build/soft/cli/vexno-calc --batch < "$compare_cases" > build/soft/soft-output.jsonl
cmp build/soft/x87-output.jsonl build/soft/soft-output.jsonl

# arm64: the core, the plan and the command line cross-built, their tests
# under qemu-user, and the batch's output against the x86-64 build's. The
# tests that start vexno-calc as a process of their own need the kernel to
# run arm64 binaries, which it may not: the batch comparison stands in.
scripts/arm64-sysroot.sh build/arm64-sysroot
cmake -S . -B build/arm64 -G Ninja -DVEXNO_WERROR=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVEXNO_BUILD_GUI=OFF \
    -DCMAKE_TOOLCHAIN_FILE=cmake/aarch64-linux-gnu.cmake -DVEXNO_ARM64_SYSROOT=build/arm64-sysroot
cmake --build build/arm64 -j "$jobs"
ctest --test-dir build/arm64 --output-on-failure -j "$jobs" \
    -E '^(BatchProcess\.|vexno-calc\.(process|translations|output-failures)$|schemas\.real-outputs$)'
head -20000 "$compare_cases" > build/arm64/varied-cases.jsonl
qemu-aarch64 -L /usr/aarch64-linux-gnu -E LD_LIBRARY_PATH="$PWD/build/arm64-sysroot/usr/lib/aarch64-linux-gnu" \
    build/arm64/cli/vexno-calc --batch < build/arm64/varied-cases.jsonl > build/arm64/arm64-output.jsonl
head -20000 build/soft/x87-output.jsonl | cmp - build/arm64/arm64-output.jsonl

run_suite sanitize

# The batch's worker threads under ThreadSanitizer: a small build of the
# command line and its batch tests only.
run_suite tsan

# The web page: the calculation built with em++, typed into headless
# Chromium and checked against the vexno-calc tested above.
VEXNO_CALC=build/test/cli/vexno-calc scripts/web.sh test

VEXNO_FUZZ_WERROR=ON fuzz/run.sh 20
