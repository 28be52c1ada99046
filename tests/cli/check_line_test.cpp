// Taking checksum-list lines apart, writing output lines, quoting names in
// messages, and the spellings -a accepts: tables of lines and what they are.
#include <gtest/gtest.h>

#include "algorithm_catalogue.h"
#include "algorithm_names.h"
#include "check_line.h"
#include "messages.h"
#include "output_line.h"

namespace quorlin::cli {
namespace {

using K = CheckLine::Kind;

// One line and what ParseCheckLine should make of it. Skip and Malformed rows leave name and
// digest empty, and the loop below never compares them.
struct LineCase {
    // A std::string and not a C string, because one row holds a NUL inside the name: it is built
    // with an explicit length of 15 so that the bytes after the NUL reach the parser.
    std::string line;
    K kind;
    std::string name, digest;
    // Null means the parsed line must carry no algorithm row at all.
    const char* tagged = nullptr;  // BSD lines: the algorithm's name
    bool binary = false;
};

// The parentheses matter: with braces, 64 and 'a' would become a string of two characters.
const std::string kHex64(64, 'a');

// A leading backslash marks the whole line as escaped, in both formats. After the digest, the
// characters a\\b\nc\rd then give the name a, backslash, b, newline, c, carriage return, d.
TEST(ParseCheckLine, GnuBsdEscapedAndMalformedLines) {
    const LineCase cases[] = {
        {"", K::Skip, "", ""},
        {"\r", K::Skip, "", ""},
        {"# comment", K::Skip, "", ""},
        {kHex64 + "  file.iso", K::Gnu, "file.iso", kHex64},
        {kHex64 + " *file.iso", K::Gnu, "file.iso", kHex64, nullptr, true},
        {kHex64 + "  file.iso\r", K::Gnu, "file.iso", kHex64},               // CR LF list
        {kHex64 + "  two  spaces ", K::Gnu, "two  spaces ", kHex64},        // the name runs to the end
        {"  " + kHex64 + "  lead", K::Gnu, "lead", kHex64},                 // leading blanks skipped
        {kHex64 + "\t file", K::Gnu, "file", kHex64},                       // a tab separates too
        {"\\" + kHex64 + "  a\\\\b\\nc\\rd", K::Gnu, "a\\b\nc\rd", kHex64},  // escaped name
        {"SHA256 (file.iso) = " + kHex64, K::Bsd, "file.iso", kHex64, "sha256"},
        {"SHA256(file.iso)= " + kHex64, K::Bsd, "file.iso", kHex64, "sha256"},
        {"RIPEMD160 (x) = abc", K::Bsd, "x", "abc", "ripemd160"},  // length is checked later
        {"MD5 (a (b) c) = 00", K::Bsd, "a (b) c", "00", "md5"},       // the last ')' closes the name
        {"\\SHA1 (new\\nline) = 00", K::Bsd, "new\nline", "00", "sha1"},
        {"PANAMA () = 00", K::Bsd, "", "00", "panama"},
        {"SHA256 file.iso = " + kHex64, K::Malformed, "", ""},  // a tag without '('
        {"BLAKE2b (x) = 00", K::Malformed, "", ""},             // not one of the sixteen
        {kHex64, K::Malformed, "", ""},
        {kHex64 + " ", K::Malformed, "", ""},
        {kHex64 + "  ", K::Malformed, "", ""},           // no name
        {kHex64 + " xfile", K::Malformed, "", ""},       // neither ' ' nor '*' after the blank
        {"\\" + kHex64 + "  bad\\q", K::Malformed, "", ""},  // only \\, \n, \r are escapes
        {"\\" + kHex64 + "  trailing\\", K::Malformed, "", ""},
        {"SHA1 (x) 00", K::Malformed, "", ""},
        {"SHA1 (x = 00", K::Malformed, "", ""},
        {std::string("SHA1 (a\0b) = 00", 15), K::Malformed, "", ""},
        {"\\", K::Malformed, "", ""},
    };
    for (const LineCase& c : cases) {
        const CheckLine parsed = ParseCheckLine(c.line);
        EXPECT_EQ(parsed.kind, c.kind) << c.line;
        // A wrong kind has already been reported, so its fields are not compared as well, and the
        // loop goes on to the next line.
        if (parsed.kind != c.kind || c.kind == K::Skip || c.kind == K::Malformed) continue;
        EXPECT_EQ(parsed.name, c.name) << c.line;
        EXPECT_EQ(parsed.digest, c.digest) << c.line;
        EXPECT_EQ(parsed.binary, c.binary) << c.line;
        // Compares catalogue rows through RowByName, so the table does not depend on row numbers.
        if (c.tagged) EXPECT_EQ(parsed.row, RowByName(c.tagged)) << c.line;
        else EXPECT_FALSE(parsed.row.has_value()) << c.line;
    }
}

// The tag and digest are fixed as TAG and d, which leaves the name and the style to decide the
// line. A name a\b without flags gives \d  a\\b: one backslash in front for the line, and the
// name's own doubled.
TEST(FormatLine, CoreutilsShapesAndEscaping) {
    struct Case {
        std::string name;
        // The flags are positional: the first gives the BSD shape, the second the '*' before the
        // name, the third a NUL at the end in place of the newline.
        LineStyle style;
        // Includes the terminator. The NUL-ended row needs its explicit length of 7, since a plain
        // literal would stop before the final NUL.
        std::string line;
    } cases[] = {
        {"f", {}, "d  f\n"},
        {"f", {false, true, false}, "d *f\n"},
        {"f", {true, false, false}, "TAG (f) = d\n"},
        {"a\\b", {}, "\\d  a\\\\b\n"},
        {"a\nb", {true, false, false}, "\\TAG (a\\nb) = d\n"},
        {"a\rb", {}, "\\d  a\\rb\n"},
        {"a\nb", {false, false, true}, std::string("d  a\nb\0", 7)},  // -z: no escaping
    };
    for (const Case& c : cases) EXPECT_EQ(FormatLine("TAG", "d", c.name, c.style), c.line) << c.name;
}

// A space or a backslash brings single quotes, and an apostrophe double quotes. A newline closes
// the quotes, is written as $'\n' and opens them again, so the three adjacent pieces are one word
// to a shell.
TEST(QuoteName, AsCoreutilsQuotesForAShell) {
    const std::pair<std::string, std::string> cases[] = {
        {"plain.iso", "plain.iso"},   {"a b", "'a b'"},          {"it's", "\"it's\""},
        {"back\\slash", "'back\\slash'"}, {"new\nline", "'new'$'\\n''line'"}, {"", "''"},
    };
    for (const auto& [name, quoted] : cases) EXPECT_EQ(QuoteName(name), quoted) << name;
}

TEST(AlgorithmNames, SpellingsAPersonMayUse) {
    const std::pair<const char*, const char*> cases[] = {
        {"sha256", "SHA-256"}, {"SHA-256", "SHA-256"}, {"sha_256", "SHA-256"}, {"Sha256", "SHA-256"},
        {"md5", "MD5"},        {"RMD160", "RIPEMD-160"}, {"ripemd-128", "RIPEMD-128"}, {"crc-32", "CRC32"},
        {"Adler-32", "Adler32"}, {"whirlpool", "WHIRLPOOL"}, {"panama", "Panama (LE)"}, {"tiger", "Tiger"},
    };
    for (const auto& [spelling, caption] : cases) {
        const auto row = RowByName(spelling);
        // Stops the test here, because the next line dereferences the row.
        ASSERT_TRUE(row.has_value()) << spelling;
        EXPECT_STREQ(kCatalogue[*row].caption, caption) << spelling;
    }
    // A beginning shared by several names, such as md, selects none of them.
    for (const char* unknown : {"sha3", "blake2b", "", "md"}) EXPECT_FALSE(RowByName(unknown).has_value()) << unknown;
}

}  // namespace
}  // namespace quorlin::cli
