/*
 * Answers questions about an algorithm by its row number, which runs through three ranges. Rows
 * below kAlgorithmCount index kCatalogue, those from there up to kRowCount index kExtraAlgorithms,
 * and those from kRowCount on are shortened BLAKE2b digests computed from the number alone. Each
 * accessor picks the range first, so a new range must be handled in all of them.
 */
#include "algorithm_table.h"

#include <cryptopp/cryptlib.h>

#include <array>
#include <stdexcept>
#include <string_view>

#include "digest_text.h"
#include "hash_adapters.h"

namespace quorlin::cli {
namespace {

const ExtraAlgorithm& Extra(std::size_t row) { return kExtraAlgorithms.at(row - kAlgorithmCount); }

// The digest length of a shorter BLAKE2b row.
std::size_t ShortBlake2bBytes(std::size_t row) { return row - kRowCount + 1; }

// Built once and kept for the whole run, since Caption hands out pointers into these strings.
const std::array<std::string, kAllRows - kRowCount>& ShortBlake2bCaptions() {
    static const auto captions = [] {
        std::array<std::string, kAllRows - kRowCount> c;
        for (std::size_t i = 0; i < c.size(); ++i) c[i] = "BLAKE2b-" + std::to_string(8 * (i + 1));
        return c;
    }();
    return captions;
}

}  // namespace

// Inverse of ShortBlake2bBytes: 32 bytes give kRowCount + 31, captioned BLAKE2b-256. `bytes` must
// be at least 1, as 0 would land on the last extra row.
std::size_t Blake2bRow(std::size_t bytes) {
    static const std::size_t full = [] {
        for (std::size_t row = kAlgorithmCount; row < kRowCount; ++row)
            if (std::string_view(Caption(row)) == "BLAKE2b") return row;
        throw std::logic_error("no BLAKE2b row");
    }();
    return bytes >= 64 ? full : kRowCount + bytes - 1;
}

bool IsBlake2b(std::size_t row) { return row >= kRowCount || row == Blake2bRow(64); }

const char* Caption(std::size_t row) {
    if (row >= kRowCount) return ShortBlake2bCaptions().at(row - kRowCount).c_str();
    return row < kAlgorithmCount ? kCatalogue[row].caption : Extra(row).caption;
}

std::size_t DigestBytes(std::size_t row) {
    if (row >= kRowCount) return ShortBlake2bBytes(row);
    return row < kAlgorithmCount ? kCatalogue[row].digestBytes : Extra(row).digestBytes;
}

// The range tests come first because Extra's at() throws for rows outside its table.
bool IsSumRow(std::size_t row) { return row >= kAlgorithmCount && row < kRowCount && Extra(row).digestBytes == 0; }

Strength StrengthOf(std::size_t row) {
    if (row >= kRowCount) return Strength::Sound;
    return row < kAlgorithmCount ? kCatalogue[row].strength : Extra(row).strength;
}

std::unique_ptr<CryptoPP::HashTransformation> CreateHash(std::size_t row) {
    if (row >= kRowCount) return MakeBlake2b(static_cast<unsigned>(ShortBlake2bBytes(row)));
    return row < kAlgorithmCount ? kCatalogue[row].create() : Extra(row).create();
}

std::string ShownHex(std::size_t row, std::string hex) {
    if (row >= kRowCount) return hex;
    if (row < kAlgorithmCount) return ApplyDisplayRule(row, std::move(hex));
    if (Extra(row).displayRule == DisplayRule::ReverseBytePairs) return SwapHexByteOrder(hex);
    return hex;
}

}  // namespace quorlin::cli
