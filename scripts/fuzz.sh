#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for SECONDS (default 60), at most JOBS (default 4)
# at a time, one core each. Every target starts from its committed seeds (fuzz/seeds/TARGET, made from the
# real resources) and keeps what it finds new in build/fuzz/corpus/TARGET; crashes, leaks, time-outs and
# allocations past the limits land in build/fuzz/findings/TARGET.
#
# Limits: 1 GiB of memory in all and 160 MiB in one allocation (the most a picture within the decoder's
# limit may take: 4096 x 4096 pixels of 16-bit RGBA is 128 MiB), 10 s for one input. A sanitizer report
# of undefined behaviour stops the run like a crash.
#
# Usage: scripts/fuzz.sh [SECONDS] [TARGET...]   e.g. JOBS=2 scripts/fuzz.sh 30 meta_parser_fuzz
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true
jobs=${JOBS:-4}
scripts/install-deps.sh
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$(nproc)"
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for f in fuzz/*.cpp; do targets+=("$(basename "$f" .cpp)"); done
fi
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
run_one() {
  local t=$1 corpus=build/fuzz/corpus/$1 findings=build/fuzz/findings/$1 seeds=fuzz/seeds/$1
  mkdir -p "$corpus" "$findings"
  local inputs=("$corpus")
  [ -d "$seeds" ] && inputs+=("$seeds")
  "build/fuzz/fuzz_$t" -max_total_time="$seconds" -print_final_stats=1 -rss_limit_mb=1024 \
    -malloc_limit_mb=160 -timeout=10 -artifact_prefix="$findings/" "${inputs[@]}" >"build/fuzz/$t.log" 2>&1 || true
  local runs found
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "build/fuzz/$t.log" | tail -n 1)
  found=$(find "$findings" -type f | wc -l)
  echo "== $t: ${runs:-?} executions in ${seconds}s, $found findings (log: build/fuzz/$t.log)"
  grep -E '^(==[0-9]+==ERROR|SUMMARY)' "build/fuzz/$t.log" | head -n 4 || true
}
running=0
for t in "${targets[@]}"; do
  run_one "$t" &
  running=$((running + 1))
  if [ "$running" -ge "$jobs" ]; then
    wait -n
    running=$((running - 1))
  fi
done
wait
