// -c: each list checked as coreutils' *sum -c checks it, signed ones as
// they were signed.

#include "quorsum_run.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "hash_pool.h"
#include "list_printer.h"
#include "progress.h"
#include "signed_lists.h"

namespace quorlin::cli {

// The checking core: algorithm rows, list lines, the parallel pool.
using namespace ::quorlin::check;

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
