// Checking a checksum list: each line taken apart, attributed to an algorithm,
// its file hashed on the parallel pool, and a verdict told for it, in the
// order of the list's lines. What a verdict is lives here alone; the front
// ends (quorsum's lines and messages, the window's list view) only show them.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "line_attribution.h"
#include "list_signature.h"

namespace quorlin::check {

struct CheckLine;
struct ControlEntry;

class HashPool;
struct HashResult;
class ProgressSink;

struct ListSettings {
    std::vector<std::size_t> rows;  // the algorithms the user named (-a), if any
    bool algorithmGiven = false;
    bool ignoreMissing = false;  // a missing file is neither a failure nor a match
    bool strict = false;         // an improperly formatted line fails the list
    unsigned jobs = 1;           // threads for the second look at a file that failed
    // Where a listed relative name is looked for: -c opens it from the
    // working folder, as coreutils does; --audit, --update and the list
    // window from the list's own folder, which they also walk.
    enum class NamesFrom { WorkingFolder, ListsFolder };
    NamesFrom namesFrom = NamesFrom::WorkingFolder;
    // Only a good signature lets a line be OK (--key, --require-signature):
    // without one, no line is.
    bool goodSignatureRequired = false;
    // Only this line of the list is checked (a window's "check this file
    // again"); the others are read past, told of and judged by nothing.
    std::optional<std::uintmax_t> onlyLine;
};

// The folder a list's relative names are opened from under `rule` ("" for
// the working folder).
std::string NamesFolder(ListSettings::NamesFrom rule, const std::string& listName);

// A download page's digest file: "disk.iso.sha256" holding the digest
// alone is the digest of "disk.iso". The name it gives a bare digest, for a
// list named FILE.ALGORITHM; "" for any other list.
std::string BareDigestName(const std::string& listName);

// The path a listed name is opened at, from `folder` ("" for the working
// folder). A list made on Windows separates folders with '\' ("sub\a.txt"):
// where the name holds one, was not escaped (a line that begins with a
// backslash keeps coreutils' meaning) and no file of that very name is
// there, it is taken as a folder separator, as rhash takes it, when that
// file exists.
std::string ListedPath(const std::string& folder, const std::string& name, bool escaped);
// The name itself, as ListedPath takes it ("sub/a.txt" for "sub\a.txt"
// where that is the file): what a walk of the folder finds it as.
std::string ListedName(const std::string& folder, const std::string& name, bool escaped);

enum class LineStatus {
    Ok,
    Failed,        // the file's digest differs from the listed one
    Missing,       // no such file
    Unreadable,    // opening or reading it failed (`error`), or its algorithm could not be loaded (`reason`)
    Unchecked,     // it holds a checksum no algorithm at hand may check (`why`)
    Misformatted,  // not a checksum line
};

enum class UncheckedWhy {
    None,
    UnknownTag,       // a BSD line whose tag names no algorithm here (`tag`)
    NoneOfThisLength,  // no algorithm the user or the list's name chose makes a digest of this length
    NotSigned,         // a line of a signed list outside the text its signature covers (`name`: the line)
    NoGoodSignature,   // a signed download whose signature does not vouch for it (unknown key, expired...)
    NotVouched,        // a checksum line of a list whose signature refutes it, or that lacks a good one
                       // where one is required: never hashed, never OK
    OnlyWeaker         // rhash's columns, each matched, but only as algorithms weaker than their lengths' usual
                       // ones (`compared`: those it matched as)
};

struct LineVerdict {
    std::uintmax_t line = 0;  // its number in the list, from 1
    std::string name;         // the file's name as listed, unescaped: its bytes
    LineStatus status = LineStatus::Misformatted;
    std::optional<std::size_t> row;  // the algorithm it was checked with (the one that matched, when another did)
    std::string expected;            // the listed digest, as written (xxhsum's little-endian lines turned)
    std::string computed;            // the file's digest under the algorithm first taken
    int error = 0;                   // Missing, Unreadable: the errno
    std::string reason;              // Unreadable without errno: why
    UncheckedWhy why = UncheckedWhy::None;
    std::string tag;  // UnknownTag
    bool ignored = false;  // Missing under ignoreMissing: counts for nothing
    bool escaped = false;  // the line began with a backslash (ListedName)
    // Failed, when nothing named the algorithm and the digest's length alone
    // chose it: every algorithm it was compared under (`compared`), and
    // those of its length not tried, being weaker (`notTried`). Such a line
    // may be intact under an algorithm only a name can allow.
    std::vector<std::size_t> compared;
    std::vector<std::size_t> notTried;
    std::vector<std::size_t> slow;  // those as strong, not tried as slow to compute (Attribution::slow)
};

// What the checker tells as it goes, on the thread that runs Check, in the
// order of the list's lines.
class ListReport {
public:
    virtual ~ListReport() = default;
    // Each line that is not a comment or blank, as soon as it is read and
    // before its verdict: what is known of it before its file is hashed
    // (`row`: the algorithm first taken; a line that is no checksum line
    // has status Misformatted and the whole line as its name). A front end
    // shows its rows from these, never from a reading of its own.
    virtual void Listed(const LineVerdict& line) { (void)line; }
    virtual void Verdict(const LineVerdict& verdict) = 0;
    // Once per digest length in a run, where lines of that length are tried
    // under more than one algorithm or some of that length are left out as
    // weaker: which, at the first such line.
    virtual void Taken(const Attribution& attribution, std::size_t digits, std::uintmax_t line) {
        (void)attribution, (void)digits, (void)line;
    }
};

struct ListTally {
    int openError = 0;        // the list could not be opened (errno)
    bool readError = false;   // reading the list failed part-way
    std::uintmax_t ok = 0, misformatted = 0, unchecked = 0, unreadable = 0, missing = 0, failed = 0;
    bool properlyFormatted = false;  // some line held a checksum
    bool stopped = false;

