#!/usr/bin/env bash
# Builds the two programs, without tests and benchmarks, in the build folder that the run
# scripts share:
#   scripts/build-run.sh [BUILD_FOLDER]      (build/run by default)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build/run}"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKORVALD_TESTS=OFF \
    -DKORVALD_BENCH=OFF >/dev/null
cmake --build "$build" --target kgf korvald-constructor -j "$(nproc)"
