#include <gtest/gtest.h>

#include <climits>

#include "progress_plan.h"

namespace quorlin {
namespace {

constexpr std::int64_t KiB = 1024, GiB = KiB * KiB * KiB;

TEST(PlanProgress, MaximumIsWholeBlocksPlusTwoAndOneStepPerBlock) {
    struct Case {
        std::int64_t length;
        int maximum;
    } cases[] = {
        {0, 2},
        {1, 2},
        {1023, 2},
        {1024, 3},
        {1025, 3},
        {2048, 4},
        {2 * GiB - 1, static_cast<int>((2 * GiB - 1) / KiB + 2)},  // negative as a 32-bit count
        {2 * GiB, static_cast<int>(2 * GiB / KiB + 2)},
        {4 * GiB + 1500, static_cast<int>((4 * GiB + 1500) / KiB + 2)},  // past a 32-bit count
        {(static_cast<std::int64_t>(INT_MAX) - 2) * KiB, INT_MAX},
    };
    for (const auto& c : cases) {
        const ProgressPlan plan = PlanProgress(c.length);
        EXPECT_EQ(plan.maximum, c.maximum) << c.length;
        EXPECT_EQ(plan.blocksPerStep, 1) << c.length;
    }
}

// Past the toolkit's 32-bit range the bar steps once per group of blocks and
// still ends within its maximum after the last block.
TEST(PlanProgress, HugeFilesStepPerGroupOfBlocksAndNeverOvershoot) {
    for (std::int64_t length : {(static_cast<std::int64_t>(INT_MAX) - 1) * KiB, 3000 * GiB, 8000000 * GiB}) {
        const ProgressPlan plan = PlanProgress(length);
        ASSERT_GT(plan.blocksPerStep, 1) << length;
        ASSERT_GE(plan.maximum, 2);
        const std::int64_t reads = (length + KiB - 1) / KiB;
        const std::int64_t steps = reads / plan.blocksPerStep;
        EXPECT_LE(1 + steps, plan.maximum) << length;
        // The bar follows the reading: at most one step short of full.
        EXPECT_GE(1 + steps + 1, plan.maximum) << length;
    }
}

}  // namespace
}  // namespace quorlin