    // The list passes: it was read to its end, something matched, nothing failed, could not be read
    // or checked (a missing file counts as unreadable unless ignored), and
    // under strict every line was well formed.
    bool Passed(bool strict) const;
    // One line's verdict counted under its status (a missing file that is
    // ignored, under nothing): the one place a verdict is counted, by the
    // checker and by a front end that counts the lines it shows.
    void Count(const LineVerdict& verdict);
    // Whether the list held no checksum line at all.
    bool NoChecksumLines() const { return !properlyFormatted && unchecked == 0; }
    // The warnings -c ends a list with, as coreutils words them ("WARNING:
    // 1 computed checksum did NOT match"), without the program's name.
    std::vector<std::string> Warnings() const;
};

class ListChecker {
public:
    // `pool` hashes the listed files; `beforeWait` and `progress` are given
    // to the pool of the second look (a file that failed, tried under the
    // other algorithms its digest may be).
    ListChecker(ListSettings settings, HashPool& pool, std::function<void()> beforeWait, ProgressSink* progress);

    // Checks the list `listName` ("-" is standard input); relative names are
    // opened from the folder the settings' rule gives.
    ListTally Check(const std::string& listName, ListReport& report);
    // Checks the text a signed list's signatures were verified over, and
    // tells every line outside it as not covered (Unchecked, NotSigned),
    // all in the list's order and numbering.
    ListTally Check(const std::string& listName, const SignedList& signedList, ListReport& report);

    // Any thread: ends the check early, the file being read included. The
    // lines not checked get no verdict; the tally says it stopped. The
    // checker stays cancelled.
    void Cancel();

