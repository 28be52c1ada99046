#include <algorithm>
#include <cerrno>
#include <chrono>
#include <utility>
#include <map>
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
#include "json_lines.h"
#include "key_lookup.h"
#include "list_audit.h"
#include "list_check.h"
#include "known_signers.h"
#include "list_signature.h"
#include "list_update.h"
#include "verdict_words.h"
#include "messages.h"
#include "multi_hash.h"
#include "output_line.h"
#include "progress.h"
#include "quorsum_run.h"

namespace quorlin::cli {

// The checking core: algorithm rows, list lines, the parallel pool.
using namespace ::quorlin::check;
namespace {

// quorsum's lines and messages for the verdicts of one list, as coreutils'
// *sum -c prints them.
class ListPrinter : public ListReport {
public:
    ListPrinter(const Options& o) : m_o(o), m_words(WordsOf(o)) {}

    // The list whose lines come next, as messages name it, and why its
    // lines are not vouched for, if so (UnvouchedReason: in English, as
    // --json says it of each).
    void SetList(std::string shown, const std::string& listName, const char* unvouched = "") {
        m_words.StartList(shown, listName == "-" ? std::nullopt : RowNamedByList(listName), unvouched);
        m_unvouchedReason = unvouched;
        m_folder = FolderOf(shown);
        m_list = std::move(shown);
        m_firstRow.reset();
        m_listed = NameSet();
        m_missing.clear();
        m_present.clear();
    }

    // --audit: a missing file is told at the end, unless it turns out to
    // have moved; every listed name is kept.
    void HoldMissing(bool hold) { m_holdMissing = hold; }
    const NameSet& Listed() const { return m_listed; }
    const std::vector<MissingEntry>& Missing() const { return m_missing; }
    // The listed files that matched: a file of one's digest is a copy.
    const std::vector<MissingEntry>& Present() const { return m_present; }
    const std::vector<LineVerdict>& MissingVerdicts() const { return m_missingVerdicts; }
    // The algorithm of the list's first checksum line: new files are told
    // in it.
    std::optional<std::size_t> FirstRow() const { return m_firstRow; }

    void Verdict(const LineVerdict& v) override {
        if (v.row && !m_firstRow && v.status != LineStatus::Misformatted) m_firstRow = v.row;
        if (m_holdMissing) {
            if (v.status != LineStatus::Misformatted)
                m_listed.Add(PlainName(ListedName(m_folder, v.name, v.escaped)));
            if (v.status == LineStatus::Missing && v.row) {
                m_missing.push_back({v.name, *v.row, v.expected});
                m_missingVerdicts.push_back(v);
                return;
            }
            if (v.status == LineStatus::Ok && v.row) m_present.push_back({v.name, *v.row, v.expected});
        }
        if (m_o.json) {
            Json(v);
            if (v.status != LineStatus::Unchecked && v.status != LineStatus::Misformatted &&
                !(v.status == LineStatus::Missing && v.ignored) && v.error != 0)
                ComplainAbout(v.name, v.error);
            if (v.status == LineStatus::Unreadable && v.error == 0) Complain(v.reason);
            return;
        }
        const Said said = m_words.Line(v);
        for (const std::string& message : said.messages) Complain(message);
        if (!said.line.empty()) WriteWhole(said.line);
    }

    void Taken(const Attribution& a, std::size_t digits, std::uintmax_t line) override {
        for (const std::string& message : m_words.Taken(a, digits, line)) Complain(message);
    }

    // The list's last words; true when it passed.
    bool End(const ListTally& tally) {
        for (const std::string& message : m_words.EndOfList(tally)) Complain(message);
        return tally.Passed(m_o.strict);
    }

