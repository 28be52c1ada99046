#include "algorithm_table.h"

#include <cryptopp/cryptlib.h>

#include <algorithm>
#include <map>
#include <mutex>
#include <array>
#include <stdexcept>
#include <string_view>

#include "check_line.h"
#include "digest_text.h"
#include "chosen_implementations.h"

namespace quorlin::check {
namespace {

constexpr std::size_t FirstRow(bool AlgorithmRow::*flag) {
    for (std::size_t row = 0; row < kRowCount; ++row)
        if (kAlgorithms[row].*flag) return row;
    return kRowCount;
}

// The rows of any length, in table order: family 0, 1...
const std::array<std::size_t, kAnyLengthFamilies>& Families() {
    static const auto rows = [] {
        std::array<std::size_t, kAnyLengthFamilies> r{};
        std::size_t n = 0;
        for (std::size_t row = 0; row < kRowCount; ++row)
            if (kAlgorithms[row].anyLength) r.at(n++) = row;
        // kLongest's order.
        if (std::string_view(kAlgorithms[r[0]].caption) != "BLAKE2b") throw std::logic_error("BLAKE2b must come first");
        return r;
    }();
    return rows;
}

// The rows after kRowCount: BLAKE2b's lengths, then BLAKE3's.
constexpr std::size_t kLongest[kAnyLengthFamilies] = {kLongestBlake2b, kLongestBlake3};

// A row after kRowCount: its family's index and its length.
std::size_t FamilyIndex(std::size_t row) { return row - kRowCount < kLongest[0] ? 0 : 1; }
std::size_t FamilyStart(std::size_t index) { return kRowCount + (index == 0 ? 0 : kLongest[0]); }
std::size_t LengthOf(std::size_t row) { return row - FamilyStart(FamilyIndex(row)) + 1; }

// "BLAKE3-1024": made when first asked for, and kept, so that the pointer
// Caption gives stays valid.
const char* LengthCaption(std::size_t row) {
    static std::mutex mutex;
    static std::map<std::size_t, std::string> captions;
    const std::lock_guard lock(mutex);
    auto [it, added] = captions.try_emplace(row);
    if (added)
        it->second = std::string(kAlgorithms[Families()[FamilyIndex(row)]].caption) + "-" + std::to_string(8 * LengthOf(row));
    return it->second.c_str();
}

}  // namespace

std::size_t LongestLength(std::size_t family) {
    const auto& families = Families();
    const std::size_t index = std::find(families.begin(), families.end(), family) - families.begin();
    return index == families.size() ? 0 : kLongest[index];
}

std::size_t LengthRow(std::size_t family, std::size_t bytes) {
    const auto& families = Families();
    const std::size_t index = std::find(families.begin(), families.end(), family) - families.begin();
    if (index == families.size() || bytes == 0 || bytes > kLongest[index])
        throw std::out_of_range("no such length of that row");
    if (bytes == kAlgorithms[family].digestBytes) return family;
    return FamilyStart(index) + bytes - 1;
}

std::size_t FamilyOf(std::size_t row) { return row < kRowCount ? row : Families().at(FamilyIndex(row)); }

bool IsAnyLength(std::size_t row) { return kAlgorithms.at(FamilyOf(row)).anyLength; }

std::size_t Blake2bRow(std::size_t bytes) {
    static const std::size_t family = FirstRow(&AlgorithmRow::anyLength);
    return LengthRow(family, std::min(bytes, kLongestBlake2b));
}

bool IsBlake2b(std::size_t row) { return FamilyOf(row) == Blake2bRow(64); }

const AlgorithmRow& RowOf(std::size_t row) { return kAlgorithms.at(FamilyOf(row)); }

const char* Caption(std::size_t row) {
    if (row >= kRowCount) return LengthCaption(row);
    return kAlgorithms[row].caption;
}

std::size_t DigestBytes(std::size_t row) {
    if (row >= kRowCount) return LengthOf(row);
    return kAlgorithms[row].digestBytes;
}

bool IsSumRow(std::size_t row) { return IsSumForm(RowOf(row).lineForm); }

Strength StrengthOf(std::size_t row) { return RowOf(row).strength; }

std::size_t SfvRow() {
    static const std::size_t row = FirstRow(&AlgorithmRow::sfv);
    return row;
}

std::unique_ptr<CryptoPP::HashTransformation> CreateHash(std::size_t row) {
    if (row >= kRowCount) {
        return CreateChosenLength(FamilyOf(row), static_cast<unsigned>(LengthOf(row)));
    }
    return CreateChosen(row);
}

std::unique_ptr<CryptoPP::HashTransformation> CreateHashForSmallInput(std::size_t row, std::uint64_t bytes) {
    if (row >= kRowCount) return CreateHash(row);
    return CreateChosenForSmallInput(row, bytes);
}

std::optional<std::string> ListedDigest(std::size_t row, std::string_view digest) {
    const std::size_t bytes = DigestBytes(row);
    std::optional<std::string> hex;
    if (digest.size() == 2 * bytes && IsHex(digest)) {
        hex = std::string(digest);
        for (char& c : *hex) c = static_cast<char>(c >= 'A' && c <= 'F' ? c - 'A' + 'a' : c);
    } else if (RowOf(row).rhashId != 0) {
        hex = Base32ToHex(digest, bytes);  // rhash -c reads any of its digests in base32
    }
    if (!hex) return std::nullopt;
    if (RowOf(row).displayRule == DisplayRule::Base32) return HexToBase32(*hex, false);
    return hex;
}

std::string ShownText(std::size_t row, std::string hex, bool uppercase) {
    return ShownDigest(RowOf(row).displayRule, std::move(hex), uppercase);
}

}  // namespace quorlin::check
