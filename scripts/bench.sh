#!/usr/bin/env bash
# Builds and runs the benchmarks: every implementation per algorithm, the
# engine's run against a plain loop (and the four common algorithms against
# rhash), and "Calculate" in the real window under Xvfb with openbox.
# Installs rhash, which only the benchmark needs.
#   scripts/bench.sh [--size-mib N] [--reps N]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${QUORLIN_BUILD_DIR:-$root/build}
"$root/scripts/build.sh"
if ! command -v rhash >/dev/null; then
  sudo_cmd=()
  [[ $(id -u) -ne 0 ]] && sudo_cmd=(sudo)
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends rhash
fi
size=256 reps=3
while [[ $# -gt 1 ]]; do
  case $1 in --size-mib) size=$2 ;; --reps) reps=$2 ;; esac
  shift 2
done
echo "## Implementations"; echo
"$build/bench/implementations_bench" --size-mib 128 --reps 5
echo; echo "## Engine run"; echo
"$build/bench/engine_bench" --size-mib "$size" --reps "$reps" --memory-gib 1
echo; echo "## Window (Xvfb, openbox)"; echo
bash "$root/tests/desktop/run_on_desktop.sh" "$build/bench/window_bench" --size-mib "$size" --reps "$reps"
