// Turning a finished hash into the uppercase hexadecimal text Quorlin shows.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include <cryptopp/secblock.h>

#include "algorithm_catalogue.h"

namespace CryptoPP {
class HashTransformation;
}

namespace quorlin {

// Program-wide scratch objects every conversion works through. They are
// constructed before main runs (DigestBuffer first, 10 bytes; then HexOutput,
// empty) and destroyed after it in reverse order. Between conversions they hold
// the last digest and its text. They make DigestToHex non-reentrant; all
// conversions run on the window's thread.
extern CryptoPP::SecByteBlock DigestBuffer;
extern std::string HexOutput;

// Finalises `hash` (which restarts it) and returns its digest as two uppercase
// hex digits per byte, in the order the hash class writes the bytes.
std::string DigestToHex(CryptoPP::HashTransformation& hash);

// The text catalogue row `row` shows for its finished `hash`: DigestToHex,
// with the row's display rule applied (CRC32's byte pairs reversed).
std::string RowText(std::size_t row, CryptoPP::HashTransformation& hash);

// `size` bytes as hexadecimal, two digits a byte, in the case asked: the
// one writer of hex the program has besides DigestToHex's buffers.
std::string BytesToHex(const unsigned char* bytes, std::size_t size, bool uppercase);

// A display rule applied to the hex of a digest: Plain as it is, bytes
// reversed for Panama (LE), RFC 4648 base32 for TTH and AICH (in the case
// asked). The one place the rules are.
std::string ShownDigest(DisplayRule rule, std::string hex, bool uppercase);

// The row's display rule applied to the hex text of its digest, in either
// case. Pure, so any thread may use it.
std::string ApplyDisplayRule(std::size_t row, std::string hex);

// The bytes a hex text stands for (in either case) in RFC 4648 base32, without
// padding, as rhash prints TTH and AICH: lowercase unless `uppercase`.
std::string HexToBase32(std::string_view hex, bool uppercase);
// The hex (lowercase) of a base32 text of `bytes` bytes, in either case; none
// when the text is not exactly the base32 of `bytes` bytes (a wrong length,
// a letter outside the alphabet, bits set past the last byte).
std::optional<std::string> Base32ToHex(std::string_view text, std::size_t bytes);

// Rebuilds `text` from its two-character pairs, last pair first. Used for CRC32,
// whose class writes the checksum least significant byte first.
std::string SwapHexByteOrder(const std::string& text);

}  // namespace quorlin
