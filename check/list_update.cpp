#include "list_update.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>

#include "algorithm_catalogue.h"
#include "algorithm_names.h"
#include "algorithm_table.h"
#include "check_line.h"
#include "folder_walk.h"
#include "hash_pool.h"
#include "input_hashing.h"
#include "line_attribution.h"
#include "list_check.h"
#include "list_lines.h"
#include "multi_hash.h"
#include "output_line.h"
#include "translation.h"

namespace quorlin::check {
namespace {

constexpr std::size_t kLinesTriedForTheAlgorithm = 16;

// Of several algorithms an untagged line may be, the one a listed file that
// is still there matches.
std::optional<std::size_t> AlgorithmThatMatches(const std::vector<std::pair<std::string, std::string>>& lines,
                                                const std::vector<std::size_t>& rows, const std::string& folder) {
    if (LoadRows(rows)) return std::nullopt;
    std::size_t tried = 0;
    for (const auto& [name, digest] : lines) {
        if (tried == kLinesTriedForTheAlgorithm) break;
        struct stat info {};
        const std::string path = Joined(folder, name);
        if (stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) continue;
        ++tried;
        const HashResult result = HashFileNow(path, rows);
        if (!result.ok) continue;
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (SameHex(result.digests[i], digest)) return rows[i];
    }
    return std::nullopt;
}

}  // namespace

std::string FolderListRefusal(const std::string& listPath, const std::string& verb) {
    if (listPath == "-")
        return verb == "audited" ? Translated("standard input cannot be audited") : Translated("standard input cannot be updated");
    // /dev/stdin, /dev/fd/N, /proc/self/fd/N: even when they lead to a
    // regular file, their folder is not the one the list was made in.
    if (char* folder = realpath(FolderOf(listPath).c_str(), nullptr)) {
        const std::string real = folder;
        std::free(folder);
        for (const std::string system : {"/dev", "/proc"})
            if (real == system || real.compare(0, system.size() + 1, system + "/") == 0)
                return Translated("a descriptor is not a list kept in a folder");
    }
    struct stat there {};
    if (stat(listPath.c_str(), &there) != 0) return errno == ENOENT ? std::string() : std::strerror(errno);
    if (!S_ISREG(there.st_mode)) return Translated("not a regular file");
    return {};
}

namespace {

// What the lines of a list say, read once.
struct LinesSeen {
    std::optional<std::size_t> tagRow;
    std::optional<CheckLine::Kind> kind;
    std::size_t digits = 0;  // of untagged lines
    // Untagged lines, for telling which algorithm of their length they are:
    // the first few are enough (AlgorithmThatMatches tries 16 files).
    std::vector<std::pair<std::string, std::string>> untagged;  // name, digest
    std::size_t malformed = 0;
};

// Reads the list at `listPath` into `seen` and `shape` (its names, form,
// ends and identity); false, with shape.reason, when it cannot be kept in
// one form and algorithm or read whole. A list that is not there reads as
// empty.
bool ReadLines(const std::string& listPath, ListShape& shape, LinesSeen& seen) {
    constexpr std::size_t kUntaggedKept = 1024;
    const std::string folder = FolderOf(listPath);
    const int fd = open(listPath.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        if (errno != ENOENT) shape.reason = std::strerror(errno);
        return errno == ENOENT;
    }
    struct Closer {
        int fd;
        ~Closer() { close(fd); }
    } closer{fd};
    if (!IdentityOf(fd, shape.identity)) {
        shape.reason = std::strerror(errno);
        return false;
    }
    ListLines lines(fd);
    std::string_view line;
    while (lines.Next(line)) {
        const CheckLine parsed = ParseCheckLine(line);
        if (parsed.kind == CheckLine::Kind::Skip) continue;
        if (parsed.kind == CheckLine::Kind::Malformed) {
            ++seen.malformed;
            continue;
        }
        if (parsed.kind == CheckLine::Kind::UnknownTag) {
            shape.reason = Fill(Translated("its lines are %1, which quorsum does not have"), {parsed.tag});
            return false;
        }
        if (parsed.kind == CheckLine::Kind::Columns) {
            shape.reason = Translated("its lines hold several digests each, which quorsum does not write");
            return false;
        }
        shape.names.Add(PlainName(ListedName(folder, parsed.name, parsed.escaped)));
        if (parsed.kind == CheckLine::Kind::Gnu) shape.binary = parsed.binary;
        if (seen.kind && *seen.kind != parsed.kind) {
            shape.reason = Translated("its lines are of more than one form");
            return false;
        }
        seen.kind = parsed.kind;
        if (parsed.row) {
            if (seen.tagRow && *seen.tagRow != *parsed.row) {
                shape.reason = Translated("its lines are of more than one algorithm");
                return false;
            }
            seen.tagRow = parsed.row;
        } else {
            if (seen.digits != 0 && seen.digits != parsed.digest.size()) {
                shape.reason = Translated("its digests are of more than one length");
                return false;
            }
            seen.digits = parsed.digest.size();
            if (seen.untagged.size() < kUntaggedKept) seen.untagged.emplace_back(parsed.name, parsed.digest);
        }
    }
    // Read whole, or it is not added to: its end is where lines go.
    if (lines.Error() != 0 || static_cast<off_t>(lines.BytesRead()) != shape.identity.size) {
        shape.reason = Translated("read error");
        return false;
    }
    shape.exists = true;
    shape.endsWithNewline = lines.EndsWithNewline();
    shape.crlf = lines.FirstLineEndsWithCrLf();
    return true;
}

// A list with nothing listed yet takes what -a, else its name, says (an
// .sfv is CRC32's, as rhash -u makes it); SHA-256 when neither does.
void ShapeOfAnEmptyList(const std::string& listPath, const std::vector<std::size_t>& chosen,
                        std::optional<std::size_t> named, ListShape& shape) {
    std::string name = BaseName(listPath);
    for (char& c : name) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    const bool sfvName = name.size() > 4 && name.compare(name.size() - 4, 4, ".sfv") == 0;
    shape.row = !chosen.empty() ? chosen.front() : named ? *named : sfvName ? SfvRow() : *RowByName("sha256");
    if (sfvName && *shape.row == SfvRow())
        shape.form = MadeForm::Sfv;
    else if (RowOf(*shape.row).lineForm == LineForm::BsdOnly)
        shape.form = MadeForm::Bsd;
    if (IsSumRow(*shape.row)) {
        shape.row.reset();
        shape.reason = Translated("cksum's and sum's sums make no list");
    }
}

// The algorithm of a list's lines: their tag, else what their length, -a
// and the list's name allow, told apart by a listed file when several do.
void AlgorithmOfTheLines(const std::string& listPath, const std::vector<std::size_t>& chosen,
                         const LinesSeen& seen, ListShape& shape) {
    if (seen.tagRow) {
        if (chosen.empty() || std::find(chosen.begin(), chosen.end(), *seen.tagRow) != chosen.end())
            shape.row = seen.tagRow;
        else
            shape.reason = Fill(Translated("its lines are %1, which -a did not choose"), {Caption(*seen.tagRow)});
        return;
    }
    const std::string digits = std::to_string(seen.digits);
    const Attribution attribution = Attribute(std::nullopt, seen.digits, chosen, RowNamedByList(listPath));
    if (attribution.rows.empty()) {
        shape.reason = Fill(chosen.empty() ? Translated("no algorithm makes its digests of %1 hex digits")
                                           : Translated("no algorithm chosen with -a makes its digests of %1 hex digits"),
                            {digits});
        return;
    }
    if (attribution.rows.size() == 1) {
        shape.row = attribution.rows.front();
        return;
    }
    shape.row = AlgorithmThatMatches(seen.untagged, attribution.rows, FolderOf(listPath));
    if (!shape.row)
        shape.reason = Fill(Translated("its digests of %1 hex digits may be of several algorithms, and no listed file "
                                       "tells which: name it with -a"),
                            {digits});
}

}  // namespace

ListShape ReadListShape(const std::string& listPath, const std::vector<std::size_t>& chosen) {
    ListShape shape;
    if (chosen.size() > 1) {
        shape.reason = Translated("-a names several algorithms, and a list is kept in one");
        return shape;
    }
    // A list named after an algorithm (SHA256SUMS, x.md5) is checked as
    // that algorithm alone: lines of another would fail or be refused.
    const std::optional<std::size_t> named = RowNamedByList(listPath);
    if (named && !chosen.empty() && FamilyOf(chosen.front()) != FamilyOf(*named)) {
        shape.reason = Fill(Translated("its name says %1, and -a chose %2"), {Caption(*named), Caption(chosen.front())});
        return shape;
    }
    LinesSeen seen;
    if (!ReadLines(listPath, shape, seen)) return shape;
    if (!seen.kind && seen.malformed > 0) {
        // Text that holds no checksum line is not a list to add lines to.
        shape.reason = Translated("it holds no checksum line");
        return shape;
    }
    if (!seen.kind) {
        ShapeOfAnEmptyList(listPath, chosen, named, shape);
        return shape;
    }
    shape.form = *seen.kind == CheckLine::Kind::Bsd   ? MadeForm::Bsd
                 : *seen.kind == CheckLine::Kind::Sfv ? MadeForm::Sfv
                                                      : MadeForm::Gnu;
    AlgorithmOfTheLines(listPath, chosen, seen, shape);
    return shape;
}

namespace {

// The folder's files the list does not name, hashed in the walk's order.
struct NewFiles : PooledWalk {
    NewFiles(HashPool& pool, std::size_t row, const std::string& folder, const std::string& list,
             const NameSet& listed, UpdateResult& result, std::vector<MadeEntry>& entries)
        : PooledWalk(pool, result.problems, folder), row(row), folder(folder), list(list), listed(listed), result(result), entries(entries) {}
    void File(const std::string& path) override {
        const std::string name = RelativeName(folder, path);
        if (listed.Contains(name)) return;
        if (list.Is(path)) return;
        m_pool.Submit(path, {row}, [this, name](const std::string&, const HashResult& hashed) {
            if (!hashed.ok) result.problems.push_back({name, hashed.error, {}});
            else entries.push_back({name, hashed.digests[0]});
        }, HashPool::Known::RegularFile);
    }
    std::size_t row;
    const std::string& folder;
    const ListItself list;
    const NameSet& listed;
    UpdateResult& result;
    std::vector<MadeEntry>& entries;
};

// The new files' lines added to the list, in its form, after the lines
// already there: SFV lines hold only names that read back as written
// (SfvRefusal).
void AddLines(const std::string& listPath, const ListShape& shape, std::vector<MadeEntry> entries,
              UpdateResult& result) {
    std::vector<MadeEntry> writable;
    for (MadeEntry& entry : entries) {
        if (const char* refusal = shape.form == MadeForm::Sfv ? SfvRefusal(entry.name) : nullptr)
            result.problems.push_back({entry.name, 0, Translated(refusal)});
        else
            writable.push_back(std::move(entry));
    }
    if (writable.empty()) return;
    result.row = *shape.row;
    std::string lines = ListText(writable, *shape.row, shape.form, shape.binary);
    std::string added;
    std::size_t start = 0;
    for (std::size_t end; (end = lines.find('\n', start)) != std::string::npos; start = end + 1) {
        result.added.push_back(lines.substr(start, end - start));
        added += result.added.back() + (shape.crlf ? "\r\n" : "\n");
    }
    // The lines already there are never rewritten: the new ones are added
    // in place, so the list keeps its inode, owner, links and attributes
    // (through a link, the file it names is the one added to).
    if (!shape.endsWithNewline) added.insert(0, shape.crlf ? "\r\n" : "\n");
    result.writeError = shape.exists ? AppendToFile(listPath, shape.identity, added) : ReplaceFile(listPath, added);
    if (result.writeError != 0) result.added.clear();
    else result.entries = std::move(writable);
}

}  // namespace

UpdateResult UpdateList(const std::string& listPath, const std::vector<std::size_t>& chosen, HashPool& pool) {
    UpdateResult result;
    // A list that is there must be read whole, or it would be rewritten
    // with its lines lost; one that is not there is made.
    result.refusal = FolderListRefusal(listPath, "updated");
    if (!result.refusal.empty()) return result;
    struct stat there {};
    if (stat(listPath.c_str(), &there) == 0) {
        std::FILE* readable = std::fopen(listPath.c_str(), "rb");
        if (readable == nullptr) {
            result.refusal = std::strerror(errno);
            return result;
        }
        std::fclose(readable);
    }
    const ListShape shape = ReadListShape(listPath, chosen);
    if (!shape.row) {
        result.refusal = shape.reason;
        return result;
    }
    if (const auto failure = LoadRows({*shape.row})) {
        result.refusal = *failure;
        return result;
    }
    const NameSet& listed = shape.names;
    const std::string folder = FolderOf(listPath);
    std::vector<MadeEntry> entries;
    NewFiles visitor(pool, *shape.row, folder, listPath, listed, result, entries);
    WalkFolder(folder, false, visitor);
    pool.Drain();
    AddLines(listPath, shape, std::move(entries), result);
    return result;
}

}  // namespace quorlin::check
