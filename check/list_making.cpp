/*
 * Turns a folder into a checksum list: the folder is walked, its files are hashed on a pool, and
 * the formatted lines replace the target file. ListMaker::Make keeps the whole walk first, tells
 * the report one line per event, then hands each line to the pool, whose callbacks fill the
 * entries and problems and tell the verdicts. The text is built and written only after the pool
 * has drained and if nothing cancelled the run. PooledWalk, separately, queues a walk's problems
 * through its pool, and ListItself recognises the list being written so that it is left out of its
 * own lines.
 */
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
#include "translation.h"

namespace quorlin::check {
namespace {

// The walk, kept whole before anything is hashed: the window shows every
// file waiting and counts its progress over the folder's files, as it does
// over a list's lines. Each event is one line of the report, in walk order.
class WalkRecord : public WalkVisitor {
public:
    // One of three kinds: a file to hash (`file` true), a path that could not be read (`error`
    // set), or a loop, which Make recognises by `file` false with `error` 0.
    struct Event {
        std::string path;
        int error = 0;          // Unreadable
        std::string ancestor;   // Loop, else empty
        bool file = false;
    };
    explicit WalkRecord(const std::string& target) : m_target(target) {}
    void File(const std::string& path) override {
        if (!m_target.Is(path)) events.push_back({path, 0, {}, true});
    }
    void Unreadable(const std::string& path, int error) override { events.push_back({path, error, {}, false}); }
    void Loop(const std::string& folder, const std::string& ancestor) override {
        events.push_back({folder, 0, ancestor, false});
    }
    std::vector<Event> events;

private:
    ListItself m_target;  // the list being replaced is not listed in itself
};

// A made list told to no one.
class NoReport : public ListReport {
public:
    void Verdict(const LineVerdict&) override {}
};

std::string LoopReason(const std::string& ancestor) {
    return Fill(Translated("a file system loop: it is %1 again"), {ancestor});
}

LineVerdict Line(std::uintmax_t number, std::string name, std::size_t row) {
    LineVerdict line;
    line.line = number;
    line.name = std::move(name);
    line.row = row;
    return line;
}

}  // namespace

// When stat fails, as for a list not yet made, the device and inode stay zero and mean nothing; Is
// tests m_exists before comparing them.
ListItself::ListItself(const std::string& listPath) : m_path(listPath), m_name(BaseName(listPath)) {
    struct stat info {};
    m_exists = stat(listPath.c_str(), &info) == 0;
    m_device = info.st_dev;
    m_inode = info.st_ino;
}

// The same path text is enough. Otherwise the base names must agree before the walked file is
// looked up, which spares a stat for files of other names, and device and inode must both match,
// since an inode number is unique only within its file system. A hard link to the list under
// another name is therefore still listed.
bool ListItself::Is(const std::string& walkedPath) const {
    if (walkedPath == m_path) return true;
    struct stat info {};
    return m_exists && BaseName(walkedPath) == m_name && stat(walkedPath.c_str(), &info) == 0 &&
           info.st_dev == m_device && info.st_ino == m_inode;
}

// Null means the name can be written. Only the ends of a name matter for blanks: "a b.txt" passes,
// "a.txt " is refused. The text returned is not yet translated; Make passes it to Translated.
const char* SfvRefusal(std::string_view name) {
    if (name.find('\n') != std::string_view::npos) return QUORLIN_MESSAGE("an SFV line cannot hold a name with a newline");
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    if (!name.empty() && (blank(name.front()) || blank(name.back()) || name.front() == ';' || name.front() == '#' ||
                          name.front() == '\\'))
        return QUORLIN_MESSAGE(
            "an SFV line cannot hold a name that begins with a blank, ';', '#' or a backslash, or ends with a blank");
    return nullptr;
}

std::string PooledWalk::ProblemName(const std::string& path) const {
    if (m_namesFrom.empty() || path == m_namesFrom) return path;
    // The slash keeps a sibling out: from "photos", the path "photos2/a" does not match "photos/".
    // A folder already ending in a slash, such as "/", gets no second one.
    const std::string prefix = m_namesFrom.back() == '/' ? m_namesFrom : m_namesFrom + "/";
    if (m_namesFrom != "." && path.compare(0, prefix.size(), prefix) != 0) return path;
    return RelativeName(m_namesFrom, path);
}

void PooledWalk::Unreadable(const std::string& path, int error) {
    // The name is worked out now, but the problem is recorded when the pool runs the callback,
    // which holds `this`: the walk object must outlive what it has queued.
    m_pool.Then([this, path = ProblemName(path), error] { m_problems.push_back({path, error, {}}); });
}

void PooledWalk::Loop(const std::string& folder, const std::string& ancestor) {
    m_pool.Then([this, folder = ProblemName(folder), ancestor = ProblemName(ancestor)] {
        m_problems.push_back({folder, 0, LoopReason(ancestor)});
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

// Returns early, with writeError set and the report told nothing, when the target's folder cannot
// be used.
MadeList ListMaker::Make(const ListRequest& request, ListReport* report) {
    MadeList made;
    // The list's folder must be there and writable before anything is
    // hashed, not after hours of it.
    const std::string folder = FolderOf(request.target);
    struct stat info {};
    // Replacing a file changes its folder's entries, which takes both write and search permission
    // on the folder.
    if (stat(folder.c_str(), &info) != 0) made.writeError = errno;
    else if (!S_ISDIR(info.st_mode)) made.writeError = ENOTDIR;
    else if (access(folder.c_str(), W_OK | X_OK) != 0) made.writeError = errno;
    if (made.writeError != 0) return made;
    WalkRecord walk(request.target);
    WalkFolder(request.folder, false, walk, &m_cancelled);
    NoReport none;
    if (report == nullptr) report = &none;
    // Named from the list's own folder, where it is checked from:
    // "../photos/a.jpg" for a list kept beside the folder. What cannot be
    // read is named as the walk found it.
    const std::string namesFrom = folder;
    // Every line is told before the first file is handed to the pool,
    // which may deliver results while later files are handed to it.
    std::vector<LineVerdict> lines;
    lines.reserve(walk.events.size());
    std::uintmax_t number = 0;
    for (const WalkRecord::Event& event : walk.events) {
        LineVerdict line = Line(++number, event.file ? NameFrom(namesFrom, event.path) : event.path, request.row);
        if (!event.file) {
            line.status = LineStatus::Unreadable;
            line.error = event.error;
            if (event.error == 0) line.reason = LoopReason(event.ancestor);
        }
        report->Listed(line);
        lines.push_back(std::move(line));
    }
    for (std::size_t i = 0; i < walk.events.size() && !m_cancelled; ++i) {
        const WalkRecord::Event& event = walk.events[i];
        if (!event.file) {
            // Queued, not told here, because files handed over earlier may still be hashing and
            // this verdict would overtake theirs.
            m_pool.Then([&made, report, line = std::move(lines[i])] {
                made.problems.push_back({line.name, line.error, line.reason});
                report->Verdict(line);
            });
            continue;
        }
        // One algorithm is asked for, so digests[0] is the file's only digest. The callback owns
        // its line, moved out of `lines`, but refers to `made` and `request`.
        m_pool.Submit(event.path, {request.row},
                      [&made, &request, report, line = std::move(lines[i])](const std::string& path,
                                                                            const HashResult& result) mutable {
                          if (!result.ok) {
                              line.status = LineStatus::Unreadable;
                              line.error = result.error;
                              made.problems.push_back({path, result.error, {}});
                          } else if (const char* refusal = request.form == MadeForm::Sfv ? SfvRefusal(line.name) : nullptr) {
                              // The file was read, yet its name cannot stand in an SFV line: it
                              // becomes a problem with a reason and no errno, and gets no entry.
                              line.status = LineStatus::Unreadable;
                              line.reason = Translated(refusal);
                              made.problems.push_back({path, 0, Translated(refusal)});
                          } else {
                              line.status = LineStatus::Ok;
                              // There is no earlier digest to compare with, so the computed one
                              // serves as the listed one too.
                              line.expected = line.computed = result.digests[0];
                              made.entries.push_back({line.name, result.digests[0]});
                          }
                          report->Verdict(line);
                      },
                      HashPool::Known::RegularFile);
    }
    // Must come before either return below: until then callbacks may still be writing to `made`, a
    // local of this call.
    m_pool.Drain();
    // A cancelled run leaves the target as it was, rather than replacing it with a partial list.
    if (m_cancelled) {
        made.stopped = true;
        return made;
    }
    // Problems do not prevent writing: the list holds the files that succeeded, and
    // `made.problems` tells of the rest.
    made.writeError = ReplaceFile(request.target, ListText(made.entries, request.row, request.form));
    made.written = made.writeError == 0;
    return made;
}

void ListMaker::Cancel() {
    // Set before the pool is cancelled: otherwise Make could come out of Drain, find the flag
    // still false and write an incomplete list.
    m_cancelled = true;
    m_pool.Cancel();
}

}  // namespace quorlin::check
