// The command line's names for every algorithm row, and the tags
// of BSD-style lines ("SHA256 (name) = ...").
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "algorithm_catalogue.h"

namespace quorlin::check {

// The name -a takes for a catalogue row ("sha256").
std::string_view CliName(std::size_t row);

// The name programs read for a row: its -a name, with the length for a
// length of BLAKE2b or BLAKE3 ("blake2b-256", "blake3-128"), as --json
// writes it.
std::string LengthName(std::size_t row);

// The BSD tag of a row, as its row says (coreutils', rhash's, b2sum's,
// xxhsum's, or Quorlin's own where no tool has one).
std::string_view BsdTag(std::size_t row);

// The peer tool whose lines the row's follow (algorithm_catalogue.h).
Peer PeerOf(std::size_t row);
// The coreutils-style tool that writes the row's GNU lines: md5sum,
// sha256sum, b2sum, b3sum (its shortest name with "sum", as those tools are
// named); "" where no such tool exists (rhash and xxhsum write lines of
// their own, and there is no md2sum).
std::string PeerTool(std::size_t row);

// Standard input's name in a printed line: "-" as coreutils writes it,
// "(stdin)" as rhash does, "stdin" as xxhsum 0.8.1 does. Of several rows,
// one name for all: their peer's when they share one, else coreutils' "-".
std::string_view StdinName(std::size_t row);
std::string_view StdinName(const std::vector<std::size_t>& rows);

// Every tag a check list may use, with its row: the tags quorsum writes,
// and other tools' spellings of them (rhash's RMD160).
const std::vector<std::pair<std::string_view, std::size_t>>& ReadableTags();

// A name as a person may spell it: case, '-', '_' and ' ' do not matter
// ("SHA-256", "sha_256", "Sha256"); "rmd160" and the like are accepted too.
std::optional<std::size_t> RowByName(std::string_view name);
std::string NormaliseName(std::string name);

// Every accepted spelling, normalised, with its row: the map -a checks against.
const std::map<std::string, std::size_t>& NameMap();

// The rows whose digest has `hexDigits` hexadecimal digits.
std::vector<std::size_t> RowsWithHexLength(std::size_t hexDigits);

}  // namespace quorlin::check
