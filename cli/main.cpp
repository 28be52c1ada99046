// quorsum: print or check checksums with any of Quorlin's algorithms, in the
// manner of coreutils' md5sum and sha256sum.
#include <clocale>
#include <cstdio>

#include "messages.h"
#include "options.h"
#include "quorsum_run.h"

int main(int argc, char** argv) {
    std::setlocale(LC_ALL, "");
    quorlin::cli::SetUpOutput();
    const auto parsed = quorlin::cli::ParseCommandLine(argc, argv);
    if (!parsed.options) return parsed.exitStatus;
    const auto& options = *parsed.options;
    const int status = options.audit    ? quorlin::cli::AuditLists(options)
                       : options.check  ? quorlin::cli::CheckLists(options)
                       : options.update ? quorlin::cli::UpdateLists(options)
                                        : quorlin::cli::PrintChecksums(options);
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        std::fputs("quorsum: write error\n", stderr);  // coreutils' words, without a cause
        return 1;
    }
    return status;
}
