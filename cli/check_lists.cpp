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
#include "list_audit.h"
#include "list_check.h"
#include "list_signature.h"
#include "list_update.h"
#include "messages.h"
#include "multi_hash.h"
#include "output_line.h"
#include "progress.h"
#include "quorsum_run.h"

namespace quorlin::cli {

// The checking core: algorithm rows, list lines, the parallel pool.
using namespace ::quorlin::check;
namespace {

// "a, b" then `last` before the last item ("a, b and c").
std::string Listed(const std::vector<std::string>& items, std::string_view last) {
    std::string out;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) out += i + 1 == items.size() ? std::string(last) : std::string(", ");
        out += items[i];
    }
    return out;
}

// rhash's columns that each matched, but only as weaker algorithms.
std::string OnlyWeakerReason(const LineVerdict& v) {
    std::vector<std::string> captions;
    for (std::size_t row : v.compared) captions.emplace_back(Caption(row));
    std::string names;
    for (std::size_t i = 0; i < v.compared.size(); ++i) names += (i == 0 ? "" : ",") + LengthName(v.compared[i]);
    return Fill(Translated("matches only as %1, weaker than the usual algorithms of its lengths; name them with -a %2"),
                {Listed(captions, Translated(" and ")), names});
}

// "a, b or c"
std::string Alternatives(const std::vector<std::string>& items) { return Listed(items, Translated(" or ")); }


// quorsum's lines and messages for the verdicts of one list, as coreutils'
// *sum -c prints them.
class ListPrinter : public ListReport {
public:
    ListPrinter(const Options& o, const ListChecker& checker) : m_o(o), m_checker(checker) {
        // The kind of checksum named in messages: the one algorithm asked
        // for, else checksums in general.
        m_type = o.rows.size() == 1 ? std::string(BsdTag(o.rows[0])) : "";
    }

    // Why the next list's lines are not vouched for (UnvouchedReason), as
    // --json says it of each: in English, as --json is.
    void SetUnvouchedReason(std::string reason) { m_unvouchedReason = std::move(reason); }

    // The list whose lines come next, as messages name it.
    void SetList(std::string shown) {
        m_folder = FolderOf(shown);
        m_list = std::move(shown);
        m_firstRow.reset();
        m_listed = NameSet();
        m_missing.clear();
    }

