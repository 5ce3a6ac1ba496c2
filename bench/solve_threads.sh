#!/bin/sh
# Whole-process times of `zep solve`, median of 7: one path of 10 operations x 20 variants at ten cost
# thresholds (tact 200), with --threads 1 and --threads 0 (one per core).
# usage: bench/solve_threads.sh [BUILD_DIR] [ZEP]   (ZEP: another zep binary to time beside it)
set -eu
build=${1:-build}
zep=${2:-$build/bin/zep}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

python3 - "$work/BENCH1.task.json" <<'PY'
import json, sys
ops = []
for e in range(10):
    variants = []
    for v in range(20):
        cost = 20 + 18 * v + (7 * e + 3 * v) % 13
        variants.append({"essence": f"variant {v + 1}", "time": round(50000 / cost + 10 * e + v % 4, 2),
                         "cost": cost * 100})
    ops.append({"name": f"operation {e + 1}", "variants": variants})
task = {"code": "BENCH1", "name": "Solve benchmark", "minimise": "time", "costUnit": "dollars",
        "timeUnit": "hours", "chains": [{"name": "Chain", "operations": ops}],
        "rounding": "mean", "tact": 200, "scaling": 1,
        "thresholds": [40000 + 36000 * k for k in range(10)]}
json.dump(task, open(sys.argv[1], "w"))
PY

ws=$work/ws
"$zep" build "$work/BENCH1.task.json" --workspace "$ws" --lang eng >/dev/null
cp "$ws/Data/zep_BENCH1_in.dat" "$work/input.dat"

# Median of 7 whole-process runs of `zep solve` with the given --threads.
median_solve() {
    for run in 1 2 3 4 5 6 7; do
        cp "$work/input.dat" "$ws/Solving/zep_BENCH1_in.dat"
        start=$(date +%s.%N)
        "$1" solve --workspace "$ws" --code BENCH1 --threads "$2" >/dev/null
        end=$(date +%s.%N)
        echo "$end - $start" | bc
    done | sort -n | sed -n 4p
}

t1=$(median_solve "$zep" 1)
t0=$(median_solve "$zep" 0)
printf 'zep solve, 10 x 20 path, 10 thresholds: --threads 1 %.3f s, --threads 0 %.3f s, ratio %.2f\n' \
    "$t1" "$t0" "$(echo "$t1 / $t0" | bc -l)"
