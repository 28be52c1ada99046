// The weak classes (MD2, MD4, MD5, Panama) live in Crypto++'s Weak namespaces,
// which are only visible with this macro; it is defined here and nowhere else.
#define CRYPTOPP_ENABLE_NAMESPACE_WEAK 1

#include "algorithm_catalogue.h"

#include <gcrypt.h>
#include <rhash.h>

#include <cryptopp/adler32.h>
#include <cryptopp/blake2.h>
#include <cryptopp/crc.h>
#include <cryptopp/md2.h>
#include <cryptopp/md4.h>
#include <cryptopp/md5.h>
#include <cryptopp/panama.h>
#include <cryptopp/ripemd.h>
#include <cryptopp/sha.h>
#include <cryptopp/sha3.h>
#include <cryptopp/sm3.h>
#include <cryptopp/tiger.h>
#include <cryptopp/whrlpool.h>

#include <string_view>

#include "chosen_implementations.h"
#include "hash_adapters.h"
#include "hash_libraries.h"

namespace quorlin {
namespace {

template <class Hash>
HashPtr CryptoPlusPlus() {
    return std::make_unique<Hash>();
}

namespace C = CryptoPP;

// The libraries by their rows' names (hash_libraries.def).
using namespace library;

// Every implementation at hand, grouped by algorithm in catalogue order.
constexpr Implementation kImplementations[] = {
    {"MD5", kCpp, &CryptoPlusPlus<C::Weak1::MD5>},
    {"MD5", kOpenSsl, +[] { return MakeOpenSslHash("MD5"); }},
    {"MD5", kGcrypt, +[] { return MakeGcryptHash(GCRY_MD_MD5); }},
    {"MD5", kNettle, +[] { return MakeNettleHash("md5"); }},
    {"MD5", kRhash, +[] { return MakeRhashHash(RHASH_MD5); }},
    {"MD2", kCpp, &CryptoPlusPlus<C::Weak1::MD2>},
    {"MD2", kNettle, +[] { return MakeNettleHash("md2"); }},
    {"MD4", kCpp, &CryptoPlusPlus<C::Weak1::MD4>},
    {"MD4", kOpenSsl, +[] { return MakeOpenSslHash("MD4"); }},
    {"MD4", kGcrypt, +[] { return MakeGcryptHash(GCRY_MD_MD4); }},
    {"MD4", kNettle, +[] { return MakeNettleHash("md4"); }},
    {"MD4", kRhash, +[] { return MakeRhashHash(RHASH_MD4); }},
    {"CRC32", kCpp, &CryptoPlusPlus<C::CRC32>},
    {"CRC32", kZlib, &MakeZlibCrc32},
    {"CRC32", kIsal, &MakeIsalCrc32},
    {"Adler32", kCpp, &CryptoPlusPlus<C::Adler32>},
    {"Adler32", kZlib, &MakeZlibAdler32},
    {"Adler32", kIsal, &MakeIsalAdler32},
    {"SHA1", kCpp, &CryptoPlusPlus<C::SHA1>},
    {"SHA1", kOpenSsl, +[] { return MakeOpenSslHash("SHA1"); }},
    {"SHA1", kGcrypt, +[] { return MakeGcryptHash(GCRY_MD_SHA1); }},
    {"SHA1", kNettle, +[] { return MakeNettleHash("sha1"); }},
    {"SHA1", kRhash, +[] { return MakeRhashHash(RHASH_SHA1); }},
    {"SHA-224", kCpp, &CryptoPlusPlus<C::SHA224>},
    {"SHA-224", kOpenSsl, +[] { return MakeOpenSslHash("SHA224"); }},
    {"SHA-224", kGcrypt, +[] { return MakeGcryptHash(GCRY_MD_SHA224); }},
    {"SHA-224", kNettle, +[] { return MakeNettleHash("sha224"); }},
    {"SHA-224", kRhash, +[] { return MakeRhashHash(RHASH_SHA224); }},
    {"SHA-256", kCpp, &CryptoPlusPlus<C::SHA256>},
    {"SHA-256", kOpenSsl, +[] { return MakeOpenSslHash("SHA256"); }},
    {"SHA-256", kGcrypt, +[] { return MakeGcryptHash(GCRY_MD_SHA256); }},
    {"SHA-256", kNettle, +[] { return MakeNettleHash("sha256"); }},
    {"SHA-256", kRhash, +[] { return MakeRhashHash(RHASH_SHA256); }},
    {"SHA-384", kCpp, &CryptoPlusPlus<C::SHA384>},
    {"SHA-384", kOpenSsl, +[] { return MakeOpenSslHash("SHA384"); }},
    {"SHA-384", kGcrypt, +[] { return MakeGcryptHash(GCRY_MD_SHA384); }},
    {"SHA-384", kNettle, +[] { return MakeNettleHash("sha384"); }},
    {"SHA-384", kRhash, +[] { return MakeRhashHash(RHASH_SHA384); }},
    {"SHA-512", kCpp, &CryptoPlusPlus<C::SHA512>},
    {"SHA-512", kOpenSsl, +[] { return MakeOpenSslHash("SHA512"); }},
    {"SHA-512", kGcrypt, +[] { return MakeGcryptHash(GCRY_MD_SHA512); }},
    {"SHA-512", kNettle, +[] { return MakeNettleHash("sha512"); }},
    {"SHA-512", kRhash, +[] { return MakeRhashHash(RHASH_SHA512); }},
    // libgcrypt's TIGER1 is Tiger as first published (padding byte 0x01),
    // in the byte order Crypto++ writes; its plain TIGER reverses the words.
    {"Tiger", kCpp, &CryptoPlusPlus<C::Tiger>},
    {"Tiger", kGcrypt, +[] { return MakeGcryptHash(GCRY_MD_TIGER1); }},
    {"Tiger", kRhash, +[] { return MakeRhashHash(RHASH_TIGER); }},
    {"RIPEMD-160", kCpp, &CryptoPlusPlus<C::RIPEMD160>},
    {"RIPEMD-160", kOpenSsl, +[] { return MakeOpenSslHash("RIPEMD160"); }},
    {"RIPEMD-160", kGcrypt, +[] { return MakeGcryptHash(GCRY_MD_RMD160); }},
    {"RIPEMD-160", kNettle, +[] { return MakeNettleHash("ripemd160"); }},
    {"RIPEMD-160", kRhash, +[] { return MakeRhashHash(RHASH_RIPEMD160); }},
    {"RIPEMD-128", kCpp, &CryptoPlusPlus<C::RIPEMD128>},
    {"RIPEMD-256", kCpp, &CryptoPlusPlus<C::RIPEMD256>},
    {"WHIRLPOOL", kCpp, &CryptoPlusPlus<C::Whirlpool>},
    {"WHIRLPOOL", kOpenSsl, +[] { return MakeOpenSslHash("WHIRLPOOL"); }},
    {"WHIRLPOOL", kGcrypt, +[] { return MakeGcryptHash(GCRY_MD_WHIRLPOOL); }},
    {"WHIRLPOOL", kRhash, +[] { return MakeRhashHash(RHASH_WHIRLPOOL); }},
    {"Panama (LE)", kCpp, &CryptoPlusPlus<C::Weak::PanamaHash<C::LittleEndian>>},
    // quorsum's further algorithms.
    {"SHA3-224", kCpp, &CryptoPlusPlus<C::SHA3_224>},
    {"SHA3-224", kOpenSsl, +[] { return MakeOpenSslHash("SHA3-224"); }},
    {"SHA3-224", kGcrypt, +[] { return MakeGcryptHash(GCRY_MD_SHA3_224); }},
    {"SHA3-224", kNettle, +[] { return MakeNettleHash("sha3_224"); }},
    {"SHA3-224", kRhash, +[] { return MakeRhashHash(RHASH_SHA3_224); }},
    {"SHA3-256", kCpp, &CryptoPlusPlus<C::SHA3_256>},
    {"SHA3-256", kOpenSsl, +[] { return MakeOpenSslHash("SHA3-256"); }},
    {"SHA3-256", kGcrypt, +[] { return MakeGcryptHash(GCRY_MD_SHA3_256); }},
    {"SHA3-256", kNettle, +[] { return MakeNettleHash("sha3_256"); }},
    {"SHA3-256", kRhash, +[] { return MakeRhashHash(RHASH_SHA3_256); }},
    {"SHA3-384", kCpp, &CryptoPlusPlus<C::SHA3_384>},
    {"SHA3-384", kOpenSsl, +[] { return MakeOpenSslHash("SHA3-384"); }},
    {"SHA3-384", kGcrypt, +[] { return MakeGcryptHash(GCRY_MD_SHA3_384); }},
    {"SHA3-384", kNettle, +[] { return MakeNettleHash("sha3_384"); }},
    {"SHA3-384", kRhash, +[] { return MakeRhashHash(RHASH_SHA3_384); }},
    {"SHA3-512", kCpp, &CryptoPlusPlus<C::SHA3_512>},
    {"SHA3-512", kOpenSsl, +[] { return MakeOpenSslHash("SHA3-512"); }},
    {"SHA3-512", kGcrypt, +[] { return MakeGcryptHash(GCRY_MD_SHA3_512); }},
    {"SHA3-512", kNettle, +[] { return MakeNettleHash("sha3_512"); }},
    {"SHA3-512", kRhash, +[] { return MakeRhashHash(RHASH_SHA3_512); }},
    // BLAKE2b's digest length is a parameter of the hash (b2sum -l): OpenSSL 3.0
    // makes only the 64-byte one, libgcrypt four lengths, the others any.
    // Until weighed, a length OpenSSL cannot make goes to the next in this
    // order, the order of their speed where it was measured.
    {"BLAKE2b", kOpenSsl, +[] { return MakeOpenSslHash("BLAKE2B-512"); },
     +[](unsigned bytes) { return bytes == 64 ? MakeOpenSslHash("BLAKE2B-512") : HashPtr(); }},
    {"BLAKE2b", kLibb2Portable, +[] { return MakeLibb2PortableBlake2b(64); }, &MakeLibb2PortableBlake2b},
    {"BLAKE2b", kGcrypt, +[] { return MakeGcryptHash(GCRY_MD_BLAKE2B_512); },
     +[](unsigned bytes) {
         switch (bytes) {
         case 20: return MakeGcryptHash(GCRY_MD_BLAKE2B_160);
         case 32: return MakeGcryptHash(GCRY_MD_BLAKE2B_256);
         case 48: return MakeGcryptHash(GCRY_MD_BLAKE2B_384);
         case 64: return MakeGcryptHash(GCRY_MD_BLAKE2B_512);
         default: return HashPtr();
         }
     }},
    {"BLAKE2b", kLibb2, +[] { return MakeLibb2Blake2b(64); }, &MakeLibb2Blake2b},
    {"BLAKE2b", kCpp, &CryptoPlusPlus<C::BLAKE2b>, &MakeBlake2b},
    {"BLAKE2b", kRhash, +[] { return MakeRhashHash(RHASH_BLAKE2B); },
     +[](unsigned bytes) { return bytes == 64 ? MakeRhashHash(RHASH_BLAKE2B) : HashPtr(); }},
    {"BLAKE2s", kCpp, &CryptoPlusPlus<C::BLAKE2s>},
    {"BLAKE2s", kOpenSsl, +[] { return MakeOpenSslHash("BLAKE2S-256"); }},
    {"BLAKE2s", kGcrypt, +[] { return MakeGcryptHash(GCRY_MD_BLAKE2S_256); }},
    {"BLAKE2s", kLibb2Portable, &MakeLibb2PortableBlake2s},
    {"BLAKE2s", kLibb2, &MakeLibb2Blake2s},
    {"BLAKE2s", kRhash, +[] { return MakeRhashHash(RHASH_BLAKE2S); }},
    {"SM3", kCpp, &CryptoPlusPlus<C::SM3>},
    {"SM3", kOpenSsl, +[] { return MakeOpenSslHash("SM3"); }},
    {"SM3", kGcrypt, +[] { return MakeGcryptHash(GCRY_MD_SM3); }},
    {"CRC32C", kCpp, &CryptoPlusPlus<C::CRC32C>},
    {"CRC32C", kIsal, &MakeIsalCrc32c},
    {"CRC (cksum)", kIsal, &MakeCksumCrc},
    {"BSD sum", kHand, &MakeBsdSum},
    {"SysV sum", kHand, &MakeSysvSum},
    {"XXH32", kXxhash, &MakeXxh32},
    {"XXH64", kXxhash, &MakeXxh64},
    {"XXH3", kXxhash, &MakeXxh3},
    {"XXH128", kXxhash, &MakeXxh128},
    {"BLAKE3", kBlake3, +[] { return MakeBlake3(32); }, &MakeBlake3},
    // rhash's algorithms that only librhash has.
    {"ED2K", kRhash, +[] { return MakeRhashHash(RHASH_ED2K); }},
    {"TTH", kRhash, +[] { return MakeRhashHash(RHASH_TTH); }},
    {"AICH", kRhash, +[] { return MakeRhashHash(RHASH_AICH); }},
    {"BTIH", kRhash, +[] { return MakeRhashHash(RHASH_BTIH); }},
    {"GOST94", kRhash, +[] { return MakeRhashHash(RHASH_GOST94); }},
    {"GOST94-CRYPTOPRO", kRhash, +[] { return MakeRhashHash(RHASH_GOST94_CRYPTOPRO); }},
    {"HAS-160", kRhash, +[] { return MakeRhashHash(RHASH_HAS160); }},
    {"GOST12-256", kRhash, +[] { return MakeRhashHash(RHASH_GOST12_256); }},
    {"GOST12-512", kRhash, +[] { return MakeRhashHash(RHASH_GOST12_512); }},
    {"EDON-R256", kRhash, +[] { return MakeRhashHash(RHASH_EDONR256); }},
    {"EDON-R512", kRhash, +[] { return MakeRhashHash(RHASH_EDONR512); }},
    {"SNEFRU-128", kRhash, +[] { return MakeRhashHash(RHASH_SNEFRU128); }},
    {"SNEFRU-256", kRhash, +[] { return MakeRhashHash(RHASH_SNEFRU256); }},
};

constexpr HashFactory Pick(std::string_view caption, std::string_view library) {
    for (const Implementation& i : kImplementations)
        if (i.caption == caption && i.library == library) return i.create;
    return nullptr;  // fails the static_assert below
}

using DR = DisplayRule;
using S = Strength;
using P = Peer;
using LF = LineForm;

// The library of each row is the one used until the candidates are weighed on
// the machine that runs them (chosen_implementations.h): the fastest measured
// by bench/implementations_bench on the machines tried (docs/benchmarks.md);
// where two were within about 2%, the row kept the Crypto++ class it had.
// Costs come from the same bench (128 MiB for the window's rows, 64 MiB for
// the rest).
constexpr std::array<AlgorithmRow, kRowCount> kRows{{
    // The window's sixteen, in processing order.
    {.caption = "MD5", .digestBytes = 16, .displayRule = DR::Plain, .library = kOpenSsl, .create = Pick("MD5", kOpenSsl),
     .strength = S::Weakened, .cliName = "md5", .tag = "MD5", .peer = P::Coreutils, .usualForLength = true, .costPerMiB = 1510, .rhashId = RHASH_MD5, .magnetName = "md5"},
    {.caption = "MD2", .digestBytes = 16, .displayRule = DR::Plain, .library = kCpp, .create = Pick("MD2", kCpp),
     .strength = S::Broken, .cliName = "md2", .tag = "MD2", .costPerMiB = 100000},
    {.caption = "MD4", .digestBytes = 16, .displayRule = DR::Plain, .library = kOpenSsl, .create = Pick("MD4", kOpenSsl),
     .strength = S::Broken, .cliName = "md4", .tag = "MD4", .peer = P::Rhash, .costPerMiB = 906, .rhashId = RHASH_MD4, .magnetName = "md4"},
    {.caption = "CRC32", .digestBytes = 4, .displayRule = DR::ReverseBytePairs, .library = kIsal,
     .create = Pick("CRC32", kIsal), .strength = S::Checksum, .cliName = "crc32", .tag = "CRC32", .peer = P::Rhash, .usualForLength = true,
     .sfv = true, .costPerMiB = 43, .rhashId = RHASH_CRC32, .magnetName = "crc32"},
    {.caption = "Adler32", .digestBytes = 4, .displayRule = DR::Plain, .library = kIsal, .create = Pick("Adler32", kIsal),
     .strength = S::Checksum, .cliName = "adler32", .tag = "ADLER32", .costPerMiB = 103},
    {.caption = "SHA1", .digestBytes = 20, .displayRule = DR::Plain, .library = kOpenSsl, .create = Pick("SHA1", kOpenSsl),
     .strength = S::Weakened, .cliName = "sha1", .tag = "SHA1", .peer = P::Coreutils, .usualForLength = true, .costPerMiB = 618, .rhashId = RHASH_SHA1, .magnetName = "sha1"},
    {.caption = "SHA-224", .digestBytes = 28, .displayRule = DR::Plain, .library = kGcrypt,
     .create = Pick("SHA-224", kGcrypt), .strength = S::Sound, .cliName = "sha224", .otherSpellings = {"sha2224"}, .tag = "SHA224",
     .peer = P::Coreutils, .usualForLength = true, .costPerMiB = 720, .rhashId = RHASH_SHA224, .magnetName = "sha224"},
    {.caption = "SHA-256", .digestBytes = 32, .displayRule = DR::Plain, .library = kGcrypt,
     .create = Pick("SHA-256", kGcrypt), .strength = S::Sound, .cliName = "sha256", .otherSpellings = {"sha2256"}, .tag = "SHA256",
     .peer = P::Coreutils, .usualForLength = true, .costPerMiB = 720, .rhashId = RHASH_SHA256, .magnetName = "sha256"},
    {.caption = "SHA-384", .digestBytes = 48, .displayRule = DR::Plain, .library = kOpenSsl,
     .create = Pick("SHA-384", kOpenSsl), .strength = S::Sound, .cliName = "sha384", .otherSpellings = {"sha2384"}, .tag = "SHA384",
     .peer = P::Coreutils, .usualForLength = true, .costPerMiB = 1460, .rhashId = RHASH_SHA384, .magnetName = "sha384"},
    {.caption = "SHA-512", .digestBytes = 64, .displayRule = DR::Plain, .library = kOpenSsl,
     .create = Pick("SHA-512", kOpenSsl), .strength = S::Sound, .cliName = "sha512", .otherSpellings = {"sha2512"}, .tag = "SHA512",
     .peer = P::Coreutils, .usualForLength = true, .costPerMiB = 1460, .rhashId = RHASH_SHA512, .magnetName = "sha512"},
    {.caption = "Tiger", .digestBytes = 24, .displayRule = DR::Plain, .library = kGcrypt, .create = Pick("Tiger", kGcrypt),
     .strength = S::Sound, .cliName = "tiger", .otherSpellings = {"tiger192"}, .tag = "TIGER", .peer = P::Rhash, .usualForLength = true,
     .costPerMiB = 1754, .rhashId = RHASH_TIGER, .magnetName = "tiger"},
    {.caption = "RIPEMD-160", .digestBytes = 20, .displayRule = DR::Plain, .library = kGcrypt,
     .create = Pick("RIPEMD-160", kGcrypt), .strength = S::Sound, .cliName = "ripemd160", .otherSpellings = {"rmd160"}, .tag = "RIPEMD160",
     .otherTag = "RMD160", .peer = P::Rhash, .costPerMiB = 2075, .rhashId = RHASH_RIPEMD160, .magnetName = "ripemd160"},
    // RIPEMD-256 is as strong as RIPEMD-128 by its design, not more.
    {.caption = "RIPEMD-128", .digestBytes = 16, .displayRule = DR::Plain, .library = kCpp,
     .create = Pick("RIPEMD-128", kCpp), .strength = S::Weakened, .cliName = "ripemd128", .otherSpellings = {"rmd128"}, .tag = "RIPEMD128",
     .costPerMiB = 2639},
    {.caption = "RIPEMD-256", .digestBytes = 32, .displayRule = DR::Plain, .library = kCpp,
     .create = Pick("RIPEMD-256", kCpp), .strength = S::Weakened, .cliName = "ripemd256", .otherSpellings = {"rmd256"}, .tag = "RIPEMD256",
     .costPerMiB = 2160},
    {.caption = "WHIRLPOOL", .digestBytes = 64, .displayRule = DR::Plain, .library = kGcrypt,
     .create = Pick("WHIRLPOOL", kGcrypt), .strength = S::Sound, .cliName = "whirlpool", .tag = "WHIRLPOOL", .peer = P::Rhash,
     .costPerMiB = 5000, .rhashId = RHASH_WHIRLPOOL, .magnetName = "whirlpool"},
    {.caption = "Panama (LE)", .digestBytes = 32, .displayRule = DR::Plain, .library = kCpp,
     .create = Pick("Panama (LE)", kCpp), .strength = S::Broken, .cliName = "panama", .otherSpellings = {"panamale"}, .tag = "PANAMA",
     .costPerMiB = 671},
    // quorsum's further rows, tagged as rhash, b2sum, cksum and xxhsum tag
    // them. libgcrypt was the fastest for SHA-3 and SM3, OpenSSL for BLAKE2
    // (twice libgcrypt on AMD EPYC), ISA-L for CRC32C (six times Crypto++),
    // libxxhash the only xxHash. The costs of the checksums and xxHash were
    // measured again with the libraries and code they now run on (ISA-L's
    // CRC32C, the SSE2 System V sum, libxxhash's dispatching updates): the
    // pool reads a file on one thread when its rows cost less than reading.
    {.caption = "SHA3-224", .digestBytes = 28, .displayRule = DR::Plain, .library = kGcrypt,
     .create = Pick("SHA3-224", kGcrypt), .strength = S::Sound, .cliName = "sha3-224", .tag = "SHA3-224",
     .peer = P::Rhash, .costPerMiB = 1756, .rhashId = RHASH_SHA3_224, .magnetName = "sha3-224"},
    {.caption = "SHA3-256", .digestBytes = 32, .displayRule = DR::Plain, .library = kGcrypt,
     .create = Pick("SHA3-256", kGcrypt), .strength = S::Sound, .cliName = "sha3-256", .tag = "SHA3-256",
     .peer = P::Rhash, .costPerMiB = 1859, .rhashId = RHASH_SHA3_256, .magnetName = "sha3-256"},
    {.caption = "SHA3-384", .digestBytes = 48, .displayRule = DR::Plain, .library = kGcrypt,
     .create = Pick("SHA3-384", kGcrypt), .strength = S::Sound, .cliName = "sha3-384", .tag = "SHA3-384",
     .peer = P::Rhash, .costPerMiB = 2422, .rhashId = RHASH_SHA3_384, .magnetName = "sha3-384"},
    {.caption = "SHA3-512", .digestBytes = 64, .displayRule = DR::Plain, .library = kGcrypt,
     .create = Pick("SHA3-512", kGcrypt), .strength = S::Sound, .cliName = "sha3-512", .tag = "SHA3-512",
     .peer = P::Rhash, .costPerMiB = 3461, .rhashId = RHASH_SHA3_512, .magnetName = "sha3-512"},
    {.caption = "BLAKE2b", .digestBytes = 64, .displayRule = DR::Plain, .library = kOpenSsl,
     .create = Pick("BLAKE2b", kOpenSsl), .strength = S::Sound, .cliName = "blake2b", .otherSpellings = {"b2", "blake2b512"},
     .tag = "BLAKE2b", .peer = P::Coreutils, .anyLength = true, .costPerMiB = 1091, .rhashId = RHASH_BLAKE2B, .magnetName = "blake2b"},
    {.caption = "BLAKE2s", .digestBytes = 32, .displayRule = DR::Plain, .library = kOpenSsl,
     .create = Pick("BLAKE2s", kOpenSsl), .strength = S::Sound, .cliName = "blake2s", .otherSpellings = {"blake2s256"},
     .tag = "BLAKE2s", .peer = P::Rhash, .costPerMiB = 1579, .rhashId = RHASH_BLAKE2S, .magnetName = "blake2s"},
    {.caption = "SM3", .digestBytes = 32, .displayRule = DR::Plain, .library = kGcrypt, .create = Pick("SM3", kGcrypt),
     .strength = S::Sound, .cliName = "sm3", .tag = "SM3", .costPerMiB = 2427},
    {.caption = "CRC32C", .digestBytes = 4, .displayRule = DR::ReverseBytePairs, .library = kIsal,
     .create = Pick("CRC32C", kIsal), .strength = S::Checksum, .cliName = "crc32c", .tag = "CRC32C", .peer = P::Rhash,
     .costPerMiB = 39, .rhashId = RHASH_CRC32C, .magnetName = "crc32c"},
    // cksum's and sum's sums: printed in their own formats, alone, never
    // tagged and never checked.
    {.caption = "CRC (cksum)", .digestBytes = 12, .displayRule = DR::Plain, .library = kIsal,
     .create = Pick("CRC (cksum)", kIsal), .strength = S::Checksum, .cliName = "crc", .otherSpellings = {"cksum"},
     .peer = P::Coreutils, .lineForm = LF::Cksum, .costPerMiB = 34},
    {.caption = "BSD sum", .digestBytes = 12, .displayRule = DR::Plain, .library = kHand, .create = Pick("BSD sum", kHand),
     .strength = S::Checksum, .cliName = "bsd", .otherSpellings = {"sumr"}, .peer = P::Coreutils,
     .lineForm = LF::BsdSum, .costPerMiB = 1591},
    {.caption = "SysV sum", .digestBytes = 12, .displayRule = DR::Plain, .library = kHand,
     .create = Pick("SysV sum", kHand), .strength = S::Checksum, .cliName = "sysv", .otherSpellings = {"sums"},
     .peer = P::Coreutils, .lineForm = LF::SysvSum, .costPerMiB = 136},
    {.caption = "XXH32", .digestBytes = 4, .displayRule = DR::Plain, .library = kXxhash, .create = Pick("XXH32", kXxhash),
     .strength = S::Checksum, .cliName = "xxh32", .otherSpellings = {"xxhash32"}, .tag = "XXH32", .peer = P::Xxhsum,
     .costPerMiB = 116},
    {.caption = "XXH64", .digestBytes = 8, .displayRule = DR::Plain, .library = kXxhash, .create = Pick("XXH64", kXxhash),
     .strength = S::Checksum, .cliName = "xxh64", .otherSpellings = {"xxhash64"}, .tag = "XXH64", .peer = P::Xxhsum,
     .usualForLength = true, .costPerMiB = 63},
    {.caption = "XXH3", .digestBytes = 8, .displayRule = DR::Plain, .library = kXxhash, .create = Pick("XXH3", kXxhash),
     .strength = S::Checksum, .cliName = "xxh3", .otherSpellings = {"xxh364"}, .tag = "XXH3", .peer = P::Xxhsum,
     .lineForm = LF::BsdOnly, .costPerMiB = 35},
    {.caption = "XXH128", .digestBytes = 16, .displayRule = DR::Plain, .library = kXxhash,
     .create = Pick("XXH128", kXxhash), .strength = S::Checksum, .cliName = "xxh128", .otherSpellings = {"xxh3128"},
     .tag = "XXH128", .peer = P::Xxhsum, .costPerMiB = 35},
    {.caption = "BLAKE3", .digestBytes = 32, .displayRule = DR::Plain, .library = kBlake3, .create = Pick("BLAKE3", kBlake3),
     .strength = S::Sound, .cliName = "blake3", .otherSpellings = {"b3"}, .tag = "BLAKE3", .peer = P::B3sum,
     .anyLength = true, .costPerMiB = 400},
    // rhash's further algorithms, from librhash alone: the file-sharing
    // catalogues' (ED2K, TTH, AICH, BTIH) and the Russian and Korean
    // standards (GOST R 34.11-94 and -2012, HAS-160), with EDON-R and Snefru.
    // Captions and tags are rhash's; TTH and AICH print in base32 as rhash
    // does. Strength, for the retry rule and the clipboard's mark: ED2K is
    // MD4 over 9500 KiB blocks, so Broken; AICH and BTIH are trees and
    // descriptions over SHA-1, so Weakened; GOST R 34.11-94 (collisions in
    // 2^105, preimages in 2^192), HAS-160 (collisions of reduced rounds),
    // EDON-R (preimages faster than generic) and Snefru (collisions of its
    // shorter variants) Weakened; TTH is Tiger's tree, as strong as Tiger;
    // Streebog (GOST R 34.11-2012) has no attack better than the generic one,
    // so Sound like SHA-256, which is the strongest class there is. None is
    // the usual algorithm of its length: an untagged 64-digit digest is
    // still SHA-256's. BTIH hashes the file's name and size too.
    {.caption = "ED2K", .digestBytes = 16, .displayRule = DR::Plain, .library = kRhash, .create = Pick("ED2K", kRhash),
     .strength = S::Broken, .cliName = "ed2k", .otherSpellings = {"edonkey"}, .tag = "ED2K", .peer = P::Rhash,
     .costPerMiB = 1000, .rhashId = RHASH_ED2K, .magnetName = "ed2k"},
    {.caption = "TTH", .digestBytes = 24, .displayRule = DR::Base32, .library = kRhash, .create = Pick("TTH", kRhash),
     .strength = S::Sound, .cliName = "tth", .otherSpellings = {"tigertree"}, .tag = "TTH", .peer = P::Rhash,
     .costPerMiB = 2100, .rhashId = RHASH_TTH, .magnetName = "tree:tiger"},
    {.caption = "AICH", .digestBytes = 20, .displayRule = DR::Base32, .library = kRhash, .create = Pick("AICH", kRhash),
     .strength = S::Weakened, .cliName = "aich", .tag = "AICH", .peer = P::Rhash, .costPerMiB = 750,
     .rhashId = RHASH_AICH, .magnetName = "aich"},
    {.caption = "BTIH", .digestBytes = 20, .displayRule = DR::Plain, .library = kRhash, .create = Pick("BTIH", kRhash),
     .strength = S::Weakened, .cliName = "btih", .otherSpellings = {"bittorrent"}, .tag = "BTIH", .peer = P::Rhash,
     .costPerMiB = 750, .rhashId = RHASH_BTIH, .magnetName = "btih", .namesInput = true},
    {.caption = "GOST94", .digestBytes = 32, .displayRule = DR::Plain, .library = kRhash, .create = Pick("GOST94", kRhash),
     .strength = S::Weakened, .cliName = "gost94", .otherSpellings = {"gost"}, .tag = "GOST94", .peer = P::Rhash,
     .costPerMiB = 14300, .rhashId = RHASH_GOST94, .magnetName = "gost94"},
    {.caption = "GOST94-CRYPTOPRO", .digestBytes = 32, .displayRule = DR::Plain, .library = kRhash,
     .create = Pick("GOST94-CRYPTOPRO", kRhash), .strength = S::Weakened, .cliName = "gost94-cryptopro",
     .otherSpellings = {"gostcryptopro"}, .tag = "GOST94-CRYPTOPRO", .peer = P::Rhash, .costPerMiB = 14400,
     .rhashId = RHASH_GOST94_CRYPTOPRO, .magnetName = "gost94-cryptopro"},
    {.caption = "HAS-160", .digestBytes = 20, .displayRule = DR::Plain, .library = kRhash, .create = Pick("HAS-160", kRhash),
     .strength = S::Weakened, .cliName = "has160", .tag = "HAS-160", .peer = P::Rhash, .costPerMiB = 1150,
     .rhashId = RHASH_HAS160, .magnetName = "has160"},
    {.caption = "GOST12-256", .digestBytes = 32, .displayRule = DR::Plain, .library = kRhash,
     .create = Pick("GOST12-256", kRhash), .strength = S::Sound, .cliName = "gost12-256",
     .otherSpellings = {"streebog256"}, .tag = "GOST12-256", .peer = P::Rhash, .costPerMiB = 8700,
     .rhashId = RHASH_GOST12_256, .magnetName = "gost12-256"},
    {.caption = "GOST12-512", .digestBytes = 64, .displayRule = DR::Plain, .library = kRhash,
     .create = Pick("GOST12-512", kRhash), .strength = S::Sound, .cliName = "gost12-512",
     .otherSpellings = {"streebog512"}, .tag = "GOST12-512", .peer = P::Rhash, .costPerMiB = 8600,
     .rhashId = RHASH_GOST12_512, .magnetName = "gost12-512"},
    {.caption = "EDON-R256", .digestBytes = 32, .displayRule = DR::Plain, .library = kRhash,
     .create = Pick("EDON-R256", kRhash), .strength = S::Weakened, .cliName = "edonr256", .tag = "EDON-R256",
     .peer = P::Rhash, .costPerMiB = 1050, .rhashId = RHASH_EDONR256, .magnetName = "edon-r256"},
    {.caption = "EDON-R512", .digestBytes = 64, .displayRule = DR::Plain, .library = kRhash,
     .create = Pick("EDON-R512", kRhash), .strength = S::Weakened, .cliName = "edonr512", .tag = "EDON-R512",
     .peer = P::Rhash, .costPerMiB = 620, .rhashId = RHASH_EDONR512, .magnetName = "edon-r512"},
    {.caption = "SNEFRU-128", .digestBytes = 16, .displayRule = DR::Plain, .library = kRhash,
     .create = Pick("SNEFRU-128", kRhash), .strength = S::Weakened, .cliName = "snefru128", .tag = "SNEFRU-128",
     .peer = P::Rhash, .costPerMiB = 21400, .rhashId = RHASH_SNEFRU128, .magnetName = "snefru128"},
    {.caption = "SNEFRU-256", .digestBytes = 32, .displayRule = DR::Plain, .library = kRhash,
     .create = Pick("SNEFRU-256", kRhash), .strength = S::Weakened, .cliName = "snefru256", .tag = "SNEFRU-256",
     .peer = P::Rhash, .costPerMiB = 21500, .rhashId = RHASH_SNEFRU256, .magnetName = "snefru256"},
}};

// What the compiler can hold of the rows: a row left out, moved or
// mis-picked, a name, tag or cost forgotten breaks the build rather than a
// run. The window's rows come first, in processing order; each is a digest
// of the bytes alone, at one length.
constexpr bool RowsAreWhole() {
    std::size_t sfvRows = 0, anyLengthRows = 0;
    for (std::size_t i = 0; i < kRowCount; ++i) {
        const AlgorithmRow& r = kRows[i];
        if (i < kAlgorithmCount && (IsSumForm(r.lineForm) || r.anyLength || r.namesInput)) return false;
        if (r.create == nullptr || r.cliName == nullptr || r.costPerMiB <= 0 || r.digestBytes == 0) return false;
        const bool sum = IsSumForm(r.lineForm);
        if (sum != (std::string_view(r.tag).empty())) return false;  // a digest has a tag, a sum none
        if (sum && r.digestBytes != 12) return false;
        sfvRows += r.sfv;
        anyLengthRows += r.anyLength;
        // One usual algorithm per digest length at most.
        for (std::size_t j = 0; j < i; ++j)
            if (r.usualForLength && kRows[j].usualForLength && kRows[j].digestBytes == r.digestBytes) return false;
    }
    return sfvRows == 1 && anyLengthRows == kAnyLengthRows;
}
static_assert(RowsAreWhole());

}  // namespace

// Constant-initialised: tables built from the rows before main() see them whole.
constexpr std::array<AlgorithmRow, kRowCount> kAlgorithms = kRows;
constexpr std::span<const AlgorithmRow, kAlgorithmCount> kCatalogue{kAlgorithms.data(), kAlgorithmCount};

std::span<const Implementation> Implementations() { return kImplementations; }

HashPtr MakeBlake2b(unsigned bytes) { return std::make_unique<C::BLAKE2b>(false, bytes); }

HashObjects MakeHashObjects() {
    HashObjects objects;
    for (std::size_t i = 0; i < kAlgorithmCount; ++i) objects[i] = CreateChosen(i);
    return objects;
}

}  // namespace quorlin
