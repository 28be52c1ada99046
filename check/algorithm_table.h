// quorsum's algorithms by row: the rows of kAlgorithms (the window's sixteen
// first), then the algorithms of any length (BLAKE2b, BLAKE3) at each other
// length -l makes. Everything in cli/ goes through these, so a row is a row
// wherever it comes from.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "algorithm_catalogue.h"

namespace quorlin::check {

// The rows of any length (AlgorithmRow::anyLength): each has a row after
// kRowCount for every length of 1 to its longest but its own, tagged
// "BLAKE2b-256", "BLAKE3-1024" and the like. BLAKE2b is at most 64 bytes
// long (b2sum -l); BLAKE3 as long as the catalogue says.
inline constexpr std::size_t kLongestBlake2b = 64;
inline constexpr std::size_t kLongestBlake3 = kLongestBlake3Bytes;
inline constexpr std::size_t kLongestAnyLength = kLongestBlake3;  // of any row
inline constexpr std::size_t kAnyLengthFamilies = kAnyLengthRows;
inline constexpr std::size_t kAllRows = kRowCount + kLongestBlake2b + kLongestBlake3;
// The most bytes `family` (a row of any length) makes.
std::size_t LongestLength(std::size_t family);
// The row of `family` (a row of any length) with a digest of `bytes`
// (1 to its longest); the family's own row for its own length.
std::size_t LengthRow(std::size_t family, std::size_t bytes);
// The row of any length a row is one length of (itself for a row of kAlgorithms).
std::size_t FamilyOf(std::size_t row);
bool IsAnyLength(std::size_t row);  // a row of any length, at any length
std::size_t Blake2bRow(std::size_t bytes);  // 64 bytes: the BLAKE2b row itself
bool IsBlake2b(std::size_t row);            // any length

// The row's facts; another length of a row has that row's but its caption
// and length.
const AlgorithmRow& RowOf(std::size_t row);
const char* Caption(std::size_t row);
std::size_t DigestBytes(std::size_t row);
std::unique_ptr<CryptoPP::HashTransformation> CreateHash(std::size_t row);
// The same for one input known to be small, of `bytes`
// (CreateChosenForSmallInput): no library is opened for it where the program
// has the algorithm itself.
std::unique_ptr<CryptoPP::HashTransformation> CreateHashForSmallInput(std::size_t row, std::uint64_t bytes);
// cksum's and sum's sums (crc, bsd, sysv): a sum and a length, printed in
// their tools' own formats, alone, and never checked.
bool IsSumRow(std::size_t row);
// How hard a changed file with the same digest is to make (every BLAKE2b
// length is Sound).
Strength StrengthOf(std::size_t row);
// The row SFV lines hold (CRC32).
std::size_t SfvRow();
// The digest as shown, from the hex of its bytes in the case `uppercase`
// says: CRC32 and CRC32C most significant byte first, TTH and AICH in base32.
std::string ShownText(std::size_t row, std::string hex, bool uppercase);
// A list's digest for `row` in the form the row shows (lowercase): its hex, or
// for a row shown in base32 its base32 or hex, as rhash -c reads them. None
// when it is neither, or not of the row's length.
std::optional<std::string> ListedDigest(std::size_t row, std::string_view digest);

}  // namespace quorlin::check
