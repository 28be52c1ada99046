#include "line_attribution.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "algorithm_catalogue.h"
#include "algorithm_names.h"
#include "algorithm_table.h"

namespace quorlin::cli {

namespace {

// The algorithm's name in a list's file name, lowercase: "sha256" from
// "SHA256SUMS", "sha256sums.txt" or "x.iso.sha256"; empty when none.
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
    return {};
}

}  // namespace

std::optional<std::size_t> RowNamedByList(std::string_view listName) {
    const std::string algorithm = AlgorithmInListName(listName);
    if (algorithm.empty()) return std::nullopt;
    return RowByName(algorithm);
}

bool ListNamesBlake3(std::string_view listName) {
    const std::string algorithm = AlgorithmInListName(listName);
    return algorithm == "b3" || algorithm == "blake3";
}

std::optional<std::size_t> UsualRowForLength(std::size_t hexDigits) {
    static constexpr std::pair<std::size_t, const char*> kUsual[] = {
        {8, "crc32"}, {16, "xxh64"}, {32, "md5"}, {40, "sha1"}, {56, "sha224"}, {64, "sha256"}, {96, "sha384"},
        {128, "sha512"},
    };
    for (const auto& [digits, name] : kUsual)
        if (digits == hexDigits) return RowByName(name);
    const auto rows = RowsWithHexLength(hexDigits);
    if (rows.size() == 1) return rows[0];
    return std::nullopt;
}

std::vector<std::size_t> CandidateRows(std::optional<std::size_t> tagRow, std::size_t hexDigits,
                                       const std::vector<std::size_t>& chosen, std::optional<std::size_t> listRow) {
    if (tagRow) return {*tagRow};
    std::vector<std::size_t> rows;
    for (std::size_t row : RowsWithHexLength(hexDigits))
        if (chosen.empty() || std::find(chosen.begin(), chosen.end(), row) != chosen.end()) rows.push_back(row);
    // A shorter BLAKE2b (b2sum -l) of the digest's length: last, or first
    // when the list's name says BLAKE2b (b2sums.txt); with -a, only when
    // blake2b was chosen.
    if (hexDigits % 2 == 0 && hexDigits > 0 && hexDigits < 128) {
        const std::size_t shorter = Blake2bRow(hexDigits / 2);
        const bool listed = listRow && IsBlake2b(*listRow);
        const auto chose = [&chosen](std::size_t row) { return std::find(chosen.begin(), chosen.end(), row) != chosen.end(); };
        // -a blake2b without -l takes the length from the digest, as b2sum -c does.
        if (chose(shorter) || chose(Blake2bRow(64)) || chosen.empty()) {
            rows.push_back(shorter);
            if (listed) listRow = shorter;
        }
    }
    for (std::optional<std::size_t> first : {UsualRowForLength(hexDigits), listRow}) {
        const auto at = first ? std::find(rows.begin(), rows.end(), *first) : rows.end();
        if (at != rows.end()) std::rotate(rows.begin(), at, at + 1);  // to the front, the others in order
    }
    return rows;
}

}  // namespace quorlin::cli
