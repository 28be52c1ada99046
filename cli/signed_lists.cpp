#include "signed_lists.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "json_lines.h"
#include "key_lookup.h"
#include "known_signers.h"
#include "list_update.h"
#include "messages.h"
#include "output_line.h"

namespace quorlin::cli {

// The checking core: algorithm rows, list lines, the parallel pool.
using namespace ::quorlin::check;

void TellSignatures(const Options& o, const std::string& shownList, const SignedList& signedList, const char* signedIs) {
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

}  // namespace quorlin::cli
