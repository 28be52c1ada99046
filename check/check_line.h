// One line of a checksum list, taken apart the way coreutils' *sum --check
// does: GNU lines ("digest  name", "digest *name") and BSD lines
// ("TAG (name) = digest"), a leading backslash marking an escaped name; also
// rhash's padded tags ("MD5   (name) = ") and SFV lines ("name 1A2B3C4D",
// ';' comments), the form CRC32 lists usually take. A pure
// function of the line's bytes: it never reads past them and never fails
// otherwise than by saying the line is not a checksum line.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorlin::check {

struct CheckLine {
    // UnknownTag: a BSD line whose tag names no algorithm quorsum has
    // ("ED2K (x) = ...", "TTH (x) = ..."): it holds a checksum that cannot be
    // checked, which is not the same as a line that holds none.
    // Columns: rhash's lines of several algorithms, with no tag: "NAME  D1
    // D2" (its default), "D1  D2  NAME" (--simple) and SFV's "NAME D1 D2";
    // the digests are in `columns`, in rhash's order of its algorithms.
    // Link: rhash's magnet links ("magnet:?xl=..&dn=NAME&xt=urn:tree:tiger:..")
    // and ed2k links ("ed2k://|file|NAME|SIZE|ED2K|h=AICH|/"), each of a file
    // and the digests it names by their algorithms (`tagged`).
    enum class Kind { Skip, Gnu, Bsd, Sfv, UnknownTag, Columns, Link, Malformed };
    Kind kind = Kind::Malformed;
    std::string name;            // unescaped
    std::string digest;          // hexadecimal, as written (UnknownTag: as written, whatever its digits)
    std::string tag;             // UnknownTag: the tag
    std::vector<std::string> columns;  // Columns: the digests, as written
    std::vector<std::pair<std::size_t, std::string>> tagged;  // Link: each algorithm and its digest, as written
    std::optional<std::size_t> row;  // BSD lines: the algorithm their tag names; SFV lines: CRC32
    bool binary = false;
    bool escaped = false;       // the line began with a backslash: its name's backslashes were escapes
    bool littleEndian = false;  // xxhsum's "XXH64_LE" lines: the digest's bytes in reverse order
    bool paddedTag = false;     // rhash's "MD5   (name)": more than one blank after the tag, which coreutils refuses
};

// `line` is one line without its newline. Comments (#...) and empty lines
// (also after a trailing carriage return is dropped) are Skip. A BSD line
// whose tag is none of quorsum's is UnknownTag. The digest's length and
// digits are checked by the caller, which knows the algorithm.
// `columns` false reads it as if rhash's lines of several algorithms did not
// exist: the line's other reading, for a name that holds digits and blanks.
CheckLine ParseCheckLine(std::string_view line, bool columns = true);

// The line read as SFV alone ("name CRC32", the name running to its last
// blank), whatever other reading it has: a name that holds two blanks in a
// row ("a  b.txt 6751FC53") reads as a GNU line of a digest "a" first.
CheckLine ParseSfvLine(std::string_view line);

// Undoes the escaping of names: only \\, \n and \r are escapes; any other
// backslash, a trailing one, or a NUL makes the name invalid.
std::optional<std::string> UnescapeName(std::string_view escaped);

bool IsHex(std::string_view digits);

}  // namespace quorlin::check
