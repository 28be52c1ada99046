#include "algorithm_names.h"

#include <array>
#include <cctype>

#include "algorithm_catalogue.h"
#include "algorithm_table.h"

namespace quorlin::check {

// Shorter BLAKE2b rows share the BLAKE2b row's name; their tag is their
// caption ("BLAKE2b-256"), as b2sum --tag writes it.
std::string_view CliName(std::size_t row) { return RowOf(row).cliName; }
std::string LengthName(std::size_t row) {
    if (row < kRowCount) return std::string(CliName(row));
    std::string name(Caption(row));
    for (char& c : name) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return name;
}

std::string_view BsdTag(std::size_t row) { return row < kRowCount ? kAlgorithms[row].tag : Caption(row); }

Peer PeerOf(std::size_t row) { return RowOf(row).peer; }

std::string PeerTool(std::size_t row) {
    const AlgorithmRow& r = RowOf(row);
    if ((r.peer != Peer::Coreutils && r.peer != Peer::B3sum) || IsSumForm(r.lineForm)) return {};
    std::string_view shortest = r.cliName;
    for (const char* other : r.otherSpellings)
        if (other != nullptr && std::string_view(other).size() < shortest.size()) shortest = other;
    return std::string(shortest) + "sum";
}

std::string_view StdinName(std::size_t row) {
    switch (PeerOf(row)) {
        case Peer::Rhash: return "(stdin)";
        case Peer::Xxhsum: return "stdin";
        default: return "-";
    }
}

std::string_view StdinName(const std::vector<std::size_t>& rows) {
    for (std::size_t row : rows)
        if (PeerOf(row) != PeerOf(rows.front())) return "-";
    return rows.empty() ? "-" : StdinName(rows.front());
}

const std::vector<std::pair<std::string_view, std::size_t>>& ReadableTags() {
    static const auto tags = [] {
        std::vector<std::pair<std::string_view, std::size_t>> t;
        for (std::size_t row = 0; row < kRowCount; ++row) {
            if (IsSumRow(row)) continue;  // no tag: never in a list
            t.emplace_back(kAlgorithms[row].tag, row);
            if (kAlgorithms[row].otherTag != nullptr) t.emplace_back(kAlgorithms[row].otherTag, row);
        }
        return t;
    }();
    return tags;
}

std::string NormaliseName(std::string name) {
    std::string out;
    for (char c : name)
        if (c != '-' && c != '_' && c != ' ' && c != '(' && c != ')')
            out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

const std::map<std::string, std::size_t>& NameMap() {
    static const std::map<std::string, std::size_t> map = [] {
        std::map<std::string, std::size_t> m;
        for (std::size_t row = 0; row < kRowCount; ++row) {
            m.emplace(NormaliseName(kAlgorithms[row].cliName), row);
            m.emplace(NormaliseName(Caption(row)), row);
            for (const char* other : kAlgorithms[row].otherSpellings)
                if (other != nullptr) m.emplace(other, row);
        }
        return m;
    }();
    return map;
}

std::optional<std::size_t> RowByName(std::string_view name) {
    const auto& map = NameMap();
    if (auto it = map.find(NormaliseName(std::string(name))); it != map.end()) return it->second;
    return std::nullopt;
}

std::vector<std::size_t> RowsWithHexLength(std::size_t hexDigits) {
    std::vector<std::size_t> rows;
    for (std::size_t row = 0; row < kRowCount; ++row)
        if (!IsSumRow(row) && 2 * DigestBytes(row) == hexDigits) rows.push_back(row);
    return rows;
}

}  // namespace quorlin::check
