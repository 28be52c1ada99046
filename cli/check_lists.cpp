#include <poll.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <optional>
#include <map>
#include <memory>
#include <set>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "algorithm_catalogue.h"
#include "algorithm_table.h"
#include "algorithm_names.h"
#include "check_line.h"
#include "hash_pool.h"
#include "input_hashing.h"
#include "line_attribution.h"
#include "messages.h"
#include "multi_hash.h"
#include "output_line.h"
#include "progress.h"
#include "quorsum_run.h"

namespace quorlin::cli {
namespace {

std::string Plural(std::uintmax_t n, const char* one, const char* many) {
    return "WARNING: " + std::to_string(n) + " " + (n == 1 ? one : many);
}

// Hex digits compared without regard to case (ASCII only: no locale look-up
// per character).
bool SameHex(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if ((a[i] | 0x20) != (b[i] | 0x20)) return false;
    return true;
}

// "a, b or c"
std::string Alternatives(const std::vector<std::string>& items) {
    std::string out;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) out += i + 1 == items.size() ? " or " : ", ";
        out += items[i];
    }
    return out;
}

// Whether reading more of `list` may wait: nothing left in stdio's buffer
// (glibc's own fields, which gnulib's freadahead reads too) and nothing ready
// on the descriptor. Never for a regular file.
bool MightBlock(std::FILE* list) {
    if (list->_IO_read_ptr < list->_IO_read_end) return false;
    pollfd ready{fileno(list), POLLIN, 0};
    return poll(&ready, 1, 0) == 0;
}

constexpr const char* kNoBlake3 = "BLAKE3 is not supported (Debian 12 packages no BLAKE3 library); check this list with b3sum";

// "BLAKE3 (name) = ...", as b3sum --tag writes it.
bool IsBlake3Line(std::string_view line) {
    const std::size_t start = line.find_first_not_of(" \t\\");
    if (start == std::string_view::npos || line.substr(start, 6) != "BLAKE3") return false;
    const std::size_t open = line.find_first_not_of(' ', start + 6);
    return open != std::string_view::npos && line[open] == '(';
}

class ListChecker {
public:
    ListChecker(const Options& o, HashPool& pool) : m_o(o), m_pool(pool) {
        // The kind of checksum named in messages: the one algorithm asked
        // for, else checksums in general.
        m_type = o.rows.size() == 1 ? std::string(BsdTag(o.rows[0])) + " " : "";
    }

    bool Check(const std::string& listName) {
        const bool isStdin = listName == "-";
        const std::string shownList = isStdin ? "standard input" : listName;
        std::FILE* list = isStdin ? stdin : std::fopen(listName.c_str(), "r");
        if (list == nullptr) {
            ComplainAbout(listName, errno);
            return false;
        }
        if (!isStdin && ListNamesBlake3(listName)) {
            std::fclose(list);
            Complain(QuoteName(shownList) + ": " + kNoBlake3);
            return false;
        }
        Counters c;
        m_listRow = isStdin ? std::nullopt : RowNamedByList(listName);
        m_candidates.clear();
        char* line = nullptr;
        std::size_t allocated = 0;
        std::uintmax_t number = 0;
        for (;;) {
            ++number;
            // A list that arrives slowly down a pipe: what is hashed so far
            // is told before waiting for its next line.
            if (MightBlock(list)) {
                m_pool.DeliverAll();
                FlushOutput();
            }
            const ssize_t length = getline(&line, &allocated, list);
            if (length <= 0) break;
            std::string_view text(line, static_cast<std::size_t>(length));
            if (!text.empty() && text.back() == '\n') text.remove_suffix(1);
            CheckOne(text, number, shownList, isStdin, c);
        }
        std::free(line);
        m_pool.Drain();
        const bool readError = std::ferror(list) != 0;
        if (isStdin) clearerr(list);
        else std::fclose(list);
        if (readError) {
            Complain(QuoteName(shownList) + ": read error");
            return false;
        }

        if (!c.properlyFormatted) {
            Complain(QuoteName(shownList) + ": no properly formatted checksum lines found");
        } else if (!m_o.status) {
            if (c.misformatted) Complain(Plural(c.misformatted, "line is improperly formatted", "lines are improperly formatted"));
            if (c.unchecked) Complain(Plural(c.unchecked, "line could not be checked", "lines could not be checked"));
            if (c.unreadable) Complain(Plural(c.unreadable, "listed file could not be read", "listed files could not be read"));
            if (c.mismatched) Complain(Plural(c.mismatched, "computed checksum did NOT match", "computed checksums did NOT match"));
            if (m_o.ignoreMissing && !c.matched) Complain(QuoteName(shownList) + ": no file was verified");
        }
        return c.properlyFormatted && c.matched && c.mismatched == 0 && c.unreadable == 0 && c.unchecked == 0 &&
               (!m_o.strict || c.misformatted == 0);
    }

private:
    struct Counters {
        // unchecked: lines that hold a digest no algorithm at hand can check
        // (several fit, or none of those -a chose). Unlike improperly
        // formatted lines they always fail the run: such a line may well be
        // the one whose file changed.
        std::uintmax_t misformatted = 0, unchecked = 0, unreadable = 0, mismatched = 0;
        bool properlyFormatted = false, matched = false;
    };

