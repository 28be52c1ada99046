#include "output_line.h"

#include <algorithm>

#include <cstdint>
#include <cstdio>
#include <string>

#include "algorithm_names.h"
#include "algorithm_table.h"
#include "digest_text.h"

namespace quorlin::check {

namespace {
// The peers that escape names their own way; every other writes as
// coreutils does.
Peer Escaping(Peer peer) { return peer == Peer::B3sum || peer == Peer::Xxhsum ? peer : Peer::Coreutils; }
}  // namespace

bool NeedsEscape(std::string_view name, Peer peer) {
    // Whatever the peer: no line holds a newline, and a carriage return
    // before the line's end is dropped with it by every reader.
    if (name.find('\n') != std::string_view::npos || (!name.empty() && name.back() == '\r')) return true;
    switch (Escaping(peer)) {
    case Peer::Xxhsum: return false;
    case Peer::B3sum: return name.find('\\') != std::string_view::npos;
    default: return name.find_first_of("\\\r") != std::string_view::npos;
    }
}

LineStyle RowStyle(std::size_t row, LineStyle base) {
    base.escapesAs = Escaping(PeerOf(row));
    base.bsd = base.bsd || RowOf(row).lineForm == LineForm::BsdOnly;
    return base;
}

std::string VerdictName(std::string_view name) {
    return name.find('\n') != std::string_view::npos ? "\\" + EscapeName(name) : std::string(name);
}

std::string EscapeName(std::string_view name, Peer peer) {
    // xxhsum reads no escapes: a name it cannot hold is escaped as
    // coreutils escapes it, so that a reader that knows escapes takes it.
    const bool b3sum = Escaping(peer) == Peer::B3sum;
    std::string out;
    out.reserve(name.size() + 4);
    for (std::size_t i = 0; i < name.size(); ++i) {
        switch (name[i]) {
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += b3sum && i + 1 < name.size() ? "\r" : "\\r"; break;
            default: out += name[i];
        }
    }
    return out;
}

std::string FormatLine(std::string_view tag, std::string_view digest, std::string_view name, const LineStyle& style) {
    std::string line;
    AppendLine(line, tag, digest, name, style);
    return line;
}

void AppendLine(std::string& line, std::string_view tag, std::string_view digest, std::string_view name,
                const LineStyle& style) {
    // SFV has no escapes: its readers take the name as it stands.
    const bool escape = !style.zero && !style.sfv && NeedsEscape(name, style.escapesAs);
    std::string escaped;
    if (escape) escaped = EscapeName(name, style.escapesAs);
    const std::string_view shown = escape ? std::string_view(escaped) : name;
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

namespace quorlin::check {

std::string FormatMagnetLink(std::string_view name, std::uint64_t size, const std::vector<std::size_t>& rows,
                             const std::vector<std::string>& digests, bool uppercase) {
    const std::size_t slash = name.rfind('/');
    if (slash != std::string_view::npos) name.remove_prefix(slash + 1);
    const char* const hex = uppercase ? "0123456789ABCDEF" : "0123456789abcdef";
    std::string link = "magnet:?xl=" + std::to_string(size) + "&dn=";
    for (char c : name) {
        const auto u = static_cast<unsigned char>(c);
        const bool unreserved = (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == '-' ||
                                u == '.' || u == '_' || u == '~';
        if (unreserved) {
            link += c;
        } else {
            link += '%';
            link += hex[u >> 4];
            link += hex[u & 15];
        }
    }
    std::vector<std::size_t> order(rows.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::sort(order.begin(), order.end(),
              [&rows](std::size_t a, std::size_t b) { return RowOf(rows[a]).rhashId < RowOf(rows[b]).rhashId; });
    for (std::size_t i : order) {
        const AlgorithmRow& row = RowOf(rows[i]);
        // SHA-1's URN is base32 (urn:sha1, as Gnutella gave it).
        const std::string digest =
            std::string_view(row.magnetName) == "sha1" ? HexToBase32(digests[i], uppercase) : digests[i];
        link += "&xt=urn:";
        link += row.magnetName;
        link += ':';
        link += digest;
    }
    return link;
}

}  // namespace quorlin::check
