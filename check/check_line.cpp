#include "check_line.h"

#include <algorithm>
#include <array>

#include "algorithm_catalogue.h"
#include "algorithm_names.h"
#include "algorithm_table.h"

namespace quorlin::check {
namespace {

bool IsWhite(char c) { return c == ' ' || c == '\t'; }

// The name as the line holds it: unescaped when the line started with a
// backslash; never with a NUL.
std::optional<std::string> TakeName(std::string_view name, bool escaped) {
    if (escaped) return UnescapeName(name);
    if (name.find('\0') != std::string_view::npos) return std::nullopt;
    return std::string(name);
}

// "TAG (name) = digest" after the tag and the '(': the name runs to the last
// ')' of the line.
CheckLine SplitBsd(std::string_view rest, bool escaped, std::size_t row) {
    CheckLine result;
    const std::size_t close = rest.rfind(')');
    if (close == std::string_view::npos) return result;
    std::string_view name = rest.substr(0, close);
    std::size_t i = close + 1;
    while (i < rest.size() && IsWhite(rest[i])) ++i;
    if (i >= rest.size() || rest[i] != '=') return result;
    ++i;
    while (i < rest.size() && IsWhite(rest[i])) ++i;
    auto taken = TakeName(name, escaped);
    if (!taken) return result;
    result.name = std::move(*taken);
    result.digest = std::string(rest.substr(i));
    result.row = row;
    result.kind = CheckLine::Kind::Bsd;
    return result;
}

// SFV, as rhash and the CRC tools of old write it: "name CRC32", the name
// running to the last blank, the checksum 8 hex digits.
CheckLine SplitSfv(std::string_view line) {
    CheckLine result;
    const std::size_t blank = line.find_last_of(" \t");
    if (blank == std::string_view::npos) return result;
    const std::string_view digest = line.substr(blank + 1);
    std::size_t nameEnd = blank;
    while (nameEnd > 0 && IsWhite(line[nameEnd - 1])) --nameEnd;
    if (digest.size() != 8 || !IsHex(digest) || nameEnd == 0) return result;
    auto taken = TakeName(line.substr(0, nameEnd), false);
    if (!taken) return result;
    result.name = std::move(*taken);
    result.digest = std::string(digest);
    result.row = SfvRow();
    result.kind = CheckLine::Kind::Sfv;
    return result;
}

bool IsBase32(std::string_view text) {
    if (text.empty()) return false;
    for (char c : text)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '2' && c <= '7'))) return false;
    return true;
}

// A digest as rhash writes it in its lines of several algorithms: the hex of
// one of its algorithms, or the base32 of one it shows in base32 (TTH, AICH).
// Only these lengths: a name's words must not pass for digests.
bool IsColumnDigest(std::string_view text) {
    const bool hex = IsHex(text), base32 = !hex && IsBase32(text);
    if (!hex && !base32) return false;
    for (std::size_t row = 0; row < kRowCount; ++row) {
        const AlgorithmRow& r = kAlgorithms[row];
        if (r.rhashId == 0) continue;
        if (hex && text.size() == 2 * r.digestBytes) return true;
        if (base32 && r.displayRule == DisplayRule::Base32 && text.size() == (8 * r.digestBytes + 4) / 5) return true;
    }
    return false;
}

// Splits `text` at every `separator`; "a  b" by "  " gives "a", "b".
std::vector<std::string_view> SplitAt(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> parts;
    for (;;) {
        const std::size_t at = text.find(separator);
        parts.push_back(text.substr(0, at));
        if (at == std::string_view::npos) return parts;
        text.remove_prefix(at + separator.size());
    }
}

