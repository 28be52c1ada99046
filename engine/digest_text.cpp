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

std::string RowText(std::size_t row, CryptoPP::HashTransformation& hash) {
    return ApplyDisplayRule(row, DigestToHex(hash));
}

std::string ApplyDisplayRule(std::size_t row, std::string hex) {
    if (kCatalogue[row].displayRule == DisplayRule::ReverseBytePairs) return SwapHexByteOrder(hex);
    return hex;
}

std::string SwapHexByteOrder(const std::string& text) {
    std::string result;
    result.reserve(text.size());
    for (long p = static_cast<long>(text.size()); p >= 0; p -= 2)
        result.append(text, static_cast<std::size_t>(p), 2);
    return result;
}

}  // namespace quorlin
