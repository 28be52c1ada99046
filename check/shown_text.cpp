#include "shown_text.h"

#include <cstdio>

namespace quorlin::check {
namespace {

// The length of the UTF-8 sequence at `text[i]`, or 0 when it is not one
// (overlong forms and surrogates included).
std::size_t Utf8Length(std::string_view text, std::size_t i, char32_t& code) {
    const auto byte = [&text](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char b = byte(i);
    std::size_t n = 0;
    if (b < 0x80) return code = b, 1;
    if (b >= 0xC2 && b <= 0xDF) n = 2, code = b & 0x1F;
    else if (b >= 0xE0 && b <= 0xEF) n = 3, code = b & 0x0F;
    else if (b >= 0xF0 && b <= 0xF4) n = 4, code = b & 0x07;
    else return 0;
    if (i + n > text.size()) return 0;
    for (std::size_t k = 1; k < n; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
        code = (code << 6) | (byte(i + k) & 0x3F);
    }
    if ((n == 3 && code < 0x800) || (n == 4 && (code < 0x10000 || code > 0x10FFFF)) ||
        (code >= 0xD800 && code <= 0xDFFF))
        return 0;
    return n;
}

bool Hidden(char32_t code) {
    return code < 0x20 || (code >= 0x7F && code <= 0x9F) || code == 0x2028 || code == 0x2029 ||
           (code >= 0x202A && code <= 0x202E) || (code >= 0x2066 && code <= 0x2069) || code == 0x200E ||
           code == 0x200F || code == 0x061C;
}

}  // namespace

std::string ShownText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        char32_t code = 0;
        const std::size_t n = Utf8Length(text, i, code);
        if (n != 0 && !Hidden(code) && code != '\\') {
            out.append(text.substr(i, n));
            i += n;
            continue;
        }
        if (n != 0 && code == '\\') {
            out += "\\\\";
            ++i;
            continue;
        }
        // As gpg shows a user ID: the common controls by their C names,
        // every other byte of a hidden character or of a broken sequence in
        // hex.
        static constexpr std::string_view kNamed = std::string_view("\n\r\f\v\b\0", 6), kNames = "nrfvb0";
        if (n == 1 && kNamed.find(text[i]) != std::string_view::npos) {
            out += '\\';
            out += kNames[kNamed.find(text[i])];
            ++i;
            continue;
        }
        for (std::size_t k = 0; k < (n == 0 ? 1 : n); ++k) {
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", static_cast<unsigned char>(text[i + k]));
            out += escaped;
        }
        i += n == 0 ? 1 : n;
    }
    return out;
}

}  // namespace quorlin::check
