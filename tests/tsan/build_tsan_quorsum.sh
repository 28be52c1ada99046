#!/usr/bin/env bash
# Builds quorsum with ThreadSanitizer into BUILD_DIR/tsan, for the tests
# that run their quorsum cases again on it, and the tests of the pool, of the
# window's run and of the folder walk, which run there whole.
#   build_tsan_quorsum.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
src=$1 build=$2
work=$build/tsan
cmake -S "$src" -B "$work" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DQUORLIN_BUILD_UI=OFF -DQUORLIN_BUILD_TESTS=ON -DQUORLIN_BUILD_BENCH=OFF \
  -DCMAKE_C_FLAGS=-fsanitize=thread -DCMAKE_CXX_FLAGS=-fsanitize=thread \
  -DCMAKE_EXE_LINKER_FLAGS=-fsanitize=thread >/dev/null
cmake --build "$work" --target quorsum hash_pool_test calculation_run_test folder_walk_test short_read failing_read slow_read
