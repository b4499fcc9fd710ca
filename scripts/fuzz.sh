#!/usr/bin/env bash
# A real fuzzing session for development: builds the fuzz targets (clang, into build-fuzz/) and runs
# each for SECONDS (default 600), all targets in parallel or only those named.
#   scripts/fuzz.sh [SECONDS] [TARGET...]      targets: the names under fuzz/corpus/
#   scripts/fuzz.sh replay                     every target over its corpus once, no search (the test
#                                              run does the same in its sanitizer build, without clang)
# Each target grows its own working corpus in build-fuzz/corpus/<target>, started from the seeds in
# fuzz/corpus/<target>; a crash goes to build-fuzz/artifacts/ and the log to build-fuzz/logs/.
# A crash that is fixed belongs in fuzz/corpus/<target>/ so that every test run replays it.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-600}
shift || true
scripts/install-deps.sh fuzz
# -O1 with line tables, as fuzzers are usually built: fast to build, fast to run, readable traces.
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DVELMORA_FUZZ=ON -DVELMORA_BUILD_TESTS=OFF \
  -DVELMORA_BUILD_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O1 -gline-tables-only" \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -gline-tables-only" >/dev/null
cmake --build build-fuzz
if [ "$seconds" = replay ]; then
  cd build-fuzz
  exec ctest --output-on-failure -j "$(nproc)"
fi

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for dir in fuzz/corpus/*/; do targets+=("$(basename "$dir")"); done
fi
mkdir -p build-fuzz/artifacts build-fuzz/logs
# The targets write each input to a file in a folder of their own under TMPDIR; libFuzzer ends a
# session without the exit handlers that would remove it, so the whole session's folder goes here.
scratch=$(mktemp -d /dev/shm/velmora-fuzz.XXXXXX 2>/dev/null || mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export TMPDIR=$scratch
export LSAN_OPTIONS="suppressions=$PWD/fuzz/lsan.supp" UBSAN_OPTIONS=print_stacktrace=1
for t in "${targets[@]}"; do
  mkdir -p "build-fuzz/corpus/$t"
  dict=()
  [ -f "fuzz/$t.dict" ] && dict=("-dict=fuzz/$t.dict")
  # -rss_limit_mb: the readers bound what a file may cost to well under a gigabyte in a normal
  # build; the sanitizers' shadow memory and quarantine come on top. -timeout: a slow input is a
  # finding.
  build-fuzz/fuzz/fuzz_"$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="build-fuzz/artifacts/$t-" "${dict[@]}" "build-fuzz/corpus/$t" "fuzz/corpus/$t" \
    >"build-fuzz/logs/$t.log" 2>&1 &
done
failed=0
wait || true
for t in "${targets[@]}"; do
  runs=$(grep -m1 'stat::number_of_executed_units' "build-fuzz/logs/$t.log" | awk '{print $2}')
  if grep -q 'ERROR:\|broken promise\|Test unit written' "build-fuzz/logs/$t.log"; then
    echo "$t: FOUND A CRASH (see build-fuzz/logs/$t.log and build-fuzz/artifacts/)"
    failed=1
  else
    echo "$t: ${runs:-?} runs in ${seconds} s, no crash"
  fi
done
exit $failed
