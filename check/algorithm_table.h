// quorsum's algorithms by row: the rows of kAlgorithms (the window's sixteen
// first), then BLAKE2b with each shorter length b2sum -l makes. Everything in
// cli/ goes through these, so a row is a row wherever it comes from.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "algorithm_catalogue.h"

namespace quorlin::check {

// BLAKE2b with a shorter digest (b2sum -l): rows after kRowCount, one for
// each length of 1 to 63 bytes, tagged "BLAKE2b-256" and the like.
inline constexpr std::size_t kAllRows = kRowCount + 63;
std::size_t Blake2bRow(std::size_t bytes);  // 64 bytes: the BLAKE2b row itself
bool IsBlake2b(std::size_t row);            // any length

// The row's facts; a shorter BLAKE2b has BLAKE2b's but its caption and length.
const AlgorithmRow& RowOf(std::size_t row);
const char* Caption(std::size_t row);
std::size_t DigestBytes(std::size_t row);
std::unique_ptr<CryptoPP::HashTransformation> CreateHash(std::size_t row);
// cksum's and sum's sums (crc, bsd, sysv): a sum and a length, printed in
// their tools' own formats, alone, and never checked.
bool IsSumRow(std::size_t row);
// How hard a changed file with the same digest is to make (every BLAKE2b
// length is Sound).
Strength StrengthOf(std::size_t row);
// The row SFV lines hold (CRC32).
std::size_t SfvRow();
// The digest's hex as shown (CRC32 and CRC32C most significant byte first).
std::string ShownHex(std::size_t row, std::string hex);

}  // namespace quorlin::check
