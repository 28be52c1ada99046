// Which algorithm made the digest of a checksum line: a pure policy, from
// what the line and the command line say to the algorithms to try, in order.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace quorlin::cli {

// The algorithm a list's file name names: "SHA256SUMS", "sha256sums.txt",
// "MD5SUMS", "ubuntu.iso.sha256", "CHECKSUMS.md5" and the like, in any case.
std::optional<std::size_t> RowNamedByList(std::string_view listName);

// Whether a list's name says it holds BLAKE3 digests ("b3sums.txt",
// "*.b3", "*.blake3"): b3sum writes GNU lines of 64 digits, which would
// otherwise be taken for SHA-256 and fail.
bool ListNamesBlake3(std::string_view listName);

// The algorithm a GNU line of `hexDigits` digits is taken for when nothing
// else says: the one people publish (MD5 for 32, SHA-1 for 40, SHA-256 for
// 64, SHA-512 for 128, CRC32 for 8, ...), or the only one of that length.
std::optional<std::size_t> UsualRowForLength(std::size_t hexDigits);

// The rows to try for one line, the first first: a BSD tag decides alone;
// else the rows of the digest's length among those -a chose (`chosen`, empty
// when -a was not given), the list's algorithm first if it is among them,
// else the length's usual one. Empty when no row can check the line.
std::vector<std::size_t> CandidateRows(std::optional<std::size_t> tagRow, std::size_t hexDigits,
                                       const std::vector<std::size_t>& chosen, std::optional<std::size_t> listRow);

}  // namespace quorlin::cli
