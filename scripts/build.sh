#!/usr/bin/env bash
# Installs what the build needs (the build group only), configures and builds
# Quorlin into build/ (or $QUORLIN_BUILD_DIR): everything, or only the
# targets named (scripts/build.sh quorlin).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${QUORLIN_BUILD_DIR:-$root/build}
"$root/scripts/setup.sh" build
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j"$(nproc)" ${1:+--target "$@"}
