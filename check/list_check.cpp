#include "list_check.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "algorithm_names.h"
#include "algorithm_table.h"
#include "check_line.h"
#include "control_file.h"
#include "digest_text.h"
#include "folder_walk.h"
#include "hash_pool.h"
#include "line_attribution.h"
#include "list_lines.h"
#include "multi_hash.h"
#include "translation.h"

namespace quorlin::check {

bool SameHex(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if ((a[i] | 0x20) != (b[i] | 0x20)) return false;
    return true;
}

std::string NamesFolder(ListSettings::NamesFrom rule, const std::string& listName) {
    if (rule == ListSettings::NamesFrom::WorkingFolder || listName == "-") return {};
    return FolderOf(listName);
}

std::string BareDigestName(const std::string& listName) {
    const std::string base = BaseName(listName);
    const std::size_t dot = base.rfind('.');
    if (listName == "-" || dot == std::string::npos || dot == 0 || !RowNamedByList(base)) return {};
    return base.substr(0, dot);
}

std::string ListedName(const std::string& folder, const std::string& name, bool escaped) {
    if (escaped || name.find('\\') == std::string::npos) return name;
    struct stat info {};
    if (lstat(Joined(folder, name).c_str(), &info) == 0 || errno != ENOENT) return name;
    std::string windows = name;
    std::replace(windows.begin(), windows.end(), '\\', '/');
    return lstat(Joined(folder, windows).c_str(), &info) == 0 ? windows : name;
}

std::string ListedPath(const std::string& folder, const std::string& name, bool escaped) {
    return Joined(folder, ListedName(folder, name, escaped));
}

void ListTally::Count(const LineVerdict& verdict) {
    switch (verdict.status) {
    case LineStatus::Ok: ++ok; break;
    case LineStatus::Failed: ++failed; break;
    case LineStatus::Missing: missing += verdict.ignored ? 0 : 1; break;
    case LineStatus::Unreadable: ++unreadable; break;
    case LineStatus::Unchecked: ++unchecked; break;
    case LineStatus::Misformatted: ++misformatted; break;
    }
}

bool ListTally::Passed(bool strict) const {
    return openError == 0 && !stopped && !readError && properlyFormatted && ok > 0 && failed == 0 &&
           unreadable == 0 && missing == 0 && unchecked == 0 && (!strict || misformatted == 0);
}

std::vector<std::string> ListTally::Warnings() const {
    // coreutils' warnings, in its words in every language.
    std::vector<std::string> out;
    const auto warn = [&out](std::uintmax_t n, const char* one, const char* many) {
        if (n != 0) out.push_back(Fill(TranslatedPlural(one, many, static_cast<unsigned long>(n)), {std::to_string(n)}));
    };
    warn(misformatted, QUORLIN_PLURAL("WARNING: %1 line is improperly formatted", "WARNING: %1 lines are improperly formatted"));
    warn(unchecked, QUORLIN_PLURAL("WARNING: %1 line could not be checked", "WARNING: %1 lines could not be checked"));
    warn(unreadable + missing, QUORLIN_PLURAL("WARNING: %1 listed file could not be read", "WARNING: %1 listed files could not be read"));
    warn(failed, QUORLIN_PLURAL("WARNING: %1 computed checksum did NOT match", "WARNING: %1 computed checksums did NOT match"));
    return out;
}

ListChecker::ListChecker(ListSettings settings, HashPool& pool, std::function<void()> beforeWait,
                         ProgressSink* progress)
    : m_settings(std::move(settings)), m_pool(pool), m_beforeWait(std::move(beforeWait)), m_progress(progress) {}

ListTally ListChecker::Check(const std::string& listName, ListReport& report) {
    ListTally tally;
    m_unvouched = m_settings.goodSignatureRequired;  // no signature was found
    const bool isStdin = listName == "-";
    const int fd = isStdin ? STDIN_FILENO : open(listName.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        tally.openError = errno;
        return tally;
    }
    CheckLines(listName, fd, isStdin, 1, tally, report);
    if (!isStdin) close(fd);
    return tally;
}

ListTally ListChecker::Check(const std::string& listName, const SignedList& signedList, ListReport& report) {
    ListTally tally;
    m_unvouched = signedList.LinesUnvouched(m_settings.goodSignatureRequired);
    if (signedList.readError != 0) {
        tally.openError = signedList.readError;
        return tally;
    }
    // The very bytes that were verified, read from memory: the list on disk
    // may have changed since.
    const int fd = memfd_create("signed list", MFD_CLOEXEC);
    if (fd < 0) {
        tally.openError = errno;
        return tally;
    }
    std::size_t written = 0;
    while (written < signedList.text.size()) {
        const ssize_t n = write(fd, signedList.text.data() + written, signedList.text.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            tally.openError = n < 0 ? errno : EIO;
            close(fd);
            return tally;
        }
        written += static_cast<std::size_t>(n);
    }
    lseek(fd, 0, SEEK_SET);
    CheckLines(listName, fd, false, signedList.firstLine, tally, report, signedList.outside);
    close(fd);
    return tally;
}

void ListChecker::CheckLines(const std::string& listName, int fd, bool isStdin, std::uintmax_t firstLine,
                             ListTally& tally, ListReport& report,
                             const std::vector<std::pair<std::uintmax_t, std::string>>& outside) {
    m_listRow = isStdin ? std::nullopt : RowNamedByList(listName);
    m_folder = NamesFolder(m_settings.namesFrom, listName);
    // The file a bare digest is of lies beside its list, wherever the list
    // is named from.
    m_bareName = BareDigestName(listName);
    if (!m_bareName.empty() && m_folder.empty()) m_bareName = Joined(FolderOf(listName), m_bareName);
    m_byLength.clear();
    m_byBase32Length.clear();
    // A line outside the signed text is never checked: told in its place.
    auto notSigned = outside.begin();
    auto tellOutside = [&](std::uintmax_t before) {
        for (; notSigned != outside.end() && notSigned->first < before; ++notSigned) {
            if (m_settings.onlyLine && notSigned->first != *m_settings.onlyLine) continue;
            LineVerdict v;
            v.line = notSigned->first;
            v.name = notSigned->second;
            v.status = LineStatus::Unchecked;
            v.why = UncheckedWhy::NotSigned;
            tally.Count(v);
            report.Listed(v);
            Tell(report, std::move(v));
        }
    };
    ListLines lines(fd);
    bool controlFile = false;
    std::vector<std::pair<std::uintmax_t, std::string>> control;
    for (;;) {
        if (m_cancelled) break;
        // A list that arrives slowly down a pipe: what is hashed so far is
        // told before waiting for its next line.
        if (lines.MightBlock()) {
            m_pool.DeliverAll();
            if (m_beforeWait) m_beforeWait();
        }
        std::string_view text;
        if (!lines.Next(text)) break;
        const std::uintmax_t number = lines.Number() + firstLine - 1;
        tellOutside(number);
        // A control file is read whole before any of it is checked: a file
        // is checked under the strongest of the fields that list it.
        if (lines.Number() == 1 && StartsAsControlFile(text)) controlFile = true;
        if (controlFile) {
            control.emplace_back(number, std::string(text));
            continue;
        }
        if (m_settings.onlyLine && number != *m_settings.onlyLine) {
            if (number > *m_settings.onlyLine && notSigned == outside.end()) break;
            continue;
        }
        CheckOne(text, number, isStdin, tally, report);
    }
    if (controlFile && !m_cancelled && lines.Error() == 0) CheckControlFile(listName, isStdin, control, tally, report);
    if (!m_cancelled) tellOutside(UINTMAX_MAX);
    m_pool.Drain();
    tally.stopped = m_cancelled;
    tally.readError = lines.Error() != 0;
}

void ListChecker::CheckControlFile(const std::string& listName, bool isStdin,
                                   const std::vector<std::pair<std::uintmax_t, std::string>>& lines, ListTally& tally,
                                   ListReport& report) {
    const auto only = [this](std::uintmax_t number) {
        return !m_settings.onlyLine || number == *m_settings.onlyLine;
    };
    const ControlFile control =
        ReadControlFile(lines, m_settings.algorithmGiven ? m_settings.rows : std::vector<std::size_t>{});
    if (!control.listsFiles) {
        // A list whose first line only looked like a field.
        for (const auto& [number, text] : lines)
            if (only(number)) CheckOne(text, number, isStdin, tally, report);
        return;
    }
    // Its names are its folder's, as a mirror and a source package lay
    // them out, whichever folder quorsum runs in.
    if (!isStdin) m_folder = NamesFolder(ListSettings::NamesFrom::ListsFolder, listName);
    std::size_t entry = 0, malformed = 0;
    while (entry < control.entries.size() || malformed < control.malformed.size()) {
        const bool bad = malformed < control.malformed.size() &&
                         (entry == control.entries.size() || control.malformed[malformed] < control.entries[entry].line);
        if (bad) {
            const std::uintmax_t number = control.malformed[malformed++];
            if (!only(number)) continue;
            LineVerdict verdict;
            verdict.line = number;
            const auto text = std::find_if(lines.begin(), lines.end(), [number](const auto& l) { return l.first == number; });
            verdict.name = text->second;
            TellMisformatted(verdict, tally, report);
        } else {
            const ControlEntry& e = control.entries[entry++];
            if (only(e.line)) CheckControlEntry(e, tally, report);
        }
    }
}

// A file a control file lists: OK when its digest and its size are the
// listed ones.
void ListChecker::CheckControlEntry(const ControlEntry& entry, ListTally& tally, ListReport& report) {
    LineVerdict verdict;
    verdict.line = entry.line;
    verdict.name = entry.name;
    verdict.row = entry.row;
    verdict.expected = *ListedDigest(entry.row, entry.digest);
    tally.properlyFormatted = true;
    report.Listed(verdict);
    if (TellUnvouched(verdict, tally, report)) return;
    if (TellUnloaded({entry.row}, verdict, tally, report)) return;
    m_pool.Submit(
        ListedPath(m_folder, entry.name, false), {entry.row},
        [this, &tally, &report, size = entry.size, verdict = std::move(verdict)](const std::string&,
                                                                              const HashResult& result) mutable {
            if (TellUnread(result, verdict, tally, report)) return;
            verdict.computed = result.digests[0];
            const bool match = SameHex(verdict.computed, verdict.expected) && result.bytes == size;
            verdict.status = match ? LineStatus::Ok : LineStatus::Failed;
            tally.Count(verdict);
            report.Verdict(verdict);
        },
        HashPool::Known::Listed);
}

// A GNU line whose digest has the length of some algorithm, when -a names
// several and none of them has it, or when the list's name names an
// algorithm of another length: it holds a digest, but no algorithm at hand
// may check it. With one algorithm named, the list is read as that
// algorithm's coreutils tool reads it, and such a line is only improperly
// formatted.
bool ListChecker::Uncheckable(std::size_t digits) const {
    return !(m_settings.algorithmGiven && m_settings.rows.size() == 1) && SomeAlgorithmHasLength(digits);
}

// Worked out once per length, not per line.
std::shared_ptr<const Attribution> ListChecker::AttributionFor(std::size_t digits) {
    auto& attribution = m_byLength[digits];
    if (!attribution)
        attribution = std::make_shared<const Attribution>(Attribute(
            std::nullopt, digits, m_settings.algorithmGiven ? m_settings.rows : std::vector<std::size_t>{}, m_listRow));
    return attribution;
}

// A GNU line of base32 (rhash --tth, --aich): the row shown in base32 with
// that many characters, if -a and the list's name allow it. TTH's 39
// characters and AICH's 32 name them as surely as a length of hex digits
// names its usual algorithm; no other row is tried.
std::shared_ptr<const Attribution> ListChecker::Base32AttributionFor(std::size_t characters) {
    auto& attribution = m_byBase32Length[characters];
    if (!attribution) {
        Attribution a;
        for (std::size_t row = 0; row < kRowCount; ++row) {
            if (RowOf(row).displayRule != DisplayRule::Base32 || (8 * DigestBytes(row) + 4) / 5 != characters) continue;
            const bool chosen = !m_settings.algorithmGiven ||
                                std::find(m_settings.rows.begin(), m_settings.rows.end(), row) != m_settings.rows.end();
            if (chosen && (!m_listRow || *m_listRow == row)) a.rows.push_back(row);
        }
        a.knownBy = m_settings.algorithmGiven ? KnownBy::Option : m_listRow ? KnownBy::ListName : KnownBy::Length;
        attribution = std::make_shared<const Attribution>(std::move(a));
    }
    return attribution;
}

std::shared_ptr<const Attribution> ListChecker::TagAttribution(std::size_t row) {
    auto& attribution = m_byTag[row];
    if (!attribution) attribution = std::make_shared<const Attribution>(Attribute(row, 0, {}, std::nullopt));
    return attribution;
}

// A file whose digest failed under the algorithm first taken, hashed once
// more with every other candidate together, on a pool of its own that runs
// while this one waits: one more read, on every processor, with the
// progress. Only a regular file is read again (a stream was read once and
// is gone).
std::optional<std::size_t> ListChecker::MatchesAnother(const std::string& name, const std::vector<std::size_t>& others,
                                                       const std::string& expected,
                                                       std::map<std::size_t, std::string>& digests) {
    struct stat info {};
    if (stat(name.c_str(), &info) != 0 || !S_ISREG(info.st_mode) || LoadRows(others)) return std::nullopt;
    // The cheapest candidate alone first (BLAKE3 among 64-digit digests,
    // the usual case of an unnamed list that is not SHA-256), then the rest
    // together in one more read: an intact file of a fast algorithm costs
    // little more than its first look.
    std::vector<std::size_t> byCost = others;
    std::stable_sort(byCost.begin(), byCost.end(),
                     [](std::size_t a, std::size_t b) { return RowOf(a).costPerMiB < RowOf(b).costPerMiB; });
    std::vector<std::vector<std::size_t>> looks{{byCost.front()}};
    if (byCost.size() > 1) looks.emplace_back(byCost.begin() + 1, byCost.end());
    std::optional<std::size_t> match;
    for (const std::vector<std::size_t>& rows : looks) {
        HashPool again(m_settings.jobs, false, m_beforeWait, m_progress);
        {
            std::lock_guard lock(m_againMutex);
            if (m_cancelled) return std::nullopt;
            m_again = &again;
        }
        again.Submit(name, rows, [&match, &rows, &expected, &digests](const std::string&, const HashResult& result) {
            for (std::size_t i = 0; i < result.digests.size(); ++i) {
                digests[rows[i]] = result.digests[i];
                // In the form this row shows (TTH's base32 for a Tiger line's hex).
                const auto listed = ListedDigest(rows[i], expected);
                if (!match && listed && SameHex(result.digests[i], *listed)) match = rows[i];
            }
        });
        again.DeliverAll();
        std::lock_guard lock(m_againMutex);
        m_again = nullptr;
        if (match) break;
    }
    return match;
}

// A list of digests known by their length alone is most likely of one
// algorithm throughout: once a line matched under a later candidate, the
// lines after it are tried under that one first. The candidates stay the
// same, so no line is ever tried under a weaker one.
void ListChecker::Learn(const Attribution& used, std::size_t digits, std::size_t matched) {
    if (used.knownBy != KnownBy::Length) return;
    auto& current = m_byLength[digits];
    if (!current || current->rows.empty() || current->rows.front() == matched) return;
    auto learned = std::make_shared<Attribution>(*current);
    auto& rows = learned->rows;
    const auto at = std::find(rows.begin(), rows.end(), matched);
    if (at == rows.end()) return;
    std::rotate(rows.begin(), at, at + 1);
    current = std::move(learned);
}

void ListChecker::Cancel() {
    std::lock_guard lock(m_againMutex);
    m_cancelled = true;
    m_pool.Cancel();
    if (m_again != nullptr) m_again->Cancel();
}

// A checksum line of a list no signature vouches for, where one must: not
// hashed, never OK, told as such.
bool ListChecker::TellUnvouched(LineVerdict& verdict, ListTally& tally, ListReport& report) {
    if (!m_unvouched) return false;
    verdict.status = LineStatus::Unchecked;
    verdict.why = UncheckedWhy::NotVouched;
    tally.Count(verdict);
    Tell(report, std::move(verdict));
    return true;
}

// A line that names no digest quorsum can check: improperly formatted,
// listed and told as such.
void ListChecker::TellMisformatted(LineVerdict& verdict, ListTally& tally, ListReport& report) {
    verdict.status = LineStatus::Misformatted;
    tally.Count(verdict);
    report.Listed(verdict);
    Tell(report, std::move(verdict));
}

// A line whose algorithms' library cannot be loaded could not be read:
// told, never hashed.
bool ListChecker::TellUnloaded(const std::vector<std::size_t>& rows, LineVerdict& verdict, ListTally& tally,
                               ListReport& report) {
    const auto failure = LoadRows(rows);
    if (!failure) return false;
    verdict.status = LineStatus::Unreadable;
    verdict.reason = *failure;
    tally.Count(verdict);
    Tell(report, std::move(verdict));
    return true;
}

// A verdict known before any hashing is still told in the list's order.
void ListChecker::Tell(ListReport& report, LineVerdict verdict) {
    m_pool.Then([&report, verdict = std::move(verdict)] { report.Verdict(verdict); });
}

void ListChecker::CheckOne(std::string_view text, std::uintmax_t number, bool isStdin, ListTally& tally,
                           ListReport& report) {
    CheckLine parsed = ParseCheckLine(text);
    if (parsed.kind == CheckLine::Kind::Columns) {
        // "photo 20231231 1A2B3C4D" is an SFV line of "photo 20231231" as
        // much as rhash's columns of "photo": the line's other reading wins
        // when its file is there, as it did before columns were read.
        struct stat info {};
        const CheckLine other = ParseCheckLine(text, false);
        if (other.kind != CheckLine::Kind::Malformed && other.kind != CheckLine::Kind::Skip &&
            lstat(ListedPath(m_folder, other.name, other.escaped).c_str(), &info) == 0)
            parsed = other;
    }
    if (parsed.kind == CheckLine::Kind::Skip) return;
    // A GNU reading whose digest is none (neither hex nor base32 of a
    // length some algorithm makes) is an SFV line whose name holds two
    // blanks, as quorsum --sfv writes it.
    if (parsed.kind == CheckLine::Kind::Gnu && !parsed.escaped &&
        !(IsHex(parsed.digest) && SomeAlgorithmHasLength(parsed.digest.size())) &&
        Base32AttributionFor(parsed.digest.size())->rows.empty())
        if (CheckLine sfv = ParseSfvLine(text); sfv.kind == CheckLine::Kind::Sfv) parsed = std::move(sfv);
    // With -a and no CRC32 among its algorithms, the list is read as their
    // coreutils tools read it: an SFV line ("a note 12345678") is none; with
    // one algorithm, so is rhash's padded tag ("SHA256  (f) = ").
    if (parsed.kind == CheckLine::Kind::Sfv && m_settings.algorithmGiven &&
        std::find(m_settings.rows.begin(), m_settings.rows.end(), *parsed.row) == m_settings.rows.end())
        parsed.kind = CheckLine::Kind::Malformed;
    if (parsed.kind == CheckLine::Kind::Bsd && parsed.paddedTag && m_settings.algorithmGiven && m_settings.rows.size() == 1)
        parsed.kind = CheckLine::Kind::Malformed;
    if (parsed.kind == CheckLine::Kind::Malformed && !m_bareName.empty()) {
        // The one bare digest of a FILE.ALGORITHM list: FILE's.
        std::string_view digest = text;
        while (!digest.empty() && (digest.back() == '\r' || digest.back() == ' ' || digest.back() == '\t'))
            digest.remove_suffix(1);
        while (!digest.empty() && (digest.front() == ' ' || digest.front() == '\t')) digest.remove_prefix(1);
        // rhash's base32 digests too, in a list named after TTH or AICH.
        const bool base32 = m_listRow && RowOf(*m_listRow).displayRule == DisplayRule::Base32 &&
                            std::all_of(digest.begin(), digest.end(), [](char c) {
                                return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '2' && c <= '7');
                            });
        if (!digest.empty() && (IsHex(digest) || base32)) {
            parsed.kind = CheckLine::Kind::Gnu;
            parsed.name = m_bareName;
            parsed.digest = std::string(digest);
        }
    }
    if (parsed.kind != CheckLine::Kind::Malformed) m_bareName.clear();  // one bare digest, before any other line
    LineVerdict verdict;
    verdict.line = number;
    verdict.name = parsed.name;
    verdict.expected = parsed.digest;
    verdict.escaped = parsed.escaped;
    if (parsed.kind == CheckLine::Kind::UnknownTag) {
        // It holds a checksum, maybe of the file that changed: it fails the
        // list, as rhash -c fails it.
        verdict.status = LineStatus::Unchecked;
        verdict.why = UncheckedWhy::UnknownTag;
        verdict.tag = parsed.tag;
        tally.Count(verdict);
        report.Listed(verdict);
        Tell(report, std::move(verdict));
        return;
    }
    if (parsed.kind == CheckLine::Kind::Columns) {
        CheckColumns(parsed, std::move(verdict), tally, report);
        return;
    }
    if (parsed.kind == CheckLine::Kind::Link) {
        CheckLink(parsed, std::move(verdict), tally, report);
        return;
    }
    const bool hex = IsHex(parsed.digest);
    // The algorithms to try, the likeliest first (line_attribution.h).
    static const auto kNone = std::make_shared<const Attribution>();
    std::shared_ptr<const Attribution> attribution = kNone;
    if (parsed.kind == CheckLine::Kind::Bsd || parsed.kind == CheckLine::Kind::Sfv)
        attribution = TagAttribution(*parsed.row);
    else if (parsed.kind == CheckLine::Kind::Gnu && hex)
        attribution = AttributionFor(parsed.digest.size());
    else if (parsed.kind == CheckLine::Kind::Gnu)
        attribution = Base32AttributionFor(parsed.digest.size());
    const std::vector<std::size_t>& rows = attribution->rows;
    // The digest in the form its first algorithm shows: hex, or base32 for
    // TTH and AICH, whichever of the two the line holds.
    const std::optional<std::string> listed = rows.empty() ? std::nullopt : ListedDigest(rows.front(), parsed.digest);
    const bool wellFormed = listed && !(isStdin && parsed.name == "-");
    if (rows.empty() && parsed.kind == CheckLine::Kind::Gnu && hex && Uncheckable(parsed.digest.size())) {
        verdict.status = LineStatus::Unchecked;
        verdict.why = UncheckedWhy::NoneOfThisLength;
        tally.Count(verdict);
        report.Listed(verdict);
        Tell(report, std::move(verdict));
        return;
    }
    if (!wellFormed) {
        verdict.status = LineStatus::Misformatted;
        tally.Count(verdict);
        LineVerdict shown = verdict;
        shown.name = std::string(text);
        report.Listed(shown);
        Tell(report, std::move(verdict));
        return;
    }
    tally.properlyFormatted = true;
    if ((rows.size() > 1 || !attribution->weaker.empty()) && m_toldTaken.insert(parsed.digest.size()).second)
        m_pool.Then([&report, attribution, digits = parsed.digest.size(), number] {
            report.Taken(*attribution, digits, number);
        });
    verdict.row = rows.front();
    verdict.expected = *listed;
    if (parsed.littleEndian) verdict.expected = SwapHexByteOrder(verdict.expected);
    report.Listed(verdict);
    if (TellUnvouched(verdict, tally, report)) return;
    if (TellUnloaded({rows.front()}, verdict, tally, report)) return;
    // The file is hashed by the pool; its verdict is told in the order of
    // the list's lines.
    m_pool.Submit(
        ListedPath(m_folder, parsed.name, parsed.escaped), {rows.front()},
        [this, &tally, &report, attribution, verdict = std::move(verdict)](const std::string& name,
                                                                          const HashResult& result) mutable {
            Judge(name, result, *attribution, std::move(verdict), tally, report);
        },
        HashPool::Known::Listed);
}

