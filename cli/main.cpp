// quorsum: print or check checksums with any of Quorlin's algorithms, in the
// manner of coreutils' md5sum and sha256sum.
#include <clocale>
#include <cstdio>

#include "messages.h"
#include "options.h"
#include "quorsum_run.h"
#include "translation.h"

int main(int argc, char** argv) {
    std::setlocale(LC_ALL, "");
    quorlin::check::BindMessageCatalogue();
    quorlin::cli::SetUpOutput();
    const auto parsed = quorlin::cli::ParseCommandLine(argc, argv);
    if (!parsed.options) return parsed.exitStatus;
    const auto& options = *parsed.options;
    // --json is read by programs: its objects' reasons and errors, and the
    // messages beside them, are the same in every language.
    if (options.json) std::setlocale(LC_MESSAGES, "C");
    const int status = options.audit    ? quorlin::cli::AuditLists(options)
                       : options.check  ? quorlin::cli::CheckLists(options)
                       : options.update ? quorlin::cli::UpdateLists(options)
                                        : quorlin::cli::PrintChecksums(options);
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        std::fprintf(stderr, "quorsum: %s\n", quorlin::check::Translated("write error"));  // coreutils' words, without a cause
        return 1;
    }
    return status;
}
