#!/usr/bin/env bash
# Builds the check-list parser's libFuzzer target with clang (AddressSanitizer
# and UndefinedBehaviorSanitizer) and runs it for a bounded time. Fails on a
# crash, a leak, undefined behaviour or a hang (a run over 2 s).
#   run_fuzz.sh SOURCE_DIR BUILD_DIR SECONDS
set -euo pipefail
src=$1 build=$2 seconds=$3
command -v clang++ >/dev/null || { echo "clang++ is missing: run scripts/setup.sh" >&2; exit 1; }
work=$build/fuzz
mkdir -p "$work/corpus"
# Seeds: the shapes of line the parser knows.
printf 'd41d8cd98f00b204e9800998ecf8427e  file\n' > "$work/corpus/gnu"
printf 'SHA256 (file) = e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855' > "$work/corpus/bsd"
printf '\\d41d8cd98f00b204e9800998ecf8427e  a\\\\b\\nc' > "$work/corpus/escaped"
printf 'MD5   (file) = d41d8cd98f00b204e9800998ecf8427e' > "$work/corpus/padded"
printf 'BLAKE2b-256 (file) = 0e5751c026e543b2e8ab2eb06099daa1d1e5df47778f7787faab45cdf12fe3a8' > "$work/corpus/blake2b"
printf 'a name 352441C2\n; comment' > "$work/corpus/sfv"
# The target and everything it links are built with the sanitizers, in a
# tree of their own configured with clang.
cmake -S "$src" -B "$work/tree" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DQUORLIN_BUILD_UI=OFF -DQUORLIN_BUILD_TESTS=OFF -DQUORLIN_BUILD_BENCH=OFF -DQUORLIN_FUZZ=ON \
  "-DCMAKE_C_FLAGS=-fsanitize=address,undefined,fuzzer-no-link -fno-sanitize-recover=undefined" \
  "-DCMAKE_CXX_FLAGS=-fsanitize=address,undefined,fuzzer-no-link -fno-sanitize-recover=undefined" \
  "-DCMAKE_EXE_LINKER_FLAGS=-fsanitize=address,undefined" >/dev/null
cmake --build "$work/tree" --target check_line_fuzz >/dev/null
cp "$work/tree/tests/fuzz/targets/check_line_fuzz" "$work/check_line_fuzz"
"$work/check_line_fuzz" -max_total_time="$seconds" -timeout=2 -max_len=4096 -print_final_stats=1 \
  -artifact_prefix="$work/" "$work/corpus"
