// How the progress bar's range follows the reading of a file.
#pragma once

#include <cstddef>
#include <cstdint>

namespace quorlin {

inline constexpr std::size_t kBlockSize = 1024;

struct ProgressPlan {
    int maximum;                  // the bar runs from 1 to this
    std::int64_t blocksPerStep;   // blocks read between two steps of the bar
};

// The bar's maximum is the number of whole 1024-byte blocks plus 2, and it steps
// once per block read, so it ends at its maximum when the last (possibly short)
// block is in. The length is a 64-bit count, so files of 2 GiB, 4 GiB and more
// get their true block count. The toolkit's range is a 32-bit int; only past
// about 2 TiB does the block count no longer fit, and then the bar steps once
// every `blocksPerStep` blocks over a range shrunk by that factor, which keeps
// it following the reading and never lets it run past its maximum.
ProgressPlan PlanProgress(std::int64_t fileLength);

}  // namespace quorlin
