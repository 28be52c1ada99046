// The sixteen algorithms Quorlin offers, in the one order in which every
// calculation run feeds them and publishes their results.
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
    ReverseBytePairs,  // CRC32: the class writes its checksum least significant byte first
};

using HashFactory = std::unique_ptr<CryptoPP::HashTransformation> (*)();

// How hard it is to make a changed file that keeps a given digest, in
// increasing order. A checksum list's line may be tried under a second
// algorithm only if it is at least as strong as the one the line was taken
// for: a forged file must never pass because a weaker function of the same
// length happens to be tried.
enum class Strength {
    Checksum,  // made to catch accidents: a file with any chosen value is easy to build
    Broken,    // collisions are cheap, the design long withdrawn (MD2, MD4, Panama)
    Weakened,  // collisions known or within reach; no practical preimage (MD5, SHA-1, RIPEMD-128/256)
    Sound,     // no attack better than the generic one
};

struct AlgorithmRow {
    int position;                 // 1..16, processing order
    const char* checkBoxName;     // the check box that selects the algorithm
    const char* caption;          // the check box's caption
    const char* resultFieldName;  // the read-only field that shows the result
    std::size_t digestBytes;
    DisplayRule displayRule;
    const char* library;          // whose implementation computes it
    HashFactory create;
    Strength strength;
};

// One library's implementation of one algorithm. Every implementation the
// benchmark weighs is listed here; the catalogue uses the fastest for each
// algorithm, and the tests hold every one to the same known answers and to
// one another.
struct Implementation {
    const char* caption;  // the algorithm, by its catalogue caption
    const char* library;
    HashFactory create;
};
std::span<const Implementation> Implementations();

inline constexpr std::size_t kAlgorithmCount = 16;

// Processing order: row i has position i + 1.
extern const std::array<AlgorithmRow, kAlgorithmCount> kCatalogue;

// Algorithms quorsum offers beyond the window's sixteen (the window's rows
// stay the window's): each with the implementation the benchmark picked
// among those listed in Implementations().
struct ExtraAlgorithm {
    const char* caption;
    std::size_t digestBytes;  // 0 for cksum's and sum's sums: a sum and a length, not a digest
    DisplayRule displayRule;
    const char* library;
    HashFactory create;
    Strength strength;
};
inline constexpr std::size_t kExtraAlgorithmCount = 15;
extern const std::array<ExtraAlgorithm, kExtraAlgorithmCount> kExtraAlgorithms;

// One fresh object of each catalogue class, in catalogue order.
using HashObjects = std::array<std::unique_ptr<CryptoPP::HashTransformation>, kAlgorithmCount>;
HashObjects MakeHashObjects();

}  // namespace quorlin
