# fish completion for quorsum.
# The names after -a form a comma-separated list: the last one is completed,
# after those already given; each is described by its own caption, not by
# the option's description.
function __quorsum_algorithms
    set -l token (commandline -ct)
    set -l given (string match -r -- '^(?:--algorithm=|-a)?((?:[^,]*,)*)[^,]*$' $token)[2]
    printf "$given%s\t%s\n" \
        md5 MD5 md2 MD2 md4 MD4 crc32 CRC32 adler32 Adler32 sha1 SHA-1 sha224 SHA-224 sha256 SHA-256 \
        sha384 SHA-384 sha512 SHA-512 tiger Tiger ripemd160 RIPEMD-160 ripemd128 RIPEMD-128 ripemd256 RIPEMD-256 \
        whirlpool WHIRLPOOL panama 'Panama (LE)' sha3-224 SHA3-224 sha3-256 SHA3-256 sha3-384 SHA3-384 \
        sha3-512 SHA3-512 blake2b BLAKE2b blake2s BLAKE2s sm3 SM3 crc32c CRC32C xxh32 XXH32 xxh64 XXH64 xxh3 XXH3 \
        xxh128 XXH128 blake3 BLAKE3 crc "cksum's CRC" bsd 'BSD sum' sysv 'System V sum'
end
complete -c quorsum -s a -l algorithm -x -a '(__quorsum_algorithms)' -d 'Use the algorithms in a comma-separated list'
complete -c quorsum -l all -d "Use the window's sixteen algorithms"
complete -c quorsum -l every -d 'Use every algorithm'
complete -c quorsum -s b -l binary -d 'Read in binary mode'
complete -c quorsum -s c -l check -d 'Read checksums from the files and check them'
complete -c quorsum -s j -l jobs -x -d 'Hash on N threads'
complete -c quorsum -s l -l length -x -d 'BLAKE2b or BLAKE3 digest length in bits'
complete -c quorsum -s m -l message -x -d 'Print the checksum of TEXT itself'
complete -c quorsum -s r -l recursive -d 'Read the files in folders'
complete -c quorsum -l follow -d 'Follow symbolic links met in folders'
complete -c quorsum -l progress -d 'Show progress on standard error'
complete -c quorsum -l no-progress -d 'Never show progress'
complete -c quorsum -l tag -d 'Create BSD-style lines'
complete -c quorsum -l sfv -d 'Create SFV lines with CRC32'
complete -c quorsum -s t -l text -d 'Read in text mode'
complete -c quorsum -l uppercase -d 'Print digests in uppercase'
complete -c quorsum -l update -d "Add the files of each list's folder that it does not name"
complete -c quorsum -l audit -d "Check each list, then tell the new and moved files of its folder"
complete -c quorsum -l json -d 'Write JSON Lines, one object per result'
complete -c quorsum -s z -l zero -d 'End each output line with NUL'
complete -c quorsum -l ignore-missing -d "Don't fail for missing files"
complete -c quorsum -l quiet -d "Don't print OK for each verified file"
complete -c quorsum -l status -d 'Output nothing, the status code shows success'
complete -c quorsum -l strict -d 'Exit non-zero for improperly formatted lines'
complete -c quorsum -s w -l warn -d 'Warn about improperly formatted lines'
complete -c quorsum -l help -d 'Display help and exit'
complete -c quorsum -l version -d 'Output version information and exit'
