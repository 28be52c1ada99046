#!/usr/bin/env bash
# README's table of dependencies names every package scripts/setup.sh
# installs for the build, the tests and the desktop tests (each in
# backquotes), so that the two cannot drift apart.
#   check_dependencies.sh SOURCE-DIR
set -euo pipefail
cd "$1"
# The packages of setup.sh's build=( ), test=( ) and desktop=( ) lists:
# each line's words before its comment.
packages=$(awk '/^(build|test|desktop)=\(/{inside=1; sub(/^[a-z]+=\(/, "")} inside{line=$0; sub(/#.*/, "", line);
                 if (line ~ /\)/) {sub(/\).*/, "", line); inside=0} print line}' scripts/setup.sh | tr -s ' \t' '\n' | sed '/^$/d')
table=$(sed -n '/^## Dependencies/,/^## /p' README.md)
missing=()
for package in $packages; do
  grep -qF "\`$package\`" <<<"$table" || missing+=("$package")
done
if [[ ${#missing[@]} -gt 0 ]]; then
  echo "README.md's Dependencies table does not name: ${missing[*]}" >&2
  exit 1
fi
echo "README.md names all $(wc -w <<<"$packages") packages of scripts/setup.sh"
