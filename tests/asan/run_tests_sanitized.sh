#!/usr/bin/env bash
# Builds the tests of the engine, the checking core and quorsum with
# AddressSanitizer and UndefinedBehaviorSanitizer into BUILD_DIR/asan and
# runs them there: a reader that writes past its block, a parser that reads
# past its line, an overflow or a misaligned load fails here even when the
# results happen to come out right.
#   run_tests_sanitized.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
src=$1 build=$2
work=$build/asan
# GCC's null checks keep it from folding a function's address compared with
# null, which the algorithm rows' static_assert needs; a null dereference
# still stops the test, as the fault it is.
flags="-fsanitize=address,undefined -fno-sanitize=null,nonnull-attribute,returns-nonnull-attribute"
flags+=" -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
cmake -S "$src" -B "$work" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DQUORLIN_BUILD_UI=OFF -DQUORLIN_BUILD_TESTS=ON -DQUORLIN_BUILD_BENCH=OFF \
  -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
  -DCMAKE_SHARED_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
labels=(engine check cli)
# Every program of those labels, with what it depends on (quorsum, the
# read() stand-ins).
cmake --build "$work" --target "${labels[@]/#/tests_}"
cd "$work"
# The read() stand-ins are preloaded into quorsum ahead of ASan's runtime.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:verify_asan_link_order=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$src/tests/asan/lsan_suppressions.txt:print_suppressions=0
ctest -L "^($(IFS='|'; echo "${labels[*]}"))\$" -j "$(nproc)" --output-on-failure