namespace {
// The algorithm a column of rhash's is named by before it matched, or when
// it did not: the one its length usually is, when it may be that one (MD5,
// not MD4, for 32 digits), else the strongest it may be. --audit looks for a
// moved file under it too.
std::size_t NamedCandidate(const std::vector<std::size_t>& candidates, const std::string& column) {
    const std::size_t usual = IsHex(column) ? UsualRowForLength(column.size()).value_or(kAllRows) : kAllRows;
    if (std::find(candidates.begin(), candidates.end(), usual) != candidates.end()) return usual;
    std::size_t row = candidates.front();
    for (std::size_t r : candidates)
        if (StrengthOf(r) > StrengthOf(row)) row = r;
    return row;
}
}  // namespace

// rhash's line of several algorithms with no tags ("NAME  MD5  SHA1
// ED2K"): rhash writes its columns in the order of its algorithms' numbers,
// so each column may be only those algorithms of its length that keep that
// order with the columns around it ("32 digits after SHA-1's 40" is ED2K or
// Snefru-128, never MD5). The file is read once with all of them. Every
// column must match, in that order; and since nothing named them, at least
// one column must match as an algorithm as strong as the usual one of its
// length, or the line could not be checked (two MD4-strength columns vouch
// for no more than MD4).
void ListChecker::CheckColumns(const CheckLine& parsed, LineVerdict verdict, ListTally& tally, ListReport& report) {
    const std::size_t n = parsed.columns.size();
    std::vector<std::vector<std::size_t>> candidates(n);
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t row = 0; row < kRowCount; ++row) {
            if (RowOf(row).rhashId == 0 || !ListedDigest(row, parsed.columns[i])) continue;
            if (m_settings.algorithmGiven &&
                std::find(m_settings.rows.begin(), m_settings.rows.end(), row) == m_settings.rows.end())
                continue;
            candidates[i].push_back(row);
        }
        std::sort(candidates[i].begin(), candidates[i].end(),
                  [](std::size_t a, std::size_t b) { return RowOf(a).rhashId < RowOf(b).rhashId; });
    }
    // Keep the order: each column above the least its left neighbours can
    // be, below the most its right neighbours can be.
    unsigned floor = 0;
    for (auto& c : candidates) {
        c.erase(std::remove_if(c.begin(), c.end(), [floor](std::size_t r) { return RowOf(r).rhashId <= floor; }), c.end());
        if (!c.empty()) floor = RowOf(c.front()).rhashId;
    }
    unsigned ceiling = ~0u;
    for (auto c = candidates.rbegin(); c != candidates.rend(); ++c) {
        c->erase(std::remove_if(c->begin(), c->end(), [ceiling](std::size_t r) { return RowOf(r).rhashId >= ceiling; }),
                 c->end());
        if (!c->empty()) ceiling = RowOf(c->back()).rhashId;
    }
    const bool possible = std::none_of(candidates.begin(), candidates.end(), [](const auto& c) { return c.empty(); });
    if (!possible) {
        TellMisformatted(verdict, tally, report);
        return;
    }
    tally.properlyFormatted = true;
    verdict.row = NamedCandidate(candidates.front(), parsed.columns.front());
    verdict.expected = *ListedDigest(*verdict.row, parsed.columns.front());
    report.Listed(verdict);
    if (TellUnvouched(verdict, tally, report)) return;
    std::vector<std::size_t> rows;
    for (const auto& c : candidates)
        for (std::size_t r : c)
            if (std::find(rows.begin(), rows.end(), r) == rows.end()) rows.push_back(r);
    if (TellUnloaded(rows, verdict, tally, report)) return;
    m_pool.Submit(
        ListedPath(m_folder, parsed.name, false), rows,
        [this, &tally, &report, candidates, rows, columns = parsed.columns, verdict = std::move(verdict)](
            const std::string&, const HashResult& result) mutable {
            JudgeColumns(result, candidates, rows, columns, std::move(verdict), tally, report);
        },
        HashPool::Known::Listed);
}

