#include "algorithm_table.h"

#include <cryptopp/cryptlib.h>

#include <array>
#include <stdexcept>
#include <string_view>

#include "digest_text.h"
#include "hash_adapters.h"

namespace quorlin::check {
namespace {

// The digest length of a shorter BLAKE2b row.
std::size_t ShortBlake2bBytes(std::size_t row) { return row - kRowCount + 1; }

const std::array<std::string, kAllRows - kRowCount>& ShortBlake2bCaptions() {
    static const auto captions = [] {
        std::array<std::string, kAllRows - kRowCount> c;
        for (std::size_t i = 0; i < c.size(); ++i) c[i] = "BLAKE2b-" + std::to_string(8 * (i + 1));
        return c;
    }();
    return captions;
}

constexpr std::size_t FirstRow(bool AlgorithmRow::*flag) {
    for (std::size_t row = 0; row < kRowCount; ++row)
        if (kAlgorithms[row].*flag) return row;
    return kRowCount;
}

}  // namespace

std::size_t Blake2bRow(std::size_t bytes) {
    static const std::size_t full = FirstRow(&AlgorithmRow::anyLength);
    return bytes >= 64 ? full : kRowCount + bytes - 1;
}

bool IsBlake2b(std::size_t row) { return row >= kRowCount || row == Blake2bRow(64); }

const AlgorithmRow& RowOf(std::size_t row) { return kAlgorithms.at(row < kRowCount ? row : Blake2bRow(64)); }

const char* Caption(std::size_t row) {
    if (row >= kRowCount) return ShortBlake2bCaptions().at(row - kRowCount).c_str();
    return kAlgorithms[row].caption;
}

std::size_t DigestBytes(std::size_t row) {
    if (row >= kRowCount) return ShortBlake2bBytes(row);
    return kAlgorithms[row].digestBytes;
}

bool IsSumRow(std::size_t row) {
    const LineForm form = RowOf(row).lineForm;
    return form == LineForm::Cksum || form == LineForm::BsdSum || form == LineForm::SysvSum;
}

Strength StrengthOf(std::size_t row) { return RowOf(row).strength; }

std::size_t SfvRow() {
    static const std::size_t row = FirstRow(&AlgorithmRow::sfv);
    return row;
}

std::unique_ptr<CryptoPP::HashTransformation> CreateHash(std::size_t row) {
    if (row >= kRowCount) return MakeBlake2b(static_cast<unsigned>(ShortBlake2bBytes(row)));
    return kAlgorithms[row].create();
}

std::string ShownHex(std::size_t row, std::string hex) {
    if (RowOf(row).displayRule == DisplayRule::ReverseBytePairs) return SwapHexByteOrder(hex);
    return hex;
}

}  // namespace quorlin::check