    // --json's object for a verdict; none for a line that is no checksum
    // line, or a missing file that is ignored.
    void Json(const LineVerdict& v) const {
        if (m_o.status || v.status == LineStatus::Misformatted || (v.status == LineStatus::Missing && v.ignored)) return;
        if (v.status == LineStatus::Ok && m_o.quiet) return;
        JsonResult json;
        json.name = v.name;
        if (v.row) json.algorithm = LengthName(*v.row);
        json.expected = v.expected;
        switch (v.status) {
        case LineStatus::Ok: json.status = "ok"; break;
        case LineStatus::Failed:
            json.status = "failed";
            json.digest = v.computed;
            break;
        case LineStatus::Missing: json.status = "missing"; break;
        case LineStatus::Unreadable:
            json.status = "unreadable";
            json.error = v.error != 0 ? std::strerror(v.error) : v.reason;
            break;
        case LineStatus::Unchecked:
            json.status = "unchecked";
            json.reason = v.why == UncheckedWhy::NotSigned  ? std::string("not covered by the signature")
                          : v.why == UncheckedWhy::NotVouched ? "not vouched for: " + m_unvouchedReason
                          : v.why == UncheckedWhy::NoGoodSignature ? std::string("no good signature vouches for it")
                          : v.why == UncheckedWhy::UnknownTag ? "no " + v.tag + " in quorsum"
                          : v.why == UncheckedWhy::OnlyWeaker ? OnlyWeakerReason(v)
                                                            : "no algorithm that may be chosen makes a digest of " +
                                                                  std::to_string(v.expected.size()) + " hex digits";
            break;
        case LineStatus::Misformatted: break;
        }
        WriteWhole(JsonLine(json));
    }

private:
    static WordsOptions WordsOf(const Options& o) {
        WordsOptions w;
        w.warn = o.warn;
        w.status = o.status;
        w.quiet = o.quiet;
        w.algorithmGiven = o.algorithmGiven;
        // The kind of checksum named in messages: the one algorithm asked
        // for, else checksums in general.
        w.type = o.rows.size() == 1 ? std::string(BsdTag(o.rows[0])) : "";
        w.ignoreMissing = o.ignoreMissing;
        return w;
    }