    // --audit: a missing file is told at the end, unless it turns out to
    // have moved; every listed name is kept.
    void HoldMissing(bool hold) { m_holdMissing = hold; }
    const NameSet& Listed() const { return m_listed; }
    const std::vector<MissingEntry>& Missing() const { return m_missing; }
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
        }
        if (m_o.json) {
            Json(v);
            if (v.status != LineStatus::Unchecked && v.status != LineStatus::Misformatted &&
                !(v.status == LineStatus::Missing && v.ignored) && v.error != 0)
                ComplainAbout(v.name, v.error);
            if (v.status == LineStatus::Unreadable && v.error == 0) Complain(v.reason);
            return;
        }
        switch (v.status) {
        case LineStatus::Ok:
            m_matchedLengths.insert(v.expected.size());
            if (!m_o.status && !m_o.quiet) WriteWhole(Shown(v.name) + m_ok);
            return;
        case LineStatus::Failed:
            if (m_o.status) return;
            WriteWhole(Shown(v.name) + m_failed);
            UnnamedFailure(v);
            return;
        case LineStatus::Missing:
        case LineStatus::Unreadable:
            if (v.ignored) return;
            if (v.error == 0) {
                Complain(v.reason);
                return;
            }
            ComplainAbout(v.name, v.error);
            if (!m_o.status) WriteWhole(Shown(v.name) + m_unread);
            return;
        case LineStatus::Misformatted:
            if (m_o.warn && !m_o.status)
                Complain(m_type.empty() ? Fill(Translated("%1: %2: improperly formatted checksum line"), {QuoteName(m_list), std::to_string(v.line)})
                                        : Fill(Translated("%1: %2: improperly formatted %3 checksum line"),
                                               {QuoteName(m_list), std::to_string(v.line), m_type}));
            return;
        case LineStatus::Unchecked:
            Unchecked(v);
            return;
        }
    }

    // With -w: which algorithms lines of a shared length are tried under,
    // and which of that length are not, being weaker.
    void Taken(const Attribution& a, std::size_t digits, std::uintmax_t line) override {
        if (!m_o.warn) return;
        std::vector<std::string> others, weaker;
        for (std::size_t i = 1; i < a.rows.size(); ++i) others.push_back(Caption(a.rows[i]));
        for (std::size_t row : a.weaker) weaker.push_back(Caption(row));
        const std::string at = QuoteName(m_list), number = std::to_string(line), length = std::to_string(digits);
        std::string text = others.empty()
                               ? Fill(Translated("%1: %2: digests of %3 hex digits are taken as %4 only"),
                                      {at, number, length, Caption(a.rows[0])})
                               : Fill(Translated("%1: %2: digests of %3 hex digits are taken as %4, then tried as %5"),
                                      {at, number, length, Caption(a.rows[0]), Alternatives(others)});
        if (!weaker.empty())
            text += Fill(TranslatedPlural("; never as %1, which is weaker", "; never as %1, which are weaker", weaker.size()),
                         {Alternatives(weaker)});
        Complain(text);
    }

    // At a list's end, for each digest length whose lines the length alone
    // attributed and that all failed (none of that length matched, which a
    // list of the algorithm first taken would not do): what they were
    // compared as, and how to name a weaker algorithm of that length, which
    // only a name may allow.
    void TellUnnamed() {
        for (const auto& [digits, failed] : m_unnamed) {
            if (m_matchedLengths.count(digits) != 0) continue;
            std::vector<std::string> compared;
            for (std::size_t row : failed.compared) compared.push_back(Caption(row));
            std::string text = Fill(TranslatedPlural("%1: %2 line of %3 hex digits does not match as %4",
                                                     "%1: %2 lines of %3 hex digits do not match as %4",
                                                     static_cast<unsigned long>(failed.lines)),
                                    {QuoteName(m_list), std::to_string(failed.lines), std::to_string(digits),
                                     Alternatives(compared)});
            if (!failed.notTried.empty()) {
                std::vector<std::string> captions, options;
                for (std::size_t row : failed.notTried) {
                    captions.push_back(Caption(row));
                    options.push_back("-a " + std::string(CliName(row)));
                }
                text += Fill(TranslatedPlural("; not tried as %1, which is weaker: if the list holds it, name it with %2",
                                              "; not tried as %1, which are weaker: if the list holds one of them, name "
                                              "it with %2",
                                              failed.notTried.size()),
                             {Alternatives(captions), Alternatives(options)});
            }
            Complain(text);
        }
        m_unnamed.clear();
        m_matchedLengths.clear();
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
    std::string At(const LineVerdict& v) const { return QuoteName(m_list) + ": " + std::to_string(v.line) + ": "; }

    static std::string Shown(const std::string& name) { return VerdictName(name); }

    // A line that failed under every algorithm its length allowed, nothing
    // having named one: kept for TellUnnamed.
    void UnnamedFailure(const LineVerdict& v) {
        if (v.compared.size() < 2 && v.notTried.empty()) return;
        Unnamed& failed = m_unnamed[v.expected.size()];
        ++failed.lines;
        failed.compared = v.compared;
        failed.notTried = v.notTried;
    }

    // Said once per run for each kind, not per line; a tag quorsum lacks
    // only with -w.
    void Unchecked(const LineVerdict& v) {
        if (m_o.status) return;
        switch (v.why) {
        case UncheckedWhy::UnknownTag:
            if (m_o.warn) Complain(At(v) + Fill(Translated("could not be checked: no %1 in quorsum"), {v.tag}));
            return;
        case UncheckedWhy::NoneOfThisLength:
            if (!m_toldNoneChosen.insert(v.expected.size()).second) return;
            Complain(At(v) + (m_o.algorithmGiven
                                  ? Fill(Translated("no algorithm chosen with -a makes a digest of %1 hex digits"),
                                         {std::to_string(v.expected.size())})
                                  : Fill(Translated("the list's name says %1, which makes no digest of %2 hex digits"),
                                         {Caption(*m_checker.ListRow()), std::to_string(v.expected.size())})));
            return;
        case UncheckedWhy::NotSigned:
            Complain(At(v) + Translated("not covered by the signature"));
            return;
        case UncheckedWhy::NoGoodSignature:  // a download's, told by its signature's line
            WriteWhole(Shown(v.name) + m_unvouched);
            return;
        case UncheckedWhy::NotVouched:  // the list's last word says why
            WriteWhole(Shown(v.name) + m_unvouched);
            return;
        case UncheckedWhy::OnlyWeaker:
            Complain(At(v) + Fill(Translated("could not be checked: %1"), {OnlyWeakerReason(v)}));
            return;
        case UncheckedWhy::None:
            return;
        }
    }

    const Options& m_o;
    const ListChecker& m_checker;
    // coreutils' verdict words in the user's language, looked up once for
    // the many lines of a long list.
    const std::string m_ok = std::string(": ") + Translated("OK") + "\n";
    const std::string m_failed = std::string(": ") + Translated("FAILED") + "\n";
    const std::string m_unread = std::string(": ") + Translated("FAILED open or read") + "\n";
    const std::string m_unvouched = std::string(": ") + Translated("NOT CHECKED") + "\n";
    std::string m_list;
    std::string m_unvouchedReason;
    std::string m_folder;  // the list's, for --audit's names
    std::string m_type;
    bool m_holdMissing = false;
    std::optional<std::size_t> m_firstRow;
    NameSet m_listed;
    std::vector<MissingEntry> m_missing;
    std::vector<LineVerdict> m_missingVerdicts;
    std::set<std::size_t> m_toldNoneChosen;  // digest lengths already told of
    struct Unnamed {
        std::uintmax_t lines = 0;
        std::vector<std::size_t> compared, notTried;
    };
    std::map<std::size_t, Unnamed> m_unnamed;  // by digest length: lines the length attributed that failed
    std::set<std::size_t> m_matchedLengths;    // digest lengths of lines that matched
};

