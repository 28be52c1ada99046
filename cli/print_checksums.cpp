#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "algorithm_catalogue.h"
#include "algorithm_names.h"
#include "algorithm_table.h"
#include "folder_walk.h"
#include "hash_pool.h"
#include "input_hashing.h"
#include "json_lines.h"
#include "list_making.h"
#include "messages.h"
#include "multi_hash.h"
#include "output_line.h"
#include "progress.h"
#include "quorsum_run.h"

namespace quorlin::cli {

// The checking core: algorithm rows, list lines, the parallel pool.
using namespace ::quorlin::check;
namespace {

constexpr auto kRegularFile = HashPool::Known::RegularFile;

std::size_t Sha256Row() { return *RowByName("sha256"); }

class Printer : public WalkVisitor {
public:
    Printer(const Options& o, std::vector<std::size_t> rows, HashPool& pool)
        : m_options(o), m_rows(std::move(rows)), m_pool(pool) {
        // xxhsum writes XXH3 only as a BSD line.
        m_style.bsd = o.tag || m_rows.size() > 1;  // a row of BSD lines alone: RowStyle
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
        if (const char* refusal = m_style.sfv ? SfvRefusal(name) : nullptr) {
            Complain(QuoteName(name) + ": " + Translated(refusal));
            m_ok = false;
            return;
        }
        std::string lines;
        if (m_options.json) {
            for (std::size_t i = 0; i < m_rows.size(); ++i) {
                JsonResult json;
                json.name = name == "-" ? std::string(StdinName(m_rows)) : name;
                json.algorithm = LengthName(m_rows[i]);
                json.digest = result.digests[i];
                // cksum's and sum's sums: the number their tools print, not
                // the bytes they are kept in (the size is its own field).
                if (IsSumRow(m_rows[i])) {
                    const std::string line = FormatSumLine(RowOf(m_rows[i]).lineForm, result.digests[i], "");
                    json.digest = line.substr(0, line.find(' '));
                }
                json.size = result.bytes;
                lines += JsonLine(json);
            }
            WriteWhole(lines);
            return;
        }
        if (m_options.magnet) {
            WriteWhole(FormatMagnetLink(name == "-" ? "(stdin)" : name, result.bytes, m_rows, result.digests,
                                        m_options.uppercase) +
                       "\n");
            return;
        }
        if (m_rows.size() == 1 && IsSumRow(m_rows[0])) {
            // cksum and sum leave the name out for standard input read with
            // no file named.
            lines = FormatSumLine(RowOf(m_rows[0]).lineForm, result.digests[0], m_options.files.empty() ? "" : name);
            WriteWhole(lines);
            return;
        }
        m_lines.clear();  // its memory serves every file
        for (std::size_t i = 0; i < m_rows.size(); ++i) {
            // Standard input and names are written as the row's peer tool
            // writes them, so that it reads the lines back.
            AppendLine(m_lines, BsdTag(m_rows[i]), result.digests[i], name == "-" ? StdinName(m_rows) : name,
                       RowStyle(m_rows[i], m_style));
        }
        WriteWhole(m_lines);
    }

    // Handed to the pool; printed here, in the order the names came.
    void HashOne(const std::string& name, HashPool::Known known = HashPool::Known::Nothing) {
        m_pool.Submit(name, m_rows, [this](const std::string& shown, const HashResult& result) { Print(shown, result); },
                      known);
    }

    // A folder's files, in the order of the walk; what it could not read is
    // told in that order too.
    void File(const std::string& path) override { HashOne(path, kRegularFile); }
    void Unreadable(const std::string& path, int error) override {
        m_pool.Then([this, path, error] {
            ComplainAbout(path, error);
            m_ok = false;
        });
    }
    void Loop(const std::string& folder, const std::string& ancestor) override {
        m_pool.Then([this, text = Fill(Translated("File system loop detected; %1 is part of the same file system loop as %2."),
                                       {Quoted(folder), Quoted(ancestor)})] {
            Complain(text);
            m_ok = false;
        });
    }

    void Operand(const std::string& name) {
        struct stat info {};
        if (m_options.recursive && name != "-" && stat(name.c_str(), &info) == 0 && S_ISDIR(info.st_mode))
            WalkFolder(name, m_options.follow, *this);
        else HashOne(name);
    }

    bool ok() const { return m_ok; }

private:
    // A name in quotes whatever it holds, as find's messages show it.
    static std::string Quoted(const std::string& name) {
        std::string shown = QuoteName(name);
        return shown.front() == '\'' || shown.front() == '"' ? shown : "'" + shown + "'";
    }

    const Options& m_options;
    std::vector<std::size_t> m_rows;
    HashPool& m_pool;
    LineStyle m_style;
    std::string m_lines;  // a file's lines, as Print writes them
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
    Progress progress(ShowProgress(o.progress, readsStdin && !o.message), ProgressDelay());
    HashPool pool(o.jobs, o.uppercase, FlushOutput, &progress);
    Printer printer(o, rows, pool);
    if (o.message) {
        printer.Print("(message)", HashBytes(*o.message, rows, o.uppercase, "(message)"));
        return 0;
    }
    if (o.files.empty()) printer.Operand("-");
    for (const std::string& name : o.files) printer.Operand(name);
    pool.Drain();
    pool.WeighWhatWasHashed();
    return printer.ok() ? 0 : 1;
}

}  // namespace quorlin::cli
