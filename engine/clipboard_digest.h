// Reading a digest out of text a user copied from a web page or a checksum
// list, to compare it with the digests Quorlin computed.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace quorlin {

// The digest in `text`, as uppercase hex, or nothing. Only the first
// non-empty line counts, trimmed. It holds a digest when it is one of:
//   - hex digits alone, in either case;
//   - whole bytes of hex separated by single blanks or by colons
//     ("d4 1d 8c d9", "D4:1D:8C:D9", "d41d8cd9 8f00b204");
//   - a GNU checksum line, "DIGEST  NAME" or "DIGEST *NAME" (a leading
//     backslash marks an escaped name);
//   - a BSD line, "TAG (NAME) = DIGEST".
// A digest has an even number of hex digits, at least 8 (CRC32's).
std::optional<std::string> DigestInText(std::string_view text);

// The 0-based position of the first character where two digests differ,
// case ignored; the shorter one's length when one is the other's start;
// nothing when they are equal.
std::optional<std::size_t> FirstDifference(std::string_view a, std::string_view b);

}  // namespace quorlin
