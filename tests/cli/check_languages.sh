#!/usr/bin/env bash
# quorsum in every shipped language beside sha256sum in the same one: the
# same verdict words and warnings for the same list; --help in the language;
# --json the same bytes in every language; and a language quorsum has no
# catalogue for gives the C locale's English byte for byte.
#   check_languages.sh QUORSUM SOURCE-DIR
set -euo pipefail
quorsum=$1 source_dir=$2
fail() { echo "FAIL: $*" >&2; exit 1; }
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cd "$dir"

# One file intact, one changed, one gone, a folder where a file was (the C
# library says why it cannot be read), and a line that is no checksum line.
printf 'published\n' > intact.iso
printf 'also published\n' > changed.iso
printf 'gone soon\n' > gone.iso
sha256sum intact.iso changed.iso gone.iso > SHA256SUMS
printf '%s  folder.iso\n' "$(printf 'folder' | sha256sum | cut -c1-64)" >> SHA256SUMS
mkdir folder.iso
printf 'not a checksum line\n' >> SHA256SUMS
printf 'changed\n' > changed.iso
rm gone.iso
# The same without the missing file: nothing in it is said by the C library.
grep -v -e gone.iso -e folder.iso SHA256SUMS > NO_ERRNO_SUMS

run() {  # run LOCALE OUTPUT-PREFIX COMMAND...: stdout and stderr in files
    local locale=$1 out=$2
    shift 2
    env -u LC_ALL -u LC_MESSAGES -u LANGUAGE LANG="$locale" "$@" > "$out.out" 2> "$out.err" || true
}

locale_of() {  # de: de_DE.UTF-8, the language's own country
    local language=$1
    [[ $language == *_* ]] || language=${language}_${language^^}
    echo "$language.UTF-8"
}

env LC_ALL=C "$quorsum" --help > help.C
env LC_ALL=C "$quorsum" --json -c SHA256SUMS > json.C 2>/dev/null || true
# A language's locale missing skips the test (77), with the reason.
for language in $(grep -v '^#' "$source_dir/po/LINGUAS"); do
    locale=$(locale_of "$language")
    locale -a | grep -qix "${locale%.UTF-8}.utf8" || {
        echo "skipped: the $locale locale is not installed (package locales, scripts/setup.sh)"
        exit 77
    }
done
for language in $(grep -v '^#' "$source_dir/po/LINGUAS"); do
    locale=$(locale_of "$language")
    run "$locale" coreutils sha256sum -c -w SHA256SUMS
    run "$locale" quorsum "$quorsum" -a sha256 -c -w SHA256SUMS
    # Each verdict line as sha256sum writes it: OK, FAILED, FAILED open or read.
    cmp -s coreutils.out quorsum.out \
        || fail "$locale: -c's lines differ from sha256sum's: $(diff coreutils.out quorsum.out || true)"
    grep -qv ': OK$' coreutils.out || fail "$locale: sha256sum says no other word than OK"
    # Each of sha256sum's messages, warnings included, in quorsum's words.
    while IFS= read -r line; do
        grep -qxF "quorsum:${line#sha256sum:}" quorsum.err \
            || fail "$locale: quorsum does not say \"quorsum:${line#sha256sum:}\"; it says: $(cat quorsum.err)"
    done < coreutils.err
    # --help in the language: not the English text.
    run "$locale" help "$quorsum" --help
    ! cmp -s help.out help.C || fail "$locale: --help is in English"
    [[ $(grep -c . help.out) -ge $(($(grep -c . help.C) - 5)) ]] || fail "$locale: --help lost lines"
    # --json is for programs: the same bytes in every language.
    run "$locale" json "$quorsum" --json -c SHA256SUMS
    cmp -s json.out json.C || fail "$locale: --json differs from the C locale's: $(diff json.C json.out || true)"
done

# A language without a catalogue, a locale that exists but that quorsum was
# not translated into: LANGUAGE asks for Italian first, so coreutils would
# answer in Italian, and quorsum answers as in the C locale, byte for byte.
first=$(locale_of "$(grep -v '^#' "$source_dir/po/LINGUAS" | head -n 1)")
for command in "--help" "-a sha256 -c -w NO_ERRNO_SUMS" "-j 0" "--tag --text x"; do
    # shellcheck disable=SC2086  # the words of the command
    env LC_ALL=C "$quorsum" $command > c.out 2> c.err || true
    # shellcheck disable=SC2086
    env -u LC_ALL LANG="$first" LANGUAGE=it "$quorsum" $command > it.out 2> it.err || true
    cmp -s c.out it.out && cmp -s c.err it.err \
        || fail "quorsum $command in an untranslated language differs from C: $(diff c.err it.err; diff c.out it.out)"
done
echo "ok: quorsum speaks $(grep -vc '^#' "$source_dir/po/LINGUAS") languages as coreutils does"
