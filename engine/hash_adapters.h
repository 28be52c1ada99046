// Hashes from libraries other than Crypto++, each behind a small adapter that
// gives it Crypto++'s HashTransformation interface, so the run, DigestToHex
// and the display rule see one kind of object whatever computes it. Every
// adapter writes the digest bytes in the order the Crypto++ class it stands
// in for writes them, and restarts after Final as Crypto++ hashes do.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "named_input.h"

namespace CryptoPP {
class HashTransformation;
}

namespace quorlin {

using HashPtr = std::unique_ptr<CryptoPP::HashTransformation>;

// OpenSSL 3 through EVP; `name` is the digest's EVP name ("SHA512"). Digests
// that OpenSSL keeps in its legacy provider (MD4, WHIRLPOOL) are fetched from
// a library context of their own, so the program's default context is left
// as it is.
HashPtr MakeOpenSslHash(const char* name);
std::string OpenSslVersion();  // "OpenSSL 3.0.11 19 Sep 2023"

// libgcrypt; `algorithm` is a GCRY_MD_* number.
HashPtr MakeGcryptHash(int algorithm);
std::string GcryptVersion();  // "1.10.1"

// nettle; `name` is the nettle_hash's name ("sha256").
HashPtr MakeNettleHash(const char* name);

// CRC-32 (reflected 0xEDB88320, all-ones start and final mask). Final writes
// the checksum least significant byte first, as Crypto++'s CRC32 does.
HashPtr MakeIsalCrc32();
// CRC-32C (Castagnoli), written least significant byte first as Crypto++'s
// CRC32C writes it.
HashPtr MakeIsalCrc32c();
HashPtr MakeZlibCrc32();

// Adler-32 (RFC 1950). Final writes s2 then s1, most significant byte first,
// as Crypto++'s Adler32 does.
HashPtr MakeIsalAdler32();
HashPtr MakeZlibAdler32();

// The sums of POSIX cksum, sum -r (BSD) and sum -s (System V). Final writes
// 12 bytes: the 32-bit sum, then the input's length in 64 bits, both most
// significant byte first.
HashPtr MakeCksumCrc();
HashPtr MakeBsdSum();
HashPtr MakeSysvSum();

// BLAKE2b with a digest of `bytes` (1 to 64), as b2sum -l makes it: the
// length is a parameter of the hash, not a cut of the 64-byte digest.
HashPtr MakeBlake2b(unsigned bytes);

// libb2, the BLAKE2 authors' library: BLAKE2b of `bytes` (1 to 64) as
// MakeBlake2b makes it, and BLAKE2s-256.
HashPtr MakeLibb2Blake2b(unsigned bytes);
HashPtr MakeLibb2Blake2s();
// The same from libb2's portable C build, which Debian's libb2 exports beside
// its SIMD ones; they throw where this libb2 has none.
HashPtr MakeLibb2PortableBlake2b(unsigned bytes);
HashPtr MakeLibb2PortableBlake2s();

// BLAKE3 with a digest of `bytes`, as b3sum --length makes it: the first
// bytes of its extendable output (32 is BLAKE3's own digest).
HashPtr MakeBlake3(unsigned bytes);

// libxxhash's XXH32, XXH64, XXH3 (64 bits) and XXH128, seed 0, written in
// their canonical byte order as xxhsum prints them.
HashPtr MakeXxh32();
HashPtr MakeXxh64();
HashPtr MakeXxh3();
HashPtr MakeXxh128();

// librhash; `id` is an RHASH_* number. Digests in the byte order rhash
// prints them (TTH and AICH are shown in base32 by their rows).
HashPtr MakeRhashHash(unsigned id);
std::string RhashVersion();  // "1.4.3"

}  // namespace quorlin