// rhash's lines of several algorithms: at least two digests of hex or
// base32, and a name. "NAME  D1  D2" and "NAME D1 D2" (SFV) have the digests
// last, "D1  D2  NAME" (--simple) first. A name never starts with a blank
// here, and the digests are never escaped.
CheckLine SplitColumns(std::string_view line) {
    CheckLine result;
    const auto take = [&result](std::string_view name, std::vector<std::string_view> digests) {
        if (digests.size() < 2 || name.empty() || name.find('\0') != std::string_view::npos) return false;
        result.kind = CheckLine::Kind::Columns;
        result.name = std::string(name);
        for (std::string_view d : digests) result.columns.emplace_back(d);
        return true;
    };
    for (std::string_view separator : {std::string_view("  "), std::string_view(" ")}) {
        const std::vector<std::string_view> parts = SplitAt(line, separator);
        if (parts.size() < 3) continue;
        // Digests last: the name is everything before the first of them.
        std::size_t first = parts.size();
        while (first > 1 && IsColumnDigest(parts[first - 1])) --first;
        if (first < parts.size() && !IsColumnDigest(parts[0])) {
            const std::size_t nameLength =
                static_cast<std::size_t>(parts[first - 1].data() + parts[first - 1].size() - line.data());
            if (take(line.substr(0, nameLength), {parts.begin() + static_cast<std::ptrdiff_t>(first), parts.end()}))
                return result;
        }
        // Digests first (--simple, two blanks apart): the name is the rest.
        if (separator.size() == 2) {
            std::size_t last = 0;
            while (last + 1 < parts.size() && IsColumnDigest(parts[last])) ++last;
            if (last >= 2) {
                const std::size_t nameStart = static_cast<std::size_t>(parts[last].data() - line.data());
                if (take(line.substr(nameStart), {parts.begin(), parts.begin() + static_cast<std::ptrdiff_t>(last)}))
                    return result;
            }
        }
    }
    return result;
}

bool IsTagCharacter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
}

// "TAG (name) = checksum" with a tag quorsum does not know: rhash writes
// such lines for ED2K, TTH, GOST, EDON-R and others, with hex or base32
// values. The tag starts with a letter and holds a character that is no
// hex digit, so a GNU line whose name starts with '(' stays a GNU line.
CheckLine SplitUnknownTag(std::string_view line, std::size_t start, bool escaped) {
    CheckLine result;
    std::size_t j = start;
    while (j < line.size() && IsTagCharacter(line[j])) ++j;
    const std::string_view tag = line.substr(start, j - start);
    const bool letterFirst = !tag.empty() && ((tag[0] >= 'A' && tag[0] <= 'Z') || (tag[0] >= 'a' && tag[0] <= 'z'));
    if (!letterFirst || IsHex(tag)) return result;
    while (j < line.size() && line[j] == ' ') ++j;
    if (j >= line.size() || line[j] != '(') return result;
    CheckLine split = SplitBsd(line.substr(j + 1), escaped, 0);
    if (split.kind != CheckLine::Kind::Bsd || split.digest.empty() ||
        split.digest.find_first_of(" \t") != std::string::npos)
        return result;
    split.kind = CheckLine::Kind::UnknownTag;
    split.row.reset();
    split.tag = std::string(tag);
    return split;
}

// A link's percent-encoded name ("a%20b.txt"), decoded; nothing when an
// escape is broken, the name is empty or it would hold a NUL.
std::optional<std::string> PercentDecoded(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out += text[i] == '+' ? ' ' : text[i];
            continue;
        }
        if (i + 2 >= text.size() || !IsHex(text.substr(i + 1, 2))) return std::nullopt;
        const char c = static_cast<char>(std::stoi(std::string(text.substr(i + 1, 2)), nullptr, 16));
        if (c == '\0') return std::nullopt;
        out += c;
        i += 2;
    }
    if (out.empty()) return std::nullopt;
    return out;
}

// The row a magnet link's URN names ("tree:tiger", "ed2k", "sha1").
std::optional<std::size_t> RowOfUrn(std::string_view urn) {
    for (std::size_t row = 0; row < kRowCount; ++row)
        if (RowOf(row).magnetName != nullptr && urn == RowOf(row).magnetName) return row;
    return std::nullopt;
}

