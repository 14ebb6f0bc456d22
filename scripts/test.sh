#!/usr/bin/env bash
# Sets everything up, checks the formatting, builds and runs every test: once in a
# warnings-as-errors build, once with the desktop application switched off (the core and the
# command-line tool stand without Qt), once more under AddressSanitizer and
# UndefinedBehaviorSanitizer. The first and the last hold the core, the command-line tool and
# the desktop application with all their tests. Then saves are killed at random moments, and the
# model file reader is fuzzed for half a minute.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
jobs=$(nproc)

git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format-14 --dry-run --Werror

# The build whose Debian package the install test checks is built as a package is.
mapfile -t debian_flags < <(bash scripts/debian-flags.sh)
cmake -S . -B build/ci -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_COMPILE_WARNING_AS_ERROR=ON \
    -DKORVALD_GUI=ON "${debian_flags[@]}"
cmake --build build/ci -j "$jobs"
ctest --test-dir build/ci --output-on-failure -j "$jobs"

# The core and the command-line tool stand without Qt.
cmake -S . -B build/core -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_COMPILE_WARNING_AS_ERROR=ON \
    -DKORVALD_GUI=OFF -DKORVALD_BENCH=OFF
cmake --build build/core -j "$jobs"
ctest --test-dir build/core --output-on-failure -j "$jobs"

cmake -S . -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_COMPILE_WARNING_AS_ERROR=ON \
    -DKORVALD_SANITIZE=ON -DKORVALD_GUI=ON -DKORVALD_BENCH=OFF
cmake --build build/asan -j "$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir build/asan --output-on-failure -j "$jobs"

bash scripts/kill-save-test.sh build/ci/bin/kgf

cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++-14 \
    -DKORVALD_FUZZ=ON -DKORVALD_GUI=OFF -DKORVALD_BENCH=OFF -DKORVALD_TESTS=OFF
cmake --build build/fuzz -j "$jobs" --target fuzz_kgf_reader
mkdir -p build/fuzz/corpus
build/fuzz/fuzz/fuzz_kgf_reader -dict=fuzz/kgf.dict -max_len=16384 -max_total_time=30 \
    -artifact_prefix=build/fuzz/ -print_final_stats=1 \
    build/fuzz/corpus fuzz/corpus examples tests/data/modelfile
