/*
 * Turns a file's length into the bar's maximum and step, scaling both once the count outgrows an
 * int.
 */
#include "progress_plan.h"

#include <climits>

namespace quorlin {

ProgressPlan PlanProgress(std::int64_t fileLength) {
    const std::int64_t blocks = fileLength > 0 ? fileLength / static_cast<std::int64_t>(kBlockSize) : 0;
    constexpr std::int64_t kMostBlocks = INT_MAX - 2;
    if (blocks <= kMostBlocks) return {static_cast<int>(blocks + 2), 1};
    // Rounded up, so blocks / perStep is at most kMostBlocks.
    const std::int64_t perStep = (blocks + kMostBlocks - 1) / kMostBlocks;
    return {static_cast<int>(blocks / perStep + 2), perStep};
}

}  // namespace quorlin
