#!/usr/bin/env bash
# The completions answer as a user expects, each in its own shell: bash and
# zsh typed into in tmux (Tab pressed, the screen read back), fish asked with
# its own `complete -C`. bash also offers every long option --help lists.
#   check_completion.sh COMPLETION-FOLDER QUORSUM
set -euo pipefail
completions=$(cd "$1" && pwd)
quorsum=$(cd "$(dirname "$2")" && pwd)/$(basename "$2")
work=$(mktemp -d)
servers=()
# A killed server's shell may still be writing its history into $work as the
# server goes: the folder is removed once nothing writes there any more, ten
# seconds at most.
clean_up() {
  for s in "${servers[@]}"; do tmux -L "$s" kill-server 2>/dev/null || true; done
  for _ in $(seq 100); do
    rm -rf "$work" 2>/dev/null && return
    sleep 0.1
  done
  rm -rf "$work"
}
trap clean_up EXIT
cd "$work"
mkdir dir && touch "with space.iso" with dir/inside

fail() { printf '%s\n' "$*" >&2; exit 1; }
expect() {
    local what=$1 expected=$2 actual=$3
    [[ "$actual" == "$expected" ]] || fail "$(printf '%s: expected\n%s\ngot\n%s' "$what" "$expected" "$actual")"
}

# The names -a takes, from quorsum itself (it lists them when a name is
# refused), in its order; those starting with $1, each with $2 before it.
names=$({ "$quorsum" -a '?' 2>&1 || true; } | sed -n "s/^  - '\(.*\)'\$/\1/p")
[[ -n "$names" ]] || fail "quorsum listed no names"
starting() { grep -- "^$1" <<<"$names" | sed "s/^/${2-}/"; }

# --- bash: the function bash calls, word by word ---
source "$completions/quorsum.bash"
complete_line() {  # the words of a command line, the last one being completed
    COMP_WORDS=("$@")
    COMP_CWORD=$(( ${#COMP_WORDS[@]} - 1 ))
    COMPREPLY=()
    _quorsum
    printf '%s\n' "${COMPREPLY[@]}"
}
expect "quorsum -a sh" "$(starting sh)" "$(complete_line quorsum -a sh)"
expect "quorsum --ch" "--check" "$(complete_line quorsum --ch)"
expect "quorsum -a md5,blake2" "$(starting blake2 md5,)" "$(complete_line quorsum -a md5,blake2)"
expect "quorsum --algorithm cr" "$(starting cr)" "$(complete_line quorsum --algorithm cr)"
expect "quorsum --algorithm=xxh1" "$(starting xxh1)" "$(complete_line quorsum --algorithm = xxh1)"
expect "quorsum --algorithm=" "$(head -n 1 <<<"$names")" "$(complete_line quorsum --algorithm = | head -n 1)"
# As getopt takes them, and as zsh and fish complete them: glued to -a, and
# the long option abbreviated.
expect "quorsum -asha2" "$(starting sha2 -a)" "$(complete_line quorsum -asha2)"
expect "quorsum -amd5,xxh1" "$(starting xxh1 -amd5,)" "$(complete_line quorsum -amd5,xxh1)"
expect "quorsum --alg=sh" "$(starting sh)" "$(complete_line quorsum --alg = sh)"
expect "quorsum --alg sh" "$(starting sh)" "$(complete_line quorsum --alg sh)"
expect "quorsum wi" "$(printf '%s\n' 'with space.iso' with)" "$(complete_line quorsum wi | sort -r)"
expect "quorsum -r di" "dir" "$(complete_line quorsum -r di)"
offered=$(complete_line quorsum --)
for option in $("$quorsum" --help | grep -o -- '--[a-z][a-z-]*' | sort -u); do
    grep -qx -- "$option" <<<"$offered" || fail "$option is in --help but not completed by bash"
done

# --- bash and zsh, typed into: the command line after Tab, as the screen shows it ---
start_shell() {  # a fresh shell in the work folder, prompt '> ', on a tmux server of its own
    server=quorsum-completion-$$-${#servers[@]}
    servers+=("$server")
    tmux -L "$server" new-session -d -x 200 -y 40 "env -i HOME=$work TERM=xterm PATH=/usr/bin:/bin $1"
    tmux -L "$server" send-keys "$2; PS1='> '; clear; echo ready" Enter
    wait_for "^ready" "$1 start-up"
}
wait_for() {  # a line of the screen matching $1, within 20 s
    local deadline=$((SECONDS + 20))
    until tmux -L "$server" capture-pane -p | grep -qE -- "$1"; do
        ((SECONDS < deadline)) || fail "$(printf '%s: no line matching %s on the screen:\n%s' "$2" "$1" \
            "$(tmux -L "$server" capture-pane -p | grep -v '^$')")"
        sleep 0.1
    done
}
typed() {  # keys typed, then the screen must show a line matching $2
    tmux -L "$server" send-keys C-u "$1" Tab Tab
    wait_for "$2" "$3: $1<Tab><Tab>"
}
start_shell "bash --norc --noprofile -i" "source '$completions/quorsum.bash'"
typed "quorsum with" "with space\\.iso" bash
typed "quorsum --algorithm=sha3-2" "sha3-224 +sha3-256" bash
typed "quorsum -r di" "^> quorsum -r dir/" bash
typed "quorsum -a md5,xxh1" "^> quorsum -a md5,xxh128" bash

start_shell "zsh -f" "fpath=('$completions' \$fpath); autoload -Uz compinit; compinit -u"
typed "quorsum -a md5,bl" "^> quorsum -a md5,blake$" zsh
typed "quorsum --algorithm=xxh1" "^> quorsum --algorithm=xxh128" zsh
typed "quorsum wi" "with\\\\ space\\.iso|with space\\.iso" zsh
typed "quorsum -r di" "^> quorsum -r dir/" zsh

# --- fish: its own completion engine ---
fish_complete() { fish --no-config -c "source '$completions/quorsum.fish'; complete -C '$1'"; }
expect "fish: quorsum -a md5,blake2" "$(starting blake2 md5,)" "$(fish_complete 'quorsum -a md5,blake2' | cut -f1)"
expect "fish: quorsum -a blake2b's description" "$(printf 'blake2b\tBLAKE2b')" "$(fish_complete 'quorsum -a blake2b')"
expect "fish: quorsum --algorithm=xxh1" "$(printf -- '--algorithm=xxh128\tXXH128')" \
    "$(fish_complete 'quorsum --algorithm=xxh1')"
expect "fish: quorsum --algo" "$(printf -- '--algorithm\tUse the algorithms in a comma-separated list')" \
    "$(fish_complete 'quorsum --algo')"
expect "fish: quorsum wi" "$(printf '%s\n' with 'with space.iso')" "$(fish_complete 'quorsum wi')"

echo "completion answers as expected in bash, zsh and fish"
