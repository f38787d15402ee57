#!/usr/bin/env bash
# `make reliability`: runs the reliability harness at full length and
# rewrites the table of docs/reliability.md from its figures.
#
#   build-asan  the fault sweep and the bad-input table, one run per module
#               (AddressSanitizer, UndefinedBehaviorSanitizer, LeakSanitizer);
#   build-tsan  every kernel from eight threads at once (ThreadSanitizer);
#   build-fuzz  each module's fuzzer for FUZZ_SECONDS on its corpus;
#   build       Octave: the bad-input table, and the soak of SOAK_CALLS calls
#               and SOAK_FAILING failing calls per module.
#
# The four builds must exist (the Makefile target makes them). Logs and
# figures go to build/reliability/. Exits with status 1 when any run
# crashed, failed a test, drew a sanitizer report, left an allocation alive
# or grew the soak's memory by 1 MB or more; the table is written anyway.
set -uo pipefail
cd "$(dirname "$0")/../.."

fuzz_seconds=${FUZZ_SECONDS:-600}
soak_calls=${SOAK_CALLS:-1000000}
soak_failing=${SOAK_FAILING:-10000}
jobs=${JOBS:-2}
out=build/reliability
figures=$out/figures
rm -rf "$out"
mkdir -p "$out"

modules=$(for f in build-fuzz/tests/fuzz/fuzz_*; do basename "$f" | sed 's/^fuzz_//'; done)
if [ -z "$modules" ]; then
  echo "no fuzzers in build-fuzz/tests/fuzz: build the fuzz preset first" >&2
  exit 1
fi

# figure <module> <name> <count>: one line of the figures file.
figure() { echo "$1 $2 $3" >>"$figures"; }

# Sanitizer reports and crashes in a log, by kind.
count_reports() {
  local log=$1 module=$2
  figure "$module" asan "$(grep -cE 'ERROR: (AddressSanitizer|LeakSanitizer)' "$log")"
  figure "$module" ubsan "$(grep -c 'runtime error:' "$log")"
  figure "$module" tsan "$(grep -c 'WARNING: ThreadSanitizer' "$log")"
}

# A test run's exit status: death by a signal (an abort included) is a
# crash, another failure a failed test.
note_status() {
  local status=$1 module=$2 what=$3
  if [ "$status" -ge 128 ]; then
    figure "$module" crashes 1
    echo "$what crashed (status $status)"
  elif [ "$status" != 0 ]; then
    figure "$module" failures 1
    echo "$what failed (status $status)"
  fi
}

for module in $modules; do
  log=$out/asan-$module.log
  echo "fault sweep and bad inputs: $module"
  TVP_FIGURES=$PWD/$figures ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    build-asan/tests/reliability/reliability_tests \
    --gtest_filter="*/${module}_*:*/${module}" >"$log" 2>&1
  note_status $? "$module" "the ASan run of $module"
  count_reports "$log" "$module"
done

echo "native concurrency under ThreadSanitizer"
TSAN_OPTIONS=halt_on_error=1 build-tsan/tests/reliability/concurrency_tests >"$out/tsan.log" 2>&1
tsan_status=$?
for module in $modules; do
  note_status $tsan_status "$module" "the TSan run"
  count_reports "$out/tsan.log" "$module"
done

echo "fuzzing each module for $fuzz_seconds s, $jobs at a time"
fuzz() {
  local module=$1 log=$out/fuzz-$1.log
  mkdir -p "build-fuzz/tests/fuzz/corpus/$module"
  UBSAN_OPTIONS=print_stacktrace=1 "build-fuzz/tests/fuzz/fuzz_$module" \
    -max_total_time="$fuzz_seconds" -timeout=10 -print_final_stats=1 \
    -artifact_prefix="$out/fuzz-$module-" "build-fuzz/tests/fuzz/corpus/$module" >"$log" 2>&1
  echo $? >"$out/fuzz-$module.status"
}
for module in $modules; do
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n; done
  fuzz "$module" &
