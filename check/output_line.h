// One line of output in coreutils' formats: GNU ("digest  name") or BSD
// ("TAG (name) = digest"). A name is escaped as the row's peer tool escapes
// it, and the line then starts with a backslash: coreutils escapes a
// backslash, newline or carriage return (\\, \n, \r); b3sum a backslash and a
// newline, leaving a carriage return as it is; xxhsum 0.8.1 nothing. A name
// no reader could take back unescaped (a newline, a carriage return at its
// end, which readers drop with the line's) is escaped whatever the peer.
// Lines that end with NUL (-z) and SFV lines hold names as they are (the
// caller refuses a name SFV cannot hold: SfvRefusal).
#pragma once

#include <cstdint>
#include <string>
#include <vector>
#include <string_view>

#include "algorithm_catalogue.h"

namespace quorlin::check {

struct LineStyle {
    bool bsd = false;     // --tag, or several algorithms
    bool binary = false;  // -b: " *name" in GNU lines
    bool zero = false;    // -z: NUL ends the line, no escaping
    bool sfv = false;     // --sfv: "name DIGEST", the digest in uppercase, as rhash --sfv writes CRC32
    Peer escapesAs = Peer::Coreutils;  // whose escaping names get: Coreutils, B3sum or Xxhsum
};

// `base` as the lines of `row` are written: names escaped as the row's peer
// tool escapes them, and BSD lines for a row that has no other form (XXH3).
LineStyle RowStyle(std::size_t row, LineStyle base);

std::string FormatLine(std::string_view tag, std::string_view digest, std::string_view name, const LineStyle& style);
// The same line added to the end of `line`: a run over many files writes
// each into the one buffer.
void AppendLine(std::string& line, std::string_view tag, std::string_view digest, std::string_view name,
                const LineStyle& style);

// A line as cksum (LineForm::Cksum: "SUM LENGTH NAME"), sum -r (BsdSum: the
// sum in five digits, the length in 1024-byte blocks in five columns) or
// sum -s (SysvSum: the length in 512-byte blocks) prints it. `hex` holds the 4-byte
// sum and the 8-byte length; `name` is left out when empty (standard input
// read with no file named).
std::string FormatSumLine(LineForm form, std::string_view hex, std::string_view name);

// A magnet link as rhash --magnet writes it: "magnet:?xl=SIZE&dn=NAME" then
// "&xt=urn:URN:DIGEST" for each row, in rhash's order of its algorithms.
// NAME is the file's name without its folders, percent-encoded but for
// RFC 3986's unreserved characters; SHA-1 is written in base32, every other
// digest as its row shows it (`digests`: the rows' texts, same order as
// `rows`). Uppercase digests and escapes with `uppercase`, as rhash -U.
std::string FormatMagnetLink(std::string_view name, std::uint64_t size, const std::vector<std::size_t>& rows,
                             const std::vector<std::string>& digests, bool uppercase);

// Whether a name needs escaping in a line that ends with a newline, as
// `peer` writes it.
bool NeedsEscape(std::string_view name, Peer peer = Peer::Coreutils);

// The name with \\, \n and \r written as escapes (b3sum's: \\ and \n, and
// a carriage return only at the name's end).
std::string EscapeName(std::string_view name, Peer peer = Peer::Coreutils);

// A name as a line that gives a verdict shows it ("NAME: OK", "NAME: NEW",
// "FROM: MOVED to NAME"): as coreutils 9.1's -c, escaped and marked with a
// leading backslash only when it holds a newline, so that no name can make
// a line of its own.
std::string VerdictName(std::string_view name);

}  // namespace quorlin::check
