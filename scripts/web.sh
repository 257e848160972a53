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

# simdjson, which the plan file's reader uses, comes in Debian's
# libsimdjson-dev as a header and a shared library for the machine only;
# em++ needs its source. The source package of the very version the
# desktop build uses (bookworm's 3.0.1-1, which patches nothing) carries it
# as one file, singleheader/simdjson.cpp, whose simdjson.h is the one
# Debian installs. The tarball comes from the archive apt uses, is kept
# outside the tree, and is checked against the SHA-256 that bookworm's
# signed source index gives for it each time before its two files are
# taken into the build directory.
simdjson_tarball=simdjson_3.0.1.orig.tar.gz
simdjson_sha256=156b1bc5eb0561b2bd166b46d191fd3d95a3e709cc63761477d3b7aec2b6e9ed
simdjson_cache=${XDG_CACHE_HOME:-$HOME/.cache}/vexno
simdjson_source=$wasm_build/simdjson-3.0.1

simdjson_checked() {
    echo "$simdjson_sha256  $simdjson_cache/$simdjson_tarball" | sha256sum --check --quiet --status 2>/dev/null
}

fetch_simdjson() {
    if ! simdjson_checked; then
        mkdir -p "$simdjson_cache"
        local archive
        archive=$(apt-get indextargets --format '$(REPO_URI) $(RELEASE) $(COMPONENT)' 'Identifier: Packages' |
            awk '$2 !~ /-/ && $3 == "main" { print $1; exit }')
        [[ -n $archive ]] || { echo "no Debian archive in apt's sources to fetch simdjson from" >&2; exit 1; }
        # apt's fetcher checks the hash as it downloads.
        /usr/lib/apt/apt-helper -qq -o APT::Sandbox::User=root download-file \
            "${archive%/}/pool/main/s/simdjson/$simdjson_tarball" "$simdjson_cache/$simdjson_tarball" \
            "SHA256:$simdjson_sha256"
        simdjson_checked || { echo "$simdjson_tarball does not have its SHA-256" >&2; exit 1; }
    fi
    # Taken once into a build directory, so that a rebuild finds it unchanged.
    [[ -f $simdjson_source/$simdjson_sha256 ]] && return
    rm -rf "$simdjson_source"
    mkdir -p "$simdjson_source"
    tar -xzf "$simdjson_cache/$simdjson_tarball" -C "$simdjson_source" --strip-components=2 \
        simdjson-3.0.1/singleheader/simdjson.cpp simdjson-3.0.1/singleheader/simdjson.h
    touch "$simdjson_source/$simdjson_sha256"
}

build() {
    scripts/deps.sh web
    fetch_simdjson
    launcher=()
    command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    # emar and emranlib start Python only to call LLVM's archiver, which
    # takes seconds each on a busy machine: the archives are made by the
    # archiver emscripten names.
    local llvm_bin llvm_suffix
    llvm_bin=$(em-config LLVM_ROOT)
    llvm_suffix=$(em-config LLVM_ADD_VERSION)
    llvm_suffix=${llvm_suffix:+-$llvm_suffix}
    # Only the calculation and the plan, with the software Extended
    # arithmetic: the module gives the desktop's digits without an x87 unit.
    emcmake cmake -S . -B "$wasm_build" -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel \
        -DVEXNO_EXTENDED=soft -DVEXNO_BUILD_GUI=OFF -DBUILD_TESTING=OFF -DVEXNO_HARDEN=OFF \
        -DVEXNO_SIMDJSON_SINGLEHEADER="$simdjson_source" \
        -DCMAKE_AR="$llvm_bin/llvm-ar$llvm_suffix" -DCMAKE_RANLIB="$llvm_bin/llvm-ranlib$llvm_suffix" \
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
