#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "algorithm_catalogue.h"
#include "algorithm_names.h"
#include "input_hashing.h"
#include "messages.h"
#include "output_line.h"
#include "quorsum_run.h"

namespace quorlin::cli {
namespace {

namespace fs = std::filesystem;

std::size_t Sha256Row() { return *RowByName("sha256"); }

class Printer {
public:
    Printer(const Options& o, std::vector<std::size_t> rows)
        : m_options(o), m_rows(std::move(rows)) {
        m_style.bsd = o.tag || m_rows.size() > 1;
        m_style.binary = o.binary;
        m_style.zero = o.zero;
    }

    void Print(const std::string& name, const HashResult& result) {
        if (!result.ok) {
            ComplainAbout(name, result.error);
            m_ok = false;
            return;
        }
        std::string lines;
        for (std::size_t i = 0; i < m_rows.size(); ++i)
            lines += FormatLine(BsdTag(m_rows[i]), result.digests[i], name, m_style);
        std::fwrite(lines.data(), 1, lines.size(), stdout);
        std::fflush(stdout);  // whole lines, as soon as they are known
    }

    void HashOne(const std::string& name) { Print(name, HashInput(name, m_rows, m_options.uppercase)); }

    // Folders are walked depth first, entries in byte order of their names.
    // Symbolic links met inside are skipped unless --follow; so are FIFOs,
    // sockets and devices, which a walk must not block on.
    void Walk(const std::string& folder) {
        std::error_code error;
        std::vector<std::string> names;
        for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
            names.push_back(it->path().filename().string());
        if (error) {
            ComplainAbout(folder, error.value());
            m_ok = false;
            return;
        }
        std::sort(names.begin(), names.end());
        for (const std::string& entry : names) {
            const std::string path = folder.back() == '/' ? folder + entry : folder + "/" + entry;
            struct stat info {};
            if (lstat(path.c_str(), &info) != 0) {
                ComplainAbout(path, errno);
                m_ok = false;
                continue;
            }
            if (S_ISLNK(info.st_mode)) {
                if (!m_options.follow || stat(path.c_str(), &info) != 0) continue;
            }
            if (S_ISDIR(info.st_mode)) Walk(path);
            else if (S_ISREG(info.st_mode)) HashOne(path);
        }
    }

    void Operand(const std::string& name) {
        struct stat info {};
        if (m_options.recursive && name != "-" && stat(name.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) Walk(name);
        else HashOne(name);
    }

    bool ok() const { return m_ok; }

private:
    const Options& m_options;
    std::vector<std::size_t> m_rows;
    LineStyle m_style;
    bool m_ok = true;
};

}  // namespace

int PrintChecksums(const Options& o) {
    const std::vector<std::size_t> rows = o.rows.empty() ? std::vector<std::size_t>{Sha256Row()} : o.rows;
    Printer printer(o, rows);
    if (o.message) {
        printer.Print("(message)", HashBytes(*o.message, rows, o.uppercase));
        return 0;
    }
    if (o.files.empty()) printer.Operand("-");
    for (const std::string& name : o.files) printer.Operand(name);
    return printer.ok() ? 0 : 1;
}

}  // namespace quorlin::cli
