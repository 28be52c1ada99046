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

struct AlgorithmRow {
    int position;                 // 1..16, processing order
    const char* checkBoxName;     // the check box that selects the algorithm
    const char* caption;          // the check box's caption
    const char* resultFieldName;  // the read-only field that shows the result
    std::size_t digestBytes;
    DisplayRule displayRule;
    const char* library;          // whose implementation computes it
    HashFactory create;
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
};
inline constexpr std::size_t kExtraAlgorithmCount = 15;
extern const std::array<ExtraAlgorithm, kExtraAlgorithmCount> kExtraAlgorithms;

// One fresh object of each catalogue class, in catalogue order.
using HashObjects = std::array<std::unique_ptr<CryptoPP::HashTransformation>, kAlgorithmCount>;
HashObjects MakeHashObjects();

}  // namespace quorlin
