#!/usr/bin/env bash
# Throughput of `vexno-calc --batch`: generates N cases (default 100000) with
# varied inputs, a few failing, and times the whole batch with hyperfine.
# Usage: bench/batch_throughput.sh path/to/vexno-calc [cases]
set -euo pipefail
calc=${1:?path to vexno-calc}
cases=${2:-100000}
input=$(mktemp --suffix=.jsonl)
trap 'rm -f "$input"' EXIT

awk -v n="$cases" 'BEGIN {
    srand(42);
    for (i = 0; i < n; i++) {
        H = int(rand() * 500) + 1; h = int(rand() * 50);   # h 0 fails now and then
        R = int(rand() * 60); f = 48 + int(rand() * 900);
        printf("{\"id\":%d,\"H\":\"%d\",\"h\":\"%d\",\"R\":\"%d\",\"f\":\"%d\",\"P\":\"%d\",\"m\":\"0,%d\",\"beta\":\"0,%d\",\"fstar\":\"100\",\"L\":\"%d\",\"band\":%d,\"sep\":\",\"}\n",
               i, H, h, R, f, int(rand() * 100000), 13 + int(rand() * 87), int(rand() * 9) + 1, int(rand() * 60), 1 + int(rand() * 4));
    }
}' > "$input"

lines=$(wc -l < "$input")
if command -v hyperfine >/dev/null; then
    hyperfine --warmup 1 --runs 5 --export-json /tmp/vexno-batch-throughput.json \
        "$calc --batch < $input > /dev/null"
    mean=$(grep -m1 '"mean"' /tmp/vexno-batch-throughput.json | tr -dc '0-9.')
else
    start=$(date +%s.%N); "$calc" --batch < "$input" > /dev/null; end=$(date +%s.%N)
    mean=$(echo "$end - $start" | bc -l)
fi
awk -v n="$lines" -v t="$mean" 'BEGIN { printf("%d cases in %.3f s: %.0f cases per second\n", n, t, n / t) }'
