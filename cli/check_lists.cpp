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

// rhash's columns that each matched, but only as weaker algorithms.
std::string OnlyWeakerReason(const LineVerdict& v) {
    std::string captions;
    for (std::size_t i = 0; i < v.compared.size(); ++i)
        captions += (i == 0 ? "" : i + 1 == v.compared.size() ? " and " : ", ") + std::string(Caption(v.compared[i]));
    std::string names;
    for (std::size_t i = 0; i < v.compared.size(); ++i) names += (i == 0 ? "" : ",") + LengthName(v.compared[i]);
    return "matches only as " + captions + ", weaker than the usual algorithms of its lengths; name them with -a " +
           names;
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


// quorsum's lines and messages for the verdicts of one list, as coreutils'
// *sum -c prints them.
class ListPrinter : public ListReport {
public:
    ListPrinter(const Options& o, const ListChecker& checker) : m_o(o), m_checker(checker) {
        // The kind of checksum named in messages: the one algorithm asked
        // for, else checksums in general.
        m_type = o.rows.size() == 1 ? std::string(BsdTag(o.rows[0])) + " " : "";
    }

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
            if (!m_o.status && !m_o.quiet) WriteWhole(Shown(v.name) + ": OK\n");
            return;
        case LineStatus::Failed:
            if (m_o.status) return;
            WriteWhole(Shown(v.name) + ": FAILED\n");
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
            if (!m_o.status) WriteWhole(Shown(v.name) + ": FAILED open or read\n");
            return;
        case LineStatus::Misformatted:
            if (m_o.warn && !m_o.status)
                Complain(At(v) + "improperly formatted " + m_type + "checksum line");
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
        std::string text = QuoteName(m_list) + ": " + std::to_string(line) + ": digests of " + std::to_string(digits) +
                           " hex digits are taken as " + Caption(a.rows[0]) +
                           (others.empty() ? std::string(" only") : ", then tried as " + Alternatives(others));
        if (!weaker.empty())
            text += "; never as " + Alternatives(weaker) + (weaker.size() == 1 ? ", which is" : ", which are") +
                    " weaker";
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
            std::string text = QuoteName(m_list) + ": " + std::to_string(failed.lines) +
                               (failed.lines == 1 ? " line" : " lines") + " of " + std::to_string(digits) +
                               " hex digits " + (failed.lines == 1 ? "does" : "do") + " not match as " +
                               Alternatives(compared);
            if (!failed.notTried.empty()) {
                std::vector<std::string> captions, options;
                for (std::size_t row : failed.notTried) {
                    captions.push_back(Caption(row));
                    options.push_back("-a " + std::string(CliName(row)));
                }
                text += "; not tried as " + Alternatives(captions) +
                        (failed.notTried.size() == 1 ? ", which is" : ", which are") + " weaker: if the list holds " +
                        (failed.notTried.size() == 1 ? "it" : "one of them") + ", name it with " +
                        Alternatives(options);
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
            if (m_o.warn) Complain(At(v) + "could not be checked: no " + v.tag + " in quorsum");
            return;
        case UncheckedWhy::NoneOfThisLength:
            if (!m_toldNoneChosen.insert(v.expected.size()).second) return;
            Complain(At(v) +
                     (m_o.algorithmGiven ? std::string("no algorithm chosen with -a makes a")
                                         : std::string("the list's name says ") + Caption(*m_checker.ListRow()) +
                                               ", which makes no") +
                     " digest of " + std::to_string(v.expected.size()) + " hex digits");
            return;
        case UncheckedWhy::NotSigned:
            Complain(At(v) + "not covered by the signature");
            return;
        case UncheckedWhy::NoGoodSignature:  // a download's, told by its signature's line
            return;
        case UncheckedWhy::OnlyWeaker:
            Complain(At(v) + "could not be checked: " + OnlyWeakerReason(v));
            return;
        case UncheckedWhy::None:
            return;
        }
    }

    const Options& m_o;
    const ListChecker& m_checker;
    std::string m_list;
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
        ComplainAbout(shownList == "standard input" ? "-" : shownList, c.openError);
        return false;
    }
    if (c.readError) {
        Complain(QuoteName(shownList) + ": read error");
        return false;
    }
    // Lines that hold a checksum no algorithm at hand may check are told as
    // such, even when the list holds nothing else.
    if (c.NoChecksumLines()) {
        Complain(QuoteName(shownList) + ": no properly formatted checksum lines found");
    } else if (!o.status) {
        for (const std::string& warning : c.Warnings()) Complain(warning);
        if (o.ignoreMissing && c.ok == 0) Complain(QuoteName(shownList) + ": no file was verified");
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
    return settings;
}

