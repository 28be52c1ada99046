#include "algorithm_table.h"

#include <cryptopp/cryptlib.h>

#include "digest_text.h"

namespace quorlin::cli {
namespace {

const ExtraAlgorithm& Extra(std::size_t row) { return kExtraAlgorithms.at(row - kAlgorithmCount); }

}  // namespace

const char* Caption(std::size_t row) { return row < kAlgorithmCount ? kCatalogue[row].caption : Extra(row).caption; }

std::size_t DigestBytes(std::size_t row) {
    return row < kAlgorithmCount ? kCatalogue[row].digestBytes : Extra(row).digestBytes;
}

bool IsSumRow(std::size_t row) { return row >= kAlgorithmCount && Extra(row).digestBytes == 0; }

std::unique_ptr<CryptoPP::HashTransformation> CreateHash(std::size_t row) {
    return row < kAlgorithmCount ? kCatalogue[row].create() : Extra(row).create();
}

std::string ShownHex(std::size_t row, std::string hex) {
    if (row < kAlgorithmCount) return ApplyDisplayRule(row, std::move(hex));
    if (Extra(row).displayRule == DisplayRule::ReverseBytePairs) return SwapHexByteOrder(hex);
    return hex;
}

}  // namespace quorlin::cli
