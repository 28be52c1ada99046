#include "list_making.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "algorithm_catalogue.h"
#include "algorithm_names.h"
#include "algorithm_table.h"
#include "file_writing.h"
#include "folder_walk.h"
#include "hash_pool.h"
#include "output_line.h"

namespace quorlin::check {
namespace {

// The folder's files handed to the pool as the walk finds them; results
// come back in the same order.
class Collector : public PooledWalk {
public:
    Collector(HashPool& pool, const ListRequest& request, MadeList& made)
        : PooledWalk(pool, made.problems), m_request(request), m_made(made), m_target(request.target),
          m_namesFrom(FolderOf(request.target)) {}

    void File(const std::string& path) override {
        if (m_target.Is(path)) return;
        m_pool.Submit(path, {m_request.row}, [this](const std::string& name, const HashResult& result) {
            if (!result.ok) {
                m_made.problems.push_back({name, result.error, {}});
                return;
            }
            // Named from the list's own folder, where it is checked from:
            // "../photos/a.jpg" for a list kept beside the folder.
            std::string relative = NameFrom(m_namesFrom, name);
            if (m_request.form == MadeForm::Sfv && !SfvCanHold(relative)) {
                m_made.problems.push_back({name, 0, kSfvNewline});
                return;
            }
            m_made.entries.push_back({std::move(relative), result.digests[0]});
        }, HashPool::Known::RegularFile);
    }
private:
    const ListRequest& m_request;
    MadeList& m_made;
    ListItself m_target;  // the list being replaced is not listed in itself
    std::string m_namesFrom;
};

}  // namespace

ListItself::ListItself(const std::string& listPath) : m_path(listPath), m_name(BaseName(listPath)) {
    struct stat info {};
    m_exists = stat(listPath.c_str(), &info) == 0;
    m_device = info.st_dev;
    m_inode = info.st_ino;
}

bool ListItself::Is(const std::string& walkedPath) const {
    if (walkedPath == m_path) return true;
    struct stat info {};
    return m_exists && BaseName(walkedPath) == m_name && stat(walkedPath.c_str(), &info) == 0 &&
           info.st_dev == m_device && info.st_ino == m_inode;
}

bool SfvCanHold(std::string_view name) { return name.find('\n') == std::string_view::npos; }

std::string PooledWalk::ProblemName(const std::string& path) const {
    if (m_namesFrom.empty() || path == m_namesFrom) return path;
    const std::string prefix = m_namesFrom.back() == '/' ? m_namesFrom : m_namesFrom + "/";
    if (m_namesFrom != "." && path.compare(0, prefix.size(), prefix) != 0) return path;
    return RelativeName(m_namesFrom, path);
}

void PooledWalk::Unreadable(const std::string& path, int error) {
    m_pool.Then([this, path = ProblemName(path), error] { m_problems.push_back({path, error, {}}); });
}

void PooledWalk::Loop(const std::string& folder, const std::string& ancestor) {
    m_pool.Then([this, folder = ProblemName(folder), ancestor = ProblemName(ancestor)] {
        m_problems.push_back({folder, 0, "a file system loop: it is " + ancestor + " again"});
    });
}

std::string ListText(const std::vector<MadeEntry>& entries, std::size_t row, MadeForm form, bool binary) {
    LineStyle base;
    base.binary = binary;
    base.bsd = form == MadeForm::Bsd;
    base.sfv = form == MadeForm::Sfv;
    const LineStyle style = RowStyle(row, base);
    std::string text;
    for (const MadeEntry& entry : entries) text += FormatLine(BsdTag(row), entry.digest, entry.name, style);
    return text;
}

MadeList ListMaker::Make(const ListRequest& request) {
    MadeList made;
    // The list's folder must be there and writable before anything is
    // hashed, not after hours of it.
    const std::string folder = FolderOf(request.target);
    struct stat info {};
    if (stat(folder.c_str(), &info) != 0) made.writeError = errno;
    else if (!S_ISDIR(info.st_mode)) made.writeError = ENOTDIR;
    else if (access(folder.c_str(), W_OK | X_OK) != 0) made.writeError = errno;
    if (made.writeError != 0) return made;
    Collector collector(m_pool, request, made);
    WalkFolder(request.folder, false, collector, &m_cancelled);
    m_pool.Drain();
    if (m_cancelled) {
        made.stopped = true;
        return made;
    }
    made.writeError = ReplaceFile(request.target, ListText(made.entries, request.row, request.form));
    made.written = made.writeError == 0;
    return made;
}

void ListMaker::Cancel() {
    m_cancelled = true;
    m_pool.Cancel();
}

}  // namespace quorlin::check
