#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks a built Debian package: lintian finds nothing to say about it, its
# dependencies resolve, its programs are hardened, it unpacks into a
# throwaway root with everything in place, and both programs start from
# there. With --install (CI machines only: it changes the system) it also
# installs the package with apt-get, starts the installed programs and
# removes it again.
#
#   packaging/check-deb.sh path/to/package.deb [--install]
set -euo pipefail

deb=$(realpath "${1:?usage: check-deb.sh package.deb [--install]}")
install=${2:-}
fail() { echo "check-deb: $*" >&2; exit 1; }

sudo_cmd=()
[[ $(id -u) -ne 0 ]] && sudo_cmd=(sudo)

# Every tag lintian knows, down to the pedantic ones, counts: the hardening
# tags are of the "info" kind. An override needs a written reason in the
# package.
lintian --pedantic --display-info --fail-on error,warning,info,pedantic "$deb" ||
    fail "lintian has something to say about $(basename "$deb") (above)"

# Dependencies must resolve against the machine's package lists.
if [[ -z $(ls -A /var/lib/apt/lists 2>/dev/null | grep -v -e lock -e partial) ]]; then
    "${sudo_cmd[@]}" apt-get update -qq
fi
apt-get install --simulate --no-install-recommends "$deb" >/dev/null || fail "dependencies do not resolve"

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root"
doc=usr/share/doc/vexno-antenna-calculator
# The plan window's module, in the program's private library directory.
plan_module=$(cd "$root" && find usr/lib -path '*/vexno-antenna/vexno-plan-window.so' -print -quit)
[[ -n $plan_module ]] || fail "the plan window's module (vexno-antenna/vexno-plan-window.so) is missing"
for file in usr/bin/vexno-antenna usr/bin/vexno-calc $plan_module \
            usr/share/applications/org.vexno.antennacalculator.desktop \
            usr/share/metainfo/org.vexno.antennacalculator.metainfo.xml \
            usr/share/mime/packages/org.vexno.antennacalculator.xml \
            usr/share/icons/hicolor/scalable/apps/org.vexno.antennacalculator.svg \
            usr/share/icons/hicolor/64x64/apps/org.vexno.antennacalculator.png \
            usr/share/man/man1/vexno-antenna.1.gz usr/share/man/man1/vexno-calc.1.gz \
            usr/share/man/ru/man1/vexno-antenna.1.gz usr/share/man/ru/man1/vexno-calc.1.gz \
            usr/share/man/uk/man1/vexno-antenna.1.gz usr/share/man/uk/man1/vexno-calc.1.gz \
            usr/share/bash-completion/completions/vexno-antenna \
            usr/share/bash-completion/completions/vexno-calc \
            usr/share/vexno-antenna-calculator/schemas/batch-answer.schema.json \
            $doc/copyright $doc/changelog.gz $doc/README; do
    [[ -e $root/$file ]] || fail "missing /$file"
done
grep -q '^License: GPL-3.0-or-later$' "$root/$doc/copyright" || fail "the copyright file names no GPL-3.0-or-later"

# Lintian checks PIE, RELRO, bind-now and fortified functions (the
# "hardening-no-*" tags); the stack protector it leaves out.
for program in vexno-antenna vexno-calc; do
    symbols=$(readelf --dyn-syms --wide "$root/usr/bin/$program")
    grep -q '__stack_chk_fail' <<<"$symbols" || fail "$program is built without the stack protector"
done

start_both() {
    local bin=$1
    local answer
    answer=$("$bin/vexno-calc" --sep . --json) || fail "$bin/vexno-calc fails"
    grep -q '"text": "-143"' <<<"$answer" || fail "$bin/vexno-calc gives no result"
    [[ $("$bin/vexno-calc" --version) == *") $(dpkg-deb -f "$deb" Version)" ]] ||
        fail "$bin/vexno-calc --version does not give the package version"
    env -u DISPLAY -u WAYLAND_DISPLAY "$bin/vexno-antenna" --version >/dev/null ||
        fail "$bin/vexno-antenna --version needs a display"
    QT_QPA_PLATFORM=offscreen DBUS_SESSION_BUS_ADDRESS=disabled: VEXNO_QUIT_AFTER_FIRST_PAINT=1 \
        timeout 60 "$bin/vexno-antenna" || fail "$bin/vexno-antenna did not start and end cleanly"
    # A plan named on the command line opens in the plan window, which the
    # program makes with its module: Qt's plugin log shows where it came from.
    local plan log
    plan=$(mktemp --suffix=.vexplan)
    printf '%s\n' '{"format": "vexno-plan", "version": 1, "site": {}, "stations": [{"name": "A"}]}' >"$plan"
    log=$(QT_DEBUG_PLUGINS=1 QT_QPA_PLATFORM=offscreen DBUS_SESSION_BUS_ADDRESS=disabled: \
          VEXNO_QUIT_AFTER_FIRST_PAINT=1 timeout 60 "$bin/vexno-antenna" "$plan" 2>&1) ||
        { rm -f "$plan"; fail "$bin/vexno-antenna $plan did not start and end cleanly"; }
    rm -f "$plan"
    local module
    module=$(realpath -m "$bin/../${plan_module#usr/}")
    grep -qF "\"$module\" loaded library" <<<"$log" ||
        fail "$bin/vexno-antenna did not load its plan module $module"
}
start_both "$root/usr/bin"

if [[ $install == --install ]]; then
    export DEBIAN_FRONTEND=noninteractive
    "${sudo_cmd[@]}" apt-get install -y --no-install-recommends "$deb" >/dev/null
    start_both /usr/bin
    "${sudo_cmd[@]}" apt-get purge -y vexno-antenna-calculator >/dev/null
fi
echo "check-deb: $(basename "$deb") is fine"
