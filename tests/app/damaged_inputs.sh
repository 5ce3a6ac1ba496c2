#!/usr/bin/env bash
# Nothing damaged gets in, nothing written is cut short, as a user meets it with zep: a CODE that is no
# task code, outputs that cannot be written, a second batch run, a take-over with Solving read-only,
# solver inputs whose counts do not match their records, and what killed commands leave behind.
#   damaged_inputs.sh ZEP FIXTURE_DIR
set -uo pipefail
zep_binary=$1
fixtures=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
ws=$work/ws
zep() { "$zep_binary" "$@" --workspace "$ws" --lang eng; }
fail() {
  echo "FAIL: $*"
  exit 1
}
# zep ARGS... must end with STATUS and say TEXT on the standard error: STATUS TEXT ARGS...
says() {
  local status=$1 text=$2
  shift 2
  zep "$@" >"$work/out" 2>"$work/err"
  local got=$?
  [ "$got" = "$status" ] || fail "zep $* ended with $got, not $status: $(cat "$work/err")"
  grep -qF -- "$text" "$work/err" || fail "zep $*: '$text' not in: $(cat "$work/err")"
}
task() { # CODE KIND: a task of the fixture under its own code, entered
  sed "s/\"code\": \"[A-Z0-9]*\"/\"code\": \"$1\"/" "$fixtures/$2.task.json" >"$work/$1.json"
  # The fixtures are in the Russian shell's units.
  "$zep_binary" build "$work/$1.json" --workspace "$ws" --lang rus >/dev/null || fail "build $1"
}

# A CODE is checked as the wizard's code box takes it before any path is made of it.
mkdir -p "$work/outside"
task SOLVED plain
zep hand-over SOLVED >/dev/null && zep solve --code SOLVED >/dev/null && zep take-over SOLVED >/dev/null ||
  fail "solving SOLVED"
cp "$ws/Data/zep_SOLVED.dat" "$work/outside/zep_T.dat"
for args in "show --task /../../../outside/T" "show ../x/ab" "export ../../A $work/o.xlsx" "exact abc" \
  "frontier SOLVED/.." "hand-over ../../T" "take-over ..//..T" "delete ../SOLV" \
  "build --correct ../A $work/SOLVED.json"; do
  # shellcheck disable=SC2086
  says 2 "is not a task code" $args
done
says 1 "is not a task code" solve --code ../../../outside/T
echo "codes: 10 of 10 commands refuse a CODE that is not six characters of the code alphabet"

# Outputs: a directory, a full file system; the standard output onto a full device. (Not an output file
# onto /dev/full: a writer that renames its temporary over the target would replace the device.)
says 1 "\"$work/outside\": Is a directory" export SOLVED "$work/outside"
outputs="export"
# zep prints where it is built with the windows (its drawing part).
print_answer=$("$zep_binary" print 2>&1 || true)
if [[ "$print_answer" != *"unknown command"* ]]; then
  says 1 "\"$work/outside\": Is a directory" print SOLVED "$work/outside"
  outputs="$outputs, print"
fi
for args in "show SOLVED --json" "show --task SOLVED" list "dump $ws/Data/zep_SOLVED_out.dat"; do
  # shellcheck disable=SC2086
  zep $args >/dev/full 2>"$work/err" && fail "zep $args >/dev/full ended with 0"
  grep -qF "cannot write the standard output: No space left on device" "$work/err" ||
    fail "zep $args >/dev/full: $(cat "$work/err")"
done
if [ "$(id -u)" = 0 ] && unshare -m true 2>/dev/null; then
  mkdir -p "$work/small"
  unshare -m bash -c "mount -t tmpfs -o size=4k none '$work/small' && \
    '$zep_binary' export SOLVED '$work/small/out.xlsx' --workspace '$ws' --lang eng" >/dev/null 2>"$work/err" &&
    fail "export onto a full file system ended with 0"
  grep -qF "out.xlsx" "$work/err" || fail "export onto a full file system: $(cat "$work/err")"
  if [ "$outputs" != export ]; then
    unshare -m bash -c "mount -t tmpfs -o size=8k none '$work/small' && \
      '$zep_binary' print SOLVED '$work/small/out.pdf' --workspace '$ws' --lang eng; s=\$?; ls '$work/small'; exit \$s" \
      >"$work/out" 2>"$work/err" && fail "print onto a full file system ended with 0: $(cat "$work/out")"
    grep -qF "No space left on device" "$work/err" || fail "print onto a full file system: $(cat "$work/err")"
    grep -q . "$work/out" && fail "print onto a full file system left $(cat "$work/out")"
  fi
  echo "outputs: $outputs onto a directory and a full file system refused; 4 commands' standard output checked"
else
  echo "outputs: $outputs onto a directory refused; 4 commands' standard output checked"
fi

# A second batch run does not solve again what the first solved.
for n in 1 2 3; do
  task "BATCH$n" plain
  zep hand-over "BATCH$n" >/dev/null || fail "hand-over BATCH$n"
