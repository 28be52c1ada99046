// A checksum list kept up to date with its folder: the regular files under
// the list's folder (the walk of -r) that the list does not name get a line
// each, in the list's own form and algorithm, after its lines. The lines
// already there are kept byte for byte and not hashed again.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "file_writing.h"
#include "list_making.h"
#include "name_set.h"

namespace quorlin::check {

class HashPool;

// Why a list kept with its folder (--audit, --update) cannot be used, or
// "" when it can: the folder walked is the list's, so it must be a file of
// its own, not standard input, a pipe or a device (/dev/stdin would walk
// /dev). A list that is not there is not refused here. `verb`: "audited",
// "updated".
std::string FolderListRefusal(const std::string& listPath, const std::string& verb);

// What a list's lines say of how new lines must be written.
struct ListShape {
    std::optional<std::size_t> row;  // the algorithm; none when the list cannot tell
    MadeForm form = MadeForm::Gnu;
    bool crlf = false;             // its lines end with CR LF
    bool binary = false;           // its GNU lines mark names with '*' (-b), as the new ones will
    bool endsWithNewline = true;   // its last line is ended (an empty list is)
    NameSet names;  // every name it lists, plain (no leading ./)
    std::string reason;  // when row is empty: why the list cannot tell
    bool exists = false;        // the list was there and read whole
    FileIdentity identity;      // what it was when read: it is added to only while it still is
};

// Reads the list's lines. The algorithm is the one -c takes its lines for:
// a BSD line's tag, SFV's CRC32, the list's name; for untagged lines of a
// digest length several algorithms share, the one that matches a listed file
// that exists (hashed here), the usual one first. `chosen`: the rows -a gave,
// which must agree with what the list's lines and its name say (lines -c
// would then fail or refuse are never written), and name one algorithm: a
// list is kept in one.
ListShape ReadListShape(const std::string& listPath, const std::vector<std::size_t>& chosen);

struct UpdateResult {
    std::vector<std::string> added;     // the lines added, as written
    std::vector<MadeEntry> entries;     // what each line added says
    std::size_t row = 0;                // the algorithm of the lines added
    std::vector<MadeProblem> problems;  // files that could not be read: not added
    int writeError = 0;                 // the list could not be rewritten: it is unchanged
    std::string refusal;                // the list was not touched, and why
};

// Adds the folder's new files to the list. Names are relative to the list's
// folder; the list itself is never listed. Nothing is rewritten when nothing
// is added.
UpdateResult UpdateList(const std::string& listPath, const std::vector<std::size_t>& chosen, HashPool& pool);

}  // namespace quorlin::check
