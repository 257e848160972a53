#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# vexno-antenna --pdf OUT PLAN writes the plan's report without a display
# and exits; a plan it cannot read gives 1 and says why.
# Usage: report_command.sh VEXNO_ANTENNA
set -euo pipefail
program=$1
command -v pdftotext > /dev/null || { echo "pdftotext missing (poppler-utils)"; exit 77; }
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cat > "$dir/site.vexplan" <<'PLAN'
{"format":"vexno-plan","version":1,"title":"Kalmberg Süd","site":{"sep":","},
 "stations":[{"name":"Kalmberg","R":"24","m":"auto"},{"name":"Hoher Kasten","R":"78","P":"20000"}]}
PLAN
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" --pdf "$dir/report.pdf" "$dir/site.vexplan"
text=$(pdftotext -layout "$dir/report.pdf" -)
for expected in "Kalmberg Süd" "Hoher Kasten" "Kalmberg" "Vexno Antenna Calculator" "page 1 of"; do
    grep -qF -- "$expected" <<< "$text" || { echo "the report lacks '$expected':"; echo "$text"; exit 1; }
done
# Under a locale with a catalogue the report's own headings are translated
# too, not only the summary.
LC_ALL=ru_RU.UTF-8 env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" --pdf "$dir/ru.pdf" "$dir/site.vexplan"
text=$(pdftotext -layout "$dir/ru.pdf" -)
grep -qF "Место приёма" <<< "$text" || { echo "the Russian report lacks 'Место приёма':"; echo "$text"; exit 1; }
if env -u DISPLAY "$program" --pdf "$dir/no.pdf" "$dir/missing.vexplan" 2> "$dir/err"; then
    echo "a missing plan must fail"; exit 1
fi
grep -q "missing.vexplan" "$dir/err" || { echo "the failure does not name the plan:"; cat "$dir/err"; exit 1; }
[[ ! -e "$dir/no.pdf" ]]
echo "ok"