// A listed file the pool could not read: missing or unreadable, told; one
// the cancelled pool did not finish has no verdict. False when it was read.
bool ListChecker::TellUnread(const HashResult& result, LineVerdict& verdict, ListTally& tally, ListReport& report) {
    if (result.ok) return false;
    if (result.error == ECANCELED && m_cancelled) return true;
    verdict.error = result.error;
    if (result.error == ENOENT) {
        verdict.status = LineStatus::Missing;
        verdict.ignored = m_settings.ignoreMissing;
    } else {
        verdict.status = LineStatus::Unreadable;
    }
    tally.Count(verdict);
    report.Verdict(verdict);
    return true;
}

void ListChecker::JudgeColumns(const HashResult& result, const std::vector<std::vector<std::size_t>>& candidates,
                               const std::vector<std::size_t>& rows, const std::vector<std::string>& columns,
                               LineVerdict verdict, ListTally& tally, ListReport& report) {
    if (TellUnread(result, verdict, tally, report)) return;
    const auto computed = [&](std::size_t row) -> const std::string& {
        return result.digests[static_cast<std::size_t>(std::find(rows.begin(), rows.end(), row) - rows.begin())];
    };
    // Left to right, the first algorithm in rhash's order that matches: the
    // least each column can be leaves the most to the columns after it.
    unsigned floor = 0;
    std::vector<std::size_t> matched;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        std::optional<std::size_t> found;
        for (std::size_t row : candidates[i]) {
            if (RowOf(row).rhashId <= floor) continue;
            if (SameHex(computed(row), *ListedDigest(row, columns[i]))) {
                found = row;
                break;
            }
        }
        if (!found) {
            const std::size_t row = NamedCandidate(candidates[i], columns[i]);
            verdict.row = row;
            verdict.expected = *ListedDigest(row, columns[i]);
            verdict.computed = computed(row);
            verdict.status = LineStatus::Failed;
            tally.Count(verdict);
            report.Verdict(verdict);
            return;
        }
        floor = RowOf(*found).rhashId;
        matched.push_back(*found);
    }
    // What vouches for the file: the strongest column matched.
    std::size_t strongest = 0;
    bool vouched = m_settings.algorithmGiven;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (StrengthOf(matched[i]) > StrengthOf(matched[strongest])) strongest = i;
        const std::optional<std::size_t> usual =
            IsHex(columns[i]) ? UsualRowForLength(columns[i].size()) : std::optional<std::size_t>(matched[i]);
        if (!usual || StrengthOf(matched[i]) >= StrengthOf(*usual)) vouched = true;
    }
    verdict.row = matched[strongest];
    verdict.expected = *ListedDigest(matched[strongest], columns[strongest]);
    verdict.computed = computed(matched[strongest]);
    if (!vouched) {
        verdict.status = LineStatus::Unchecked;
        verdict.why = UncheckedWhy::OnlyWeaker;
        verdict.compared = matched;
    } else {
        verdict.status = LineStatus::Ok;
    }
    tally.Count(verdict);
    report.Verdict(verdict);
}

