// What a folder holds that its checksum list does not say: files the list
// does not name, each new, or moved from a listed file that is missing when
// it has that file's digest (hashdeep's audit counts such a file as moved).
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "list_making.h"
#include "name_set.h"

namespace quorlin::check {

class HashPool;

// A listed file that is not there, with what the list says of it.
struct MissingEntry {
    std::string name;    // as listed
    std::size_t row = 0;
    std::string digest;  // as listed
};

struct AuditFinding {
    enum class Kind { New, Moved };
    Kind kind = Kind::New;
    std::string name;  // relative to the list's folder
    std::string from;  // Moved: the missing listed name it is
    std::optional<std::size_t> row;  // the algorithm of `digest`
    std::string digest;              // the file's digest: the list's algorithm, or the moved entry's
};

struct FolderAudit {
    std::vector<AuditFinding> findings;  // in the walk's order
    std::vector<bool> moved;             // per missing entry: found again under another name
    std::vector<MadeProblem> problems;   // files and folders that could not be read
};

struct ListTally;

// What an audit found, counted.
struct AuditTally {
    std::uintmax_t moved = 0, added = 0;
    std::uintmax_t missing = 0;     // listed, gone and not found again; none counted under ignoreMissing
    std::uintmax_t unreadable = 0;  // files of the folder the walk could not read
    // The folder and its list agree: every listed line checked out as -c
    // would pass it (a missing file aside, counted here), and nothing
    // moved, is new, is missing or could not be read.
    bool Passed(const ListTally& listed, bool strict) const;
};

// The missing entries (their indices) still missing after the walk, in the
// list's order: told as -c tells a missing file. None under ignoreMissing.
std::vector<std::size_t> StillMissing(const FolderAudit& audit, bool ignoreMissing);

AuditTally CountAudit(const FolderAudit& audit, bool ignoreMissing);

// Walks the folder of `listPath` (subfolders included, the walk of -r) for
// regular files whose names are not in `listed` (plain names); the list
// itself is left out. Each is hashed with the list's algorithm (`listRow`,
// when the list has one) and the missing entries' algorithms, and it is
// Moved from the first missing entry of its digest not yet claimed, else
// New with its digest under the list's algorithm. A file whose digest a
// listed file that is still there has (`present`: the listed files that
// matched) is a copy of that one, New, never a missing file Moved.
FolderAudit AuditFolder(const std::string& listPath, const NameSet& listed,
                        const std::vector<MissingEntry>& missing, std::optional<std::size_t> listRow,
                        HashPool& pool, const std::vector<MissingEntry>& present = {});

}  // namespace quorlin::check
