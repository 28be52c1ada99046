#!/usr/bin/env bash
# Builds a libFuzzer target of the checking core with clang (AddressSanitizer
# and UndefinedBehaviorSanitizer) and runs it for a bounded time from seeds
# of the shapes its reader knows. Fails on a crash, a leak, undefined
# behaviour or a hang (a run over 2 s).
#   run_fuzz.sh SOURCE_DIR BUILD_DIR SECONDS [TARGET]   (TARGET: check_line_fuzz)
set -euo pipefail
src=$1 build=$2 seconds=$3 target=${4:-check_line_fuzz}
command -v clang++ >/dev/null || { echo "clang++ is missing: run scripts/setup.sh" >&2; exit 1; }
work=$build/fuzz
corpus=$work/corpus-$target
mkdir -p "$corpus"
case $target in
  check_line_fuzz)
    printf 'd41d8cd98f00b204e9800998ecf8427e  file\n' > "$corpus/gnu"
    printf 'SHA256 (file) = e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855' > "$corpus/bsd"
    printf '\\d41d8cd98f00b204e9800998ecf8427e  a\\\\b\\nc' > "$corpus/escaped"
    printf 'MD5   (file) = d41d8cd98f00b204e9800998ecf8427e' > "$corpus/padded"
    printf 'BLAKE2b-256 (file) = 0e5751c026e543b2e8ab2eb06099daa1d1e5df47778f7787faab45cdf12fe3a8' > "$corpus/blake2b"
    printf 'a name 352441C2\n; comment' > "$corpus/sfv"
    printf 'magnet:?xl=6&dn=a%%20b.txt&xt=urn:tree:tiger:dctzg7v3jmt2jdj6vozu4yisnzvethe76v2goni&xt=urn:ed2k:63481c78ae04c201fa01ea9d2b1db56d' > "$corpus/magnet"
    printf 'ed2k://|file|a%%20b.txt|6|63481c78ae04c201fa01ea9d2b1db56d|h=6vznhfx25eqgmkdrj6zm4ahxf2kpejmp|/' > "$corpus/ed2k"
    ;;
  signature_files_fuzz)
    # A clearsigned list, an armored detached signature, signify's and
    # minisign's files: the shapes, with signatures that need not hold.
    printf -- '-----BEGIN PGP SIGNED MESSAGE-----\nHash: SHA256\n\nd41d8cd98f00b204e9800998ecf8427e  a\n- -dash\n-----BEGIN PGP SIGNATURE-----\n\niHUEARYIAB0WIQR6GEJUd76BJkE0G8NgQ1LTgWBAGwUCazoTPgAKCRBgQ1LTgWBA\n=myZd\n-----END PGP SIGNATURE-----\n' > "$corpus/clearsigned"
    printf -- '-----BEGIN PGP SIGNATURE-----\n\niHUEABYIAB0WIQR6GEJUd76BJkE0G8NgQ1LTgWBAGwUCazoTPgAKCRBgQ1LTgWBA\nG2TiAQCnfUoWAMF29RpZJdtge2q+PeShk/pgQ9p0LqVjNZJ46gEAgskeS3I4STad\n=myZd\n-----END PGP SIGNATURE-----\n' > "$corpus/detached"
    printf '\x88\x75\x04\x00\x16\x08\x00\x1d' > "$corpus/binary"
    printf 'untrusted comment: signify public key\nRWRr9Bpp2X6mQj2lVJYbJq8H6kR6f3s9gk0uWvYy3v1q1s8sG7s9wC0K\n' > "$corpus/signify-key"
    printf 'untrusted comment: verify with signify.pub\nRWRr9Bpp2X6mQj2lVJYbJq8H6kR6f3s9gk0uWvYy3v1q1s8sG7s9wC0KZk0uWvYy3v1q1s8sG7s9wC0KZk0uWvYy3v1q1s8sG7s9wA==\nSHA256 (a) = e3b0\n' > "$corpus/signify-embedded"
    printf 'untrusted comment: signature from minisign secret key\nRUQr9Bpp2X6mQj2lVJYbJq8H6kR6f3s9gk0uWvYy3v1q1s8sG7s9wC0KZk0uWvYy3v1q1s8sG7s9wC0KZk0uWvYy3v1q1s8sG7s9wA==\ntrusted comment: timestamp:1 file:SUMS\nZk0uWvYy3v1q1s8sG7s9wC0KZk0uWvYy3v1q1s8sG7s9wC0KZk0uWvYy3v1q1s8sG7s9wC0KZk0uWvYy3v1q1s8sG7s9wA==\n' > "$corpus/minisign"
    printf 'Evil \x1b[?7l\xc2\x85\xe2\x80\xae\xff <e@x>' > "$corpus/user-id"
    ;;
  clipboard_digest_fuzz)
    printf '\x00SHA256: e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855' > "$corpus/label"
    printf '\x05a.iso\nd41d8cd98f00b204e9800998ecf8427e  a.iso\n' > "$corpus/list"
    printf '\x00d4 1d 8c d9 8f 00 b2 04' > "$corpus/bytes"
    printf '\x00SHA-256\n\xc2\xa0"0xE3B0C442",' > "$corpus/quoted"
    ;;
  control_file_fuzz)
    printf 'Origin: Debian\nMD5Sum:\n d41d8cd98f00b204e9800998ecf8427e 0 main/a\nSHA256:\n e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855 0 main/a\n' > "$corpus/release"
    printf 'Format: 3.0 (quilt)\nFiles:\n d41d8cd98f00b204e9800998ecf8427e 0 devel optional a_1.dsc\nChecksums-Sha1:\n da39a3ee5e6b4b0d3255bfef95601890afd80709 0 a.tar.xz\n' > "$corpus/changes"
    ;;
  *) echo "run_fuzz.sh: unknown target $target" >&2; exit 2 ;;
esac
# The target and everything it links are built with the sanitizers, in a
# tree of their own configured with clang.
cmake -S "$src" -B "$work/tree" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DQUORLIN_BUILD_UI=OFF -DQUORLIN_BUILD_TESTS=OFF -DQUORLIN_BUILD_BENCH=OFF -DQUORLIN_FUZZ=ON \
  "-DCMAKE_C_FLAGS=-fsanitize=address,undefined,fuzzer-no-link -fno-sanitize-recover=undefined" \
  "-DCMAKE_CXX_FLAGS=-fsanitize=address,undefined,fuzzer-no-link -fno-sanitize-recover=undefined" \
  "-DCMAKE_EXE_LINKER_FLAGS=-fsanitize=address,undefined" >/dev/null
cmake --build "$work/tree" --target "$target" >/dev/null
cp "$work/tree/tests/fuzz/targets/$target" "$work/$target"
"$work/$target" -max_total_time="$seconds" -timeout=2 -max_len=4096 -print_final_stats=1 \
  -artifact_prefix="$work/$target-" "$corpus"
