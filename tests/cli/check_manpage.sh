#!/bin/sh
# The man page help2man made from --help: its sections, every option --help
# lists, rendered as a reader sees it; and every option the user documents
# (the README, docs/quorsum.md) show in a quorsum command is one --help knows.
#   check_manpage.sh MAN-PAGE [QUORSUM SOURCE-DIR]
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
[ $# -ge 3 ] || exit 0
quorsum=$2 src=$3
help=$("$quorsum" --help)
# Options are what starts a line of --help's option list: "  -a, --algorithm".
options=$(printf '%s\n' "$help" | grep -E '^ +(-[a-zA-Z], )?--[a-z]' | grep -oE -- '--[a-z][a-z0-9-]*|^ +-[a-zA-Z]' | tr -d ' ')
[ -n "$options" ] || { echo "no options found in --help" >&2; exit 1; }
for option in $options; do
  printf '%s\n' "$plain" | grep -q -- "$option" || { echo "--help lists $option, the man page does not" >&2; exit 1; }
done
# Every long option in a documented quorsum command.
for doc in "$src/README.md" "$src/docs/quorsum.md"; do
  used=$(grep -E '^(\$ )?quorsum |\| quorsum ' "$doc" | grep -oE -- '--[a-z][a-z0-9-]*' | sort -u)
  for option in $used; do
    printf '%s\n' "$options" | grep -qx -- "$option" || { echo "$doc shows quorsum $option, which --help does not list" >&2; exit 1; }
  done
done
echo "ok: man page and documents agree with --help"
