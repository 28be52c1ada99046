// quorsum's work once the command line is parsed: print the checksums of the
// inputs, or check the lists given. Returns the exit status.
#pragma once

#include "options.h"

namespace quorlin::cli {

int PrintChecksums(const Options& options);
int CheckLists(const Options& options);
// --audit: each list checked as -c checks it, then its folder's files it
// does not name, new or moved.
int AuditLists(const Options& options);
// --update: each list given gets its folder's new files.
int UpdateLists(const Options& options);

}  // namespace quorlin::cli