// A magnet or ed2k link: the file is read once with every algorithm the
// link names (the ones -a allows, when it is given), and is OK only when
// each digest matches. BTIH, a digest of the file's name as well as its
// bytes, is left to the others; a link with nothing else names nothing to
// check, and one with a digest that cannot be read is no checksum line.
// SHA-1's URN is in base32.
void ListChecker::CheckLink(const CheckLine& parsed, LineVerdict verdict, ListTally& tally, ListReport& report) {
    std::vector<std::size_t> rows;
    std::vector<std::string> digests;
    for (const auto& [row, digest] : parsed.tagged) {
        if (RowOf(row).namesInput) continue;
        if (m_settings.algorithmGiven &&
            std::find(m_settings.rows.begin(), m_settings.rows.end(), row) == m_settings.rows.end())
            continue;
        const bool sha1Urn = std::string_view(RowOf(row).magnetName) == "sha1";
        const auto listed = sha1Urn ? Base32ToHex(digest, DigestBytes(row)) : ListedDigest(row, digest);
        // A digest the link names but that cannot be read makes the line
        // none: the others would vouch for less than the link says.
        if (!listed) {
            rows.clear();
            break;
        }
        rows.push_back(row);
        digests.push_back(*listed);
    }
    if (rows.empty()) {
        TellMisformatted(verdict, tally, report);
        return;
    }
    tally.properlyFormatted = true;
    // Named after its strongest algorithm.
    std::size_t strongest = 0;
    for (std::size_t i = 1; i < rows.size(); ++i)
        if (StrengthOf(rows[i]) > StrengthOf(rows[strongest])) strongest = i;
    verdict.row = rows[strongest];
    verdict.expected = digests[strongest];
    report.Listed(verdict);
    if (TellUnvouched(verdict, tally, report)) return;
    if (TellUnloaded(rows, verdict, tally, report)) return;
    m_pool.Submit(
        ListedPath(m_folder, parsed.name, false), rows,
        [this, &tally, &report, rows, digests, verdict = std::move(verdict)](const std::string&,
                                                                         const HashResult& result) mutable {
            if (TellUnread(result, verdict, tally, report)) return;
            verdict.status = LineStatus::Ok;
            for (std::size_t i = 0; i < rows.size(); ++i) {
                if (SameHex(result.digests[i], digests[i])) continue;
                verdict.row = rows[i];
                verdict.expected = digests[i];
                verdict.computed = result.digests[i];
                verdict.status = LineStatus::Failed;
                break;
            }
            if (verdict.status == LineStatus::Ok) {
                verdict.computed = result.digests[static_cast<std::size_t>(
                    std::find(rows.begin(), rows.end(), *verdict.row) - rows.begin())];
            }
            tally.Count(verdict);
            report.Verdict(verdict);
        },
        HashPool::Known::Listed);
}

