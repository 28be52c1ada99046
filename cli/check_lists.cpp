#include <poll.h>
#include <sys/stat.h>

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
#include "digest_text.h"
#include "hash_pool.h"
#include "input_hashing.h"
#include "line_attribution.h"
#include "messages.h"
#include "multi_hash.h"
#include "output_line.h"
#include "progress.h"
#include "quorsum_run.h"

namespace quorlin::cli {

// The checking core: algorithm rows, list lines, the parallel pool.
using namespace ::quorlin::check;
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
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

class ListChecker {
public:
    ListChecker(const Options& o, HashPool& pool, Progress& progress) : m_o(o), m_pool(pool), m_progress(progress) {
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
        m_plain64 = {};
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
            // A list saved by a Windows editor starts with a byte-order mark,
            // which would hide its first line.
            if (number == 1 && text.substr(0, kByteOrderMark.size()) == kByteOrderMark)
                text.remove_prefix(kByteOrderMark.size());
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

        // b3sum writes plain lines of 64 digits: a list of them fails under
        // every algorithm quorsum tries for that length.
        if (m_plain64.failed > 0 && m_plain64.matched == 0 && !m_o.status)
            Complain(QuoteName(shownList) + ": its digests of 64 hex digits match no algorithm tried; they may be "
                     "BLAKE3, which quorsum does not have: check such a list with b3sum");
        // Lines that hold a checksum no algorithm at hand may check are told as
        // such, even when the list holds nothing else.
        if (!c.properlyFormatted && c.unchecked == 0) {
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
    // several and none of them has it, or when the list's name names an
    // algorithm of another length: it holds a digest, but no algorithm at
    // hand may check it. With one algorithm named, the list is read as that
    // algorithm's coreutils tool reads it, and such a line is only
    // improperly formatted.
    bool Uncheckable(const std::string& digest) const {
        return !(m_o.algorithmGiven && m_o.rows.size() == 1) && SomeAlgorithmHasLength(digest.size());
    }

    // The attribution of a GNU line of `digits` hex digits in the current
    // list: worked out once per length, not per line.
    std::shared_ptr<const Attribution> AttributionFor(std::size_t digits) {
        auto& attribution = m_candidates[digits];
        if (!attribution)
            attribution = std::make_shared<const Attribution>(
                Attribute(std::nullopt, digits, m_o.algorithmGiven ? m_o.rows : std::vector<std::size_t>{}, m_listRow));
        return attribution;
    }

    std::shared_ptr<const Attribution> TagAttribution(std::size_t row) {
        auto& attribution = m_tagRows[row];
        if (!attribution) attribution = std::make_shared<const Attribution>(Attribute(row, 0, {}, std::nullopt));
        return attribution;
    }

    // Said once per run for each kind, not per line.
    void TellNoneChosen(const std::string& digest, std::uintmax_t number, const std::string& list) {
        if (m_o.status || !m_toldNoneChosen.insert(digest.size()).second) return;
        const std::string text =
            QuoteName(list) + ": " + std::to_string(number) + ": " +
            (m_o.algorithmGiven ? std::string("no algorithm chosen with -a makes a")
                                : std::string("the list's name says ") + Caption(*m_listRow) + ", which makes no") +
            " digest of " + std::to_string(digest.size()) + " hex digits";
        m_pool.Then([text] { Complain(text); });
    }

    // With -w: which algorithms lines of a shared length are tried under,
    // and which of that length are not, being weaker.
    void TellTaken(const Attribution& a, std::size_t digits, std::uintmax_t number, const std::string& list) {
        if (!m_o.warn || (a.rows.size() < 2 && a.weaker.empty()) || !m_toldTaken.insert(digits).second) return;
        std::vector<std::string> others, weaker;
        for (std::size_t i = 1; i < a.rows.size(); ++i) others.push_back(Caption(a.rows[i]));
        for (std::size_t row : a.weaker) weaker.push_back(Caption(row));
        std::string text = QuoteName(list) + ": " + std::to_string(number) + ": digests of " + std::to_string(digits) +
                           " hex digits are taken as " + Caption(a.rows[0]) +
                           (others.empty() ? std::string(" only") : ", then tried as " + Alternatives(others));
        if (!weaker.empty())
            text += "; never as " + Alternatives(weaker) + (weaker.size() == 1 ? ", which is" : ", which are") +
                    " weaker";
        m_pool.Then([text] { Complain(text); });
    }

    void CountUnchecked(Counters& c, std::string text) {
        ++c.unchecked;
        if (!m_o.status && !text.empty()) m_pool.Then([text = std::move(text)] { Complain(text); });
    }

    // A file whose digest failed under the algorithm first taken, hashed
    // once more with every other candidate together, on a pool of its own
    // that runs while this one waits: one more read, on every processor,
    // with the progress line. Only a regular file is read again (a stream
    // was read once and is gone).
    bool MatchesAnother(const std::string& name, const std::vector<std::size_t>& others, const std::string& expected) {
        struct stat info {};
        if (stat(name.c_str(), &info) != 0 || !S_ISREG(info.st_mode) || LoadRows(others)) return false;
        bool match = false;
        HashPool again(m_o.jobs, false, FlushOutput, &m_progress);
        again.Submit(name, others, [&match, &expected](const std::string&, const HashResult& result) {
            for (const std::string& digest : result.digests) match |= SameHex(digest, expected);
        });
        again.DeliverAll();
        return match;
    }

    void CheckOne(std::string_view text, std::uintmax_t number, const std::string& list, bool isStdin, Counters& c) {
        const CheckLine parsed = ParseCheckLine(text);
        if (parsed.kind == CheckLine::Kind::Skip) return;
        if (parsed.kind == CheckLine::Kind::UnknownTag) {
            // It holds a checksum, maybe of the file that changed: it fails
            // the run, as rhash -c fails it.
            if (parsed.tag == "BLAKE3") {
                CountUnchecked(c, m_toldBlake3 ? "" : QuoteName(list) + ": " + std::to_string(number) + ": " + kNoBlake3);
                m_toldBlake3 = true;
            } else {
                CountUnchecked(c, m_o.warn ? QuoteName(list) + ": " + std::to_string(number) +
                                                 ": could not be checked: no " + parsed.tag + " in quorsum"
                                           : "");
            }
            return;
        }
        const bool hex = IsHex(parsed.digest);
        // The algorithms to try, the likeliest first (line_attribution.h).
        std::shared_ptr<const Attribution> attribution = kNone;
        if (parsed.kind == CheckLine::Kind::Bsd || parsed.kind == CheckLine::Kind::Sfv)
            attribution = TagAttribution(*parsed.row);
        else if (parsed.kind == CheckLine::Kind::Gnu && hex)
            attribution = AttributionFor(parsed.digest.size());
        const std::vector<std::size_t>& rows = attribution->rows;
        const bool wellFormed = !rows.empty() && hex && parsed.digest.size() == 2 * DigestBytes(rows.front()) &&
                                !(isStdin && parsed.name == "-");
        if (rows.empty() && parsed.kind == CheckLine::Kind::Gnu && hex && Uncheckable(parsed.digest)) {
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

        TellTaken(*attribution, parsed.digest.size(), number, list);
        if (const auto failure = LoadRows({rows.front()})) {
            m_pool.Then([text = *failure] { Complain(text); });
            ++c.unreadable;
            return;
        }
        // The file is hashed by the pool; its verdict is told here, in the
        // order of the list's lines.
        std::string expected = parsed.littleEndian ? SwapHexByteOrder(parsed.digest) : parsed.digest;
        m_pool.Submit(parsed.name, {rows.front()}, [this, &c, shown, attribution, list, expected = std::move(expected)](const std::string& name, const HashResult& result) {
            if (!result.ok) {
                if (m_o.ignoreMissing && result.error == ENOENT) return;
                ComplainAbout(name, result.error);
                ++c.unreadable;
                if (!m_o.status) WriteWhole(shown + ": FAILED open or read\n");
                return;
            }
            // A digest that matches under another algorithm it may be (one at
            // least as strong, when nothing named the first) is a true match
            // too: tried only when the first one failed.
            const std::vector<std::size_t>& rows = attribution->rows;
            bool match = SameHex(result.digests[0], expected);
            if (!match && rows.size() > 1)
                match = MatchesAnother(name, std::vector<std::size_t>(rows.begin() + 1, rows.end()), expected);
            if (match) c.matched = true;
            else ++c.mismatched;
            if (!m_o.status) {
                if (!match) WriteWhole(shown + ": FAILED\n");
                else if (!m_o.quiet) WriteWhole(shown + ": OK\n");
            }
            if (attribution->knownBy == KnownBy::Length && expected.size() == 64) ++(match ? m_plain64.matched : m_plain64.failed);
        }, HashPool::Known::Listed);
    }

    const Options& m_o;
    HashPool& m_pool;
    Progress& m_progress;
    std::string m_type;
    std::optional<std::size_t> m_listRow;     // the algorithm the list's name names
    std::set<std::size_t> m_toldNoneChosen;  // digest lengths already told of
    std::set<std::size_t> m_toldTaken;
    bool m_toldBlake3 = false;
    struct {
        std::uintmax_t matched = 0, failed = 0;
    } m_plain64;  // lines of 64 digits that nothing named, in the current list
    std::map<std::size_t, std::shared_ptr<const Attribution>> m_candidates;  // by digest length, for the current list
    std::map<std::size_t, std::shared_ptr<const Attribution>> m_tagRows;
    inline static const auto kNone = std::make_shared<const Attribution>();
};

}  // namespace

int CheckLists(const Options& o) {
    const bool listFromStdin = o.files.empty() || std::find(o.files.begin(), o.files.end(), "-") != o.files.end();
    Progress progress(ShowProgress(o.progress, listFromStdin), std::chrono::seconds(1));
    HashPool pool(o.jobs, false, FlushOutput, &progress);
    ListChecker checker(o, pool, progress);
    bool ok = true;
    if (o.files.empty()) ok &= checker.Check("-");
    for (const std::string& list : o.files) ok &= checker.Check(list);
    return ok ? 0 : 1;
}

}  // namespace quorlin::cli
