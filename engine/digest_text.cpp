#include "digest_text.h"

#include <cstring>

#include <cryptopp/cryptlib.h>
#include <cryptopp/filters.h>
#include <cryptopp/hex.h>

#include "algorithm_catalogue.h"

namespace quorlin {

// Defined in this order in one translation unit, so DigestBuffer is constructed
// before HexOutput and destroyed after it.
CryptoPP::SecByteBlock DigestBuffer(10);
std::string HexOutput;

std::string DigestToHex(CryptoPP::HashTransformation& hash) {
    HexOutput.clear();
    const unsigned int n = hash.DigestSize();
    DigestBuffer.CleanNew(n);  // resized without keeping contents, zero-filled
    hash.Final(DigestBuffer);
    {
        // Uppercase, no grouping; the separator is never written with group
        // size 0, and the terminator only at a message end, which is never
        // signalled. The encoder owns the sink, not HexOutput.
        CryptoPP::HexEncoder encoder(new CryptoPP::StringSink(HexOutput), true, 0, ":", "");
        encoder.Put(DigestBuffer, n, true);
    }
    return HexOutput;
}

std::string BytesToHex(const unsigned char* bytes, std::size_t size, bool uppercase) {
    const char* const digits = uppercase ? "0123456789ABCDEF" : "0123456789abcdef";
    std::string hex(2 * size, '0');
    for (std::size_t b = 0; b < size; ++b) {
        hex[2 * b] = digits[bytes[b] >> 4];
        hex[2 * b + 1] = digits[bytes[b] & 15];
    }
    return hex;
}

std::string RowText(std::size_t row, CryptoPP::HashTransformation& hash) {
    return ApplyDisplayRule(row, DigestToHex(hash));
}

std::string ApplyDisplayRule(std::size_t row, std::string hex) {
    return ShownDigest(kCatalogue[row].displayRule, std::move(hex), true);
}

std::string ShownDigest(DisplayRule rule, std::string hex, bool uppercase) {
    switch (rule) {
    case DisplayRule::ReverseBytePairs: return SwapHexByteOrder(hex);
    case DisplayRule::Base32: return HexToBase32(hex, uppercase);
    case DisplayRule::Plain: break;
    }
    return hex;
}

namespace {
constexpr std::string_view kBase32Upper = "ABCDEFGHIJKLMNOPQRSTUVWXYZ234567";
constexpr std::string_view kBase32Lower = "abcdefghijklmnopqrstuvwxyz234567";

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

std::string HexToBase32(std::string_view hex, bool uppercase) {
    const std::string_view alphabet = uppercase ? kBase32Upper : kBase32Lower;
    std::string out;
    unsigned buffer = 0;
    int bits = 0;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        buffer = (buffer << 8) | static_cast<unsigned>(HexValue(hex[i]) << 4 | HexValue(hex[i + 1]));
        bits += 8;
        while (bits >= 5) {
            bits -= 5;
            out += alphabet[(buffer >> bits) & 31];
        }
    }
    if (bits > 0) out += alphabet[(buffer << (5 - bits)) & 31];
    return out;
}

std::optional<std::string> Base32ToHex(std::string_view text, std::size_t bytes) {
    if (text.size() != (8 * bytes + 4) / 5) return std::nullopt;
    std::string bytesOut;
    unsigned buffer = 0;
    int bits = 0;
    for (char c : text) {
        const char upper = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
        const std::size_t value = kBase32Upper.find(upper);
        if (value == std::string_view::npos) return std::nullopt;
        buffer = (buffer << 5) | static_cast<unsigned>(value);
        bits += 5;
        if (bits >= 8) {
            bits -= 8;
            bytesOut += static_cast<char>((buffer >> bits) & 0xff);
        }
    }
    // The bits past the last byte are zero in every base32 of these bytes.
    if ((buffer & ((1u << bits) - 1)) != 0) return std::nullopt;
    return BytesToHex(reinterpret_cast<const unsigned char*>(bytesOut.data()), bytesOut.size(), false);
}

std::string SwapHexByteOrder(const std::string& text) {
    std::string result;
    result.reserve(text.size());
    for (long p = static_cast<long>(text.size()); p >= 0; p -= 2)
        result.append(text, static_cast<std::size_t>(p), 2);
    return result;
}

}  // namespace quorlin
