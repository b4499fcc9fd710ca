#!/usr/bin/env bash
# Installs what Velmora needs, builds it with its tests and benchmarks, and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh -DVELMORA_BUILD_TESTS=ON -DVELMORA_BUILD_BENCH=ON
cd build
ctest --output-on-failure -j "$(nproc)"
