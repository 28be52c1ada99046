#!/usr/bin/env bash
# Installs what is missing, builds, and runs the whole test suite, the
# multi-GiB tests (label "large") and the sanitizer trees (ASan, TSan,
# libFuzzer) included. Pass --quick to leave those out.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${QUORLIN_BUILD_DIR:-$root/build}
ctest_args=()
if [[ "${1:-}" == "--quick" ]]; then ctest_args+=(-LE 'large|asan|tsan|fuzz'); fi
"$root/scripts/setup.sh" build test desktop
"$root/scripts/build.sh"
cd "$build"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure "${ctest_args[@]}"
