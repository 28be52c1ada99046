#include "line_attribution.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "algorithm_catalogue.h"
#include "algorithm_names.h"
#include "algorithm_table.h"

namespace quorlin::check {

namespace {

// The algorithm's name in a list's file name, lowercase: "sha256" from
// "SHA256SUMS", "sha256sums.txt", "x.iso.sha256" or "sha256.txt"; what is
// returned is looked up among the rows' names, so any other word names
// nothing.
std::string AlgorithmInListName(std::string_view listName) {
    std::string name(listName.substr(listName.rfind('/') == std::string_view::npos ? 0 : listName.rfind('/') + 1));
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const auto ends = [&name](std::string_view end) {
        return name.size() > end.size() && name.compare(name.size() - end.size(), end.size(), end) == 0;
    };
    if (ends(".txt")) name.resize(name.size() - 4);
    for (std::string_view end : {"sums", "sum"})
        if (ends(end)) return name.substr(0, name.size() - end.size());
    if (const std::size_t dot = name.rfind('.'); dot != std::string::npos) return name.substr(dot + 1);
    // "xxh128.txt", "blake3.txt", "md5": the name is the algorithm's.
    return name;
}

// The rows of any length (BLAKE2b as b2sum -l makes it, BLAKE3 as b3sum
// --length does) with digests of `hexDigits` digits: BLAKE2b's 8 to 512
// bits, BLAKE3's any length up to its longest.
std::vector<std::size_t> AnyLengthOfLength(std::size_t hexDigits) {
    std::vector<std::size_t> rows;
    if (hexDigits == 0 || hexDigits % 2 != 0) return rows;
    for (std::size_t row = 0; row < kRowCount; ++row)
        if (kAlgorithms[row].anyLength && hexDigits / 2 <= LongestLength(row)) rows.push_back(LengthRow(row, hexDigits / 2));
    return rows;
}

bool Has(const std::vector<std::size_t>& rows, std::size_t row) {
    return std::find(rows.begin(), rows.end(), row) != rows.end();
}

}  // namespace

std::optional<std::size_t> RowNamedByList(std::string_view listName) {
    const std::string algorithm = AlgorithmInListName(listName);
    if (algorithm.empty()) return std::nullopt;
    const auto row = RowByName(algorithm);
    if (row && IsSumRow(*row)) return std::nullopt;
    return row;
}

std::optional<std::size_t> UsualRowForLength(std::size_t hexDigits) {
    const auto rows = RowsWithHexLength(hexDigits);
    for (std::size_t row : rows)
        if (kAlgorithms[row].usualForLength) return row;
    if (rows.size() == 1) return rows[0];
    return std::nullopt;
}

bool SomeAlgorithmHasLength(std::size_t hexDigits) {
    return !AnyLengthOfLength(hexDigits).empty() || !RowsWithHexLength(hexDigits).empty();
}

bool MayRetry(KnownBy knownBy, std::size_t first, std::size_t candidate) {
    if (knownBy == KnownBy::Tag || knownBy == KnownBy::ListName) return false;
    return StrengthOf(candidate) >= StrengthOf(first);
}

Attribution Attribute(std::optional<std::size_t> tagRow, std::size_t hexDigits, const std::vector<std::size_t>& chosen,
                      std::optional<std::size_t> listRow) {
    Attribution result;
    if (tagRow) {
        result.knownBy = KnownBy::Tag;
        result.rows = {*tagRow};
        return result;
    }
    const std::vector<std::size_t> anyLength = AnyLengthOfLength(hexDigits);
    if (chosen.empty() && listRow) {
        // The list's name names one algorithm, and nothing else is tried: a
        // list called SHA256SUMS holds SHA-256 digests. b2sums.txt holds
        // BLAKE2b digests of any length b2sum -l makes, b3sums.txt BLAKE3
        // digests of any length b3sum --length makes.
        result.knownBy = KnownBy::ListName;
        if (IsAnyLength(*listRow)) {
            for (std::size_t row : anyLength)
                if (FamilyOf(row) == FamilyOf(*listRow)) result.rows = {row};
        } else if (2 * DigestBytes(*listRow) == hexDigits) {
            result.rows = {*listRow};
        }
        return result;
    }
    result.knownBy = chosen.empty() ? KnownBy::Length : KnownBy::Option;
    std::vector<std::size_t> rows;
    for (std::size_t row : RowsWithHexLength(hexDigits))
        if (chosen.empty() || Has(chosen, row)) rows.push_back(row);
    // Another length of BLAKE2b (b2sum -l) or BLAKE3 (b3sum --length) of
    // the digest's, last; with -a, only when that algorithm was chosen
    // (without -l it takes the length from the digest, as b2sum -c does).
    for (std::size_t row : anyLength)
        if (row >= kRowCount && (chosen.empty() || Has(chosen, row) || Has(chosen, FamilyOf(row)))) rows.push_back(row);
    if (rows.empty()) return result;
    const std::optional<std::size_t> usual = UsualRowForLength(hexDigits);
    const std::size_t first = usual && Has(rows, *usual) ? *usual : rows.front();
    result.rows.push_back(first);
    for (std::size_t row : rows) {
        if (row == first) continue;
        if (!MayRetry(result.knownBy, first, row)) result.weaker.push_back(row);
        else if (result.knownBy == KnownBy::Length && RowOf(row).costPerMiB > kSlowCostPerMiB &&
                 RowOf(row).costPerMiB > kSlowerThanFirst * RowOf(first).costPerMiB)
            result.slow.push_back(row);
        else result.rows.push_back(row);
    }
    return result;
}

}  // namespace quorlin::check
