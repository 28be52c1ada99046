#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "algorithm_catalogue.h"
#include "algorithm_names.h"
#include "algorithm_table.h"
#include "hash_pool.h"
#include "input_hashing.h"
#include "messages.h"
#include "multi_hash.h"
#include "output_line.h"
#include "progress.h"
#include "quorsum_run.h"

namespace quorlin::cli {

// The checking core: algorithm rows, list lines, the parallel pool.
using namespace ::quorlin::check;
namespace {

namespace fs = std::filesystem;
constexpr auto kRegularFile = HashPool::Known::RegularFile;

std::size_t Sha256Row() { return *RowByName("sha256"); }

class Printer {
public:
    Printer(const Options& o, std::vector<std::size_t> rows, HashPool& pool)
        : m_options(o), m_rows(std::move(rows)), m_pool(pool) {
        // xxhsum writes XXH3 only as a BSD line.
        m_style.bsd = o.tag || m_rows.size() > 1 || (m_rows.size() == 1 && RowOf(m_rows[0]).lineForm == LineForm::BsdOnly);
        m_style.sfv = o.sfv;
        m_style.binary = o.binary;
        m_style.zero = o.zero;
    }

    void Print(const std::string& name, const HashResult& result) {
        if (!result.ok) {
            ComplainAbout(name, result.error);
            m_ok = false;
            return;
        }
        if (m_style.sfv && name.find('\n') != std::string::npos) {
            Complain(QuoteName(name) + ": an SFV line cannot hold a name with a newline");
            m_ok = false;
            return;
        }
        std::string lines;
        if (m_rows.size() == 1 && IsSumRow(m_rows[0])) {
            // cksum and sum leave the name out for standard input read with
            // no file named.
            lines = FormatSumLine(RowOf(m_rows[0]).lineForm, result.digests[0], m_options.files.empty() ? "" : name);
            WriteWhole(lines);
            return;
        }
        for (std::size_t i = 0; i < m_rows.size(); ++i) {
            // Standard input and names are written as the row's peer tool
            // writes them, so that it reads the lines back.
            LineStyle style = m_style;
            style.rawBackslash = PeerOf(m_rows[i]) == Peer::Xxhsum;
            lines += FormatLine(BsdTag(m_rows[i]), result.digests[i], name == "-" ? StdinName(m_rows[i]) : name, style);
        }
        WriteWhole(lines);
    }

    // Handed to the pool; printed here, in the order the names came.
    void HashOne(const std::string& name, HashPool::Known known = HashPool::Known::Nothing) {
        m_pool.Submit(name, m_rows, [this](const std::string& shown, const HashResult& result) { Print(shown, result); },
                      known);
    }

    // Folders are walked depth first, entries in byte order of their names.
    // As rhash -r does, a symbolic link to a file is hashed, a link to a
    // folder is entered only with --follow, and a dangling link is told;
    // FIFOs, sockets and devices are skipped, as a walk must not block on them.
    //
    // A folder already on the path from the operand (the same device and
    // inode: a link back up, or a bind mount) is reported as find -L does and
    // not entered again: the walk would never end.
    void Walk(const std::string& folder) {
        struct stat info {};
        if (stat(folder.c_str(), &info) == 0) {
            for (const Ancestor& above : m_path) {
                if (above.device == info.st_dev && above.inode == info.st_ino) {
                    m_pool.Then([this, text = "File system loop detected; " + Quoted(folder) +
                                              " is part of the same file system loop as " + Quoted(above.name) + "."] {
                        Complain(text);
                        m_ok = false;
                    });
                    return;
                }
            }
        }
        m_path.push_back({info.st_dev, info.st_ino, folder});
        WalkEntries(folder);
        m_path.pop_back();
    }

    void WalkEntries(const std::string& folder) {
        // The kind of each entry comes with the folder's listing (d_type),
        // which spares a stat per file; a file system that does not give it
        // is asked by the iterator.
        struct Entry {
            std::string name;
            fs::file_type type;
        };
        std::error_code error;
        std::vector<Entry> entries;
        for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
            std::error_code typeError;
            const bool link = it->is_symlink(typeError);
            fs::file_type type = fs::file_type::unknown;
            if (link) type = fs::file_type::symlink;
            else if (it->is_directory(typeError)) type = fs::file_type::directory;
            else if (it->is_regular_file(typeError)) type = fs::file_type::regular;
            if (typeError) type = fs::file_type::none;
            entries.push_back({it->path().filename().string(), type});
        }
        if (error) {
            m_pool.Then([this, folder, error] {
                ComplainAbout(folder, error.value());
                m_ok = false;
            });
            return;
        }
        std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.name < b.name; });
        for (const Entry& entry : entries) {
            const std::string path = folder.back() == '/' ? folder + entry.name : folder + "/" + entry.name;
            fs::file_type type = entry.type;
            const bool link = type == fs::file_type::symlink;
            if (type == fs::file_type::none || link) {
                struct stat info {};
                const int found = type == fs::file_type::none ? lstat(path.c_str(), &info) : stat(path.c_str(), &info);
                if (found != 0) {
                    // A dangling link is told, as a name that cannot be
                    // read.
                    m_pool.Then([this, path, failure = errno] {
                        ComplainAbout(path, failure);
                        m_ok = false;
                    });
                    continue;
                }
                type = S_ISDIR(info.st_mode) ? fs::file_type::directory
                       : S_ISREG(info.st_mode) ? fs::file_type::regular
                                               : fs::file_type::unknown;
                // A link to a folder is entered only with --follow.
                if (link && type == fs::file_type::directory && !m_options.follow) continue;
            }
            if (type == fs::file_type::directory) Walk(path);
            else if (type == fs::file_type::regular) HashOne(path, kRegularFile);
        }
    }

    void Operand(const std::string& name) {
        struct stat info {};
        if (m_options.recursive && name != "-" && stat(name.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) Walk(name);
        else HashOne(name);
    }

    bool ok() const { return m_ok; }

private:
    struct Ancestor {
        dev_t device;
        ino_t inode;
        std::string name;
    };

    // A name in quotes whatever it holds, as find's messages show it.
    static std::string Quoted(const std::string& name) {
        std::string shown = QuoteName(name);
        return shown.front() == '\'' || shown.front() == '"' ? shown : "'" + shown + "'";
    }

    std::vector<Ancestor> m_path;  // the folders from the operand down to the one being walked
    const Options& m_options;
    std::vector<std::size_t> m_rows;
    HashPool& m_pool;
    LineStyle m_style;
    bool m_ok = true;
};

}  // namespace

int PrintChecksums(const Options& o) {
    const std::vector<std::size_t> rows = o.rows.empty() ? std::vector<std::size_t>{Sha256Row()} : o.rows;
    if (const auto failure = LoadRows(rows)) {
        Complain(*failure);
        return 1;
    }
    const bool readsStdin = o.files.empty() || std::find(o.files.begin(), o.files.end(), "-") != o.files.end();
    Progress progress(ShowProgress(o.progress, readsStdin && !o.message), std::chrono::seconds(1));
    HashPool pool(o.jobs, o.uppercase, FlushOutput, &progress);
    Printer printer(o, rows, pool);
    if (o.message) {
        printer.Print("(message)", HashBytes(*o.message, rows, o.uppercase));
        return 0;
    }
    if (o.files.empty()) printer.Operand("-");
    for (const std::string& name : o.files) printer.Operand(name);
    pool.Drain();
    return printer.ok() ? 0 : 1;
}

}  // namespace quorlin::cli
