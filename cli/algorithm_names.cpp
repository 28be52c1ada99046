/*
 * Ties each catalogue row to the names it goes by: on the command line, in tagged lines and for
 * standard input. One constant table, indexed by row, feeds the lookups in both directions; the
 * name map and the tag list are built from it on first use and kept. Row numbers from kRowCount up
 * stand for shorter BLAKE2b lengths and have no entry of their own.
 */
#include "algorithm_names.h"

#include <array>
#include <cctype>

#include "algorithm_catalogue.h"
#include "algorithm_table.h"

namespace quorlin::cli {
namespace {

// An empty `tag` marks a row that has no tagged form. Unused places in `otherSpellings` are null.
struct Names {
    const char* caption;  // the catalogue row
    const char* cliName;
    const char* tag;
    std::array<const char*, 2> otherSpellings;
    Peer peer;
};

using P = Peer;

// In catalogue order.
constexpr Names kNames[] = {
    {"MD5", "md5", "MD5", {}, P::Coreutils},
    {"MD2", "md2", "MD2", {}, P::None},
    {"MD4", "md4", "MD4", {}, P::Rhash},
    {"CRC32", "crc32", "CRC32", {}, P::Rhash},
    {"Adler32", "adler32", "ADLER32", {}, P::None},
    {"SHA1", "sha1", "SHA1", {}, P::Coreutils},
    {"SHA-224", "sha224", "SHA224", {"sha2224"}, P::Coreutils},
    {"SHA-256", "sha256", "SHA256", {"sha2256"}, P::Coreutils},
    {"SHA-384", "sha384", "SHA384", {"sha2384"}, P::Coreutils},
    {"SHA-512", "sha512", "SHA512", {"sha2512"}, P::Coreutils},
    {"Tiger", "tiger", "TIGER", {"tiger192"}, P::Rhash},
    {"RIPEMD-160", "ripemd160", "RIPEMD160", {"rmd160"}, P::Rhash},
    {"RIPEMD-128", "ripemd128", "RIPEMD128", {"rmd128"}, P::None},
    {"RIPEMD-256", "ripemd256", "RIPEMD256", {"rmd256"}, P::None},
    {"WHIRLPOOL", "whirlpool", "WHIRLPOOL", {}, P::Rhash},
    {"Panama (LE)", "panama", "PANAMA", {"panamale"}, P::None},
    // quorsum's further algorithms, tagged as rhash, b2sum and cksum tag them.
    {"SHA3-224", "sha3-224", "SHA3-224", {}, P::Rhash},
    {"SHA3-256", "sha3-256", "SHA3-256", {}, P::Rhash},
    {"SHA3-384", "sha3-384", "SHA3-384", {}, P::Rhash},
    {"SHA3-512", "sha3-512", "SHA3-512", {}, P::Rhash},
    {"BLAKE2b", "blake2b", "BLAKE2b", {"b2", "blake2b512"}, P::Coreutils},
    {"BLAKE2s", "blake2s", "BLAKE2s", {"blake2s256"}, P::Rhash},
    {"SM3", "sm3", "SM3", {}, P::None},
    {"CRC32C", "crc32c", "CRC32C", {}, P::Rhash},
    // cksum's and sum's sums: printed in their own formats, never tagged.
    {"CRC (cksum)", "crc", "", {"cksum"}, P::Coreutils},
    {"BSD sum", "bsd", "", {"sumr"}, P::Coreutils},
    {"SysV sum", "sysv", "", {"sums"}, P::Coreutils},
    {"XXH32", "xxh32", "XXH32", {"xxhash32"}, P::Xxhsum},
    {"XXH64", "xxh64", "XXH64", {"xxhash64"}, P::Xxhsum},
    {"XXH3", "xxh3", "XXH3", {"xxh364"}, P::Xxhsum},
    {"XXH128", "xxh128", "XXH128", {"xxh3128"}, P::Xxhsum},
};
// Checks the count alone. Entries are found by position, so a new one must stand at its row's
// place in the catalogue.
static_assert(std::size(kNames) == kRowCount);

}  // namespace

// Shorter BLAKE2b rows share the BLAKE2b row's name; their tag is their
// caption ("BLAKE2b-256"), as b2sum --tag writes it.
std::string_view CliName(std::size_t row) { return kNames[row < kRowCount ? row : Blake2bRow(64)].cliName; }
std::string_view BsdTag(std::size_t row) { return row < kRowCount ? kNames[row].tag : Caption(row); }

// A shorter BLAKE2b row has the peer of the full-length one, and through it the same name for
// standard input.
Peer PeerOf(std::size_t row) { return kNames[row < kRowCount ? row : Blake2bRow(64)].peer; }

std::string_view StdinName(std::size_t row) {
    switch (PeerOf(row)) {
        case Peer::Rhash: return "(stdin)";
        case Peer::Xxhsum: return "stdin";
        default: return "-";
    }
}

// Built once, in row order. Rows without a tag are listed too, with an empty string, so a caller
// that compares tags has to expect those.
const std::vector<std::pair<std::string_view, std::size_t>>& ReadableTags() {
    static const auto tags = [] {
        std::vector<std::pair<std::string_view, std::size_t>> t;
        for (std::size_t row = 0; row < kRowCount; ++row) t.emplace_back(kNames[row].tag, row);
        // A second tag for a row already listed. The dereference relies on the table holding the
        // name "ripemd160".
        t.emplace_back("RMD160", *RowByName("ripemd160"));  // rhash --bsd
        return t;
    }();
    return tags;
}

// Drops hyphens, underscores, spaces and parentheses and lowers the rest, so "SHA-256", "sha_256"
// and "sha256" all become "sha256".
std::string NormaliseName(std::string name) {
    std::string out;
    for (char c : name)
        if (c != '-' && c != '_' && c != ' ' && c != '(' && c != ')')
            out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Keys are in the form NormaliseName gives. emplace leaves an existing key alone, so a spelling
// that two rows share belongs to the earlier one, and a caption that normalises to the row's own
// name adds nothing.
const std::map<std::string, std::size_t>& NameMap() {
    static const std::map<std::string, std::size_t> map = [] {
        std::map<std::string, std::size_t> m;
        for (std::size_t row = 0; row < kRowCount; ++row) {
            m.emplace(NormaliseName(kNames[row].cliName), row);
            m.emplace(NormaliseName(Caption(row)), row);
            // These go in as written, without NormaliseName: a spelling with a capital or a hyphen
            // in the table would never be found.
            for (const char* other : kNames[row].otherSpellings)
                if (other != nullptr) m.emplace(other, row);
        }
        return m;
    }();
    return map;
}

// The name gets the same normalising as the keys: "RMD-160" becomes "rmd160" and finds the
// RIPEMD-160 row. An unknown name gives nullopt.
std::optional<std::size_t> RowByName(std::string_view name) {
    const auto& map = NameMap();
    if (auto it = map.find(NormaliseName(std::string(name))); it != map.end()) return it->second;
    return std::nullopt;
}

// Two hex digits stand for one byte, so 64 digits select the rows with 32-byte digests, SHA-256
// among them, in catalogue order. An odd length matches none, and shorter BLAKE2b lengths are not
// looked at.
std::vector<std::size_t> RowsWithHexLength(std::size_t hexDigits) {
    std::vector<std::size_t> rows;
    for (std::size_t row = 0; row < kRowCount; ++row)
        if (2 * DigestBytes(row) == hexDigits) rows.push_back(row);
    return rows;
}

}  // namespace quorlin::cli
