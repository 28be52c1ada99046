# bash completion for quorsum: options, algorithm names after -a, files.
_quorsum() {
    local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD-1]}
    # bash splits "--algorithm=sh" at '=' (COMP_WORDBREAKS): the words are
    # "--algorithm", "=" and "sh", or "--algorithm" and "=" right after it.
    if [[ $cur == = ]]; then
        cur=
    elif [[ $prev == = && $COMP_CWORD -ge 2 ]]; then
        prev=${COMP_WORDS[COMP_CWORD-2]}
    elif [[ $cur == --*=* ]]; then
        prev=${cur%%=*}
        cur=${cur#*=}
    fi
    local algorithms="md5 md2 md4 crc32 adler32 sha1 sha224 sha256 sha384 sha512 tiger ripemd160 ripemd128
        ripemd256 whirlpool panama sha3-224 sha3-256 sha3-384 sha3-512 blake2b blake2s sm3 crc32c xxh32 xxh64 xxh3 xxh128
        blake3 crc bsd sysv"
    # Names glued to -a, as getopt takes them: -asha2, -amd5,sh.
    if [[ $cur == -a?* ]]; then
        local given=${cur#-a}
        local done=${given%"${given##*,}"}
        COMPREPLY=($(compgen -P "-a$done" -W "$algorithms" -- "${given##*,}"))
        return
    fi
    # Long options as getopt_long takes them, abbreviated: --alg, --algo...
    case $prev in
        -a|--alg|--algo|--algor|--algori|--algorit|--algorith|--algorithm)
            # A comma-separated list: complete its last name.
            local done=${cur%"${cur##*,}"}
            COMPREPLY=($(compgen -P "$done" -W "$algorithms" -- "${cur##*,}"))
            return ;;
        -j|--j|--jo|--job|--jobs|-m|--m|--me|--mes|--mess|--messa|--messag|--message|-l|--le|--len|--leng|--lengt|--length)
            return ;;
    esac
    if [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W "--algorithm --all --every --binary --check --jobs --message --recursive --follow
            --progress --no-progress --tag --sfv --text --uppercase --zero --ignore-missing --quiet --status --strict
            --update --audit --json --warn --length --help --version -a -b -c -j -l -m -r -t -w -z" -- "$cur"))
        return
    fi
    # One name a line, so that a name with blanks stays one candidate;
    # -o filenames quotes it and marks folders with '/'.
    compopt -o filenames 2>/dev/null
    local IFS=$'\n'
    COMPREPLY=($(compgen -f -- "$cur"))
}
complete -F _quorsum quorsum
