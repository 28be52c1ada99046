// Reading the digest a user copied: the forms download pages and checksum
// lists show it in, and what is not a digest.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include <stdexcept>

#include "algorithm_catalogue.h"
#include "clipboard_digest.h"
#include "independent_tools.h"

namespace quorlin::testing {
namespace {

// The digest on the clipboard is read by the checking core.
using namespace ::quorlin::check;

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
        {"a heading line above the digest", "SHA256SUMS\nd41d8cd98f00b204e9800998ecf8427e", kMd5},
        {"GNU line without a name", "d41d8cd98f00b204e9800998ecf8427e  ", kMd5},
        {"BSD line with a bad tag", "see here (f) = d41d8cd98f00b204e9800998ecf8427e", std::nullopt},
        {"10 MB of text", big, std::nullopt},
        // Download pages.
        {"SHA256: d", "SHA256: d41d8cd98f00b204e9800998ecf8427e", kMd5},
        {"SHA-256: d", "SHA-256: d41d8cd98f00b204e9800998ecf8427e", kMd5},
        {"GitHub's sha256:d", "sha256:d41d8cd98f00b204e9800998ecf8427e", kMd5},
        {"sha256sum: d", "sha256sum: d41d8cd98f00b204e9800998ecf8427e", kMd5},
        {"Checksum: d", "Checksum: d41d8cd98f00b204e9800998ecf8427e", kMd5},
        {"a heading, then the digest", "SHA-256 checksum:\n\n  d41d8cd98f00b204e9800998ecf8427e\n", kMd5},
        {"a sha256sum line with one blank", "d41d8cd98f00b204e9800998ecf8427e ubuntu.iso", kMd5},
        {"a tab before the name", "d41d8cd98f00b204e9800998ecf8427e\tubuntu.iso", kMd5},
        {"in double quotes", "\"d41d8cd98f00b204e9800998ecf8427e\"", kMd5},
        {"in quotes, a full stop after them", "\"d41d8cd98f00b204e9800998ecf8427e\".", kMd5},
        {"in typographic quotes", "\xE2\x80\x9C" "d41d8cd98f00b204e9800998ecf8427e\xE2\x80\x9D", kMd5},
        {"a full stop after it", "d41d8cd98f00b204e9800998ecf8427e.", kMd5},
        {"a no-break space before it", "\xC2\xA0" "d41d8cd98f00b204e9800998ecf8427e", kMd5},
        {"0x before it", "0xd41d8cd98f00b204e9800998ecf8427e", kMd5},
        {"the name in parentheses after it", "d41d8cd98f00b204e9800998ecf8427e (file.iso)", kMd5},
        {"prose with a colon", "Note: see the page", std::nullopt},
        {"a digest before 10 MB of text", "d41d8cd98f00b204e9800998ecf8427e\n" + big, kMd5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(DigestInText(c.clipboard), c.digest);
    }
}

// What the text says of the digest beyond its digits: the algorithm it names,
// and, in a whole list, the line of the chosen file.
TEST(ReadClipboardText, AlgorithmNamedAndLineOfTheChosenFile) {
    const std::string a(64, 'a'), b(64, 'b');
    const std::string list = a + "  first.iso\n" + b + "  ubuntu-24.04.iso\n";
    struct Row {
        const char* what;
        std::string text, file;
        std::optional<std::string> digest;
        std::string algorithm, instead;
    } rows[] = {
        {"SHA-256: d", "SHA-256: " + a, "", Upper(a), "sha256", ""},
        {"sha256sum: d", "sha256sum: " + a, "", Upper(a), "sha256", ""},
        {"GitHub's sha256:d", "sha256:" + a, "", Upper(a), "sha256", ""},
        {"a heading names the algorithm", "SHA512SUMS\n" + a, "", Upper(a), "sha512", ""},
        {"a BSD tag", "SHA1 (x) = " + a, "", Upper(a), "sha1", ""},
        {"rhash's RMD160", "RMD160 (x) = " + a, "", Upper(a), "ripemd160", ""},
        {"a tag Quorlin lacks still names", "BLAKE3 (x) = " + a, "", Upper(a), "blake3", ""},
        {"a label that names no algorithm", "Checksum: " + a, "", Upper(a), "", ""},
        {"a line that is no heading", "Ubuntu 24.04\n" + a, "", Upper(a), "", ""},
        {"a plain line names none", a + "  x", "", Upper(a), "", ""},
        {"the chosen file's line of a list", list, "/home/me/Downloads/ubuntu-24.04.iso", Upper(b), "", ""},
        {"the first line when the file is not listed", list, "/tmp/other.iso", Upper(a), "", ""},
        {"the first line without a chosen file", list, "", Upper(a), "", ""},
        {"a listed path ends with the name", a + "  ./x/first.iso\n" + b + "  dl/ubuntu-24.04.iso\n", "ubuntu-24.04.iso",
         Upper(b), "", ""},
        {"what the clipboard holds instead", "\n  The SHA-256 of the image is below \n", "", std::nullopt, "",
         "The SHA-256 of the image is below"},
        {"cut short", std::string(100, 'z'), "", std::nullopt, "", std::string(60, 'z') + "\xE2\x80\xA6"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const ClipboardReading reading = ReadClipboardText(row.text, row.file);
        ASSERT_EQ(reading.found.has_value(), row.digest.has_value());
        if (row.digest) {
            EXPECT_EQ(reading.found->digest, *row.digest);
            EXPECT_EQ(reading.found->algorithm, row.algorithm);
        }
        EXPECT_EQ(reading.instead, row.instead);
    }
}

// Which of the window's results an equal digest may mark: the named
// algorithm's alone; unnamed, none weaker than the one its length is
// published for.
TEST(MayMarkRow, NamedOrAtLeastAsStrong) {
    const auto row = [](const char* caption) {
        for (std::size_t i = 0; i < kAlgorithmCount; ++i)
            if (std::string(kCatalogue[i].caption) == caption) return i;
        throw std::logic_error(caption);
    };
    const std::string d32(32, 'A'), d64(64, 'A'), d40(40, 'A'), d8(8, 'A'), d128(128, 'A');
    struct Row {
        const char* caption;
        CopiedDigest copied;
        bool marked;
    } rows[] = {
        {"MD5", {d32, ""}, true},          {"RIPEMD-128", {d32, ""}, true},   {"MD2", {d32, ""}, false},
        {"MD4", {d32, ""}, false},         {"MD4", {d32, "md4"}, true},       {"MD5", {d32, "md4"}, false},
        {"SHA-256", {d64, ""}, true},      {"Panama (LE)", {d64, ""}, false}, {"RIPEMD-256", {d64, ""}, false},
        {"Panama (LE)", {d64, "panama"}, true}, {"SHA-256", {d64, "sha1"}, false}, {"SHA-256", {d64, "blake3"}, false},
        {"SHA1", {d40, ""}, true},         {"RIPEMD-160", {d40, ""}, true},   {"CRC32", {d8, ""}, true},
        {"Adler32", {d8, ""}, true},       {"WHIRLPOOL", {d128, ""}, true},   {"SHA-512", {d64, ""}, false},
        {"RIPEMD-160", {d40, "ripemd160"}, true},
    };
    for (const Row& r : rows)
        EXPECT_EQ(MayMarkRow(row(r.caption), r.copied), r.marked) << r.caption << " for '" << r.copied.algorithm << "'";
}

// Which results an unequal digest may say differ: the named algorithm's
// alone; unnamed, only the one its length is published for.
TEST(MayMarkMismatch, NamedOrTheUsualOfItsLength) {
    const auto row = [](const char* caption) {
        for (std::size_t i = 0; i < kAlgorithmCount; ++i)
            if (std::string(kCatalogue[i].caption) == caption) return i;
        throw std::logic_error(caption);
    };
    const std::string d32(32, 'A'), d64(64, 'A'), d40(40, 'A');
    struct Row {
        const char* caption;
        CopiedDigest copied;
        bool marked;
    } rows[] = {
        {"MD5", {d32, ""}, true},          {"MD4", {d32, ""}, false},        {"RIPEMD-128", {d32, ""}, false},
        {"MD2", {d32, ""}, false},         {"MD4", {d32, "md4"}, true},      {"MD5", {d32, "md4"}, false},
        {"SHA-256", {d64, ""}, true},      {"RIPEMD-256", {d64, ""}, false}, {"SHA-256", {d64, "sha3-256"}, false},
        {"SHA1", {d40, ""}, true},         {"RIPEMD-160", {d40, ""}, false}, {"SHA-256", {d40, ""}, false},
    };
    for (const Row& r : rows)
        EXPECT_EQ(MayMarkMismatch(row(r.caption), r.copied), r.marked) << r.caption << " for '" << r.copied.algorithm << "'";
}

TEST(FirstDifference, PositionOfTheFirstDifferingDigit) {
    EXPECT_EQ(FirstDifference("ABCDEF01", "abcdef01"), std::nullopt);
    EXPECT_EQ(FirstDifference("ABCDEF01", "ABCDEF02"), 7u);
    EXPECT_EQ(FirstDifference("0BCDEF01", "ABCDEF01"), 0u);
    EXPECT_EQ(FirstDifference("ABCDEF01", "ABCDEF0123"), 8u);
}

}  // namespace
}  // namespace quorlin::testing
