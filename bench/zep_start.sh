#!/bin/bash
# The start of the command-line tool, whole processes: `zep list` on the shipped workspace (the program
# folder's own) and `zep solve` of one path of 10 operations x 20 variants at ten deadlines. Prints for
# each the median of 7 runs and how many shared libraries the process loaded (those it opens on demand
# included).
#   bench/zep_start.sh [ZEP ...]    default build/bin/zep; several are measured side by side, run by run
set -euo pipefail

programs=("$@")
[ ${#programs[@]} -gt 0 ] || programs=(build/bin/zep)
runs=7
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# The task: cost minimised; variant v of operation e takes 23 + 9v + (7e + 3v) mod 13 hours, the faster
# the dearer, as in path_solver_bench (19972 phase states at most); ten deadlines, 1000 to 1900 hours.
task_json() {
    local e v time ops="" variants
    for ((e = 0; e < 10; ++e)); do
        variants=""
        for ((v = 0; v < 20; ++v)); do
            time=$((23 + 9 * v + (7 * e + 3 * v) % 13))
            variants+="${variants:+,}{\"essence\":\"way $((v + 1))\",\"time\":$time,\"cost\":$((500000 / time + 100 * e + v % 4))}"
        done
        ops+="${ops:+,}{\"name\":\"Operation $((e + 1))\",\"variants\":[$variants]}"
    done
    echo "{\"code\":\"BENCH1\",\"name\":\"Path of ten operations\",\"minimise\":\"cost\",\"costUnit\":\"dollars\","
    echo "\"timeUnit\":\"hours\",\"chains\":[{\"name\":\"Path\",\"operations\":[$ops]}],"
    echo "\"rounding\":\"mean\",\"tact\":1,\"scaling\":1,"
    echo "\"thresholds\":[1000,1100,1200,1300,1400,1500,1600,1700,1800,1900]}"
}
task_json >"$scratch/path.task.json"

# Seconds that "$@" takes as a whole process, its output dropped.
seconds_of() {
    local start=$EPOCHREALTIME
    "$@" >/dev/null 2>&1
    local end=$EPOCHREALTIME
    echo "${start/[.,]/} ${end/[.,]/}" | awk '{ printf "%.4f\n", ($2 - $1) / 1e6 }'
}

median() { sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

# Shared objects the process initialised, the dynamic loader included.
library_count() {
    LD_DEBUG=libs "$@" 2>&1 >/dev/null | grep -c "calling init:" || true
}

for i in "${!programs[@]}"; do
    zep=${programs[$i]}
    # A workspace with the task handed over, copied afresh for every solve.
    "$zep" build "$scratch/path.task.json" --workspace "$scratch/handed$i" --lang eng >/dev/null
    "$zep" hand-over BENCH1 --workspace "$scratch/handed$i" --lang eng >/dev/null
    : >"$scratch/list$i"
    : >"$scratch/solve$i"
done
for ((r = 0; r < runs; ++r)); do
    for i in "${!programs[@]}"; do
        zep=${programs[$i]}
        ws="$scratch/ws$i"
        seconds_of "$zep" list >>"$scratch/list$i"
        rm -rf "$ws" && cp -r "$scratch/handed$i" "$ws"
        seconds_of "$zep" solve --workspace "$ws" --lang eng >>"$scratch/solve$i"
    done
done

printf "%-40s %10s %6s %10s %6s\n" "program (median of $runs)" "list s" "libs" "solve s" "libs"
for i in "${!programs[@]}"; do
    zep=${programs[$i]}
    ws="$scratch/ws$i"
    rm -rf "$ws" && cp -r "$scratch/handed$i" "$ws"
    printf "%-40s %10s %6s %10s %6s\n" "$zep" "$(median <"$scratch/list$i")" "$(library_count "$zep" list)" \
        "$(median <"$scratch/solve$i")" "$(library_count "$zep" solve --workspace "$ws" --lang eng)"
done
