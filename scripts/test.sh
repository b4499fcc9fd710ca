#!/usr/bin/env bash
# Installs what Velmora needs, builds it with its tests and benchmarks, and runs every test: the
# core tests and a replay of every fuzz target over its corpus (no new search) under
# AddressSanitizer and UndefinedBehaviorSanitizer (build-asan/), then the whole suite (build/).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh -DVELMORA_BUILD_TESTS=ON -DVELMORA_BUILD_BENCH=ON

# -O0 with line tables: the sanitizers find the same faults, and the build takes half the time.
cmake -S . -B build-asan -G Ninja -DVELMORA_SANITIZE=ON -DVELMORA_BUILD_TESTS=ON -DVELMORA_BUILD_BENCH=OFF \
  -DCMAKE_BUILD_TYPE=Debug -DCMAKE_C_FLAGS_DEBUG="-O0 -g1" -DCMAKE_CXX_FLAGS_DEBUG="-O0 -g1" >/dev/null
cmake --build build-asan --target core_tests fuzz_targets
(cd build-asan && UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j "$(nproc)" -L 'core|fuzz')

cd build
ctest --output-on-failure -j "$(nproc)"
