#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The calculator as an offline web page.
#   scripts/web.sh build         builds the page into build/web/
#   scripts/web.sh serve [PORT]  builds it and serves it on 127.0.0.1 (default port 8021)
#   scripts/web.sh test          builds it and runs its browser test (headless Chromium)
# Installs the Debian packages it misses, as the other scripts do.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
out=$root/build/web
wasm_build=$root/build/wasm

# Debian's emscripten looks for its node modules where Debian keeps them.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

build() {
    scripts/deps.sh web
    launcher=()
    command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    # Only the calculation and the plan, with the software Extended
    # arithmetic: the module gives the desktop's digits without an x87 unit.
    emcmake cmake -S . -B "$wasm_build" -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel \
        -DVEXNO_EXTENDED=soft -DVEXNO_BUILD_GUI=OFF -DVEXNO_BUILD_TESTS=OFF -DVEXNO_HARDEN=OFF \
        "${launcher[@]}" >/dev/null
    cmake --build "$wasm_build" --target vexno-web -j "${VEXNO_JOBS:-2}"

    rm -rf "$out"
    mkdir -p "$out/icons"
    cp web/src/*.html web/src/*.css web/src/*.js web/src/*.webmanifest "$out/"
    cp "$wasm_build/web/vexno-web.js" "$wasm_build/web/vexno-web.wasm" "$out/"
    cp web/icons/*.png "$out/icons/"
    cp assets/icon/vexno-antenna.svg "$out/icons/icon.svg"
    python3 web/tools/gen-data.py "$root" "$out/data.js"
    python3 web/tools/fill-service-worker.py "$out"
    echo "web page built in $out"
}

case "${1:-build}" in
    build) build ;;
    serve)
        build
        port=${2:-8021}
        echo "serving http://127.0.0.1:$port/"
        exec python3 -m http.server "$port" --bind 127.0.0.1 --directory "$out"
        ;;
    test)
        build
        scripts/deps.sh web-test
        command -v npm >/dev/null || scripts/deps.sh npm
        (cd web && npm ci --no-audit --no-fund --silent)
        # Debian's Python, which has Debian's selenium.
        exec /usr/bin/python3 tests/web/web_test.py --page "$out" --calc "${VEXNO_CALC:-build/test/cli/vexno-calc}"
        ;;
    *) echo "usage: $0 build|serve [PORT]|test" >&2; exit 2 ;;
esac
