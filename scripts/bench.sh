#!/usr/bin/env bash
# Builds and runs the benchmarks: every implementation per algorithm, the
# engine's run against a plain loop (and the four common algorithms against
# rhash), "Calculate" in the real window under Xvfb with openbox, and quorsum
# against rhash and coreutils on 256 MiB and 1 GiB files and 10,000 small
# ones, then at each core count, and on 1,000 to 1,000,000 small files
# beside xargs -P sha256sum and hashdeep (about an hour: MD2 runs at
# 10 MB/s).
# Installs rhash, hashdeep and python3, which only the benchmark needs.
#   scripts/bench.sh [--size-mib N] [--reps N] [--no-quorsum]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${QUORLIN_BUILD_DIR:-$root/build}
"$root/scripts/setup.sh" build test desktop bench  # test: the languages' locales
"$root/scripts/build.sh"
size=256 reps=3 quorsum=yes
while [[ $# -gt 0 ]]; do
  case $1 in
    --size-mib) size=$2; shift ;;
    --reps) reps=$2; shift ;;
    --no-quorsum) quorsum=no ;;
  esac
  shift
done
echo "## Implementations"; echo
"$build/bench/implementations_bench" --size-mib 128 --reps 5
echo; echo "## Engine run"; echo
"$build/bench/engine_bench" --size-mib "$size" --reps "$reps" --memory-gib 1
echo; echo "## Window (Xvfb, openbox)"; echo
bash "$root/tests/desktop/run_on_desktop.sh" "$build/bench/window_bench" --size-mib "$size" --reps "$reps"
if [[ $quorsum == yes ]]; then
  echo; echo "## quorsum"; echo
  python3 "$root/bench/quorsum_bench.py" --quorsum "$build/cli/quorsum" --sizes 256,1024 --reps 5 --md2-reps 1
  echo; echo "## quorsum start-up and long lists"; echo
  python3 "$root/bench/quorsum_startup_bench.py" --quorsum "$build/cli/quorsum" \
    --locales de_DE.UTF-8,fr_FR.UTF-8,es_ES.UTF-8,pt_BR.UTF-8
  echo; echo "## rhash's own algorithms beside rhash"; echo
  python3 "$root/bench/rhash_algorithms_bench.py" --quorsum "$build/cli/quorsum"
  echo; echo "## A million-file archive: --audit and --update"; echo
  python3 "$root/bench/list_keeping_bench.py" --quorsum "$build/cli/quorsum" --reps 2
  echo; echo "## quorsum at each core count"; echo
  python3 "$root/bench/cores_bench.py" --quorsum "$build/cli/quorsum"
  echo; echo "## Many small files at each core count"; echo
  python3 "$root/bench/small_files_bench.py" --quorsum "$build/cli/quorsum" --counts 1000,20000,100000,1000000
fi
