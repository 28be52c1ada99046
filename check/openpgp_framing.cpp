#include "openpgp_framing.h"

#include <sodium.h>

#include "translation.h"

namespace quorlin::check {
namespace {

constexpr std::string_view kSignedMessage = "-----BEGIN PGP SIGNED MESSAGE-----";
constexpr std::string_view kSignatureBegin = "-----BEGIN PGP SIGNATURE-----";
constexpr std::string_view kSignatureEnd = "-----END PGP SIGNATURE-----";
constexpr std::string_view kAnyArmor = "-----BEGIN PGP ";

// The lines of `bytes` without their LF; a last line without one counts.
std::vector<std::string_view> LinesOf(std::string_view bytes) {
    std::vector<std::string_view> lines;
    while (!bytes.empty()) {
        const std::size_t end = bytes.find('\n');
        lines.push_back(bytes.substr(0, end));
        if (end == std::string_view::npos) break;
        bytes.remove_prefix(end + 1);
    }
    return lines;
}

std::string_view WithoutTrailing(std::string_view line, std::string_view chars) {
    const std::size_t end = line.find_last_not_of(chars);
    return end == std::string_view::npos ? std::string_view() : line.substr(0, end + 1);
}

bool Blank(std::string_view line) { return WithoutTrailing(line, std::string_view(" \t\r\0", 4)).empty(); }

bool StartsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

// "Name: value", as an armor header is.
bool IsHeader(std::string_view line) {
    const std::size_t colon = line.find(": ");
    return colon != std::string_view::npos && colon > 0 && line.substr(0, colon).find(' ') == std::string_view::npos;
}

// One packet's header: its tag and body. False (with why) when the bytes
// are not a whole packet.
bool NextPacket(std::string_view& data, int& tag, std::string_view& body, std::string& error) {
    const auto byte = [&data](std::size_t i) { return static_cast<unsigned char>(data[i]); };
    const unsigned char first = byte(0);
    if ((first & 0x80) == 0) {
        error = Translated("it is not OpenPGP data");
        return false;
    }
    std::size_t header = 1, length = 0;
    if ((first & 0x40) != 0) {  // the new format
        tag = first & 0x3F;
        if (data.size() < 2) return error = Translated("it is cut short"), false;
        const unsigned char l0 = byte(1);
        if (l0 < 192) {
            header = 2, length = l0;
        } else if (l0 < 224) {
            if (data.size() < 3) return error = Translated("it is cut short"), false;
            header = 3, length = (static_cast<std::size_t>(l0 - 192) << 8) + byte(2) + 192;
        } else if (l0 == 255) {
            if (data.size() < 6) return error = Translated("it is cut short"), false;
            header = 6;
            length = (static_cast<std::size_t>(byte(2)) << 24) | (static_cast<std::size_t>(byte(3)) << 16) |
                     (static_cast<std::size_t>(byte(4)) << 8) | byte(5);
        } else {
            // Partial lengths belong to data packets, never to a signature.
            error = Translated("it holds data that is not a signature");
            return false;
        }
    } else {
        tag = (first >> 2) & 0x0F;
        const int type = first & 3;
        if (type == 3) return error = Translated("it holds data that is not a signature"), false;
        const std::size_t bytes = type == 0 ? 1 : type == 1 ? 2 : 4;
        if (data.size() < 1 + bytes) return error = Translated("it is cut short"), false;
        header = 1 + bytes;
        for (std::size_t i = 0; i < bytes; ++i) length = (length << 8) | byte(1 + i);
    }
    if (data.size() - header < length) {
        error = Translated("it is cut short");
        return false;
    }
    body = data.substr(header, length);
    data.remove_prefix(header + length);
    return true;
}

// The base64 between an armor's headers and its END line, decoded; the
// line "=XXXX" after it is the armor's own checksum, which GnuPG, given the
// decoded packets, does not see (the signature guards what it covers).
bool Dearmor(std::string_view data, std::string& binary, std::string& error) {
    const auto lines = LinesOf(data);
    std::size_t i = 0;
    while (i < lines.size() && Blank(lines[i])) ++i;
    if (i == lines.size() || !IsArmorLine(lines[i], kSignatureBegin)) {
        error = Translated("it is not an OpenPGP signature");
        return false;
    }
    ++i;
    while (i < lines.size() && IsHeader(lines[i])) ++i;
    if (i < lines.size() && Blank(lines[i])) ++i;
    std::string base64;
    bool ended = false, checksum = false;
    for (; i < lines.size(); ++i) {
        const std::string_view line = WithoutTrailing(lines[i], " \t\r");
        if (IsArmorLine(lines[i], kSignatureEnd)) {
            ended = true;
            ++i;
            break;
        }
        if (checksum || line.empty()) {
            error = Translated("its armor is damaged");
            return false;
        }
        if (line.front() == '=') {
            checksum = true;
            continue;
        }
        base64 += line;
    }
    if (!ended) {
        error = Translated("its armor has no end");
        return false;
    }
    for (; i < lines.size(); ++i)
        if (!Blank(lines[i])) {
            error = Translated("something follows the signature");
            return false;
        }
    binary.assign(base64.size(), '\0');
    std::size_t size = 0;
    if (sodium_init() < 0 ||
        sodium_base642bin(reinterpret_cast<unsigned char*>(binary.data()), binary.size(), base64.data(), base64.size(),
                          nullptr, &size, nullptr, sodium_base64_VARIANT_ORIGINAL) != 0) {
        error = Translated("its armor is damaged");
        return false;
    }
    binary.resize(size);
    return true;
}

}  // namespace

bool IsArmorLine(std::string_view line, std::string_view armor) {
    if (!StartsWith(line, armor)) return false;
    return line.substr(armor.size()).find_first_not_of(std::string_view(" \t\r\0", 4)) == std::string_view::npos;
}

bool SignaturePackets::TextMode() const {
    for (const SignaturePacket& p : packets)
        if (p.signatureClass == 0x01) return true;
    return false;
}

SignaturePackets ReadSignaturePackets(std::string_view data) {
    SignaturePackets out;
    const std::size_t start = data.find_first_not_of(" \t\r\n");
    if (start == std::string_view::npos) {
        out.error = Translated("no signature in it");
        return out;
    }
    if (static_cast<unsigned char>(data[start]) & 0x80) {
        out.binary = std::string(data);
    } else if (!Dearmor(data, out.binary, out.error)) {
        return out;
    }
    std::string_view rest = out.binary;
    std::vector<SignaturePacket> packets;
    while (!rest.empty()) {
        int tag = 0;
        std::string_view body;
        if (!NextPacket(rest, tag, body, out.error)) return out;
        if (tag != 2) {
            out.error = Fill(Translated("it holds an OpenPGP packet that is not a signature (type %1)"), {std::to_string(tag)});
            return out;
        }
        SignaturePacket p;
        const auto at = [&body](std::size_t i) { return static_cast<unsigned char>(body[i]); };
        if (body.empty()) return out.error = Translated("it is cut short"), out;
        p.version = at(0);
        if (p.version == 3 && body.size() >= 17) {
            p.signatureClass = at(2);
            p.hashAlgorithm = at(16);
        } else if (p.version >= 4 && body.size() >= 4) {
            p.signatureClass = at(1);
            p.hashAlgorithm = at(3);
        } else {
            out.error = Translated("it is cut short");
            return out;
        }
        // A detached signature is of a document: binary or text. Key
        // certifications and the like vouch for no list.
        if (p.signatureClass != 0x00 && p.signatureClass != 0x01) {
            out.error = Translated("it is not a signature of a document");
            return out;
        }
        packets.push_back(p);
    }
    if (packets.empty()) {
        out.error = Translated("no signature in it");
        return out;
    }
    out.packets = std::move(packets);
    return out;
}

std::string_view ClearsignedMessage::SignedBytes() const {
    std::string_view bytes = text;
    if (!bytes.empty()) bytes.remove_suffix(1);
    return bytes;
}

ClearsignedMessage ReadClearsigned(std::string_view bytes) {
    ClearsignedMessage m;
    const auto lines = LinesOf(bytes);
    std::size_t begin = 0;
    while (begin < lines.size() && !IsArmorLine(lines[begin], kSignedMessage)) ++begin;
    if (begin == lines.size()) return m;
    m.found = true;
    auto fail = [&m](std::string why) {
        if (m.error.empty()) m.error = std::move(why);
    };
    // The armor headers ("Hash: SHA256"), then a blank line.
    std::size_t i = begin + 1;
    while (i < lines.size() && !Blank(lines[i])) {
        if (!IsHeader(lines[i])) fail(Translated("its header is damaged"));
        ++i;
    }
    ++i;
    m.firstLine = i + 1;
    // The signed text, up to the signature block.
    std::size_t signature = lines.size();
    for (; i < lines.size(); ++i) {
        std::string_view line = lines[i];
        if (IsArmorLine(line, kSignatureBegin)) {
            signature = i;
            break;
        }
        if (StartsWith(line, "- ")) line.remove_prefix(2);
        else if (StartsWith(line, "-")) fail(Fill(Translated("its line %1 is not dash-escaped"), {std::to_string(i + 1)}));
        m.text += WithoutTrailing(line, " \t\r");
        m.text += '\n';
    }
    std::size_t end = lines.size();
    if (signature == lines.size()) {
        fail(Translated("its signed text has no signature after it"));
    } else {
        for (end = signature + 1; end < lines.size() && !IsArmorLine(lines[end], kSignatureEnd); ++end) {}
        if (end == lines.size()) fail(Translated("its signature has no end"));
        for (std::size_t k = signature; k < lines.size() && k <= end; ++k) {
            m.signature += lines[k];
            m.signature += '\n';
        }
    }
    for (std::size_t k = 0; k < lines.size(); ++k) {
        if (k >= begin && k <= end) continue;
        // A second message, or any armor, is something GnuPG would read too.
        if (StartsWith(lines[k], kAnyArmor)) fail(Translated("it holds more than one OpenPGP message"));
        if (!Blank(lines[k])) m.outside.emplace_back(k + 1, std::string(lines[k]));
    }
    return m;
}

std::string TextModeCanonical(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            const std::size_t run = text.find_first_not_of('\r', i);
            if (run != std::string_view::npos && text[run] == '\n') {
                i = run - 1;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

}  // namespace quorlin::check