    // A GNU line whose digest has the length of some algorithm, when -a names
    // several and none of them has it: it holds a digest, but no algorithm at
    // hand can check it. With one algorithm named, the list is read as that
    // algorithm's coreutils tool reads it, and such a line is only
    // improperly formatted.
    bool Uncheckable(const std::string& digest) const {
        return !(m_o.algorithmGiven && m_o.rows.size() == 1) && !RowsWithHexLength(digest.size()).empty();
    }

    // The rows to try for a GNU line of `digits` hex digits in the current
    // list: worked out once per length, not per line.
    std::shared_ptr<const std::vector<std::size_t>> CandidatesFor(std::size_t digits) {
        auto& rows = m_candidates[digits];
        if (!rows)
            rows = std::make_shared<const std::vector<std::size_t>>(
                CandidateRows(std::nullopt, digits, m_o.algorithmGiven ? m_o.rows : std::vector<std::size_t>{}, m_listRow));
        return rows;
    }

    std::shared_ptr<const std::vector<std::size_t>> TagRows(std::size_t row) {
        auto& rows = m_tagRows[row];
        if (!rows) rows = std::make_shared<const std::vector<std::size_t>>(1, row);
        return rows;
    }

    // Said once per run for each kind, not per line.
    void TellNoneChosen(const std::string& digest, std::uintmax_t number, const std::string& list) {
        if (m_o.status || !m_toldNoneChosen.insert(digest.size()).second) return;
        const std::string text = QuoteName(list) + ": " + std::to_string(number) + ": no algorithm chosen with -a " +
                                 "makes a digest of " + std::to_string(digest.size()) + " hex digits";
        m_pool.Then([text] { Complain(text); });
    }

    // With -w: which algorithm lines of a shared length are taken for.
    void TellTaken(const std::vector<std::size_t>& rows, std::size_t digits, std::uintmax_t number,
                   const std::string& list) {
        if (!m_o.warn || !m_toldTaken.insert(digits).second) return;
        std::vector<std::string> others;
        for (std::size_t i = 1; i < rows.size(); ++i) others.push_back(Caption(rows[i]));
        const std::string text = QuoteName(list) + ": " + std::to_string(number) + ": digests of " +
                                 std::to_string(digits) + " hex digits are taken as " + Caption(rows[0]) +
                                 ", then tried as " + Alternatives(others);
        m_pool.Then([text] { Complain(text); });
    }

