#!/usr/bin/env bash
# Runs a test program whose quorsum cases then use the ThreadSanitizer build
# (QUORSUM_UNDER_TEST). Fails when the test fails or when ThreadSanitizer
# wrote any report. Address randomisation is turned off for the run: on
# kernels with many random mmap bits, GCC 12's ThreadSanitizer cannot map its
# shadow memory otherwise.
#   run_under_tsan.sh BUILD_DIR TEST_PROGRAM [ARGS...]
set -euo pipefail
build=$1
shift
reports=$(mktemp -d)
trap 'rm -rf "$reports"' EXIT
export QUORSUM_UNDER_TEST=$build/tsan/cli/quorsum
here=$(cd "$(dirname "$0")" && pwd)
export TSAN_OPTIONS="log_path=$reports/report halt_on_error=1 exitcode=66 suppressions=$here/suppressions.txt"
status=0
setarch "$(uname -m)" -R "$@" || status=$?
if compgen -G "$reports/report*" >/dev/null; then
  cat "$reports"/report* >&2
  echo "ThreadSanitizer reported the above" >&2
  status=1
fi
exit $status
