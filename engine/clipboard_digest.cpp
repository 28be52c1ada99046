/*
 * Finds a digest in pasted text and locates where two digests part. The first non-blank line is
 * trimmed, then tried as bare hex, a BSD line, a GNU line and grouped bytes, and the first form
 * that fits wins. Each form only cuts out the candidate digits; AsDigest makes the final check and
 * uppercases them, so the same length and parity rules hold for every form. Nothing is kept
 * between calls.
 */
#include "clipboard_digest.h"

#include <algorithm>
#include <cctype>

namespace quorlin {
namespace {

constexpr std::size_t kShortestDigest = 8;

// The cast matters: isxdigit is undefined for negative values, which non-ASCII bytes become where
// char is signed.
bool IsHex(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Also strips the carriage return that a CR LF line keeps after the split at the line feed. The
// result is a view into the caller's text.
std::string_view Trimmed(std::string_view s) {
    while (!s.empty() && (IsBlank(s.front()) || s.front() == '\r')) s.remove_prefix(1);
    while (!s.empty() && (IsBlank(s.back()) || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

bool AllHex(std::string_view s) { return !s.empty() && std::all_of(s.begin(), s.end(), IsHex); }

std::optional<std::string> AsDigest(std::string_view hex) {
    if (!AllHex(hex) || hex.size() < kShortestDigest || hex.size() % 2 != 0) return std::nullopt;
    std::string upper(hex);
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return upper;
}

// "d4 1d 8c d9" or "D4:1D:8C:D9": groups of whole bytes, one separator kind.
std::optional<std::string> Grouped(std::string_view line) {
    const bool colons = line.find(':') != std::string_view::npos;
    std::string digits;
    std::size_t start = 0;
    // With <= a trailing separator leads to one more pass, which finds an empty group and rejects
    // the line: "D4:1D:" fails.
    while (start <= line.size()) {
        std::size_t end = start;
        while (end < line.size() && IsHex(line[end])) ++end;
        const std::size_t group = end - start;
        // Checked per group, not just in total: "d41 d8c d9" has eight digits but is refused,
        // since its first group splits a byte.
        if (group == 0 || group % 2 != 0) return std::nullopt;
        digits.append(line.substr(start, group));
        if (end == line.size()) break;
        if (colons ? line[end] != ':' : line[end] != ' ') return std::nullopt;
        start = end + 1;
    }
    return AsDigest(digits);
}

// "DIGEST  NAME" or "DIGEST *NAME", as md5sum and sha256sum write them.
std::optional<std::string> GnuLine(std::string_view line) {
    if (!line.empty() && line.front() == '\\') line.remove_prefix(1);
    const std::size_t end = line.find(' ');
    // At least one character must follow the blank, so reading line[end + 1] stays in bounds.
    if (end == std::string_view::npos || end + 2 > line.size()) return std::nullopt;
    if (line[end + 1] != ' ' && line[end + 1] != '*') return std::nullopt;
    return AsDigest(line.substr(0, end));
}

// "SHA256 (NAME) = DIGEST", as the BSD tools and --tag write them.
std::optional<std::string> BsdLine(std::string_view line) {
    // First opening and last closing mark, so a file name may itself contain parentheses or ") =
    // ".
    const std::size_t open = line.find(" (");
    const std::size_t close = line.rfind(") = ");
    if (open == std::string_view::npos || close == std::string_view::npos || close < open || open == 0) return std::nullopt;
    const std::string_view tag = line.substr(0, open);
    if (!std::all_of(tag.begin(), tag.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '/' || c == '_'; }))
        return std::nullopt;
    return AsDigest(line.substr(close + 4));
}

}  // namespace

std::optional<std::string> DigestInText(std::string_view text) {
    std::string_view line;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        line = Trimmed(text.substr(0, end));
        if (!line.empty()) break;
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    }
    if (line.empty()) return std::nullopt;
    if (auto digest = AsDigest(line)) return digest;
    if (auto digest = BsdLine(line)) return digest;
    if (auto digest = GnuLine(line)) return digest;
    return Grouped(line);
}

std::optional<std::size_t> FirstDifference(std::string_view a, std::string_view b) {
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i)
        if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i]))) return i;
    // One is the start of the other: "D41D" against "d41d8c" gives 4.
    if (a.size() != b.size()) return common;
    return std::nullopt;
}

}  // namespace quorlin
