// What a folder holds that its checksum list does not say: files the list
// does not name, each new, or moved from a listed file that is missing when
// it has that file's digest (hashdeep's audit counts such a file as moved).
#pragma once

#include <cstddef>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "list_making.h"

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
};

struct FolderAudit {
    std::vector<AuditFinding> findings;  // in the walk's order
    std::vector<bool> moved;             // per missing entry: found again under another name
    std::vector<MadeProblem> problems;   // files and folders that could not be read
};

// Walks the folder of `listPath` (subfolders included, the walk of -r) for
// regular files whose names are not in `listed` (plain names); the list
// itself is left out. A file is hashed only when some missing entry may be
// it: then with the missing entries' algorithms, and it is Moved from the
// first missing entry of its digest not yet claimed.
FolderAudit AuditFolder(const std::string& listPath, const std::set<std::string>& listed,
                        const std::vector<MissingEntry>& missing, HashPool& pool);

}  // namespace quorlin::check
