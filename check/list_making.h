// A checksum list made for a folder: every regular file under it, subfolders
// included, in the order of the walk (folder_walk.h), named relative to the
// folder, in the lines quorsum prints for them. The file is written whole or
// not at all: a temporary file beside it, renamed into place.
#pragma once

#include <atomic>
#include <cstddef>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include <sys/types.h>

#include "folder_walk.h"
#include "list_check.h"
#include "translation.h"

namespace quorlin::check {

class HashPool;

enum class MadeForm {
    Gnu,  // "digest  name", as sha256sum writes it (BSD lines where the row has no other form)
    Bsd,  // "TAG (name) = digest", as --tag writes it
    Sfv,  // "name DIGEST", for CRC32
};

struct ListRequest {
    std::string folder;
    std::size_t row = 0;
    MadeForm form = MadeForm::Gnu;
    std::string target;  // the list's path; left out of the walk
};

struct MadeEntry {
    std::string name;    // relative to the folder
    std::string digest;  // lowercase hex
};

struct MadeProblem {
    std::string path;  // as walked, from the folder
    int error = 0;     // errno, or 0 with `reason`
    std::string reason;
};

struct MadeList {
    std::vector<MadeEntry> entries;
    std::vector<MadeProblem> problems;  // files and folders that could not be read; they are not in the list
    bool stopped = false;               // cancelled: nothing was written
    int writeError = 0;                 // errno of writing the list: nothing was written
    bool written = false;
};

// The list a walk is made for, which the walk leaves out of what it lists:
// the file at `listPath` when it exists, under whatever name the walk finds
// it (the same device and inode), looked at only for a file of the list's
// name, so a walk costs no system call a file.
class ListItself {
public:
    explicit ListItself(const std::string& listPath);
    bool Is(const std::string& walkedPath) const;

private:
    std::string m_path, m_name;
    bool m_exists = false;
    dev_t m_device = 0;
    ino_t m_inode = 0;
};

// An SFV line is "NAME DIGEST" with nothing escaped, and its readers (this
// one, rhash's) take a line beginning with ';' or '#' for a comment, cut
// the blanks around a name and read a leading backslash as an escape: a
// name none of them would read back as written is never written in one.
// Why, as a problem says it (untranslated); nullptr when the name can be.
const char* SfvRefusal(std::string_view name);

// A folder walk whose files go to a pool: what the walk cannot read (a
// folder, a dangling link, a loop) is kept among the problems, in the order
// of the walk's results. With `namesFrom`, problems name what they are
// about relative to that folder, as the lines of a list kept in it do.
class PooledWalk : public WalkVisitor {
public:
    PooledWalk(HashPool& pool, std::vector<MadeProblem>& problems, std::string namesFrom = {})
        : m_pool(pool), m_problems(problems), m_namesFrom(std::move(namesFrom)) {}
    void Unreadable(const std::string& path, int error) override;
    void Loop(const std::string& folder, const std::string& ancestor) override;

protected:
    // A walked path as problems name it.
    std::string ProblemName(const std::string& path) const;

    HashPool& m_pool;
    std::vector<MadeProblem>& m_problems;
    std::string m_namesFrom;
};

// The lines of a list, as they are written; `binary`: GNU lines mark names
// with '*', as -b writes them.
std::string ListText(const std::vector<MadeEntry>& entries, std::size_t row, MadeForm form, bool binary = false);

class ListMaker {
public:
    explicit ListMaker(HashPool& pool) : m_pool(pool) {}

    // Walks, hashes and writes. A list that exists is replaced (the caller
    // asks first), keeping its permissions; a new one gets the usual ones.
    // The walk ends before hashing begins; `report` is then told, on this
    // thread and in walk order, each file (named as the list will name it)
    // and each folder that could not be read, numbered from 1 as lines
    // are; then each one's verdict as it is hashed: OK with its digest, or
    // Unreadable (with the errno, or a reason: a name the form cannot hold).
    MadeList Make(const ListRequest& request, ListReport* report = nullptr);

    // Any thread: ends the work early; nothing is written.
    void Cancel();

private:
    HashPool& m_pool;
    std::atomic<bool> m_cancelled{false};
};

}  // namespace quorlin::check
