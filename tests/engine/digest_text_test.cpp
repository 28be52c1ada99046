#include <gtest/gtest.h>

#include <cryptopp/crc.h>
#include <cryptopp/sha.h>

#include "digest_text.h"
#include "independent_tools.h"

namespace quorlin::testing {
namespace {

TEST(SwapHexByteOrder, ReversesTwoCharacterPairs) {
    struct Case {
        std::string in, out;
    } cases[] = {
        {"", ""},
        {"AB", "AB"},
        {"C2412435", "352441C2"},
        {"00000001", "01000000"},
        {"0123456789ABCDEF", "EFCDAB8967452301"},
    };
    for (const auto& c : cases) EXPECT_EQ(SwapHexByteOrder(c.in), c.out) << c.in;
}

// CRC-32 of "abc" is 0x352441C2 (zlib agrees); the class writes it least
// significant byte first, so the plain conversion shows the bytes reversed.
TEST(DigestToHex, ShowsBytesInTheOrderTheClassWritesThem) {
    const std::string abc = "abc";
    ASSERT_EQ(Hex32(crc32(0, reinterpret_cast<const Bytef*>(abc.data()), 3)), "352441C2");
    CryptoPP::CRC32 crc;
    crc.Update(reinterpret_cast<const CryptoPP::byte*>(abc.data()), abc.size());
    EXPECT_EQ(DigestToHex(crc), "C2412435");
}

TEST(DigestToHex, LongDigestIsOneUnbrokenUppercaseLineAndTheHashRestarts) {
    CryptoPP::SHA512 sha;
    sha.Update(reinterpret_cast<const CryptoPP::byte*>("abc"), 3);
    const std::string text = DigestToHex(sha);
    EXPECT_EQ(text.size(), 128u);
    EXPECT_EQ(text.find_first_not_of("0123456789ABCDEF"), std::string::npos);
    // The shared scratch objects keep the last digest and its text.
    EXPECT_EQ(HexOutput, text);
    EXPECT_EQ(DigestBuffer.size(), 64u);

    // Finalising restarted the object: it now yields the empty message's digest
    // (NIST CAVP SHAVS SHA512ShortMsg Len = 0).
    EXPECT_EQ(DigestToHex(sha),
              "CF83E1357EEFB8BDF1542850D66D8007D620E4050B5715DC83F4A921D36CE9CE"
              "47D0D13C5D85F2B0FF8318D2877EEC2F63B931BD47417A81A538327AF927DA3E");
}

}  // namespace
}  // namespace quorlin::testing