// rhash --magnet's and --ed2k-link's lines.
CheckLine SplitLink(std::string_view line) {
    CheckLine result;
    if (line.substr(0, 8) == "magnet:?") {
        std::string_view rest = line.substr(8);
        std::optional<std::string> name;
        while (!rest.empty()) {
            const std::size_t amp = rest.find('&');
            const std::string_view field = rest.substr(0, amp);
            rest = amp == std::string_view::npos ? std::string_view() : rest.substr(amp + 1);
            if (field.substr(0, 3) == "dn=") {
                name = PercentDecoded(field.substr(3));
                if (!name) return {};
            } else if (field.substr(0, 7) == "xt=urn:") {
                const std::string_view urn = field.substr(7);
                const std::size_t colon = urn.rfind(':');
                if (colon == std::string_view::npos) return {};
                const auto row = RowOfUrn(urn.substr(0, colon));
                if (!row) return {};  // a digest quorsum cannot check: no line it could vouch for whole
                result.tagged.emplace_back(*row, std::string(urn.substr(colon + 1)));
            }
        }
        if (!name || result.tagged.empty()) return {};
        result.name = std::move(*name);
    } else if (line.substr(0, 13) == "ed2k://|file|") {
        // |file|NAME|SIZE|ED2K|h=AICH|/, the AICH part optional.
        std::vector<std::string_view> fields;
        for (std::string_view rest = line.substr(8); !rest.empty();) {
            const std::size_t bar = rest.find('|');
            fields.push_back(rest.substr(0, bar));
            rest = bar == std::string_view::npos ? std::string_view() : rest.substr(bar + 1);
        }
        if (fields.size() < 5 || fields[0] != "file" || fields.back() != "/") return {};
        const auto name = PercentDecoded(fields[1]);
        const auto ed2k = RowOfUrn("ed2k");
        if (!name || !ed2k) return {};
        result.name = *name;
        result.tagged.emplace_back(*ed2k, std::string(fields[3]));
        for (std::size_t f = 4; f + 1 < fields.size(); ++f)
            if (fields[f].substr(0, 2) == "h=") {
                const auto aich = RowOfUrn("aich");
                if (!aich) return {};
                result.tagged.emplace_back(*aich, std::string(fields[f].substr(2)));
            }
    } else {
        return {};
    }
    result.kind = CheckLine::Kind::Link;
    return result;
}

}  // namespace

bool IsHex(std::string_view digits) {
    static constexpr auto kHex = [] {
        std::array<bool, 256> table{};
        for (char c : std::string_view("0123456789abcdefABCDEF")) table[static_cast<unsigned char>(c)] = true;
        return table;
    }();
    if (digits.empty()) return false;
    for (char c : digits)
        if (!kHex[static_cast<unsigned char>(c)]) return false;
    return true;
}

std::optional<std::string> UnescapeName(std::string_view escaped) {
    std::string out;
    out.reserve(escaped.size());
    for (std::size_t i = 0; i < escaped.size(); ++i) {
        const char c = escaped[i];
        if (c == '\0') return std::nullopt;
        if (c != '\\') {
            out += c;
            continue;
        }
        if (++i == escaped.size()) return std::nullopt;
        switch (escaped[i]) {
            case '\\': out += '\\'; break;
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            default: return std::nullopt;
        }
    }
    return out;
}

CheckLine ParseSfvLine(std::string_view line) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty() || line.front() == '#' || line.front() == ';' || line.front() == '\\') return {};
    std::size_t i = 0;
    while (i < line.size() && IsWhite(line[i])) ++i;
    return SplitSfv(line.substr(i));
}

