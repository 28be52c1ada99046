// The attribution of a checksum line to an algorithm, as a table: tag, -a,
// the list's name and the digest's length in; the algorithms to try out.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "algorithm_catalogue.h"
#include "algorithm_names.h"
#include "algorithm_table.h"
#include "line_attribution.h"

namespace quorlin::cli {
namespace {

// The name must be one that RowByName knows, since the result is dereferenced unchecked.
std::size_t R(const char* name) { return *RowByName(name); }

TEST(LineAttribution, ListNames) {
    const std::pair<const char*, std::optional<std::size_t>> cases[] = {
        {"SHA256SUMS", R("sha256")},       {"sha256sums.txt", R("sha256")},   {"SHA256SUMS.txt", R("sha256")},
        {"MD5SUMS", R("md5")},             {"md5sum.txt", R("md5")},          {"SHA1SUMS", R("sha1")},
        {"SHA512SUMS", R("sha512")},       {"debian.iso.sha512", R("sha512")}, {"CHECKSUMS.md5", R("md5")},
        {"/srv/mirror/SHA224SUMS", R("sha224")}, {"x.sha384", R("sha384")},   {"files.panama", R("panama")},
        {"list.txt", std::nullopt},        {"checksums", std::nullopt},       {"SUMS", std::nullopt},
        {"b2sums.txt", R("blake2b")},      {"B2SUMS", R("blake2b")},          {"x.sha3-256", R("sha3-256")},
        {"dir.sha256/list", std::nullopt},
    };
    for (const auto& [name, row] : cases) EXPECT_EQ(RowNamedByList(name), row) << name;
}

// The last extension decides, so b3.txt.sha256 is not a BLAKE3 list, and a bare b3 is not one
// either, although release.iso.b3 is.
TEST(LineAttribution, Blake3ListNames) {
    for (const char* name : {"b3sums.txt", "B3SUMS", "release.iso.b3", "x.blake3", "dir/b3sums"})
        EXPECT_TRUE(ListNamesBlake3(name)) << name;
    for (const char* name : {"SHA256SUMS", "b2sums.txt", "list", "b3", "b3.txt.sha256"})
        EXPECT_FALSE(ListNamesBlake3(name)) << name;
}

// A tag settles the matter. Without one, the digest's length selects the rows, -a narrows them,
// and the list's name can only move one of them to the front. With 64 digits and a list named for
// Panama, panama comes first and the others keep their usual order.
TEST(LineAttribution, CandidatesInOrder) {
    using Rows = std::vector<std::size_t>;
    // Blake2bRow takes a length in bytes while the cases count hex digits: 32 bytes here are 64
    // digits.
    const std::size_t sha256 = R("sha256"), ripemd256 = R("ripemd256"), panama = R("panama"), sha3 = R("sha3-256"),
                      blake2s = R("blake2s"), sm3 = R("sm3"), b2_256 = Blake2bRow(32);
    struct Case {
        const char* what;
        // Empty for a line that names no algorithm itself.
        std::optional<std::size_t> tag;
        std::size_t digits;
        // The rows given with -a, where an empty list sets no limit. If none of them fits the
        // length the result is empty, with no return to the full set: MD5 and SHA-1 against 64
        // digits give nothing. The plain blake2b row adapts to the digest, so 64 digits turn it
        // into b2_256, but b2_256 itself does not stretch to 128 digits.
        Rows chosen;
        // The row the list's name stands for. It is ignored when its length differs, as MD5 is at
        // 64 digits, except that blake2b stands for the BLAKE2b row of the digest's length. It
        // does not bring back a row that -a left out.
        std::optional<std::size_t> list;
        Rows expected;
    } cases[] = {
        {"a tag decides alone", R("md5"), 32, {}, R("sha1"), {R("md5")}},
        {"64 digits: SHA-256, then the others of the length", std::nullopt, 64, {}, std::nullopt,
         {sha256, ripemd256, panama, sha3, blake2s, sm3, b2_256}},
        {"the list's name first", std::nullopt, 64, {}, panama, {panama, sha256, ripemd256, sha3, blake2s, sm3, b2_256}},
        {"a list name of another length does not count", std::nullopt, 64, {}, R("md5"),
         {sha256, ripemd256, panama, sha3, blake2s, sm3, b2_256}},
        {"b2sum -l 256's list, by its name", std::nullopt, 64, {}, R("blake2b"),
         {b2_256, sha256, ripemd256, panama, sha3, blake2s, sm3}},
        {"-a blake2b takes the length from the digest", std::nullopt, 64, {R("blake2b")}, std::nullopt, {b2_256}},
        {"-a blake2b -l 256", std::nullopt, 64, {b2_256}, std::nullopt, {b2_256}},
        {"-a blake2b -l 256, a digest of another length", std::nullopt, 128, {b2_256}, std::nullopt, {}},
        {"b2sums.txt", std::nullopt, 128, {}, R("blake2b"), {R("blake2b"), R("sha512"), R("whirlpool"), R("sha3-512")}},
        {"32 digits: MD5 first", std::nullopt, 32, {}, std::nullopt,
         {R("md5"), R("md2"), R("md4"), R("ripemd128"), R("xxh128"), Blake2bRow(16)}},
        {"16 digits: XXH64, then XXH3", std::nullopt, 16, {}, std::nullopt, {R("xxh64"), R("xxh3"), Blake2bRow(8)}},
        {"16 digits in a list named for XXH3", std::nullopt, 16, {}, R("xxh3"), {R("xxh3"), R("xxh64"), Blake2bRow(8)}},
        {"40 digits: SHA-1 first", std::nullopt, 40, {}, std::nullopt, {R("sha1"), R("ripemd160"), Blake2bRow(20)}},
        {"128 digits: SHA-512 first", std::nullopt, 128, {}, std::nullopt,
         {R("sha512"), R("whirlpool"), R("sha3-512"), R("blake2b")}},
        {"8 digits: CRC32 first", std::nullopt, 8, {}, std::nullopt,
         {R("crc32"), R("adler32"), R("crc32c"), R("xxh32"), Blake2bRow(4)}},
        {"48 digits: Tiger, then a BLAKE2b of that length", std::nullopt, 48, {}, std::nullopt, {R("tiger"), Blake2bRow(24)}},
        {"-a limits the choice", std::nullopt, 64, {panama, R("md5")}, std::nullopt, {panama}},
        {"-a before the list's name", std::nullopt, 64, {ripemd256}, sha256, {ripemd256}},
        {"-a of other lengths only", std::nullopt, 64, {R("md5"), R("sha1")}, std::nullopt, {}},
        {"a length no algorithm has", std::nullopt, 63, {}, std::nullopt, {}},
    };
    // Comparing vectors checks the order as well as the members, and the order is what decides
    // which algorithm is tried first.
    for (const Case& c : cases) EXPECT_EQ(CandidateRows(c.tag, c.digits, c.chosen, c.list), c.expected) << c.what;
}

}  // namespace
}  // namespace quorlin::cli
