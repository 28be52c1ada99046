#include "clipboard_digest.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "algorithm_catalogue.h"
#include "algorithm_table.h"
#include "check_line.h"

namespace quorlin::check {
namespace {

constexpr std::size_t kShortestDigest = 8;
constexpr std::size_t kShownInstead = 60;
constexpr std::string_view kNoBreakSpace = "\xC2\xA0";

bool IsHexDigit(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// Blanks, and the no-break spaces web pages put around figures.
std::string_view Trimmed(std::string_view s) {
    for (;;) {
        if (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
        else if (s.substr(0, 2) == kNoBreakSpace) s.remove_prefix(2);
        else break;
    }
    for (;;) {
        if (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
        else if (s.size() >= 2 && s.substr(s.size() - 2) == kNoBreakSpace) s.remove_suffix(2);
        else break;
    }
    return s;
}

// "d", 'd', `d`, and the typographic quotes of a page, maybe with a full
// stop or comma after the closing quote.
std::string_view Unquoted(std::string_view s) {
    const std::string_view whole = s;
    while (!s.empty() && (s.back() == '.' || s.back() == ',' || s.back() == ';')) s.remove_suffix(1);
    for (std::string_view quote : {"\"", "'", "`", "\xE2\x80\x9C", "\xE2\x80\x98"}) {
        const std::string_view close = quote == "\xE2\x80\x9C" ? "\xE2\x80\x9D" : quote == "\xE2\x80\x98" ? "\xE2\x80\x99" : quote;
        if (s.size() >= quote.size() + close.size() && s.substr(0, quote.size()) == quote &&
            s.substr(s.size() - close.size()) == close)
            return Trimmed(s.substr(quote.size(), s.size() - quote.size() - close.size()));
    }
    return whole;
}


std::optional<std::string> AsDigest(std::string_view hex) {
    if (!IsHex(hex) || hex.size() < kShortestDigest || hex.size() % 2 != 0) return std::nullopt;
    std::string upper(hex);
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return upper;
}

// A digest as a token: "0x" before it and a full stop, comma or semicolon
// after it are the page's, not the digest's.
std::optional<std::string> TokenDigest(std::string_view token) {
    if (token.size() > 2 && token[0] == '0' && (token[1] == 'x' || token[1] == 'X')) token.remove_prefix(2);
    while (!token.empty() && (token.back() == '.' || token.back() == ',' || token.back() == ';')) token.remove_suffix(1);
    return AsDigest(token);
}

// "d4 1d 8c d9" or "D4:1D:8C:D9": groups of whole bytes, one separator kind.
std::optional<std::string> Grouped(std::string_view line) {
    const bool colons = line.find(':') != std::string_view::npos;
    std::string digits;
    std::size_t start = 0;
    while (start <= line.size()) {
        std::size_t end = start;
        while (end < line.size() && IsHexDigit(line[end])) ++end;
        const std::size_t group = end - start;
        if (group == 0 || group % 2 != 0) return std::nullopt;
        digits.append(line.substr(start, group));
        if (end == line.size()) break;
        if (colons ? line[end] != ':' : line[end] != ' ') return std::nullopt;
        start = end + 1;
    }
    return AsDigest(digits);
}

// The names a label or a heading may give: the window's algorithms and the
// others release pages publish, so that a digest said to be of one of those
// is never taken for another of its length.
bool KnownAlgorithm(const std::string& name) {
    static const auto known = [] {
        // Every row's caption and names, then those Quorlin has no row for.
        std::vector<std::string> names;
        for (const AlgorithmRow& row : kAlgorithms) {
            names.push_back(NormalisedAlgorithmName(row.caption));
            names.push_back(NormalisedAlgorithmName(row.cliName));
        }
        for (const char* other : {"sha512224", "sha512256", "blake3", "ed2k", "tth", "gost", "streebog", "shake128",
                                  "shake256"})
            names.emplace_back(other);
        return names;
    }();
    return std::find(known.begin(), known.end(), name) != known.end() ||
           (name.rfind("blake2b", 0) == 0 && name.size() > 7);  // BLAKE2b-256 and the like
}

// A label's algorithm ("SHA256: d"), or none for a label that names none
// ("Checksum: d").
std::string NamedBy(std::string_view label) {
    std::string name = NormalisedAlgorithmName(label);
    return KnownAlgorithm(name) ? name : std::string();
}

struct LineDigest {
    std::string digest;
    std::string algorithm;  // normalised; empty when the line names none
    std::string name;       // the file the line names; empty when none
};

// A checksum list's line, read by the lists' own parser: "DIGEST  NAME",
// "DIGEST *NAME", "TAG (NAME) = DIGEST". A tag names its algorithm even when
// Quorlin has not heard of it.
std::optional<LineDigest> ListLine(std::string_view line) {
    const CheckLine parsed = ParseCheckLine(line);
    std::string algorithm;
    switch (parsed.kind) {
    case CheckLine::Kind::Gnu: break;
    case CheckLine::Kind::Bsd: algorithm = NormalisedAlgorithmName(Caption(*parsed.row)); break;
    case CheckLine::Kind::UnknownTag: algorithm = NormalisedAlgorithmName(parsed.tag); break;
    default: return std::nullopt;
    }
    const auto digest = AsDigest(parsed.digest);
    if (!digest) return std::nullopt;
    return LineDigest{*digest, std::move(algorithm), parsed.name};
}

// "DIGEST  NAME", "DIGEST *NAME", "DIGEST NAME" (a page collapses blanks),
// "DIGEST<tab>NAME", "DIGEST (NAME)", or the digest alone.
std::optional<LineDigest> DigestFirst(std::string_view line) {
    if (!line.empty() && line.front() == '\\') line.remove_prefix(1);  // an escaped name follows
    const std::size_t end = line.find_first_of(" \t");
    const auto digest = TokenDigest(line.substr(0, end));
    if (!digest) return std::nullopt;
    std::string_view name = end == std::string_view::npos ? std::string_view() : Trimmed(line.substr(end));
    if (!name.empty() && name.front() == '*') name.remove_prefix(1);
    if (name.size() >= 2 && name.front() == '(' && name.back() == ')') name = name.substr(1, name.size() - 2);
    return LineDigest{*digest, {}, std::string(name)};
}

// The digest one line holds, in any of the forms above.
std::optional<LineDigest> InLine(std::string_view line) {
    line = Unquoted(Trimmed(line));
    if (line.empty()) return std::nullopt;
    if (auto found = ListLine(line)) return found;
    if (auto grouped = Grouped(line)) return LineDigest{*grouped, {}, {}};
    if (auto found = DigestFirst(line)) return found;
    // "SHA256: d", "sha256:d": a label, then a digest in any form.
    if (const std::size_t colon = line.find(':'); colon != std::string_view::npos && colon > 0) {
        const std::string_view label = Trimmed(line.substr(0, colon));
        const bool word = std::all_of(label.begin(), label.end(), [](char c) {
            return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == ' ';
        });
        if (word) {
            const std::string_view rest = Unquoted(Trimmed(line.substr(colon + 1)));
            std::optional<LineDigest> found = DigestFirst(rest);
            if (!found)
                if (auto grouped = Grouped(rest)) found = LineDigest{*grouped, {}, {}};
            if (found) {
                found->algorithm = NamedBy(label);
                return found;
            }
        }
    }
    return std::nullopt;
}

// "SHA-256", "SHA256SUMS:", "MD5 checksum": a line that only names an
// algorithm, for the digests below it.
std::string AlgorithmHeading(std::string_view line) {
    line = Trimmed(line);
    if (!line.empty() && line.back() == ':') line.remove_suffix(1);
    if (line.empty() || line.size() > 40) return {};
    return NamedBy(line);
}

std::string_view LastComponent(std::string_view path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

}  // namespace

std::string NormalisedAlgorithmName(std::string_view name) {
    std::string out;
    for (char c : name)
        if (std::isalnum(static_cast<unsigned char>(c))) out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (std::string_view word : {"checksums", "checksum", "digest", "hash"}) {
        if (out.size() > word.size() && out.compare(out.size() - word.size(), word.size(), word) == 0) {
            out.resize(out.size() - word.size());
            break;
        }
    }
    for (std::string_view end : {"sums", "sum"}) {
        if (out.size() > end.size() && out.compare(out.size() - end.size(), end.size(), end) == 0) {
            out.resize(out.size() - end.size());
            break;
        }
    }
    if (out.rfind("rmd", 0) == 0) out = "ripemd" + out.substr(3);
    if (out == "panamale") out = "panama";
    if (out == "adler") out = "adler32";
    if (out.rfind("sha2", 0) == 0 && out.size() == 7) out = "sha" + out.substr(4);  // SHA2-256
    if (out == "sha") out = "sha1";
    return out;
}

ClipboardReading ReadClipboardText(std::string_view text, std::string_view fileName) {
    ClipboardReading reading;
    const std::string_view wanted = LastComponent(fileName);
    std::string heading;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (Trimmed(line).empty()) continue;
        if (reading.instead.empty() && !reading.found) {
            const std::string_view shown = Trimmed(line);
            reading.instead = std::string(shown.substr(0, kShownInstead));
            if (shown.size() > kShownInstead) reading.instead += "\xE2\x80\xA6";  // an ellipsis
        }
        std::optional<LineDigest> found = InLine(line);
        if (!found) {
            // Only a heading at the top or between digests counts: prose
            // between them is not about the next one.
            heading = AlgorithmHeading(line);
            continue;
        }
        if (found->algorithm.empty()) found->algorithm = heading;
        const bool named = !wanted.empty() && !found->name.empty() && LastComponent(found->name) == wanted;
        if (!reading.found || named) reading.found = CopiedDigest{found->digest, found->algorithm};
        if (named || wanted.empty()) break;
    }
    if (reading.found) reading.instead.clear();
    return reading;
}

std::optional<std::string> DigestInText(std::string_view text) {
    ClipboardReading reading = ReadClipboardText(text);
    if (!reading.found) return std::nullopt;
    return std::move(reading.found->digest);
}

bool MayMarkRow(std::size_t row, const CopiedDigest& copied) {
    if (row >= kCatalogue.size()) return false;
    const AlgorithmRow& field = kCatalogue[row];
    if (2 * field.digestBytes != copied.digest.size()) return false;
    if (!copied.algorithm.empty()) return NormalisedAlgorithmName(field.caption) == copied.algorithm;
    // Unnamed, the digest is taken for the algorithm usual for its length
    // (MD5 for 32 digits, SHA-256 for 64: the ones people publish), as an
    // untagged list line is; a weaker one of that length stands for it no
    // more than in a checksum list.
    for (const AlgorithmRow& usual : kAlgorithms)
        if (usual.usualForLength && usual.digestBytes == field.digestBytes) return field.strength >= usual.strength;
    return true;  // a length nothing is usual for: every row of it is as good
}

bool MayMarkMismatch(std::size_t row, const CopiedDigest& copied) {
    if (row >= kCatalogue.size()) return false;
    const AlgorithmRow& field = kCatalogue[row];
    if (2 * field.digestBytes != copied.digest.size()) return false;
    if (!copied.algorithm.empty()) return NormalisedAlgorithmName(field.caption) == copied.algorithm;
    return field.usualForLength;
}

std::optional<std::size_t> FirstDifference(std::string_view a, std::string_view b) {
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i)
        if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i]))) return i;
    if (a.size() != b.size()) return common;
    return std::nullopt;
}

}  // namespace quorlin::check
