// The parallel run's choice of the next step, as a table: rows in, the row
// that a free worker hashes next out.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "step_choice.h"

namespace quorlin::check {
namespace {

constexpr std::uint64_t MiB = 1 << 20;

struct Case {
    const char* what;
    std::vector<RowWork> rows;  // {remaining, cost, busy, pieceReady}
    std::optional<std::size_t> chosen;
};

TEST(StepChoice, CostliestRemainingWorkFirst) {
    const Case cases[] = {
        {"nothing to do", {}, std::nullopt},
        {"the only row", {{10 * MiB, 720, false, true}}, 0},
        {"the slower algorithm over the same bytes", {{10 * MiB, 720, false, true}, {10 * MiB, 5000, false, true}}, 1},
        // MD2 with little left still outweighs CRC32 with all of it.
        {"cost times bytes left", {{256 * MiB, 43, false, true}, {1 * MiB, 100000, false, true}}, 1},
        {"the same cost: the one further behind", {{2 * MiB, 720, false, true}, {9 * MiB, 720, false, true}}, 1},
        {"a busy row is skipped", {{10 * MiB, 720, false, true}, {10 * MiB, 5000, true, true}}, 0},
        {"a row waiting for its next piece is skipped", {{10 * MiB, 720, false, true}, {10 * MiB, 5000, false, false}}, 0},
        {"every row busy or waiting", {{MiB, 720, true, true}, {MiB, 720, false, false}}, std::nullopt},
        {"equals: the first", {{MiB, 720, false, true}, {MiB, 720, false, true}}, 0},
        // A stream whose size is not known has nothing "left" beyond what it
        // has: it still takes a step.
        {"nothing known left", {{0, 618, false, true}}, 0},
        {"nothing known left, costlier", {{0, 618, false, true}, {0, 1460, false, true}}, 1},
        {"rows of two inputs", {{MiB, 1510, false, true}, {MiB, 1510, true, true}, {64 * MiB, 618, false, true}}, 2},
    };
    for (const Case& c : cases) EXPECT_EQ(ChooseStep(c.rows), c.chosen) << c.what;
}

}  // namespace
}  // namespace quorlin::check
