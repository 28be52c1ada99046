// The weak classes (MD2, MD4, MD5, Panama) live in Crypto++'s Weak namespaces,
// which are only visible with this macro; it is defined here and nowhere else.
#define CRYPTOPP_ENABLE_NAMESPACE_WEAK 1

#include "algorithm_catalogue.h"

#include <cryptopp/adler32.h>
#include <cryptopp/crc.h>
#include <cryptopp/md2.h>
#include <cryptopp/md4.h>
#include <cryptopp/md5.h>
#include <cryptopp/panama.h>
#include <cryptopp/ripemd.h>
#include <cryptopp/sha.h>
#include <cryptopp/tiger.h>
#include <cryptopp/whrlpool.h>

namespace quorlin {
namespace {

template <class Hash>
std::unique_ptr<CryptoPP::HashTransformation> Make() {
    return std::make_unique<Hash>();
}

using DR = DisplayRule;
namespace C = CryptoPP;

}  // namespace

constexpr std::array<AlgorithmRow, kAlgorithmCount> kCatalogue{{
    {1, "CheckBoxMD5", "MD5", "EditMD5", 16, DR::Plain, &Make<C::Weak1::MD5>},
    {2, "CheckBoxMD2", "MD2", "EditMD2", 16, DR::Plain, &Make<C::Weak1::MD2>},
    {3, "CheckBoxMD4", "MD4", "EditMD4", 16, DR::Plain, &Make<C::Weak1::MD4>},
    {4, "CheckBoxCRC32", "CRC32", "EditCRC32", 4, DR::ReverseBytePairs, &Make<C::CRC32>},
    {5, "CheckBoxADLER32", "Adler32", "EditADLER32", 4, DR::Plain, &Make<C::Adler32>},
    {6, "CheckBoxSHA1", "SHA1", "EditSHA1", 20, DR::Plain, &Make<C::SHA1>},
    {7, "CheckBoxSHA224", "SHA-224", "EditSHA224", 28, DR::Plain, &Make<C::SHA224>},
    {8, "CheckBoxSHA256", "SHA-256", "EditSHA256", 32, DR::Plain, &Make<C::SHA256>},
    {9, "CheckBoxSHA384", "SHA-384", "EditSHA384", 48, DR::Plain, &Make<C::SHA384>},
    {10, "CheckBoxSHA512", "SHA-512", "EditSHA512", 64, DR::Plain, &Make<C::SHA512>},
    {11, "CheckBoxTiger", "Tiger", "EditTiger", 24, DR::Plain, &Make<C::Tiger>},
    {12, "CheckBoxRIPEMD160", "RIPEMD-160", "EditRIPEMD160", 20, DR::Plain, &Make<C::RIPEMD160>},
    {13, "CheckBoxRIPEMD128", "RIPEMD-128", "EditRIPEMD128", 16, DR::Plain, &Make<C::RIPEMD128>},
    {14, "CheckBoxRIPEMD256", "RIPEMD-256", "EditRIPEMD256", 32, DR::Plain, &Make<C::RIPEMD256>},
    {15, "CheckBoxWHIRLPOOL", "WHIRLPOOL", "EditWHIRLPOOL", 64, DR::Plain, &Make<C::Whirlpool>},
    {16, "CheckBoxPANAMA", "Panama (LE)", "EditPANAMA", 32, DR::Plain,
     &Make<C::Weak::PanamaHash<C::LittleEndian>>},
}};

// Every row filled, positions running 1..16 in table order: a row left out or
// moved breaks the build rather than the processing order.
static_assert([] {
    for (std::size_t i = 0; i < kAlgorithmCount; ++i)
        if (kCatalogue[i].position != static_cast<int>(i) + 1 || kCatalogue[i].create == nullptr)
            return false;
    return true;
}());

HashObjects MakeHashObjects() {
    HashObjects objects;
    for (std::size_t i = 0; i < kAlgorithmCount; ++i) objects[i] = kCatalogue[i].create();
    return objects;
}

}  // namespace quorlin
