// The weak classes (MD2, MD4, MD5, Panama) live in Crypto++'s Weak namespaces,
// which are only visible with this macro; it is defined here and nowhere else.
#define CRYPTOPP_ENABLE_NAMESPACE_WEAK 1

#include "algorithm_catalogue.h"

#include <gcrypt.h>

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

#include "hash_adapters.h"

namespace quorlin {
namespace {

template <class Hash>
HashPtr CryptoPlusPlus() {
    return std::make_unique<Hash>();
}

namespace C = CryptoPP;

constexpr const char* kCpp = "Crypto++";
constexpr const char* kOpenSsl = "OpenSSL";
constexpr const char* kGcrypt = "libgcrypt";
constexpr const char* kNettle = "nettle";
constexpr const char* kZlib = "zlib";
constexpr const char* kIsal = "ISA-L";
constexpr const char* kXxhash = "libxxhash";
constexpr const char* kHand = "Quorlin";  // a few lines that no library has

// Every implementation at hand, grouped by algorithm in catalogue order.
constexpr Implementation kImplementations[] = {
    {"MD5", kCpp, &CryptoPlusPlus<C::Weak1::MD5>},
    {"MD5", kOpenSsl, +[] { return MakeOpenSslHash("MD5"); }},
    {"MD5", kGcrypt, +[] { return MakeGcryptHash(GCRY_MD_MD5); }},
    {"MD5", kNettle, +[] { return MakeNettleHash("md5"); }},
    {"MD2", kCpp, &CryptoPlusPlus<C::Weak1::MD2>},
    {"MD2", kNettle, +[] { return MakeNettleHash("md2"); }},
    {"MD4", kCpp, &CryptoPlusPlus<C::Weak1::MD4>},
    {"MD4", kOpenSsl, +[] { return MakeOpenSslHash("MD4"); }},
    {"MD4", kGcrypt, +[] { return MakeGcryptHash(GCRY_MD_MD4); }},
    {"MD4", kNettle, +[] { return MakeNettleHash("md4"); }},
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
    {"SHA-224", kCpp, &CryptoPlusPlus<C::SHA224>},
    {"SHA-224", kOpenSsl, +[] { return MakeOpenSslHash("SHA224"); }},
    {"SHA-224", kGcrypt, +[] { return MakeGcryptHash(GCRY_MD_SHA224); }},
    {"SHA-224", kNettle, +[] { return MakeNettleHash("sha224"); }},
    {"SHA-256", kCpp, &CryptoPlusPlus<C::SHA256>},
    {"SHA-256", kOpenSsl, +[] { return MakeOpenSslHash("SHA256"); }},
    {"SHA-256", kGcrypt, +[] { return MakeGcryptHash(GCRY_MD_SHA256); }},
    {"SHA-256", kNettle, +[] { return MakeNettleHash("sha256"); }},
    {"SHA-384", kCpp, &CryptoPlusPlus<C::SHA384>},
    {"SHA-384", kOpenSsl, +[] { return MakeOpenSslHash("SHA384"); }},
    {"SHA-384", kGcrypt, +[] { return MakeGcryptHash(GCRY_MD_SHA384); }},
    {"SHA-384", kNettle, +[] { return MakeNettleHash("sha384"); }},
    {"SHA-512", kCpp, &CryptoPlusPlus<C::SHA512>},
    {"SHA-512", kOpenSsl, +[] { return MakeOpenSslHash("SHA512"); }},
    {"SHA-512", kGcrypt, +[] { return MakeGcryptHash(GCRY_MD_SHA512); }},
    {"SHA-512", kNettle, +[] { return MakeNettleHash("sha512"); }},
    // libgcrypt's TIGER1 is Tiger as first published (padding byte 0x01),
    // in the byte order Crypto++ writes; its plain TIGER reverses the words.
    {"Tiger", kCpp, &CryptoPlusPlus<C::Tiger>},
    {"Tiger", kGcrypt, +[] { return MakeGcryptHash(GCRY_MD_TIGER1); }},
    {"RIPEMD-160", kCpp, &CryptoPlusPlus<C::RIPEMD160>},
    {"RIPEMD-160", kOpenSsl, +[] { return MakeOpenSslHash("RIPEMD160"); }},
    {"RIPEMD-160", kGcrypt, +[] { return MakeGcryptHash(GCRY_MD_RMD160); }},
    {"RIPEMD-160", kNettle, +[] { return MakeNettleHash("ripemd160"); }},
    {"RIPEMD-128", kCpp, &CryptoPlusPlus<C::RIPEMD128>},
    {"RIPEMD-256", kCpp, &CryptoPlusPlus<C::RIPEMD256>},
    {"WHIRLPOOL", kCpp, &CryptoPlusPlus<C::Whirlpool>},
    {"WHIRLPOOL", kOpenSsl, +[] { return MakeOpenSslHash("WHIRLPOOL"); }},
    {"WHIRLPOOL", kGcrypt, +[] { return MakeGcryptHash(GCRY_MD_WHIRLPOOL); }},
    {"Panama (LE)", kCpp, &CryptoPlusPlus<C::Weak::PanamaHash<C::LittleEndian>>},
    // quorsum's further algorithms.
    {"SHA3-224", kCpp, &CryptoPlusPlus<C::SHA3_224>},
    {"SHA3-224", kOpenSsl, +[] { return MakeOpenSslHash("SHA3-224"); }},
    {"SHA3-224", kGcrypt, +[] { return MakeGcryptHash(GCRY_MD_SHA3_224); }},
    {"SHA3-224", kNettle, +[] { return MakeNettleHash("sha3_224"); }},
    {"SHA3-256", kCpp, &CryptoPlusPlus<C::SHA3_256>},
    {"SHA3-256", kOpenSsl, +[] { return MakeOpenSslHash("SHA3-256"); }},
    {"SHA3-256", kGcrypt, +[] { return MakeGcryptHash(GCRY_MD_SHA3_256); }},
    {"SHA3-256", kNettle, +[] { return MakeNettleHash("sha3_256"); }},
    {"SHA3-384", kCpp, &CryptoPlusPlus<C::SHA3_384>},
    {"SHA3-384", kOpenSsl, +[] { return MakeOpenSslHash("SHA3-384"); }},
    {"SHA3-384", kGcrypt, +[] { return MakeGcryptHash(GCRY_MD_SHA3_384); }},
    {"SHA3-384", kNettle, +[] { return MakeNettleHash("sha3_384"); }},
    {"SHA3-512", kCpp, &CryptoPlusPlus<C::SHA3_512>},
    {"SHA3-512", kOpenSsl, +[] { return MakeOpenSslHash("SHA3-512"); }},
    {"SHA3-512", kGcrypt, +[] { return MakeGcryptHash(GCRY_MD_SHA3_512); }},
    {"SHA3-512", kNettle, +[] { return MakeNettleHash("sha3_512"); }},
    {"BLAKE2b", kCpp, &CryptoPlusPlus<C::BLAKE2b>},
    {"BLAKE2b", kOpenSsl, +[] { return MakeOpenSslHash("BLAKE2B-512"); }},
    {"BLAKE2b", kGcrypt, +[] { return MakeGcryptHash(GCRY_MD_BLAKE2B_512); }},
    {"BLAKE2s", kCpp, &CryptoPlusPlus<C::BLAKE2s>},
    {"BLAKE2s", kOpenSsl, +[] { return MakeOpenSslHash("BLAKE2S-256"); }},
    {"BLAKE2s", kGcrypt, +[] { return MakeGcryptHash(GCRY_MD_BLAKE2S_256); }},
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
};

constexpr HashFactory Pick(std::string_view caption, std::string_view library) {
    for (const Implementation& i : kImplementations)
        if (i.caption == caption && i.library == library) return i.create;
    return nullptr;  // fails the static_assert below
}

using DR = DisplayRule;
using S = Strength;

}  // namespace

// The library of each row is the fastest measured by bench/implementations_bench
// on 1 KiB updates (the README has the table); where two were within about 2%,
// the row kept the Crypto++ class it had.
constexpr std::array<AlgorithmRow, kAlgorithmCount> kCatalogue{{
    {1, "CheckBoxMD5", "MD5", "EditMD5", 16, DR::Plain, kOpenSsl, Pick("MD5", kOpenSsl), S::Weakened},
    {2, "CheckBoxMD2", "MD2", "EditMD2", 16, DR::Plain, kCpp, Pick("MD2", kCpp), S::Broken},
    {3, "CheckBoxMD4", "MD4", "EditMD4", 16, DR::Plain, kOpenSsl, Pick("MD4", kOpenSsl), S::Broken},
    {4, "CheckBoxCRC32", "CRC32", "EditCRC32", 4, DR::ReverseBytePairs, kIsal, Pick("CRC32", kIsal), S::Checksum},
    {5, "CheckBoxADLER32", "Adler32", "EditADLER32", 4, DR::Plain, kIsal, Pick("Adler32", kIsal), S::Checksum},
    {6, "CheckBoxSHA1", "SHA1", "EditSHA1", 20, DR::Plain, kOpenSsl, Pick("SHA1", kOpenSsl), S::Weakened},
    {7, "CheckBoxSHA224", "SHA-224", "EditSHA224", 28, DR::Plain, kGcrypt, Pick("SHA-224", kGcrypt), S::Sound},
    {8, "CheckBoxSHA256", "SHA-256", "EditSHA256", 32, DR::Plain, kGcrypt, Pick("SHA-256", kGcrypt), S::Sound},
    {9, "CheckBoxSHA384", "SHA-384", "EditSHA384", 48, DR::Plain, kOpenSsl, Pick("SHA-384", kOpenSsl), S::Sound},
    {10, "CheckBoxSHA512", "SHA-512", "EditSHA512", 64, DR::Plain, kOpenSsl, Pick("SHA-512", kOpenSsl), S::Sound},
    {11, "CheckBoxTiger", "Tiger", "EditTiger", 24, DR::Plain, kGcrypt, Pick("Tiger", kGcrypt), S::Sound},
    {12, "CheckBoxRIPEMD160", "RIPEMD-160", "EditRIPEMD160", 20, DR::Plain, kGcrypt, Pick("RIPEMD-160", kGcrypt), S::Sound},
    {13, "CheckBoxRIPEMD128", "RIPEMD-128", "EditRIPEMD128", 16, DR::Plain, kCpp, Pick("RIPEMD-128", kCpp), S::Weakened},
    {14, "CheckBoxRIPEMD256", "RIPEMD-256", "EditRIPEMD256", 32, DR::Plain, kCpp, Pick("RIPEMD-256", kCpp), S::Weakened},
    {15, "CheckBoxWHIRLPOOL", "WHIRLPOOL", "EditWHIRLPOOL", 64, DR::Plain, kGcrypt, Pick("WHIRLPOOL", kGcrypt), S::Sound},
    {16, "CheckBoxPANAMA", "Panama (LE)", "EditPANAMA", 32, DR::Plain, kCpp, Pick("Panama (LE)", kCpp), S::Broken},
}};

// Every row filled, positions running 1..16 in table order, and each row's
// library one that implements it: a row left out, moved or mis-picked breaks
// the build rather than the processing order.
static_assert([] {
    for (std::size_t i = 0; i < kAlgorithmCount; ++i)
        if (kCatalogue[i].position != static_cast<int>(i) + 1 || kCatalogue[i].create == nullptr)
            return false;
    return true;
}());

// Picked as the catalogue's rows are, by bench/implementations_bench: libgcrypt
// was the fastest for each (by 6 to 65%), ISA-L for CRC32C (twice Crypto++), and
// libxxhash the only xxHash.
constexpr std::array<ExtraAlgorithm, kExtraAlgorithmCount> kExtraAlgorithms{{
    {"SHA3-224", 28, DR::Plain, kGcrypt, Pick("SHA3-224", kGcrypt), S::Sound},
    {"SHA3-256", 32, DR::Plain, kGcrypt, Pick("SHA3-256", kGcrypt), S::Sound},
    {"SHA3-384", 48, DR::Plain, kGcrypt, Pick("SHA3-384", kGcrypt), S::Sound},
    {"SHA3-512", 64, DR::Plain, kGcrypt, Pick("SHA3-512", kGcrypt), S::Sound},
    {"BLAKE2b", 64, DR::Plain, kGcrypt, Pick("BLAKE2b", kGcrypt), S::Sound},
    {"BLAKE2s", 32, DR::Plain, kGcrypt, Pick("BLAKE2s", kGcrypt), S::Sound},
    {"SM3", 32, DR::Plain, kGcrypt, Pick("SM3", kGcrypt), S::Sound},
    {"CRC32C", 4, DR::ReverseBytePairs, kIsal, Pick("CRC32C", kIsal), S::Checksum},
    {"CRC (cksum)", 0, DR::Plain, kIsal, Pick("CRC (cksum)", kIsal), S::Checksum},
    {"BSD sum", 0, DR::Plain, kHand, Pick("BSD sum", kHand), S::Checksum},
    {"SysV sum", 0, DR::Plain, kHand, Pick("SysV sum", kHand), S::Checksum},
    {"XXH32", 4, DR::Plain, kXxhash, Pick("XXH32", kXxhash), S::Checksum},
    {"XXH64", 8, DR::Plain, kXxhash, Pick("XXH64", kXxhash), S::Checksum},
    {"XXH3", 8, DR::Plain, kXxhash, Pick("XXH3", kXxhash), S::Checksum},
    {"XXH128", 16, DR::Plain, kXxhash, Pick("XXH128", kXxhash), S::Checksum},
}};
static_assert([] {
    for (const ExtraAlgorithm& a : kExtraAlgorithms)
        if (a.create == nullptr) return false;
    return true;
}());

std::span<const Implementation> Implementations() { return kImplementations; }

HashPtr MakeBlake2b(unsigned bytes) { return std::make_unique<C::BLAKE2b>(false, bytes); }

HashObjects MakeHashObjects() {
    HashObjects objects;
    for (std::size_t i = 0; i < kAlgorithmCount; ++i) objects[i] = kCatalogue[i].create();
    return objects;
}

}  // namespace quorlin
