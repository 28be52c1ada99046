# fish completion for quorsum.
set -l algorithms md5 md2 md4 crc32 adler32 sha1 sha224 sha256 sha384 sha512 tiger ripemd160 ripemd128 ripemd256 whirlpool panama sha3-224 sha3-256 sha3-384 sha3-512 blake2b blake2s sm3 crc32c xxh32 xxh64 xxh3 xxh128 crc bsd sysv
complete -c quorsum -s a -l algorithm -x -a "$algorithms" -d 'Use the algorithms in a comma-separated list'
complete -c quorsum -l all -d "Use the window's sixteen algorithms"
complete -c quorsum -l every -d 'Use every algorithm'
complete -c quorsum -s b -l binary -d 'Read in binary mode'
complete -c quorsum -s c -l check -d 'Read checksums from the files and check them'
complete -c quorsum -s j -l jobs -x -d 'Hash on N threads'
complete -c quorsum -s l -l length -x -d "BLAKE2b's digest length in bits"
complete -c quorsum -s m -l message -x -d 'Print the checksum of TEXT itself'
complete -c quorsum -s r -l recursive -d 'Read the files in folders'
complete -c quorsum -l follow -d 'Follow symbolic links met in folders'
complete -c quorsum -l progress -d 'Show progress on standard error'
complete -c quorsum -l no-progress -d 'Never show progress'
complete -c quorsum -l tag -d 'Create BSD-style lines'
complete -c quorsum -l sfv -d 'Create SFV lines with CRC32'
complete -c quorsum -s t -l text -d 'Read in text mode'
complete -c quorsum -l uppercase -d 'Print digests in uppercase'
complete -c quorsum -s z -l zero -d 'End each output line with NUL'
complete -c quorsum -l ignore-missing -d "Don't fail for missing files"
complete -c quorsum -l quiet -d "Don't print OK for each verified file"
complete -c quorsum -l status -d 'Output nothing, the status code shows success'
complete -c quorsum -l strict -d 'Exit non-zero for improperly formatted lines'
complete -c quorsum -s w -l warn -d 'Warn about improperly formatted lines'
complete -c quorsum -l help -d 'Display help and exit'
complete -c quorsum -l version -d 'Output version information and exit'
