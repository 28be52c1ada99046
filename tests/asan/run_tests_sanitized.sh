#!/usr/bin/env bash
# Builds the engine's tests with AddressSanitizer into
# BUILD_DIR/asan and runs them there.
#   run_engine_tests_asan.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
src=$1 build=$2
work=$build/asan
flags="-fsanitize=address -fno-omit-frame-pointer"
cmake -S "$src" -B "$work" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DQUORLIN_BUILD_UI=OFF -DQUORLIN_BUILD_TESTS=ON -DQUORLIN_BUILD_BENCH=OFF \
  -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" \
  -DCMAKE_EXE_LINKER_FLAGS=-fsanitize=address >/dev/null
# Every program labelled engine, with what it depends on (the read() stand-ins).
cmake --build "$work" --target tests_engine
cd "$work"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 LSAN_OPTIONS=suppressions=$src/tests/asan/lsan_suppressions.txt \
  ctest -L engine --output-on-failure
