#!/bin/sh
# The man page help2man made from --help: its sections and the options a user
# looks up, rendered by man as a reader sees it.
set -eu
page=$1
test -s "$page"
grep -q '^\.SH NAME' "$page"
grep -q '^quorsum \\- print or check checksums' "$page"
plain=$(sed 's/\\//g' "$page")
for section in EXAMPLES CHECKING 'EXIT STATUS' 'SEE ALSO'; do
  grep -q "^\.SH \"*$section" "$page" || { echo "no $section section in $page" >&2; exit 1; }
done
printf '%s\n' "$plain" | grep -q 'quorsum .*-c .*SHA256SUMS' || { echo "no list check among the examples" >&2; exit 1; }
for option in algorithm check ignore-missing strict uppercase recursive jobs progress no-progress; do
  printf '%s\n' "$plain" | grep -q -- "--$option" || { echo "no --$option in $page" >&2; exit 1; }
done