// "FROM: MOVED to NAME", both names escaped when either holds a newline, the
// line then marked as one with escapes, as -c marks it.
std::string MovedLine(const std::string& from, const std::string& to) {
    const bool escape = from.find('\n') != std::string::npos || to.find('\n') != std::string::npos;
    if (!escape) return from + ": MOVED to " + to + "\n";
    return "\\" + EscapeName(from) + ": MOVED to " + EscapeName(to) + "\n";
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
        Complain(QuoteName(shownList) + ": read error");
        return false;
    }
    if (!o.status) {
        // A missing or changed listed file is told among the folder's
        // changes below.
        ListTally lines = c;
        lines.missing = lines.failed = 0;
        for (const std::string& warning : lines.Warnings()) Complain(warning);
        std::vector<std::string> parts;
        if (c.failed) parts.push_back(std::to_string(c.failed) + (c.failed == 1 ? " listed file changed" : " listed files changed"));
        if (a.moved) parts.push_back(std::to_string(a.moved) + " moved");
        if (a.added) parts.push_back(std::to_string(a.added) + " new");
        if (a.missing) parts.push_back(std::to_string(a.missing) + " missing");
        if (a.unreadable) parts.push_back(std::to_string(a.unreadable) + " unreadable");
        if (!parts.empty()) {
            std::string text = "WARNING: ";
            for (std::size_t i = 0; i < parts.size(); ++i) text += (i ? ", " : "") + parts[i];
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
            Complain(QuoteName(list) + ": not audited: " + refusal);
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
            if (!o.status) WriteWhole(VerdictName(v.name) + ": FAILED open or read\n");
        }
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
            WriteWhole(isMove ? MovedLine(finding.from, finding.name) : VerdictName(finding.name) + ": NEW\n");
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
// check, told as a list's is, then the file's line: OK only when a good
// signature vouches for it, since nothing else was compared.
bool CheckSignedFile(const Options& o, const std::string& file, const std::string& signature) {
    KeyChoice choice{o.keys, signature};
    SignedList signedList;
    signedList.verdicts = VerifyFile(file, signature, choice);
    TellSignatures(o, file, signedList, "file");
    const bool vouched = signedList.Vouched();
    if (o.json) {
        JsonResult json;
        json.name = file;
        json.status = vouched ? "ok" : "failed";
        WriteWhole(JsonLine(json));
    } else if (!o.status && !(o.quiet && vouched)) {
        WriteWhole(VerdictName(file) + (vouched ? ": OK\n" : ": FAILED\n"));
    }
    return vouched;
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
        const std::string shownList = listed == "-" ? "standard input" : listed;
        printer.SetList(shownList);
        const SignedList signedList = listed == "-" && o.signature.empty() ? SignedList{} : VerifyList(listed, choice);
        TellSignatures(o, shownList, signedList);
        const ListTally tally = signedList.Signed() || signedList.readError != 0
                                    ? checker.Check(listed, signedList, printer)
                                    : checker.Check(listed, printer);
        bool passed = Summarise(o, shownList, tally);
        if (!o.status) printer.TellUnnamed();
        // A signature that refutes the list fails it whatever its files
        // say; asked for, only a good one lets it pass.
        if (signedList.Refuted()) passed = false;
        if (o.requireSignature && !signedList.Vouched() && tally.openError == 0) {
            if (!signedList.Signed() && !o.status) Complain(QuoteName(shownList) + ": no signature found");
            passed = false;
        }
        ok &= passed;
    }
    pool.WeighWhatWasHashed();
    return ok ? 0 : 1;
}

}  // namespace quorlin::cli