// The messages at a list's end, as coreutils' warnings. True when it passed.
bool Summarise(const Options& o, const std::string& shownList, const ListTally& c) {
    if (c.openError != 0) {
        ComplainAbout(shownList == Translated("standard input") ? "-" : shownList, c.openError);
        return false;
    }
    if (c.readError) {
        Complain(Fill(Translated("%1: read error"), {QuoteName(shownList)}));
        return false;
    }
    // Lines that hold a checksum no algorithm at hand may check are told as
    // such, even when the list holds nothing else.
    if (c.NoChecksumLines()) {
        Complain(Fill(Translated("%1: no properly formatted checksum lines found"), {QuoteName(shownList)}));
    } else if (!o.status) {
        for (const std::string& warning : c.Warnings()) Complain(warning);
        if (o.ignoreMissing && c.ok == 0) Complain(Fill(Translated("%1: no file was verified"), {QuoteName(shownList)}));
    }
    return c.Passed(o.strict);
}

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
    Progress progress(ShowProgress(o.progress, false), std::chrono::seconds(1));
    HashPool pool(o.jobs, false, FlushOutput, &progress);
    ListSettings settings = SettingsOf(o);
    settings.ignoreMissing = false;  // a missing file may have moved: --ignore-missing is applied below
    // The names are looked for where the walk looks: in the list's folder.
    settings.namesFrom = ListSettings::NamesFrom::ListsFolder;
    ListChecker checker(settings, pool, FlushOutput, &progress);
    ListPrinter printer(o, checker);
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
        printer.SetList(list);
        const ListTally tally = checker.Check(list, printer);
        const FolderAudit audit = AuditFolder(list, printer.Listed(), printer.Missing(), printer.FirstRow(), pool);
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
                                              v.signer, v.reason}));
            continue;
        }
        if (o.status) continue;
        Complain(SignatureMessage(v, shownList, signedIs));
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
    Progress progress(ShowProgress(o.progress, listFromStdin), std::chrono::seconds(1));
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
    ListPrinter printer(o, checker);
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
        printer.SetList(shownList);
        const SignedList signedList = listed == "-" && o.signature.empty() ? SignedList{} : VerifyList(listed, choice);
        TellSignatures(o, shownList, signedList);
        const bool unvouched = signedList.LinesUnvouched(settings.goodSignatureRequired);
        printer.SetUnvouchedReason(unvouched ? UnvouchedReason(signedList, settings.goodSignatureRequired) : "");
        const ListTally tally = signedList.Signed() || signedList.readError != 0
                                    ? checker.Check(listed, signedList, printer)
                                    : checker.Check(listed, printer);
        bool passed = Summarise(o, shownList, tally);
        if (!o.status) printer.TellUnnamed();
        // No line was vouched for: the list's last word says why.
        if (unvouched && tally.openError == 0) {
            if (!o.status)
                Complain(Fill(Translated("%1: no file was checked, since %2"),
                              {QuoteName(shownList), Translated(UnvouchedReason(signedList, settings.goodSignatureRequired))}));
            passed = false;
        }
        ok &= passed;
    }
    pool.WeighWhatWasHashed();
    return ok ? 0 : 1;
}

}  // namespace quorlin::cli