    const Options& m_o;
    VerdictWords m_words;
    std::string m_list;
    std::string m_unvouchedReason;
    std::string m_folder;  // the list's, for --audit's names
    bool m_holdMissing = false;
    std::optional<std::size_t> m_firstRow;
    NameSet m_listed;
    std::vector<MissingEntry> m_missing;
    std::vector<MissingEntry> m_present;
    std::vector<LineVerdict> m_missingVerdicts;
};

// What the options say of how lists are checked.
ListSettings SettingsOf(const Options& o) {
    ListSettings settings;
    settings.rows = o.rows;
    settings.algorithmGiven = o.algorithmGiven;
    settings.ignoreMissing = o.ignoreMissing;
    settings.strict = o.strict;
    settings.jobs = o.jobs;
    settings.goodSignatureRequired = o.requireSignature || !o.keys.empty();
    return settings;
}

// "FROM: MOVED to NAME", both names escaped when either holds a newline, the
// line then marked as one with escapes, as -c marks it.
std::string MovedLine(const std::string& from, const std::string& to) {
    const bool escape = from.find('\n') != std::string::npos || to.find('\n') != std::string::npos;
    const char* moved = Translated("%1: MOVED to %2");
    if (!escape) return Fill(moved, {from, to}) + "\n";
    return "\\" + Fill(moved, {EscapeName(from), EscapeName(to)}) + "\n";
}

}  // namespace

// --audit's last word on a list, as coreutils' warnings: what differs
// between the folder and its list. True when they agree.
bool SummariseAudit(const Options& o, const std::string& shownList, const ListTally& c, const AuditTally& a) {
    if (c.openError != 0) {
        ComplainAbout(shownList, c.openError);
        return false;
    }
    if (c.readError) {
        Complain(Fill(Translated("%1: read error"), {QuoteName(shownList)}));
        return false;
    }
    if (!o.status) {
        // A missing or changed listed file is told among the folder's
        // changes below.
        ListTally lines = c;
        lines.missing = lines.failed = 0;
        for (const std::string& warning : lines.Warnings()) Complain(warning);
        std::vector<std::string> parts;
        const auto count = [&parts](std::uintmax_t n, const char* text) {
            if (n != 0) parts.push_back(Fill(text, {std::to_string(n)}));
        };
        const auto plural = [](std::uintmax_t n) { return static_cast<unsigned long>(n); };
        count(c.failed, TranslatedPlural("%1 listed file changed", "%1 listed files changed", plural(c.failed)));
        count(a.moved, TranslatedPlural("%1 moved", "%1 moved", plural(a.moved)));
        count(a.added, TranslatedPlural("%1 new", "%1 new", plural(a.added)));
        count(a.missing, TranslatedPlural("%1 missing", "%1 missing", plural(a.missing)));
        count(a.unreadable, TranslatedPlural("%1 unreadable", "%1 unreadable", plural(a.unreadable)));
        if (!parts.empty()) {
            std::string text;
            for (std::size_t i = 0; i < parts.size(); ++i) text += (i ? ", " : "") + parts[i];
            text = Fill(Translated("WARNING: %1"), {text});
            Complain(text);
        }
    }
    return a.Passed(c, o.strict);
}

int AuditLists(const Options& o) {
    Progress progress(ShowProgress(o.progress, false), ProgressDelay());
    HashPool pool(o.jobs, false, FlushOutput, &progress);
    ListSettings settings = SettingsOf(o);
    settings.ignoreMissing = false;  // a missing file may have moved: --ignore-missing is applied below
    // The names are looked for where the walk looks: in the list's folder.
    settings.namesFrom = ListSettings::NamesFrom::ListsFolder;
    ListChecker checker(settings, pool, FlushOutput, &progress);
    ListPrinter printer(o);
    printer.HoldMissing(true);
    bool ok = true;
    for (const std::string& list : o.files) {
        // A list's folder is what is walked: standard input, a pipe or a
        // device has none (/dev/stdin would walk /dev).
        if (const std::string refusal = FolderListRefusal(list, "audited"); !refusal.empty()) {
            Complain(Fill(Translated("%1: not audited: %2"), {QuoteName(list), refusal}));
            ok = false;
            continue;
        }
        printer.SetList(list, list);
        const ListTally tally = checker.Check(list, printer);
        const FolderAudit audit = AuditFolder(list, printer.Listed(), printer.Missing(), printer.FirstRow(), pool, printer.Present());
        // What is missing and was not found again, as -c tells it.
        for (std::size_t i : StillMissing(audit, o.ignoreMissing)) {
            const LineVerdict& v = printer.MissingVerdicts()[i];
            ComplainAbout(v.name, v.error);
            if (o.json) {
                printer.Json(v);
                continue;
            }
            if (!o.status) WriteWhole(VerdictName(v.name) + ": " + Translated("FAILED open or read") + "\n");
        }
        const char* const newWord = Translated("NEW");  // once for the many lines
        for (const AuditFinding& finding : audit.findings) {
            const bool isMove = finding.kind == AuditFinding::Kind::Moved;
            if (o.status) continue;
            if (o.json) {
                JsonResult json;
                json.name = finding.name;
                json.status = isMove ? "moved" : "new";
                json.from = finding.from;
                if (finding.row) {
                    json.algorithm = LengthName(*finding.row);
                    json.digest = finding.digest;
                }
                WriteWhole(JsonLine(json));
                continue;
            }
            WriteWhole(isMove ? MovedLine(finding.from, finding.name)
                              : VerdictName(finding.name) + ": " + newWord + "\n");
        }
        for (const MadeProblem& problem : audit.problems) {
            if (problem.error != 0) ComplainAbout(problem.path, problem.error);
            else Complain(QuoteName(problem.path) + ": " + problem.reason);
            if (o.json && !o.status) {
                JsonResult json;
                json.name = problem.path;
                json.status = "unreadable";
                json.error = problem.error != 0 ? std::strerror(problem.error) : problem.reason;
                WriteWhole(JsonLine(json));
            }
        }
        ok &= SummariseAudit(o, list, tally, CountAudit(audit, o.ignoreMissing));
    }
    pool.WeighWhatWasHashed();
    return ok ? 0 : 1;
}

namespace {

// Who signed a list, on standard error before its lines ("good signature
// by ..."), or as --json objects.
void TellSignatures(const Options& o, const std::string& shownList, const SignedList& signedList,
                    const char* signedIs = "list") {
    for (const SignatureVerdict& v : signedList.verdicts) {
        if (o.json) {
            WriteWhole(JsonLine(JsonSignature{v.signatureFile, FormatName(v.format), StatusName(v.status), v.fingerprint,
                                              v.signer, v.reason, v.publisher ? v.publisher->publisher : "",
                                              v.expected ? v.expected->publisher : "", v.trustedComment}));
            continue;
        }
        if (o.status) continue;
        Complain(SignatureMessage(v, shownList, signedIs));
    }
}

// --fetch-key: the key of each signature no key at hand made, asked of
// the keyserver by its fingerprint, shown, and imported only when the user
// answers yes on standard input.
void FetchKeys(const Options& o, const std::string& shownList, const std::string& listed, const KeyChoice& choice) {
    const SignedList signedList = VerifyList(listed, choice);
    for (const SignatureVerdict& v : signedList.verdicts) {
        if (v.status != SignatureStatus::UnknownKey || v.format != SignatureFormat::OpenPgp) continue;
        const FoundKey found = MayFindOnline(v) ? FindKeyOnline(v.fingerprint, o.keyserver)
                                                : FoundKey{o.keyserver, {}, {}, Translated("the signature names its key by a key ID alone, which any key may have")};
        for (const KeyInFile& key : found.keys) {
            std::string ids;
            for (const std::string& uid : key.userIds) ids += (ids.empty() ? "\"" : ", \"") + uid + "\"";
            Complain(Fill(Translated("%1: %2 sent key %3: %4"),
                          {QuoteName(shownList), found.keyserver, GroupedFingerprint(key.fingerprint), ids}));
        }
        if (found.armored.empty()) {
            Complain(QuoteName(shownList) + ": " + found.error);
            continue;
        }
        FlushOutput();
        std::fprintf(stderr, "quorsum: %s ", Translated("import this key into your keyring? [y/N]"));
        std::fflush(stderr);
        char answer[64] = "";
        if (std::fgets(answer, sizeof answer, stdin) == nullptr || rpmatch(answer) != 1) {
            Complain(Fill(Translated("%1: key %2 not imported"), {QuoteName(shownList), GroupedFingerprint(v.fingerprint)}));
            continue;
        }
        std::string error;
        if (ImportFoundKey(found, error))
            Complain(Fill(Translated("%1: key %2 imported"), {QuoteName(shownList), GroupedFingerprint(v.fingerprint)}));
        else
            Complain(Fill(Translated("%1: the key could not be imported: %2"), {QuoteName(shownList), error}));
    }
}

// A download signed itself (archlinux.iso.sig): its signature is its
// check, told as a list's is, then the file's line, as the core judges it.
bool CheckSignedFile(const Options& o, const std::string& file, const std::string& signature) {
    KeyChoice choice{o.keys, signature};
    SignedList signedList;
    signedList.verdicts = VerifyFile(file, signature, choice);
    TellSignatures(o, file, signedList, "file");
    const LineVerdict line = DownloadVerdict(file, signedList);
    const bool ok = line.status == LineStatus::Ok;
    if (o.json) {
        JsonResult json;
        json.name = file;
        json.status = ok ? "ok" : line.status == LineStatus::Failed ? "failed" : "unchecked";
        if (line.status == LineStatus::Unchecked) json.reason = "no good signature vouches for it";
        WriteWhole(JsonLine(json));
    } else if (!o.status && !(o.quiet && ok)) {
        WriteWhole(VerdictName(file) + ": " +
                   (ok ? Translated("OK") : line.status == LineStatus::Failed ? Translated("FAILED") : Translated("NOT CHECKED")) +
                   "\n");
    }
    return ok;
}

}  // namespace

int CheckLists(const Options& o) {
    const bool listFromStdin = o.files.empty() || std::find(o.files.begin(), o.files.end(), "-") != o.files.end();
    Progress progress(ShowProgress(o.progress, listFromStdin), ProgressDelay());
    HashPool pool(o.jobs, false, FlushOutput, &progress);
    const ListSettings settings = SettingsOf(o);
    ListChecker checker(settings, pool, FlushOutput, &progress);
    std::vector<std::string> lists = o.files;
    if (lists.empty()) lists.push_back("-");
    // Keys that cannot be read fail the run by name, as gpgv's keyring does.
    if (const std::string problem = KeyFilesProblem(o.keys); !problem.empty()) {
        Complain(problem);
        return 1;
    }
    ListPrinter printer(o);
    bool ok = true;
    for (const std::string& list : lists) {
        // A list read from standard input has no signature beside it.
        KeyChoice choice{o.keys, o.signature};
        std::string listed = list;
        // A detached signature named by itself: of a list, that list is
        // checked as signed by it; of a download, the signature is the check.
        const std::optional<SignatureTarget> target =
            list == "-" || !o.signature.empty() ? std::nullopt : TargetOfSignature(list);
        if (target && !target->isList) {
            ok &= CheckSignedFile(o, target->file, list);
            continue;
        }
        if (target) {
            choice.signatureFile = list;
            listed = target->file;
        }
        const std::string shownList = listed == "-" ? Translated("standard input") : listed;
        if (o.fetchKey && listed != "-") FetchKeys(o, shownList, listed, choice);
        // Who signed it first, before any of its lines.
        const auto signaturesKnown = [&](const SignedList& signedList) {
            TellSignatures(o, shownList, signedList);
            const bool unvouched = signedList.LinesUnvouched(settings.goodSignatureRequired);
            printer.SetList(shownList, listed, unvouched ? UnvouchedReason(signedList, settings.goodSignatureRequired) : "");
        };
        const CheckedList checked = CheckList(checker, settings, listed, choice, printer, signaturesKnown);
        printer.End(checked.tally);
        ok &= checked.passes;
    }
    pool.WeighWhatWasHashed();
    return ok ? 0 : 1;
}

}  // namespace quorlin::cli