    // The algorithm the current list's name names, if any.
    std::optional<std::size_t> ListRow() const { return m_listRow; }

private:
    void CheckLines(const std::string& listName, int fd, bool isStdin, std::uintmax_t firstLine, ListTally& tally,
                    ListReport& report, const std::vector<std::pair<std::uintmax_t, std::string>>& outside = {});
    void CheckControlFile(const std::string& listName, bool isStdin,
                          const std::vector<std::pair<std::uintmax_t, std::string>>& lines, ListTally& tally,
                          ListReport& report);
    void CheckControlEntry(const ControlEntry& entry, ListTally& tally, ListReport& report);
    void CheckOne(std::string_view text, std::uintmax_t number, bool isStdin, ListTally& tally, ListReport& report);
    void CheckColumns(const CheckLine& parsed, LineVerdict verdict, ListTally& tally, ListReport& report);
    void CheckLink(const CheckLine& parsed, LineVerdict verdict, ListTally& tally, ListReport& report);
    std::shared_ptr<const Attribution> AttributionFor(std::size_t digits);
    void Learn(const Attribution& used, std::size_t digits, std::size_t matched);
    std::shared_ptr<const Attribution> TagAttribution(std::size_t row);
    std::shared_ptr<const Attribution> Base32AttributionFor(std::size_t characters);
    bool Uncheckable(std::size_t digits) const;
    std::optional<std::size_t> MatchesAnother(const std::string& name, const std::vector<std::size_t>& others,
                                              const std::string& expected, std::map<std::size_t, std::string>& digests);
    void Tell(ListReport& report, LineVerdict verdict);
    bool TellUnvouched(LineVerdict& verdict, ListTally& tally, ListReport& report);
    void TellMisformatted(LineVerdict& verdict, ListTally& tally, ListReport& report);
    bool TellUnloaded(const std::vector<std::size_t>& rows, LineVerdict& verdict, ListTally& tally, ListReport& report);
    bool TellUnread(const HashResult& result, LineVerdict& verdict, ListTally& tally, ListReport& report);
    void JudgeColumns(const HashResult& result, const std::vector<std::vector<std::size_t>>& candidates,
                      const std::vector<std::size_t>& rows, const std::vector<std::string>& columns,
                      LineVerdict verdict, ListTally& tally, ListReport& report);
    void Judge(const std::string& name, const HashResult& result, const Attribution& attribution,
               LineVerdict verdict, ListTally& tally, ListReport& report);

    ListSettings m_settings;
    HashPool& m_pool;
    std::function<void()> m_beforeWait;
    ProgressSink* m_progress;
    std::optional<std::size_t> m_listRow;
    std::string m_folder;  // the current list's names are opened from here
    std::string m_bareName;  // the file a bare digest is of (BareDigestName), until one was read
    std::set<std::size_t> m_toldTaken;  // digest lengths told of, once per run
    std::map<std::size_t, std::shared_ptr<const Attribution>> m_byLength;  // for the current list
    std::map<std::size_t, std::shared_ptr<const Attribution>> m_byTag;
    std::map<std::size_t, std::shared_ptr<const Attribution>> m_byBase32Length;  // for the current list
    bool m_unvouched = false;  // the current list's lines are not vouched for (TellUnvouched)
    std::atomic<bool> m_cancelled{false};
    std::mutex m_againMutex;       // guards m_again against Cancel
    HashPool* m_again = nullptr;   // the pool of a second look, while there is one
};

// Whether a list's run passes: its lines passed (ListTally::Passed) and its
// signatures let them be vouched for.
bool ListPasses(const ListTally& tally, const SignedList& signedList, const ListSettings& settings);

// A list checked whole, as both programs check it: its signatures verified
// (none for standard input unless one is named), told to `signaturesKnown`
// before any file is read, then its lines checked over the bytes verified.
struct CheckedList {
    SignedList signatures;
    ListTally tally;
    bool passes = false;
};
CheckedList CheckList(ListChecker& checker, const ListSettings& settings, const std::string& listName,
                      const KeyChoice& choice, ListReport& report,
                      const std::function<void(const SignedList&)>& signaturesKnown = nullptr,
                      VerificationStop* stop = nullptr);

// A signed download's own line (archlinux.iso.sig opened by itself): OK
// only when a good signature vouches for it, since nothing else compared
// it; FAILED when a signature is BAD; else it could not be checked
// (NoGoodSignature), the signatures saying why.
LineVerdict DownloadVerdict(const std::string& file, const SignedList& signedList);

// Hex digits compared without regard to case (ASCII only).
bool SameHex(std::string_view a, std::string_view b);

}  // namespace quorlin::check
