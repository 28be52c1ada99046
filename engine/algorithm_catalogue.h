// Every algorithm Quorlin has, one row each: the only place its facts live.
// The first sixteen rows are the window's, in the one order in which every
// calculation run feeds them and publishes their results; quorsum offers
// them all. Every other table (the window's check boxes, quorsum's names,
// tags, line forms, costs, --help, the completions' lists) comes from these
// rows or is tested against them.
#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <span>

namespace CryptoPP {
class HashTransformation;
}

namespace quorlin {

// How a finished digest is turned into the text the user sees.
enum class DisplayRule {
    Plain,             // the bytes as the hash class writes them
    ReverseBytePairs,  // CRC32, CRC32C: the class writes its checksum least significant byte first
    Base32,            // TTH, AICH: RFC 4648 base32 without padding, as rhash and the file-sharing clients print them
};

// How hard it is to make a changed file that keeps a given digest, in
// increasing order. A checksum list's line may be tried under a second
// algorithm only if it is at least as strong as the one the line was taken
// for, and the window marks a result equal to the clipboard's digest only
// then: a forged file must never pass because a weaker function of the same
// length happens to be tried.
enum class Strength {
    Checksum,  // made to catch accidents: a file with any chosen value is easy to build
    Broken,    // collisions are cheap, the design long withdrawn (MD2, MD4, Panama)
    Weakened,  // collisions known or within reach; no practical preimage (MD5, SHA-1, RIPEMD-128/256)
    Sound,     // no attack better than the generic one
};

// The tool people use for a row, whose lines quorsum's follow where coreutils
// has no say: how standard input is named, how names are written.
enum class Peer {
    None,       // no common tool: coreutils' habits
    Coreutils,  // md5sum, sha*sum, b2sum, cksum, sum
    Rhash,
    Xxhsum,
    B3sum,
};

// How quorsum writes a row's lines.
enum class LineForm {
    Standard,  // GNU lines ("DIGEST  NAME"), BSD lines with --tag or several algorithms
    BsdOnly,   // always BSD lines (XXH3, as xxhsum writes it)
    Cksum,     // cksum's "SUM LENGTH NAME", alone, never checked
    BsdSum,    // sum -r's
    SysvSum,   // sum -s's
};

using HashFactory = std::unique_ptr<CryptoPP::HashTransformation> (*)();
// The same algorithm with a digest of `bytes`, or nullptr for a length the
// library cannot make (the rows of any length: BLAKE2b, BLAKE3).
using LengthFactory = std::unique_ptr<CryptoPP::HashTransformation> (*)(unsigned bytes);

// cksum's and sum's sums (crc, bsd, sysv): a sum and a length in their
// tools' own formats, never a digest to check.
constexpr bool IsSumForm(LineForm form) {
    return form == LineForm::Cksum || form == LineForm::BsdSum || form == LineForm::SysvSum;
}

struct AlgorithmRow {
    const char* caption;      // the window's check box caption; quorsum's messages
    std::size_t digestBytes;  // the sums' objects give 12: the 4-byte sum, then the 8-byte length
    DisplayRule displayRule;
    const char* library;      // whose implementation computes it
    HashFactory create;
    Strength strength;
    // quorsum's.
    const char* cliName = nullptr;                     // the name -a takes ("sha256")
    std::array<const char*, 2> otherSpellings = {};   // further names -a takes ("rmd160")
    const char* tag = "";                              // the BSD tag; "" for the sums, which have none
    const char* otherTag = nullptr;                    // another tool's tag, read in lists (rhash's RMD160)
    Peer peer = Peer::None;
    LineForm lineForm = LineForm::Standard;
    bool usualForLength = false;  // the one an untagged digest of its length is taken for (MD5 for 32 digits)
    bool anyLength = false;       // BLAKE2b, BLAKE3: any length -l makes (b2sum -l, b3sum --length), a row for each
    bool sfv = false;             // CRC32: the checksum of SFV lines
    double costPerMiB = 0;        // µs per MiB on one core, for the scheduler; only the ratios matter
    // rhash's: the algorithm's RHASH_* number (the order of its columns and
    // magnet fields) and its magnet link URN ("tree:tiger"); 0 and nullptr
    // for the rows rhash does not have.
    unsigned rhashId = 0;
    const char* magnetName = nullptr;
    // BTIH: the digest depends on the file's name and size, not only its bytes.
    bool namesInput = false;
};

inline constexpr std::size_t kAlgorithmCount = 16;  // the window's: the table's first rows
inline constexpr std::size_t kRowCount = 45;        // every row
inline constexpr std::size_t kAnyLengthRows = 2;    // rows of any length: BLAKE2b, BLAKE3
// BLAKE3's output has no end and b3sum --length takes any count; 65,536
// bytes, a line of 131,072 digits, is the most Quorlin makes.
inline constexpr std::size_t kLongestBlake3Bytes = 65536;

extern const std::array<AlgorithmRow, kRowCount> kAlgorithms;
// The window's rows, in processing order: row i has position i + 1.
extern const std::span<const AlgorithmRow, kAlgorithmCount> kCatalogue;

// One library's implementation of one algorithm. Every implementation is
// listed here; the program weighs those of an algorithm on the machine it
// runs on and uses the fastest (chosen_implementations.h), each row's
// `library` until then; the tests hold every one to the same known answers
// and to one another.
struct Implementation {
    const char* caption;  // the algorithm, by its row's caption
    const char* library;
    HashFactory create;
    LengthFactory createLength = nullptr;  // rows of any length only
};
std::span<const Implementation> Implementations();

// One fresh object of each of the window's classes, in catalogue order.
using HashObjects = std::array<std::unique_ptr<CryptoPP::HashTransformation>, kAlgorithmCount>;
HashObjects MakeHashObjects();

}  // namespace quorlin
