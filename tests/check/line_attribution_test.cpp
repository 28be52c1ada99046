// The attribution of a checksum line to an algorithm, as a table: tag, -a,
// the list's name and the digest's length in; the algorithms to try out.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "algorithm_catalogue.h"
#include "algorithm_names.h"
#include "algorithm_table.h"
#include "line_attribution.h"

namespace quorlin::check {
namespace {

// Drives Attribute, RowNamedByList and MayRetry with tables of inputs, then holds two sentences of
// docs/quorsum.md to the rows of kAlgorithms. Attribute takes a tag, a count of hex digits, the
// chosen rows and the list's row, and answers with the rows to try, those left out as weaker or
// slow, and how the choice was made; MayRetry then says whether a second row may follow a first.
// Some tests compare single cases, others sweep whole ranges of lengths so that new rows are
// covered too. Rows are plain indices, which R looks up by name and dereferences unchecked, so a
// name used here must be in the table.
std::size_t R(const char* name) { return *RowByName(name); }

TEST(LineAttribution, ListNames) {
    // An empty optional means the name says nothing, and the line must then be judged some other
    // way. The last part of the path decides: "/srv/mirror/SHA224SUMS" gives SHA-224, while
    // "dir.sha256/list" gives nothing because the extension belongs to the folder. With several
    // hints the last extension wins, so "b3.txt.sha256" is SHA-256.
    const std::pair<const char*, std::optional<std::size_t>> cases[] = {
        {"SHA256SUMS", R("sha256")},       {"sha256sums.txt", R("sha256")},   {"SHA256SUMS.txt", R("sha256")},
        {"MD5SUMS", R("md5")},             {"md5sum.txt", R("md5")},          {"SHA1SUMS", R("sha1")},
        {"SHA512SUMS", R("sha512")},       {"debian.iso.sha512", R("sha512")}, {"CHECKSUMS.md5", R("md5")},
        {"/srv/mirror/SHA224SUMS", R("sha224")}, {"x.sha384", R("sha384")},   {"files.panama", R("panama")},
        {"list.txt", std::nullopt},        {"checksums", std::nullopt},       {"SUMS", std::nullopt},
        {"b2sums.txt", R("blake2b")},      {"B2SUMS", R("blake2b")},          {"x.sha3-256", R("sha3-256")},
        {"dir.sha256/list", std::nullopt},  {"list.crc", std::nullopt},       {"x.sysv", std::nullopt},
        {"b3sums.txt", R("blake3")},       {"B3SUMS", R("blake3")},           {"release.iso.b3", R("blake3")},
        {"x.blake3", R("blake3")},         {"b3.txt.sha256", R("sha256")},
    };
    for (const auto& [name, row] : cases) EXPECT_EQ(RowNamedByList(name), row) << name;
}

TEST(LineAttribution, CandidatesInOrder) {
    using Rows = std::vector<std::size_t>;
    using K = KnownBy;
    // Blake2bRow takes bytes while the cases count hex digits, so Blake2bRow(32) is the row for 64
    // digits.
    const std::size_t sha256 = R("sha256"), ripemd256 = R("ripemd256"), panama = R("panama"), sha3 = R("sha3-256"),
                      blake2s = R("blake2s"), sm3 = R("sm3"), blake3 = R("blake3"), b2_256 = Blake2bRow(32);
    // Also in bytes: B3(16) is the BLAKE3 row for a line of 32 digits.
    const auto B3 = [blake3](std::size_t bytes) { return LengthRow(blake3, bytes); };
    // The inputs are tag, digits, chosen and list; the rest is what Attribute must answer. An
    // empty chosen stands for no -a. In "-a limits the choice", 64 digits with panama and md5
    // chosen leave only panama, since an MD5 digest has 32 digits. The last field, slow, may be
    // left off and is compared only in the K::Length cases.
    struct Case {
        const char* what;
        std::optional<std::size_t> tag;
        std::size_t digits;
        Rows chosen;
        std::optional<std::size_t> list;
        K knownBy;
        Rows expected;
        Rows weaker;
        Rows slow = {};
    } cases[] = {
        {"a tag decides alone", R("md5"), 32, {}, R("sha1"), K::Tag, {R("md5")}, {}},
        {"64 digits: SHA-256, then the others as strong (b3sum's among them)", std::nullopt, 64, {}, std::nullopt,
         K::Length, {sha256, sha3, blake2s, sm3, blake3, b2_256},
         {ripemd256, panama, R("gost94"), R("gost94-cryptopro"), R("edonr256"), R("snefru256")}, {R("gost12-256")}},
        {"b3sums.txt is BLAKE3", std::nullopt, 64, {}, blake3, K::ListName, {blake3}, {}},
        {"the list's name alone", std::nullopt, 64, {}, panama, K::ListName, {panama}, {}},
        {"SHA256SUMS is SHA-256", std::nullopt, 64, {}, sha256, K::ListName, {sha256}, {}},
        {"a list named for another length checks nothing", std::nullopt, 64, {}, R("md5"), K::ListName, {}, {}},
        {"b2sum -l 256's list, by its name", std::nullopt, 64, {}, R("blake2b"), K::ListName, {b2_256}, {}},
        {"-a blake2b takes the length from the digest", std::nullopt, 64, {R("blake2b")}, std::nullopt, K::Option,
         {b2_256}, {}},
        {"-a blake2b -l 256", std::nullopt, 64, {b2_256}, std::nullopt, K::Option, {b2_256}, {}},
        {"-a blake2b -l 256, a digest of another length", std::nullopt, 128, {b2_256}, std::nullopt, K::Option, {}, {}},
        {"b2sums.txt", std::nullopt, 128, {}, R("blake2b"), K::ListName, {R("blake2b")}, {}},
        {"32 digits: MD5, never a checksum or MD2, MD4", std::nullopt, 32, {}, std::nullopt, K::Length,
         {R("md5"), R("ripemd128"), Blake2bRow(16), B3(16)}, {R("md2"), R("md4"), R("xxh128"), R("ed2k")},
         {R("snefru128")}},
        {"16 digits: XXH64, then XXH3", std::nullopt, 16, {}, std::nullopt, K::Length,
         {R("xxh64"), R("xxh3"), Blake2bRow(8), B3(8)}, {}},
        {"16 digits in a list named for XXH3", std::nullopt, 16, {}, R("xxh3"), K::ListName, {R("xxh3")}, {}},
        {"40 digits: SHA-1 first", std::nullopt, 40, {}, std::nullopt, K::Length,
         {R("sha1"), R("ripemd160"), R("aich"), R("btih"), R("has160"), Blake2bRow(20), B3(20)}, {}},
        {"128 digits: SHA-512 first", std::nullopt, 128, {}, std::nullopt, K::Length,
         {R("sha512"), R("whirlpool"), R("sha3-512"), R("blake2b"), B3(64)}, {R("edonr512")}, {R("gost12-512")}},
        {"8 digits: CRC32 first, the other checksums after it", std::nullopt, 8, {}, std::nullopt, K::Length,
         {R("crc32"), R("adler32"), R("crc32c"), R("xxh32"), Blake2bRow(4), B3(4)}, {}},
        {"48 digits: Tiger, then TTH in hex, a BLAKE2b and a BLAKE3 of that length", std::nullopt, 48, {}, std::nullopt,
         K::Length, {R("tiger"), R("tth"), Blake2bRow(24), B3(24)}, {}},
        {"b3sums.txt of b3sum --length 16", std::nullopt, 32, {}, R("blake3"), K::ListName, {B3(16)}, {}},
        {"-a blake3 takes the length from the digest", std::nullopt, 128, {R("blake3")}, std::nullopt, K::Option,
         {B3(64)}, {}},
        {"-a limits the choice", std::nullopt, 64, {panama, R("md5")}, std::nullopt, K::Option, {panama}, {}},
        {"-a before the list's name", std::nullopt, 64, {ripemd256}, sha256, K::Option, {ripemd256}, {}},
        {"-a md5,xxh128: never XXH128 after MD5", std::nullopt, 32, {R("xxh128"), R("md5")}, std::nullopt, K::Option,
         {R("md5")}, {R("xxh128")}},
        {"-a sha256,sha3-256: both", std::nullopt, 64, {sha3, sha256}, std::nullopt, K::Option, {sha256, sha3}, {}},
        {"-a of other lengths only", std::nullopt, 64, {R("md5"), R("sha1")}, std::nullopt, K::Option, {}, {}},
        {"a length no algorithm has", std::nullopt, 63, {}, std::nullopt, K::Length, {}, {}},
    };
    // In the list's order: `some`'s rows come in `all` in this order.
    const auto inOrder = [](const Rows& some, const Rows& all) {
        // The search position only moves forward, which is what makes this a test of order and not
        // just of membership. For {sha1, aich} in {sha1, ripemd160, aich} the first find stops at
        // 0, the next starts at 1 and stops at 2; with the two swapped, sha1 would be sought after
        // aich and not found.
        auto at = all.begin();
        for (std::size_t row : some) {
            at = std::find(at, all.end(), row);
            if (at == all.end()) return false;
            // Stepping past the match keeps one entry of `all` from serving two entries of `some`.
            ++at;
        }
        return true;
    };
    for (const Case& c : cases) {
        const Attribution a = Attribute(c.tag, c.digits, c.chosen, c.list);
        EXPECT_EQ(a.knownBy, c.knownBy) << c.what;
        // A tag, an option or a list's name narrows the choice to known rows, so these cases
        // demand exact equality, order included; a new row in the table should not change them.
        if (c.knownBy != K::Length) {
            EXPECT_EQ(a.rows, c.expected) << c.what;
            EXPECT_EQ(a.weaker, c.weaker) << c.what;
            continue;
        }
        // Known by its length alone: the usual algorithm first, the ones
        // named after it in their order and the weaker ones left out; a
        // row added to the table may join them without breaking the case.
        ASSERT_FALSE(a.rows.empty() && !c.expected.empty()) << c.what;
        // The case of 63 digits expects no rows, and front() on an empty vector is undefined, so
        // the look at the first row is made only where one is expected. The assertion above has
        // then ruled out an empty answer.
        if (!c.expected.empty()) { EXPECT_EQ(a.rows.front(), c.expected.front()) << c.what; }
        EXPECT_TRUE(inOrder(c.expected, a.rows)) << c.what;
        EXPECT_TRUE(inOrder(c.weaker, a.weaker)) << c.what;
        EXPECT_TRUE(inOrder(c.slow, a.slow)) << c.what;
    }
}

// Every row of a length, the table's rows and the lengths BLAKE2b and
// BLAKE3 make, is either tried or left out as weaker, once, whatever rows
// the table holds; the usual one of its length first.
TEST(LineAttribution, EveryRowOfALengthIsTriedOrLeftOut) {
    // A byte is two hex digits, so the even lengths from 2 to 128 are digests of 1 to 64 bytes.
    for (std::size_t digits = 2; digits <= 128; digits += 2) {
        const Attribution a = Attribute(std::nullopt, digits, {}, std::nullopt);
        std::vector<std::size_t> all = RowsWithHexLength(digits);
        // Only bytes equal to digits / 2 adds anything. A result of LengthRow below kRowCount is a
        // row of the table itself, which is left to RowsWithHexLength so that it is not counted
        // twice; indices from kRowCount up stand for the lengths made on demand.
        for (std::size_t bytes = 1; bytes <= 64; ++bytes)
            for (const char* family : {"blake2b", "blake3"})
                if (2 * bytes == digits && LengthRow(R(family), bytes) >= kRowCount) all.push_back(LengthRow(R(family), bytes));
        // All three lists of the answer are joined, the slow ones included. Vectors are sorted and
        // compared instead of sets, so that a row put in two lists shows up as a duplicate and
        // fails.
        std::vector<std::size_t> seen = a.rows;
        seen.insert(seen.end(), a.weaker.begin(), a.weaker.end());
        seen.insert(seen.end(), a.slow.begin(), a.slow.end());
        std::sort(all.begin(), all.end());
        std::sort(seen.begin(), seen.end());
        EXPECT_EQ(seen, all) << digits << " digits";
        // A length without a usual row makes no demand on which row comes first.
        if (const auto usual = UsualRowForLength(digits)) { EXPECT_EQ(a.rows.front(), *usual) << digits << " digits"; }
    }
}

// Digits × how the algorithm was known × candidate → tried again or not.
TEST(LineAttribution, RetryPolicy) {
    using K = KnownBy;
    // The same pair can go either way depending on knownBy: RIPEMD-128 may follow MD5 when only
    // the length was known, but not when a tag named MD5. An option still allows a second try, as
    // with sha256 and sha3-256, yet never a weaker one, as with md5 and xxh128. The candidate is a
    // row and not a name so that Blake2bRow(16) can stand there.
    struct Case {
        K knownBy;
        const char* first;
        std::size_t candidate;
        bool tried;
    } cases[] = {
        {K::Length, "md5", R("xxh128"), false},   {K::Length, "md5", R("md2"), false},
        {K::Length, "md5", R("md4"), false},      {K::Length, "md5", R("ripemd128"), true},
        {K::Length, "md5", Blake2bRow(16), true}, {K::Length, "sha256", R("ripemd256"), false},
        {K::Length, "sha256", R("panama"), false}, {K::Length, "sha256", R("sha3-256"), true},
        {K::Length, "sha256", Blake2bRow(32), true}, {K::Length, "sha1", R("ripemd160"), true},
        {K::Length, "crc32", R("adler32"), true}, {K::Length, "crc32", R("xxh32"), true},
        {K::Length, "xxh64", R("xxh3"), true},    {K::Length, "sha512", R("whirlpool"), true},
        {K::Option, "sha256", R("sha3-256"), true}, {K::Option, "md5", R("xxh128"), false},
        {K::Tag, "md5", R("ripemd128"), false},   {K::Tag, "crc32", R("adler32"), false},
        {K::ListName, "sha256", R("sha3-256"), false}, {K::ListName, "md5", Blake2bRow(16), false},
    };
    // The failure message gives knownBy as the enumerator's number.
    for (const Case& c : cases)
        EXPECT_EQ(MayRetry(c.knownBy, R(c.first), c.candidate), c.tried)
            << c.first << " then " << Caption(c.candidate) << ", known by " << static_cast<int>(c.knownBy);
}

// Over every length: nothing is tried after the first that is weaker than it,
// and a line of a digest's length is never checked by a checksum.
TEST(LineAttribution, NoLengthIsRetriedUnderAWeakerAlgorithm) {
    // Odd lengths and those above 128 are swept as well. Where no row is to be tried, the loop
    // over a.rows does not run, so its front() is not reached.
    for (std::size_t digits = 1; digits <= 130; ++digits) {
        const Attribution a = Attribute(std::nullopt, digits, {}, std::nullopt);
        for (std::size_t row : a.rows) {
            // This leans on the enumerators of Strength running from weak to strong; reordering
            // them would change what the comparison means.
            EXPECT_GE(StrengthOf(row), StrengthOf(a.rows.front())) << digits << ": " << Caption(row);
            // Names Checksum outright, so this rule does not depend on the enumerators' order.
            if (StrengthOf(a.rows.front()) != Strength::Checksum) { EXPECT_NE(StrengthOf(row), Strength::Checksum); }
        }
        // Strictly less: a row as strong as the first must be tried, not set aside as weaker.
        for (std::size_t row : a.weaker) EXPECT_LT(StrengthOf(row), StrengthOf(a.rows.front())) << digits;
    }
}

// docs/quorsum.md names the broken and the weakened digests, the two classes
// a stronger line is never tried as: each list is the rows' own, so a row
// added or re-rated without its sentence fails here by name.
TEST(DocumentedStrength, EachClassNamesItsRows) {
    std::ifstream in(QUORLIN_QUORSUM_DOC);
    ASSERT_TRUE(in) << QUORLIN_QUORSUM_DOC;
    std::string doc((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The document is wrapped text, so a phrase looked for below may be split over two lines; with
    // line breaks turned into spaces it is still found.
    std::replace(doc.begin(), doc.end(), '\n', ' ');
    // Keeps letters and digits only, in capitals, so "RIPEMD-256" and "ripemd256" both become
    // "RIPEMD256" and the blanks around a name in the document drop out.
    const auto key = [](std::string_view name) {
        std::string k;
        for (char c : name)
            if (std::isalnum(static_cast<unsigned char>(c))) k += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return k;
    };
    const std::pair<const char*, Strength> classes[] = {{"broken digests (", Strength::Broken},
                                                        {"weakened ones (", Strength::Weakened}};
    for (const auto& [opening, strength] : classes) {
        const std::size_t start = doc.find(opening);
        ASSERT_NE(start, std::string::npos) << "docs/quorsum.md has no \"" << opening << "...)\"";
        // The opening ends with its parenthesis, so this is the first character of the list.
        const std::size_t from = start + std::string_view(opening).size();
        std::set<std::string> named;
        // The list runs to the next ')', so a name in it must not contain a parenthesis of its
        // own.
        std::stringstream list(doc.substr(from, doc.find(')', from) - from));
        // Only commas separate names. "A and B" would become the single name "AANDB", and a blank
        // piece after a trailing comma an empty one; both then fail as names without a row.
        for (std::string name; std::getline(list, name, ',');) named.insert(key(name));
        std::set<std::string> rows;
        for (const AlgorithmRow& row : kAlgorithms)
            if (row.strength == strength) rows.insert(key(row.tag));
        // The two loops check both directions, a row the document leaves out and a name no row of
        // this class bears, and report each by name where one comparison of the sets would not.
        for (const std::string& tag : rows) EXPECT_TRUE(named.count(tag)) << opening << "...) leaves out " << tag;
        for (const std::string& name : named) EXPECT_TRUE(rows.count(name)) << opening << "...) names " << name;
    }
}


// docs/quorsum.md's sentence on the usual algorithm of each length names each
// row usual for its length, at that length, and no other.
TEST(DocumentedStrength, TheUsualAlgorithmOfEachLength) {
    std::ifstream in(QUORLIN_QUORSUM_DOC);
    std::string doc((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::replace(doc.begin(), doc.end(), '\n', ' ');
    const std::string opening = "the usual one of its digest's length: ";
    const std::size_t start = doc.find(opening);
    ASSERT_NE(start, std::string::npos) << "docs/quorsum.md has no \"" << opening << "...\"";
    const std::size_t from = start + opening.size();
    // The sentence ends at the first full stop followed by a space, which by now includes one at
    // the end of a line. A full stop with a space inside the list would cut it short.
    std::stringstream sentence(doc.substr(from, doc.find(". ", from) - from));
    std::set<std::pair<std::string, std::size_t>> named;  // (caption without '-', digits)
    // Drops only hyphens, as the stream extraction below has already removed the blanks; the
    // document's "SHA-1" and a tag "SHA1" then compare equal.
    const auto key = [](std::string name) {
        name.erase(std::remove(name.begin(), name.end(), '-'), name.end());
        for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return name;
    };
    for (std::string part; std::getline(sentence, part, ',');) {
        std::stringstream words(part);
        std::string name, word;
        std::size_t digits = 0;
        // Words after the number are ignored. If no number follows, digits is 0 and the pair
        // matches no row.
        words >> name >> word >> digits;  // "MD5 for 32 [hex digits]"
        // Each part between commas must have the form "name for number"; one that begins with
        // "and" would put the name where "for" belongs and stop the test here.
        ASSERT_EQ(word, "for") << part;
        named.emplace(key(name), digits);
    }
    std::set<std::pair<std::string, std::size_t>> rows;
    // The table counts bytes and the document hex digits, so 16 bytes for MD5 are compared as 32.
    for (const AlgorithmRow& row : kAlgorithms)
        if (row.usualForLength) rows.emplace(key(row.tag), 2 * row.digestBytes);
    // Comparing sets of pairs catches a missing row, an extra name and a right name at the wrong
    // length alike, while the order in the sentence does not matter.
    EXPECT_EQ(named, rows);
}

}  // namespace
}  // namespace quorlin::check
