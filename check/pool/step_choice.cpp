/*
 * One pass keeps the heaviest row that can take a step, and no state stays between calls.
 */
#include "step_choice.h"

namespace quorlin::check {

std::optional<std::size_t> ChooseStep(std::span<const RowWork> rows) {
    std::optional<std::size_t> best;
    // Below the weight of a row that costs 0, so such a row can still be picked.
    double bestWeight = -1;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const RowWork& row = rows[i];
        if (row.busy || !row.pieceReady) continue;
        const double weight = row.cost * static_cast<double>(row.remaining + 1);
        if (weight > bestWeight) {
            bestWeight = weight;
            best = i;
        }
    }
    return best;
}

}  // namespace quorlin::check
