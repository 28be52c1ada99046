// Reading a digest out of text a user copied from a web page or a checksum
// list, to compare it with the digests Quorlin computed.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace quorlin::check {

struct CopiedDigest {
    std::string digest;     // uppercase hex
    std::string algorithm;  // the algorithm the text names, in NormalisedAlgorithmName's form; empty when none
};

struct ClipboardReading {
    std::optional<CopiedDigest> found;
    // When no digest was found: the first non-empty line, trimmed and cut
    // short, to tell the user what the clipboard holds instead.
    std::string instead;
};

// The digest in `text`. A line holds one when, trimmed of blanks, no-break
// spaces and quotes, it is:
//   - hex digits alone, in either case, maybe after "0x" or before a full
//     stop or a comma;
//   - whole bytes of hex separated by single blanks or by colons
//     ("d4 1d 8c d9", "D4:1D:8C:D9", "d41d8cd9 8f00b204");
//   - a checksum line: the digest, then blanks, a tab or " *", then a name,
//     maybe in parentheses ("DIGEST  NAME", "DIGEST NAME", "DIGEST (NAME)");
//   - a BSD line, "TAG (NAME) = DIGEST", the tag naming the algorithm;
//   - a label, a colon, then a digest ("SHA256: d", "SHA-256: d", "sha256:d",
//     "sha256sum: d"), the label naming the algorithm when it is one.
// A line that is only an algorithm's name ("SHA-256", "SHA256SUMS:") names
// the algorithm of the digest on the lines after it. Of several digests (a
// whole checksum list), the one on the line whose name is `fileName`'s last
// component is taken, else the first. A digest has an even number of hex
// digits, at least 8 (CRC32's).
ClipboardReading ReadClipboardText(std::string_view text, std::string_view fileName = {});

// ReadClipboardText's digest alone.
std::optional<std::string> DigestInText(std::string_view text);

// An algorithm's name as people spell it, reduced to compare: lower case,
// letters and digits only, a trailing "sum"/"sums" and the words "checksum",
// "hash" and "digest" dropped, rhash's "rmd" read as "ripemd" ("SHA-256",
// "sha256sum", "SHA256SUMS" and "sha_256" are all "sha256").
std::string NormalisedAlgorithmName(std::string_view name);

// Whether the window's result of catalogue row `row`, equal to `copied`, may
// be marked as matching it: only when `copied` names that algorithm, or names
// none and the row is at least as strong as the one its length is usually
// published for (so a 32-digit digest marks MD5 or RIPEMD-128, never MD2 or
// MD4, and a 64-digit one never Panama or RIPEMD-256).
bool MayMarkRow(std::size_t row, const CopiedDigest& copied);

// Whether the window's result of row `row`, differing from `copied`, may be
// said not to match it: only the algorithm `copied` names, or when it names
// none, the one usual for its length (SHA-256 for 64 digits: not SHA3-256,
// which the digest was likely never meant for).
bool MayMarkMismatch(std::size_t row, const CopiedDigest& copied);

// The 0-based position of the first character where two digests differ,
// case ignored; the shorter one's length when one is the other's start;
// nothing when they are equal.
std::optional<std::size_t> FirstDifference(std::string_view a, std::string_view b);

}  // namespace quorlin::check
