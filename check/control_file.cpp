#include "control_file.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <map>
#include <strings.h>

#include "algorithm_names.h"
#include "algorithm_table.h"
#include "check_line.h"

namespace quorlin::check {
namespace {

// A field's name: printable ASCII but blanks and ':', not opening with '#'
// or '-' (deb822).
std::optional<std::string_view> FieldName(std::string_view line) {
    const std::size_t colon = line.find(':');
    if (colon == 0 || colon == std::string_view::npos || line[0] == '#' || line[0] == '-') return std::nullopt;
    const std::string_view name = line.substr(0, colon);
    const bool printable = std::all_of(name.begin(), name.end(), [](char c) { return c > ' ' && c < 127; });
    return printable ? std::optional(name) : std::nullopt;
}

// The algorithm a field of digests names, as apt and dpkg-source spell them.
std::optional<std::size_t> DigestField(std::string_view name) {
    static const std::pair<const char*, const char*> kFields[] = {
        {"MD5Sum", "md5"},           {"SHA1", "sha1"},
        {"SHA256", "sha256"},        {"SHA512", "sha512"},
        {"Files", "md5"},            {"Checksums-Md5", "md5"},
        {"Checksums-Sha1", "sha1"},  {"Checksums-Sha256", "sha256"},
        {"Checksums-Sha512", "sha512"},
    };
    for (const auto& [field, algorithm] : kFields)
        if (name.size() == std::strlen(field) && strncasecmp(name.data(), field, name.size()) == 0)
            return RowByName(algorithm);
    return std::nullopt;
}

std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (true) {
        at = text.find_first_not_of(" \t\r", at);
        if (at == std::string_view::npos) break;
        const std::size_t end = std::min(text.find_first_of(" \t\r", at), text.size());
        words.push_back(text.substr(at, end - at));
        at = end;
    }
    return words;
}

// Which of two rows a file is checked under: the harder to forge, then the
// longer digest.
bool Stronger(std::size_t a, std::size_t b) {
    if (StrengthOf(a) != StrengthOf(b)) return StrengthOf(a) > StrengthOf(b);
    return DigestBytes(a) > DigestBytes(b);
}

}  // namespace

bool StartsAsControlFile(std::string_view line) {
    const auto name = FieldName(line);
    if (!name) return false;
    // "TAG (file) = digest" and "digest  name" hold a blank or '(' before
    // any colon; a field's name holds neither.
    return name->find_first_of("( \t") == std::string_view::npos;
}

ControlFile ReadControlFile(const std::vector<std::pair<std::uintmax_t, std::string>>& lines,
                            const std::vector<std::size_t>& allowed) {
    ControlFile out;
    std::optional<std::size_t> field;  // the digest field being read
    bool inDigests = false;
    std::vector<std::string> order;                 // names as they first come
    std::map<std::string, std::size_t> strongest;  // each name's strongest row
    std::vector<ControlEntry> all;
    for (const auto& [number, text] : lines) {
        std::string_view line = text;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty()) {
            inDigests = false;  // a paragraph ends
            continue;
        }
        if (line[0] == '#') continue;  // a comment, as deb822 allows
        if (line[0] != ' ' && line[0] != '\t') {
            const auto name = FieldName(line);
            inDigests = false;
            // Neither a field nor a field's next line ("DIGEST  NAME" put
            // in): no control file holds it, and it is told, not skipped.
            if (!name) {
                out.malformed.push_back(number);
                continue;
            }
            field = DigestField(*name);
            const std::string_view value = line.substr(name->size() + 1);
            inDigests = field && value.find_first_not_of(" \t") == std::string_view::npos;
            if (inDigests) out.listsFiles = true;
            continue;
        }
        if (!inDigests) continue;  // a continued value of another field
        const std::vector<std::string_view> words = Words(line);
        // " DIGEST SIZE NAME"; a .changes' Files: " MD5 SIZE SECTION PRIORITY NAME".
        const bool fiveWords = words.size() == 5 && RowByName("md5") == field;
        ControlEntry entry;
        entry.line = number;
        entry.row = *field;
        std::uintmax_t size = 0;
        const bool shaped = words.size() == 3 || fiveWords;
        const auto parsed = shaped ? std::from_chars(words[1].data(), words[1].data() + words[1].size(), size)
                                   : std::from_chars_result{nullptr, std::errc::invalid_argument};
        if (!shaped || parsed.ec != std::errc() || parsed.ptr != words[1].data() + words[1].size() ||
            !IsHex(words[0]) || words[0].size() != 2 * DigestBytes(*field)) {
            out.malformed.push_back(number);
            continue;
        }
        if (!allowed.empty() && std::find(allowed.begin(), allowed.end(), *field) == allowed.end()) continue;
        entry.digest = std::string(words[0]);
        entry.size = size;
        entry.name = std::string(words.back());
        auto best = strongest.find(entry.name);
        if (best == strongest.end()) {
            order.push_back(entry.name);
            strongest.emplace(entry.name, entry.row);
        } else if (Stronger(entry.row, best->second)) {
            best->second = entry.row;
        }
        all.push_back(std::move(entry));
    }
    // Every line of the strongest field that names a file: a second line
    // of it with another digest is no less the list's word than the first.
    for (const std::string& name : order)
        for (ControlEntry& e : all)
            if (e.name == name && e.row == strongest[name]) out.entries.push_back(e);
    return out;
}

}  // namespace quorlin::check