    void CheckOne(std::string_view text, std::uintmax_t number, const std::string& list, bool isStdin, Counters& c) {
        const CheckLine parsed = ParseCheckLine(text);
        if (parsed.kind == CheckLine::Kind::Skip) return;
        if (parsed.kind == CheckLine::Kind::Malformed && IsBlake3Line(text)) {
            if (!m_o.status && !m_toldBlake3) m_pool.Then([text = QuoteName(list) + ": " + std::to_string(number) + ": " + kNoBlake3] { Complain(text); });
            m_toldBlake3 = true;
            ++c.unchecked;
            return;
        }
        const bool hex = IsHex(parsed.digest);
        // The algorithms to try, the likeliest first (line_attribution.h).
        std::shared_ptr<const std::vector<std::size_t>> rows = kNoRows;
        if (parsed.kind == CheckLine::Kind::Bsd || parsed.kind == CheckLine::Kind::Sfv) rows = TagRows(*parsed.row);
        else if (parsed.kind == CheckLine::Kind::Gnu && hex) rows = CandidatesFor(parsed.digest.size());
        const bool wellFormed = !rows->empty() && hex && parsed.digest.size() == 2 * DigestBytes(rows->front()) &&
                                !(isStdin && parsed.name == "-");
        if (rows->empty() && parsed.kind == CheckLine::Kind::Gnu && hex && Uncheckable(parsed.digest)) {
            TellNoneChosen(parsed.digest, number, list);
            ++c.unchecked;
            return;
        }
        if (!wellFormed) {
            ++c.misformatted;
            if (m_o.warn) {
                const std::string text = QuoteName(list) + ": " + std::to_string(number) + ": improperly formatted " +
                                         m_type + "checksum line";
                if (!m_o.status) m_pool.Then([text] { Complain(text); });
            }
            return;
        }
        c.properlyFormatted = true;
        // coreutils 9.1 marks and escapes a name here only when it holds a
        // newline, unlike in the lines it prints when hashing.
        const bool escape = !m_o.status && parsed.name.find('\n') != std::string::npos;
        const std::string shown = escape ? "\\" + EscapeName(parsed.name) : parsed.name;

        if (rows->size() > 1) TellTaken(*rows, parsed.digest.size(), number, list);
        if (const auto failure = LoadRows({rows->front()})) {
            m_pool.Then([text = *failure] { Complain(text); });
            ++c.unreadable;
            return;
        }
        // The file is hashed by the pool; its verdict is told here, in the
        // order of the list's lines.
        m_pool.Submit(parsed.name, {rows->front()}, [this, &c, shown, rows, expected = parsed.digest](const std::string& name, const HashResult& result) {
            if (!result.ok) {
                if (m_o.ignoreMissing && result.error == ENOENT) return;
                ComplainAbout(name, result.error);
                ++c.unreadable;
                if (!m_o.status) WriteWhole(shown + ": FAILED open or read\n");
                return;
            }
            // A digest that matches under another algorithm of its length is
            // a true match too: the file is hashed again with those, which
            // happens only when the likeliest one failed.
            bool match = SameHex(result.digests[0], expected);
            if (!match && rows->size() > 1) {
                const std::vector<std::size_t> others(rows->begin() + 1, rows->end());
                const HashResult again = LoadRows(others) ? HashResult{} : HashFileNow(name, others);
                for (const std::string& digest : again.digests) match |= SameHex(digest, expected);
            }
            if (match) c.matched = true;
            else ++c.mismatched;
            if (!m_o.status) {
                if (!match) WriteWhole(shown + ": FAILED\n");
                else if (!m_o.quiet) WriteWhole(shown + ": OK\n");
            }
        }, HashPool::Known::Listed);
    }

    const Options& m_o;
    HashPool& m_pool;
    std::string m_type;
    std::optional<std::size_t> m_listRow;     // the algorithm the list's name names
    std::set<std::size_t> m_toldNoneChosen;  // digest lengths already told of
    std::set<std::size_t> m_toldTaken;
    bool m_toldBlake3 = false;
    std::map<std::size_t, std::shared_ptr<const std::vector<std::size_t>>> m_candidates;  // for the current list
    std::map<std::size_t, std::shared_ptr<const std::vector<std::size_t>>> m_tagRows;
    inline static const auto kNoRows = std::make_shared<const std::vector<std::size_t>>();
};

}  // namespace

int CheckLists(const Options& o) {
    const bool listFromStdin = o.files.empty() || std::find(o.files.begin(), o.files.end(), "-") != o.files.end();
    Progress progress(ShowProgress(o.progress, listFromStdin), std::chrono::seconds(1));
    HashPool pool(o.jobs, false, FlushOutput, &progress);
    ListChecker checker(o, pool);
    bool ok = true;
    if (o.files.empty()) ok &= checker.Check("-");
    for (const std::string& list : o.files) ok &= checker.Check(list);
    return ok ? 0 : 1;
}

}  // namespace quorlin::cli
