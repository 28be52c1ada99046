#!/usr/bin/env bash
# The version is kept in one place, the project's VERSION: the changelog's
# newest entry names it, the files made from it carry it, and no other
# source file holds a copy of it.
#   check_version.sh SOURCE-DIR BUILD-DIR VERSION
set -euo pipefail
source_dir=$1 build_dir=$2 version=$3
fail() { echo "FAIL: $*" >&2; exit 1; }
head -n 1 "$source_dir/packaging/changelog" | grep -qF "quorlin ($version)" \
    || fail "the changelog's newest entry is not $version: $(head -n 1 "$source_dir/packaging/changelog")"
for made in quorlin.1 app/quorlin.rc app/quorlin.manifest; do
    grep -qF "$version" "$build_dir/$made" || fail "$made does not carry $version"
done
ls "$build_dir"/app/*.metainfo.xml >/dev/null && grep -qF "\"$version\"" "$build_dir"/app/*.metainfo.xml \
    || fail "the AppStream release is not $version"
copies=$(cd "$source_dir" && grep -rlF --exclude-dir=.git --exclude-dir='build*' -- "$version" . \
    | grep -vx -e ./CMakeLists.txt -e ./packaging/changelog || true)
[[ -z "$copies" ]] || fail "copies of the version outside CMakeLists.txt: $copies"
# The title shows the name and the version's first two numbers: made from
# it too, never written out.
title="Quorlin $(cut -d . -f 1-2 <<<"$version")"
titles=$(cd "$source_dir" && grep -rlF --exclude-dir=.git --exclude-dir='build*' -- "$title" . \
    | grep -vx -e ./packaging/changelog || true)
[[ -z "$titles" ]] || fail "the title written out instead of made from the version: $titles"
echo "ok: version $version in one place"