done
zep solve >"$work/first" || fail "the first batch run"
first=$(grep -c '^=> ' "$work/first")
stamps=$(stat -c %Y.%y "$ws"/Solving/zep_BATCH*_out.dat)
zep solve >"$work/second" 2>&1 || fail "the second batch run: $(cat "$work/second")"
again=$(grep -c '^=> ' "$work/second")
[ "$again" = 0 ] || fail "the second batch run solved $again of $first tasks again"
[ "$(stat -c %Y.%y "$ws"/Solving/zep_BATCH*_out.dat)" = "$stamps" ] || fail "the second batch run wrote solutions"
zep solve --code BATCH1 >"$work/named" && grep -q '^=> .*zep_BATCH1_out.dat$' "$work/named" ||
  fail "a run of the task its code names did not solve it again"
echo "batch: the second of two runs solved $again of $first tasks again; --code solves its task again"

# Take-over with Solving read-only: refused in words, nothing moved.
readonly_take_over() {
  if [ "$(id -u)" = 0 ]; then
    unshare -m bash -c "mount --bind '$ws/Solving' '$ws/Solving' && mount -o remount,bind,ro '$ws/Solving' && \
      '$zep_binary' take-over BATCH2 --workspace '$ws' --lang eng"
  else
    chmod a-w "$ws/Solving"
    "$zep_binary" take-over BATCH2 --workspace "$ws" --lang eng
    local status=$?
    chmod u+w "$ws/Solving"
    return $status
  fi
}
if [ "$(id -u)" != 0 ] || unshare -m true 2>/dev/null; then
  readonly_take_over >/dev/null 2>"$work/err" && fail "take-over with Solving read-only ended with 0"
  grep -qF "The file cannot be removed from the Solving folder" "$work/err" || fail "read-only take-over: $(cat "$work/err")"
  grep -qF "The take-over was undone" "$work/err" || fail "read-only take-over: $(cat "$work/err")"
  zep list | grep -q "^BATCH2  handed over" || fail "BATCH2 is not handed over after the refused take-over"
  [ -f "$ws/Solving/zep_BATCH2_in.dat" ] && [ -f "$ws/Solving/zep_BATCH2_out.dat" ] || fail "Solving lost a file"
  [ -f "$ws/Data/zep_BATCH2_out.dat" ] && fail "the refused take-over left the solution in Data"
  zep take-over BATCH2 >/dev/null || fail "take-over of BATCH2 once Solving is writable"
  echo "take-over: refused and undone with Solving read-only, done once it is writable"
fi

# Solver inputs whose counts do not match their records are refused, and no solution is written.
put_i32() { # FILE OFFSET VALUE
  printf "$(printf '\\%03o\\%03o\\%03o\\%03o' $(($3 & 255)) $((($3 >> 8) & 255)) $((($3 >> 16) & 255)) $((($3 >> 24) & 255)))" |
    dd of="$1" bs=1 seek="$2" conv=notrunc 2>/dev/null
}
damaged=0
for field in "80 7 opCount" "32 1 bytes follow" "32 9 thresholds"; do
  set -- $field
  code=BAD00$damaged
  task "$code" resources
  zep hand-over "$code" >/dev/null || fail "hand-over $code"
  put_i32 "$ws/Solving/zep_${code}_in.dat" "$1" "$2"
  zep solve --code "$code" >"$work/out" 2>&1 && fail "a solver input with the count at byte $1 set to $2 was solved"
  [ -f "$ws/Solving/zep_${code}_out.dat" ] && zep take-over "$code" >/dev/null 2>&1 &&
    fail "the solution of a damaged input was taken over"
  damaged=$((damaged + 1))
done
echo "solver inputs: $damaged of 3 with a count that does not match its records refused"

# Leftovers of killed commands: listed at the start and by check, mended by check --repair.
cp "$ws/Data/zep_SOLVED.dat" "$ws/Data/zep_LOST01.dat"
cp "$ws/Data/zep_SOLVED_in.dat" "$ws/Data/zep_LOST01_in.dat"
task ENTRD1 plain
cp "$ws/Data/zep_ENTRD1_in.dat" "$ws/Solving/"
bash -c 'exit 0' &
wait $!
gone=$!
echo x >"$ws/System/Protocol.opt.$gone-0.tmp"
zep check >"$work/out" 2>&1 && fail "zep check found no leftovers"
[ "$(wc -l <"$work/out")" = 3 ] || fail "zep check listed: $(cat "$work/out")"
zep check --repair >"$work/out" || fail "zep check --repair: $(cat "$work/out")"
[ "$(grep -c ': mended$' "$work/out")" = 3 ] || fail "zep check --repair mended: $(cat "$work/out")"
zep check >"$work/out" || fail "zep check after the repair: $(cat "$work/out")"
zep list | grep -q "^LOST01  entered" || fail "LOST01 was not entered in the register"
[ -f "$ws/Solving/zep_ENTRD1_in.dat" ] && fail "the input of an entered task stayed in Solving"
ls "$ws/System" | grep -q '\.tmp$' && fail "a temporary stayed in System"
echo "leftovers: 3 found by check, 3 mended by check --repair, 0 left"
