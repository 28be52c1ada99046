#include "output_line.h"

#include <cstdint>
#include <cstdio>
#include <string>

#include "algorithm_names.h"
#include "algorithm_table.h"

namespace quorlin::check {

bool NeedsEscape(std::string_view name) { return name.find_first_of("\\\n\r") != std::string_view::npos; }

LineStyle RowStyle(std::size_t row, LineStyle base) {
    base.rawBackslash = PeerOf(row) == Peer::Xxhsum;
    base.bsd = base.bsd || RowOf(row).lineForm == LineForm::BsdOnly;
    return base;
}

std::string VerdictName(std::string_view name) {
    return name.find('\n') != std::string_view::npos ? "\\" + EscapeName(name) : std::string(name);
}

std::string EscapeName(std::string_view name) {
    std::string out;
    out.reserve(name.size() + 4);
    for (char c : name) {
        switch (c) {
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            default: out += c;
        }
    }
    return out;
}

std::string FormatLine(std::string_view tag, std::string_view digest, std::string_view name, const LineStyle& style) {
    // SFV has no escapes: its readers take the name as it stands.
    // xxhsum 0.8.1 reads no escapes: a backslash is written as it is, and
    // only a name no line could hold unescaped is escaped.
    const bool escape = !style.zero && !style.sfv &&
                        (style.rawBackslash ? name.find_first_of("\n\r") != std::string_view::npos : NeedsEscape(name));
    const std::string shown = escape ? EscapeName(name) : std::string(name);
    std::string line;
    if (escape) line += '\\';
    if (style.sfv) {
        line.append(shown).append(" ");
        for (char c : digest) line += static_cast<char>(c >= 'a' && c <= 'f' ? c - 'a' + 'A' : c);
    } else if (style.bsd) {
        line.append(tag).append(" (").append(shown).append(") = ").append(digest);
    } else {
        line.append(digest).append(style.binary ? " *" : "  ").append(shown);
    }
    line += style.zero ? '\0' : '\n';
    return line;
}

std::string FormatSumLine(LineForm form, std::string_view hex, std::string_view name) {
    const auto sum = static_cast<std::uint32_t>(std::stoul(std::string(hex.substr(0, 8)), nullptr, 16));
    const auto length = static_cast<unsigned long long>(std::stoull(std::string(hex.substr(8, 16)), nullptr, 16));
    char text[64];
    if (form == LineForm::Cksum) std::snprintf(text, sizeof text, "%u %llu", sum, length);
    else if (form == LineForm::BsdSum) std::snprintf(text, sizeof text, "%05u %5llu", sum, (length + 1023) / 1024);
    else std::snprintf(text, sizeof text, "%u %llu", sum, (length + 511) / 512);
    std::string line = text;
    if (!name.empty()) line.append(" ").append(name);
    return line + "\n";
}

}  // namespace quorlin::check
