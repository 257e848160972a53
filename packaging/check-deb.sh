#!/usr/bin/env bash
# Checks a built Debian package: its dependencies resolve, it unpacks into a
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

# Dependencies must resolve against the machine's package lists.
if [[ -z $(ls -A /var/lib/apt/lists 2>/dev/null | grep -v -e lock -e partial) ]]; then
    "${sudo_cmd[@]}" apt-get update -qq
fi
apt-get install --simulate --no-install-recommends "$deb" >/dev/null || fail "dependencies do not resolve"

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root"
for file in usr/bin/vexno-antenna usr/bin/vexno-calc \
            usr/share/applications/org.vexno.AntennaCalculator.desktop \
            usr/share/metainfo/org.vexno.AntennaCalculator.metainfo.xml \
            usr/share/icons/hicolor/scalable/apps/org.vexno.AntennaCalculator.svg \
            usr/share/icons/hicolor/64x64/apps/org.vexno.AntennaCalculator.png \
            usr/share/man/man1/vexno-antenna.1 usr/share/man/man1/vexno-calc.1; do
    [[ -e $root/$file ]] || fail "missing /$file"
done

start_both() {
    local bin=$1
    "$bin/vexno-calc" --sep . --json | grep -q '"text": "-143"' || fail "$bin/vexno-calc gives no result"
    QT_QPA_PLATFORM=offscreen DBUS_SESSION_BUS_ADDRESS=disabled: VEXNO_QUIT_AFTER_FIRST_PAINT=1 \
        timeout 60 "$bin/vexno-antenna" || fail "$bin/vexno-antenna did not start and end cleanly"
}
start_both "$root/usr/bin"

if [[ $install == --install ]]; then
    export DEBIAN_FRONTEND=noninteractive
    "${sudo_cmd[@]}" apt-get install -y --no-install-recommends "$deb" >/dev/null
    start_both /usr/bin
    "${sudo_cmd[@]}" apt-get purge -y vexno-antenna-calculator >/dev/null
fi
echo "check-deb: $(basename "$deb") is fine"
