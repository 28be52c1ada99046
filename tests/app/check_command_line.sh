#!/usr/bin/env bash
# quorlin's answers that need no window: --help and --version on standard
# output, a bad option on standard error, a full disk reported.
#   check_command_line.sh QUORLIN VERSION
set -euo pipefail
quorlin=$1 version=$2
fail() { echo "FAIL: $*" >&2; exit 1; }
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
out=$("$quorlin" --help) || fail "--help exit status"
[[ $out == "Usage: quorlin [FILE]"* ]] || fail "--help text: $out"
out=$("$quorlin" some-file --version) || fail "--version exit status"
[[ $out == "quorlin (Quorlin) $version" ]] || fail "--version text: $out"
set +e
err=$("$quorlin" --nope 2>&1 >/dev/null); rc=$?
[[ $rc -eq 2 && $err == "quorlin: unrecognized option '--nope'"* ]] || fail "bad option: $rc $err"
# The list options need their name, and not both.
err=$("$quorlin" --check 2>&1 >/dev/null); rc=$?
[[ $rc -eq 2 && $err == "quorlin: --check needs a checksum list"* ]] || fail "--check alone: $rc $err"
err=$("$quorlin" --make-list 2>&1 >/dev/null); rc=$?
[[ $rc -eq 2 && $err == "quorlin: --make-list needs a folder"* ]] || fail "--make-list alone: $rc $err"
err=$("$quorlin" --check --make-list x 2>&1 >/dev/null); rc=$?
[[ $rc -eq 2 && $err == "quorlin: --check and --make-list cannot be used together"* ]] || fail "both: $rc $err"
err=$("$quorlin" --help 2>&1 >/dev/full); rc=$?
[[ $rc -eq 1 && $err == "quorlin: write error" ]] || fail "write error: $rc $err"
set -e
# The manual describes what --help offers.
man=$(dirname "$0")/../../packaging/quorlin.1.in
for word in FILE '\\-\\-help' '\\-\\-version' '\\-\\-check' '\\-\\-make\\-list'; do grep -q -- "$word" "$man" || fail "man page lacks $word"; done
echo "ok: command line"
