// Reading the digest a user copied: the forms download pages and checksum
// lists show it in, and what is not a digest.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "clipboard_digest.h"

namespace quorlin::testing {
namespace {

constexpr char kMd5[] = "D41D8CD98F00B204E9800998ECF8427E";

struct Case {
    const char* what;
    std::string clipboard;
    std::optional<std::string> digest;
};

TEST(DigestInText, FormsOfADigestAndWhatIsNone) {
    const std::string big(10 << 20, 'x');
    const Case cases[] = {
        {"lowercase alone", "d41d8cd98f00b204e9800998ecf8427e", kMd5},
        {"uppercase alone", kMd5, kMd5},
        {"mixed case, blanks and CR LF around", "  \td41D8cd98F00b204e9800998ecf8427E \r\n", kMd5},
        {"bytes between blanks", "d4 1d 8c d9 8f 00 b2 04 e9 80 09 98 ec f8 42 7e", kMd5},
        {"bytes between colons", "D4:1D:8C:D9:8F:00:B2:04:E9:80:09:98:EC:F8:42:7E", kMd5},
        {"groups of four bytes", "d41d8cd9 8f00b204 e9800998 ecf8427e", kMd5},
        {"GNU text line", "d41d8cd98f00b204e9800998ecf8427e  ubuntu-24.04.iso", kMd5},
        {"GNU binary line", "d41d8cd98f00b204e9800998ecf8427e *ubuntu 24.04.iso", kMd5},
        {"GNU line with escaped name", "\\d41d8cd98f00b204e9800998ecf8427e  a\\nb", kMd5},
        {"BSD line", "MD5 (ubuntu (final).iso) = d41d8cd98f00b204e9800998ecf8427e", kMd5},
        {"BSD line, cksum's tag", "BLAKE2b-256 (f) = d41d8cd98f00b204e9800998ecf8427e", kMd5},
        {"first non-empty line of several", "\n\n  \nd41d8cd98f00b204e9800998ecf8427e  a\n0000000000000000  b\n", kMd5},
        {"CRC32, eight digits", "352441c2", "352441C2"},
        {"empty", "", std::nullopt},
        {"blank lines only", " \n\t\r\n", std::nullopt},
        {"not hex", "d41d8cd98f00b204e9800998ecf8427g", std::nullopt},
        {"prose", "The SHA-256 of the image is below", std::nullopt},
        {"odd number of digits", "d41d8cd98f00b204e9800998ecf8427", std::nullopt},
        {"shorter than a CRC32", "abcdef", std::nullopt},
        {"half bytes between blanks", "d 41d8cd98f00b204e9800998ecf8427e", std::nullopt},
        {"blanks and colons mixed", "d4:1d 8c:d9", std::nullopt},
        {"a digest on the second line only", "SHA256SUMS\nd41d8cd98f00b204e9800998ecf8427e", std::nullopt},
        {"GNU line without a name", "d41d8cd98f00b204e9800998ecf8427e  ", kMd5},
        {"BSD line with a bad tag", "see here (f) = d41d8cd98f00b204e9800998ecf8427e", std::nullopt},
        {"10 MB of text", big, std::nullopt},
        {"a digest before 10 MB of text", "d41d8cd98f00b204e9800998ecf8427e\n" + big, kMd5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(DigestInText(c.clipboard), c.digest);
    }
}

TEST(FirstDifference, PositionOfTheFirstDifferingDigit) {
    EXPECT_EQ(FirstDifference("ABCDEF01", "abcdef01"), std::nullopt);
    EXPECT_EQ(FirstDifference("ABCDEF01", "ABCDEF02"), 7u);
    EXPECT_EQ(FirstDifference("0BCDEF01", "ABCDEF01"), 0u);
    EXPECT_EQ(FirstDifference("ABCDEF01", "ABCDEF0123"), 8u);
}

}  // namespace
}  // namespace quorlin::testing
