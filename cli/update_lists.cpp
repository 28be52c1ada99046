// quorsum --update: the checking core adds the folder's new files to each
// list; here they are told, one line each, and what went wrong is said as
// coreutils says it.
#include <chrono>

#include "algorithm_names.h"
#include "hash_pool.h"
#include "json_lines.h"
#include "list_update.h"
#include "messages.h"
#include "progress.h"
#include "quorsum_run.h"
#include "translation.h"

namespace quorlin::cli {

using namespace ::quorlin::check;

int UpdateLists(const Options& o) {
    Progress progress(ShowProgress(o.progress, false), ProgressDelay());
    bool ok = true;
    const bool several = o.files.size() > 1;
    for (const std::string& list : o.files) {
        HashPool pool(o.jobs, false, FlushOutput, &progress);
        const UpdateResult result = UpdateList(list, o.algorithmGiven ? o.rows : std::vector<std::size_t>{}, pool);
        pool.WeighWhatWasHashed();
        for (const MadeProblem& problem : result.problems) {
            if (problem.error != 0) ComplainAbout(problem.path, problem.error);
            else Complain(QuoteName(problem.path) + ": " + problem.reason);
            ok = false;
        }
        if (!result.refusal.empty()) {
            Complain(Fill(Translated("%1: not updated: %2"), {QuoteName(list), result.refusal}));
            ok = false;
            continue;
        }
        if (result.writeError != 0) {
            ComplainAbout(list, result.writeError);
            ok = false;
            continue;
        }
        if (o.quiet) continue;
        for (std::size_t i = 0; i < result.added.size(); ++i) {
            if (!o.json) {
                WriteWhole(result.added[i] + "\n");
                continue;
            }
            JsonResult json;
            json.name = result.entries[i].name;
            json.algorithm = LengthName(result.row);
            json.expected = result.entries[i].digest;
            json.status = "new";
            if (several) json.list = list;
            WriteWhole(JsonLine(json));
        }
        // As rhash -u's "Updated: LIST": which list the lines went to.
        if (several && !o.json && !result.added.empty())
            Complain(Fill(TranslatedPlural("%1: %2 line added", "%1: %2 lines added", result.added.size()),
                          {QuoteName(list), std::to_string(result.added.size())}));
    }
    return ok ? 0 : 1;
}

}  // namespace quorlin::cli