// The verdict of a listed file the pool hashed under `attribution`'s first
// algorithm, told on the thread that runs Check.
void ListChecker::Judge(const std::string& name, const HashResult& result, const Attribution& attribution,
                        LineVerdict verdict, ListTally& tally, ListReport& report) {
    if (TellUnread(result, verdict, tally, report)) return;
    verdict.computed = result.digests[0];
    // A digest that matches under another algorithm it may be (one at least
    // as strong, when nothing named the first) is a true match too: tried
    // only when the first one failed.
    const std::vector<std::size_t>& rows = attribution.rows;
    bool match = SameHex(verdict.computed, verdict.expected);
    std::map<std::size_t, std::string> digests;  // under the other candidates
    if (!match && rows.size() > 1 && !m_cancelled) {
        if (auto other = MatchesAnother(name, std::vector<std::size_t>(rows.begin() + 1, rows.end()), verdict.expected,
                                        digests)) {
            match = true;
            verdict.row = *other;
            Learn(attribution, verdict.expected.size(), *other);
        }
    }
    // A second look cut short by Cancel is no verdict either.
    if (!match && m_cancelled) return;
    if (!match && attribution.knownBy == KnownBy::Length) {
        verdict.compared = rows;
        verdict.notTried = attribution.weaker;
        verdict.slow = attribution.slow;
        // A line of a list whose earlier lines matched under another
        // candidate failed as that algorithm's line.
        const auto& learned = m_byLength[verdict.expected.size()];
        if (learned && !learned->rows.empty() && learned->rows.front() != rows.front() &&
            digests.count(learned->rows.front()) != 0) {
            verdict.row = learned->rows.front();
            verdict.computed = digests[*verdict.row];
        }
    }
    verdict.status = match ? LineStatus::Ok : LineStatus::Failed;
    tally.Count(verdict);
    report.Verdict(verdict);
}

