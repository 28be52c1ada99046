#!/usr/bin/env bash
# Every list of algorithm names kept outside the rows is the rows' own: the
# names -a takes (quorsum lists them when a name is refused) are those the
# bash, zsh and fish completions offer (made from the rows by the build) and
# those the README's table shows, with the same tags.
#   check_algorithm_lists.sh SOURCE-DIR QUORSUM COMPLETION-DIR
set -euo pipefail
src=$1 quorsum=$2 completions=$3
fail() { printf '%s\n' "$*" >&2; exit 1; }
same() {  # what, expected, actual: as sorted sets
    local expected actual
    expected=$(tr ' ' '\n' <<<"$2" | grep . | sort -u)
    actual=$(tr ' ' '\n' <<<"$3" | grep . | sort -u)
    [[ "$expected" == "$actual" ]] || fail "$(printf '%s differs from the rows:\n%s' "$1" \
        "$(diff <(echo "$expected") <(echo "$actual") || true)")"
}
names=$({ "$quorsum" -a '?' 2>&1 || true; } | sed -n "s/^  - '\(.*\)'\$/\1/p" | tr '\n' ' ')
[[ -n "$names" ]] || fail "quorsum listed no names"

# bash: the list the function completes from.
same "bash completion" "$names" "$(sed -n '/local algorithms="/,/"$/p' "$completions/quorsum.bash" |
    sed 's/.*algorithms="//; s/"//g')"
# zsh: the array after "algorithms=(".
same "zsh completion" "$names" "$(sed -n '/^algorithms=(/,/)$/p' "$completions/_quorsum" |
    sed 's/algorithms=(//; s/)//')"
# fish: its own answer after -a.
same "fish completion" "$names" "$(fish --no-config -c "source '$completions/quorsum.fish'; complete -C 'quorsum -a '" |
    cut -f1)"
# The README's table: the -a column (an alias in parentheses aside), and the tags.
table=$(sed -n '/^| `-a` | algorithm | library | BSD tag |/,/^$/p' "$src/README.md" | tail -n +3)
same "README's -a column" "$names" "$(cut -d'|' -f2 <<<"$table" | sed 's/([^)]*)//g; s/,/ /g')"
tags=$("$quorsum" --every --tag -m '' | sed 's/ (.*//' | tr '\n' ' ')
same "README's tags" "$tags" "$(cut -d'|' -f5 <<<"$table" | sed 's/([^)]*)//g; s/none:.*//; s/,/ /g')"
echo "every list of algorithm names is the rows' own"
