#!/usr/bin/env bash
# The bash completion answers as a user expects, and offers every long option
# that quorsum --help lists.
#   check_completion.sh COMPLETION-FILE QUORSUM
set -euo pipefail
source "$1"
complete_line() {  # the words of a command line, the last one being completed
    COMP_WORDS=("$@")
    COMP_CWORD=$(( ${#COMP_WORDS[@]} - 1 ))
    COMPREPLY=()
    _quorsum
    printf '%s\n' "${COMPREPLY[@]}"
}
expect() {
    local what=$1 expected=$2 actual=$3
    [[ "$actual" == "$expected" ]] || { printf '%s: expected\n%s\ngot\n%s\n' "$what" "$expected" "$actual" >&2; exit 1; }
}
expect "quorsum -a sh" "$(printf '%s\n' sha1 sha224 sha256 sha384 sha512 sha3-224 sha3-256 sha3-384 sha3-512)" \
    "$(complete_line quorsum -a sh)"
expect "quorsum --ch" "--check" "$(complete_line quorsum --ch)"
expect "quorsum -a md5,bl" "$(printf '%s\n' md5,blake2b md5,blake2s)" "$(complete_line quorsum -a md5,bl)"
expect "quorsum --algorithm cr" "$(printf '%s\n' crc32 crc32c crc)" "$(complete_line quorsum --algorithm cr)"
offered=$(complete_line quorsum --)
for option in $("$2" --help | grep -o -- '--[a-z][a-z-]*' | sort -u); do
    grep -qx -- "$option" <<<"$offered" || { echo "$option is in --help but not completed" >&2; exit 1; }
done
echo "completion answers as expected"
