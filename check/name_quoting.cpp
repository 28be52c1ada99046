#include "name_quoting.h"

#include <cctype>
#include <cstring>
#include <cwchar>
#include <cwctype>

namespace quorlin::check {
namespace {

// Characters a shell gives a meaning to anywhere in a word.
bool ShellSpecial(char c) { return std::strchr("!\"$&()*;<=>?[\\]^`|' :", c) != nullptr && c != '\0'; }

// The characters that may stand between double quotes as they are, when a
// name holds a single quote and nothing else that needs care.
bool PlainInDoubleQuotes(char c, std::size_t at, std::size_t size) {
    if (std::isalnum(static_cast<unsigned char>(c)) || std::strchr("%+,-./:]_ '@", c) != nullptr) return true;
    if (c == '#' || c == '~') return at == 0;
    if (c == '{' || c == '}') return size == 1;
    return false;
}

char ControlLetter(char c) {
    switch (c) {
        case '\a': return 'a';
        case '\b': return 'b';
        case '\f': return 'f';
        case '\n': return 'n';
        case '\r': return 'r';
        case '\t': return 't';
        case '\v': return 'v';
        default: return 0;
    }
}

// How many bytes at `at` make one character in the current locale, and
// whether it prints. A byte that starts no valid character is one
// unprintable byte; an incomplete character at the end takes the rest.
std::pair<std::size_t, bool> CharacterAt(std::string_view name, std::size_t at) {
    const unsigned char c = static_cast<unsigned char>(name[at]);
    if (MB_CUR_MAX == 1) return {1, std::isprint(c) != 0};
    std::mbstate_t state{};
    wchar_t wide = 0;
    const std::size_t n = std::mbrtowc(&wide, name.data() + at, name.size() - at, &state);
    if (n == static_cast<std::size_t>(-1)) return {1, false};
    if (n == static_cast<std::size_t>(-2)) return {name.size() - at, false};
    return {std::max<std::size_t>(n, 1), std::iswprint(static_cast<wint_t>(wide)) != 0};
}

// The name between single quotes, closed around single quotes ('\'') and
// around $'...' pieces for what does not print (octal bytes, or \n, \t and
// the like). `escapeOpen` says whether a $'...' piece is open: it is the
// state after the previous pass, which coreutils carries into its second pass
// over a name with a single quote; the output keeps that trace.
struct SingleQuoted {
    std::string text;
    bool escapeOpen = false;
    bool singleQuote = false;    // the name holds one
    bool doubleQuotable = true;  // every character may stand as it is between double quotes
};

SingleQuoted QuoteSingle(std::string_view name, bool escapeOpen) {
    SingleQuoted q;
    q.escapeOpen = escapeOpen;
    std::string& out = q.text;
    out = "'";
    const auto openEscape = [&] {
        if (!q.escapeOpen) out += "'$'";
        q.escapeOpen = true;
        out += '\\';
    };
    const auto closeEscape = [&] {
        if (q.escapeOpen) out += "''";
        q.escapeOpen = false;
    };
    for (std::size_t i = 0; i < name.size();) {
        const char c = name[i];
        if (const char letter = ControlLetter(c)) {
            openEscape();
            out += letter;
            q.doubleQuotable = false;
            ++i;
            continue;
        }
        if (c == '\'') {
            out += "'\\''";
            q.escapeOpen = false;
            q.singleQuote = true;
            ++i;
            continue;
        }
        const auto [bytes, printable] = CharacterAt(name, i);
        if (!printable) {
            for (std::size_t k = 0; k < bytes; ++k) {
                const auto b = static_cast<unsigned char>(name[i + k]);
                openEscape();
                out += static_cast<char>('0' + (b >> 6));
                out += static_cast<char>('0' + ((b >> 3) & 7));
                out += static_cast<char>('0' + (b & 7));
            }
            q.doubleQuotable = false;
        } else {
            for (std::size_t k = 0; k < bytes; ++k) {
                closeEscape();
                out += name[i + k];
            }
            if (bytes == 1 && !PlainInDoubleQuotes(c, i, name.size())) q.doubleQuotable = false;
        }
        i += bytes;
    }
    out += '\'';
    return q;
}

// Whether a name can be shown as it is: nothing in it a shell would read
// differently, nothing that does not print, no colon (messages use colons
// to separate their parts).
bool ShowsAsItIs(std::string_view name) {
    if (name.empty()) return false;
    for (std::size_t i = 0; i < name.size();) {
        const char c = name[i];
        if (ShellSpecial(c) || c == '\\' || ControlLetter(c) != 0) return false;
        if ((c == '#' || c == '~') && i == 0) return false;
        if ((c == '{' || c == '}') && name.size() == 1) return false;
        const auto [bytes, printable] = CharacterAt(name, i);
        if (!printable) return false;
        i += bytes;
    }
    return true;
}

}  // namespace

std::string QuoteName(std::string_view name) {
    if (ShowsAsItIs(name)) return std::string(name);
    SingleQuoted q = QuoteSingle(name, false);
    if (!q.singleQuote) return q.text;
    if (q.doubleQuotable) return "\"" + std::string(name) + "\"";
    return QuoteSingle(name, q.escapeOpen).text;
}


}  // namespace quorlin::check
