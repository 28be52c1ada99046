// --audit: each list checked as -c checks it, then the files of its folder
// it does not name, new or moved, told as coreutils' warnings are.

#include "quorsum_run.h"

#include <string>
#include <vector>

#include "hash_pool.h"
#include "list_printer.h"
#include "list_update.h"
#include "output_line.h"
#include "progress.h"

namespace quorlin::cli {

// The checking core: algorithm rows, list lines, the parallel pool.
using namespace ::quorlin::check;

namespace {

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

}  // namespace quorlin::cli
