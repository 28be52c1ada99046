// Debian's control files that list files by digest and size, read as the
// lists they are: an archive's Release and InRelease (fields MD5Sum:,
// SHA1:, SHA256:, SHA512: of " DIGEST SIZE PATH" lines, paths relative to
// the file's folder), a source package's .dsc and an upload's .changes
// (Checksums-Sha1:, Checksums-Sha256:, Checksums-Sha512: of " DIGEST SIZE
// NAME", Files: of MD5 lines, " MD5 SIZE SECTION PRIORITY NAME" in a
// .changes). The field names the algorithm; apt and dpkg-source check the
// size too. A pure function of the lines.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quorlin::check {

// Whether a list's first line opens a control file: a field, "Origin:
// Debian", "Format: 3.0 (quilt)". No checksum line reads so.
bool StartsAsControlFile(std::string_view line);

struct ControlEntry {
    std::uintmax_t line = 0;  // its number among the lines given
    std::size_t row = 0;      // the algorithm its field names
    std::string digest;       // as written
    std::uintmax_t size = 0;
    std::string name;
};

struct ControlFile {
    bool listsFiles = false;  // some field lists files by digest: otherwise no control file of these
    // Each file under the strongest of the fields that list it (every line
    // of that field naming it), in the order the file first comes in;
    // `allowed` rows alone when given.
    std::vector<ControlEntry> entries;
    // Lines of a digest field that are no such line, and lines that are
    // neither a field nor a field's next line: their numbers.
    std::vector<std::uintmax_t> malformed;
};

// `lines`: each line, without its newline, with its number.
ControlFile ReadControlFile(const std::vector<std::pair<std::uintmax_t, std::string>>& lines,
                            const std::vector<std::size_t>& allowed = {});

}  // namespace quorlin::check