done
wait
for module in $modules; do
  log=$out/fuzz-$module.log
  # libFuzzer stops at the first crash, leak, timeout or broken property.
  if [ "$(cat "$out/fuzz-$module.status")" != 0 ]; then
    figure "$module" crashes 1
    echo "the fuzzer of $module stopped on a finding; see $log"
  fi
  count_reports "$log" "$module"
  figure "$module" fuzz_runs "$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)"
done

echo "Octave: bad-input table, soak of $soak_calls calls and $soak_failing failing calls"
octave_path="addpath('build/octave'); addpath('tests/octave'); addpath('tests/reliability/octave');"
for script in "bad_input_table()" "soak($soak_calls, $soak_failing)"; do
  log=$out/octave-${script%%(*}.log
  octave-cli --no-gui --norc --no-history --quiet --eval "$octave_path $script" >"$log" 2>&1
  status=$?
  if [ "$status" != 0 ] || grep -qE '[1-9][0-9]* failed' "$log"; then
    for module in $modules; do figure "$module" failures 1; done
    echo "Octave $script failed"
  fi
done
awk '$1 == "bad" && $2 == "inputs" { print $3, "bad_inputs", $4 }' \
  "$out/octave-bad_input_table.log" >>"$figures"
awk '$1 == "soak" { print $2, "soak_kb", $5 }' "$out/octave-soak.log" >>"$figures"

table=$out/table.md
awk -v seconds="$fuzz_seconds" -v calls="$soak_calls" -v failing="$soak_failing" \
    -v modules="$modules" -v date="$(date -u +%Y-%m-%d)" '
  { total[$1 " " $2] += $3; seen[$1 " " $2] = 1 }
  function value(m, name) { return total[m " " name] + 0 }
  END {
    printf "Last run %s: fuzzers %d s per module; soak %d calls and %d failing calls per module.\n\n", date, seconds, calls, failing
    print "| module | fault-injection runs | bad inputs tried | fuzz executions | crashes | sanitizer reports (ASan / UBSan / TSan) | allocations left alive | soak memory growth |"
    print "|---|---:|---:|---:|---:|---:|---:|---:|"
    bad = 0
    n = split(modules, names, /[ \n]+/)
    for (k = 1; k <= n; ++k) {
      m = names[k]
      if (m == "") continue
      soak = seen[m " soak_kb"] ? value(m, "soak_kb") " kB" : "not run"
      printf "| `%s_mex` | %d | %d | %d | %d | %d / %d / %d | %d | %s |\n", m, value(m, "fault_runs"), value(m, "bad_inputs"), value(m, "fuzz_runs"), value(m, "crashes"), value(m, "asan"), value(m, "ubsan"), value(m, "tsan"), value(m, "left_alive"), soak
      if (value(m, "crashes") + value(m, "failures") + value(m, "asan") + value(m, "ubsan") + value(m, "tsan") + value(m, "left_alive") > 0 || !seen[m " soak_kb"] || value(m, "soak_kb") >= 1024) bad = 1
    }
    exit bad
  }' "$figures" >"$table"
verdict=$?

doc=docs/reliability.md
begin='<!-- reliability table: written by `make reliability` -->'
end='<!-- end of reliability table -->'
if ! grep -qF "$begin" "$doc" || ! grep -qF "$end" "$doc"; then
  echo "$doc has no reliability table markers" >&2
  exit 1
fi
awk -v begin="$begin" -v end="$end" -v table="$table" '
  $0 == begin { print; while ((getline line < table) > 0) print line; skipping = 1; next }
  $0 == end { skipping = 0 }
  !skipping { print }' "$doc" >"$out/reliability.md" && mv "$out/reliability.md" "$doc"

cat "$table"
if [ "$verdict" != 0 ]; then
  echo "reliability: some run failed; see $out" >&2
  exit 1
fi