bool ListPasses(const ListTally& tally, const SignedList& signedList, const ListSettings& settings) {
    return tally.Passed(settings.strict) && !signedList.LinesUnvouched(settings.goodSignatureRequired);
}

CheckedList CheckList(ListChecker& checker, const ListSettings& settings, const std::string& listName,
                      const KeyChoice& choice, ListReport& report,
                      const std::function<void(const SignedList&)>& signaturesKnown, VerificationStop* stop) {
    CheckedList out;
    if (listName != "-" || !choice.signatureFile.empty()) out.signatures = VerifyList(listName, choice, stop);
    if (signaturesKnown) signaturesKnown(out.signatures);
    out.tally = out.signatures.Signed() || out.signatures.readError != 0 ? checker.Check(listName, out.signatures, report)
                                                                         : checker.Check(listName, report);
    out.passes = ListPasses(out.tally, out.signatures, settings);
    return out;
}

LineVerdict DownloadVerdict(const std::string& file, const SignedList& signedList) {
    LineVerdict line;
    line.line = 1;
    line.name = file;
    const bool bad = std::any_of(signedList.verdicts.begin(), signedList.verdicts.end(),
                                 [](const SignatureVerdict& v) { return v.status == SignatureStatus::Bad; });
    if (signedList.Vouched()) {
        line.status = LineStatus::Ok;
    } else if (bad) {
        line.status = LineStatus::Failed;
    } else {
        line.status = LineStatus::Unchecked;
        line.why = UncheckedWhy::NoGoodSignature;
    }
    return line;
}

}  // namespace quorlin::check
