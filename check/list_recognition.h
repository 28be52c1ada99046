// Whether a file is a checksum list, for a program opened on it: by its name
// (SHA256SUMS, b2sums.txt, *.sha256, *.md5, *.sfv...) or, whatever its name,
// by its first lines when it is small.
#pragma once

#include <string>
#include <string_view>

namespace quorlin::check {

// A list's usual names: "*SUMS", "*sums.txt", "*CHECKSUM", and an ending
// naming an algorithm (".sha256", ".md5", ".sha3-256", ".b2", ".b3",
// ".xxh128", ".sfv"...). Case does not matter; folders in the path do not
// count.
bool NamedLikeAList(std::string_view path);

// The largest file whose first lines are read to tell.
constexpr unsigned long long kLargestSniffedList = 1ull << 20;

// A regular file of at most kLargestSniffedList bytes whose first lines
// (up to five, comments and blank lines aside) are all checksum lines: GNU
// lines with a digest of some algorithm's length, or BSD lines. A
// text that merely ends its lines in hex digits (SFV's form) is not taken
// for a list unless its name says so.
bool LooksLikeAList(const std::string& path);

}  // namespace quorlin::check
