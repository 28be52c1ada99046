#!/usr/bin/env bash
# Every relative link in the project's Markdown files leads somewhere: the
# file exists, and an anchor (#...) names a heading of it, made into an
# anchor as GitHub makes one (lowercase, punctuation dropped, blanks to '-').
#   check_links.sh SOURCE-DIR
set -euo pipefail
cd "$1"
anchors() {  # the anchors of a Markdown file's headings
  grep -E '^#{1,6} ' "$1" | sed -E 's/^#+ +//' | tr 'A-Z' 'a-z' | sed -E 's/[^a-z0-9 _-]//g; s/ /-/g'
}
failed=0 checked=0
while IFS= read -r doc; do
  dir=$(dirname "$doc")
  # Links outside code blocks: ](target) with no scheme.
  links=$(awk '/^```/{code=!code; next} !code' "$doc" | grep -oE '\]\([^)]+\)' | sed -E 's/^\]\(//; s/\)$//' || true)
  for link in $links; do
    case $link in http://*|https://*|mailto:*) continue ;; esac
    file=${link%%#*} anchor=
    [[ $link == *#* ]] && anchor=${link#*#}
    target=$doc
    [[ -n $file ]] && target=$dir/$file
    checked=$((checked + 1))
    if [[ ! -e $target ]]; then
      echo "$doc: link to $link: no such file" >&2; failed=1; continue
    fi
    if [[ -n $anchor ]] && ! anchors "$target" | grep -qx -- "$anchor"; then
      echo "$doc: link to $link: no such heading in $target" >&2; failed=1
    fi
  done
done < <(find . -name '*.md' -not -path './build*' -not -path './.git/*' | sort)
[[ $failed -eq 0 ]] || exit 1
echo "ok: $checked relative links"