// A BSD line at `i` (after any blanks and the escape mark): a known tag,
// blanks (rhash pads its short tags: "MD5   (x)"), then '('. None when no
// known tag starts there, or the tag runs on into another one; a line that
// is nothing when it does ("BLAKE2b-1024 (x)").
std::optional<CheckLine> ParseBsd(std::string_view line, std::size_t i, bool escaped) {
    CheckLine result;
    // The longest tag that fits wins, so no tag can shadow a longer one.
    std::optional<std::size_t> tagRow;
    std::size_t tagLength = 0;
    for (const auto& [tag, row] : ReadableTags()) {
        if (tag.size() > tagLength && line.substr(i, tag.size()) == tag) {
            tagRow = row;
            tagLength = tag.size();
        }
    }
    if (!tagRow) return std::nullopt;
    std::size_t j = i + tagLength;
    bool known = true;
    // b2sum --tag -l 256: "BLAKE2b-256 (name) = ..."; quorsum's
    // "BLAKE3-512" likewise.
    if (IsAnyLength(*tagRow) && j < line.size() && line[j] == '-') {
        std::size_t bits = 0, k = j + 1;
        for (; k < line.size() && k < j + 8 && line[k] >= '0' && line[k] <= '9'; ++k) bits = 10 * bits + (line[k] - '0');
        known = k > j + 1 && bits > 0 && bits % 8 == 0 && bits <= 8 * LongestLength(*tagRow);
        // A length the algorithm cannot have ("BLAKE2b-1024") makes no
        // checksum line, as b2sum reads it; a tag that runs on past the
        // digits ("BLAKE2b-256x") is another tag.
        if (known) tagRow = LengthRow(*tagRow, bits / 8);
        else if (k > j + 1 && k < line.size() && !IsTagCharacter(line[k])) return result;
        j = k;
    }
    // xxhsum --little-endian --tag: "XXH64_LE (name) = ...", the digest's
    // bytes in reverse order.
    const bool littleEndian = PeerOf(*tagRow) == Peer::Xxhsum && line.substr(j, 3) == "_LE";
    if (littleEndian) j += 3;
    // A known tag that runs on ("CRC32-MPEG", "BLAKE2b-7") is another tag.
    if (known && (j >= line.size() || !IsTagCharacter(line[j]))) {
        const std::size_t tagEnd = j;
        while (j < line.size() && line[j] == ' ') ++j;
        if (j < line.size() && line[j] == '(') {
            CheckLine bsd = SplitBsd(line.substr(j + 1), escaped, *tagRow);
            bsd.littleEndian = littleEndian;
            bsd.escaped = escaped;
            bsd.paddedTag = j > tagEnd + 1;
            return bsd;
        }
        return result;  // every tag has a letter past F: no digest starts with one
    }
    return std::nullopt;
}

// A GNU line at `i`: hex digits, one blank, ' ' or '*', then the name to the
// line's end; else an SFV line, else nothing.
CheckLine ParseGnu(std::string_view line, std::size_t i, bool escaped) {
    CheckLine result;
    std::size_t end = i;
    while (end < line.size() && !IsWhite(line[end])) ++end;
    if (end == i || end >= line.size()) return result;
    const std::string_view digest = line.substr(i, end - i);
    std::size_t k = end + 1;
    if (k >= line.size() || (line[k] != ' ' && line[k] != '*')) return escaped ? result : SplitSfv(line);
    result.binary = line[k] == '*';
    ++k;
    const std::string_view name = line.substr(k);
    if (name.empty()) return result;
    auto taken = TakeName(name, escaped);
    if (!taken) return result;
    result.name = std::move(*taken);
    result.digest = std::string(digest);
    result.kind = CheckLine::Kind::Gnu;
    result.escaped = escaped;
    return result;
}

CheckLine ParseCheckLine(std::string_view line, bool columns) {
    CheckLine result;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty() || line.front() == '#' || line.front() == ';') {  // ';': SFV comments
        result.kind = CheckLine::Kind::Skip;
        return result;
    }
    if (CheckLine link = SplitLink(line); link.kind == CheckLine::Kind::Link) return link;
    std::size_t i = 0;
    while (i < line.size() && IsWhite(line[i])) ++i;
    bool escaped = false;
    if (i < line.size() && line[i] == '\\') {
        escaped = true;
        ++i;
    }

    if (std::optional<CheckLine> bsd = ParseBsd(line, i, escaped)) return *bsd;
    if (CheckLine unknown = SplitUnknownTag(line, i, escaped); unknown.kind == CheckLine::Kind::UnknownTag) {
        unknown.escaped = escaped;
        return unknown;
    }

    if (!escaped && columns) {
        if (CheckLine split = SplitColumns(line.substr(i)); split.kind == CheckLine::Kind::Columns) return split;
    }

    return ParseGnu(line, i, escaped);
}

}  // namespace quorlin::check
