// The list window's run on its own thread: every line reaches the window
// with its verdict, whether the files' sizes are looked up first or not; a
// run cancelled before it starts checks nothing; the window's progress over
// bytes and files.
#include "list_run.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "independent_tools.h"
#include "temp_dir.h"

namespace quorlin::ui {
namespace {

using testing::TempDir;

// Waits for the run to end, a minute at most.
bool Finishes(const ListRun& run) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (!run.Finished() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return run.Finished();
}

TEST(ListRun, EveryLineAndVerdictWithOrWithoutSizes) {
    TempDir dir;
    dir.Write("a", "alpha\n");
    dir.Write("b", std::string(3 << 20, 'b'));  // larger than a small file
    testing::CommandOutput("cd '" + dir.path().string() + "' && sha256sum a b > SHA256SUMS && echo x > b && "
                           "echo 'no checksum here' >> SHA256SUMS");
    const std::string list = (dir.path() / "SHA256SUMS").string();
    for (const bool sizesFirst : {true, false}) {
        SCOPED_TRACE(sizesFirst ? "sizes first" : "sizes not looked up");
        ListRun run;
        run.StartCheck(list, sizesFirst);
        ASSERT_TRUE(Finishes(run));
        const ListRun::Updates updates = run.TakeUpdates();
        ASSERT_EQ(updates.listed.size(), 3u);
        EXPECT_EQ(updates.listed[0].name, "a");
        EXPECT_EQ(updates.listed[2].name, "no checksum here") << "a line that is no checksum line, whole";
        ASSERT_EQ(updates.verdicts.size(), 3u);
        EXPECT_EQ(updates.verdicts[0].status, check::LineStatus::Ok);
        EXPECT_EQ(updates.verdicts[1].status, check::LineStatus::Failed);
        EXPECT_EQ(updates.verdicts[2].status, check::LineStatus::Misformatted);
        const ListRun::Progress progress = run.Now();
        EXPECT_EQ(progress.filesDone, 2u);
        EXPECT_EQ(progress.bytesDone, 6u + 2u);
        EXPECT_EQ(progress.sizesKnown, sizesFirst);
        if (sizesFirst) EXPECT_EQ(progress.bytesExpected, progress.bytesDone);
        ASSERT_TRUE(run.Tally().has_value());
        EXPECT_EQ(run.Tally()->ok, 1u);
        EXPECT_EQ(run.Tally()->failed, 1u);
    }
}

TEST(ListRun, CancelledBeforeItStartsChecksNothing) {
    TempDir dir;
    dir.Write("a", "alpha\n");
    testing::CommandOutput("cd '" + dir.path().string() + "' && sha256sum a > SHA256SUMS");
    ListRun run;
    run.Cancel();
    run.StartCheck((dir.path() / "SHA256SUMS").string(), true);
    ASSERT_TRUE(Finishes(run));
    EXPECT_TRUE(run.TakeUpdates().verdicts.empty());
    ASSERT_TRUE(run.Tally().has_value());
    EXPECT_TRUE(run.Tally()->stopped);
    EXPECT_FALSE(run.Tally()->Passed(false));
}

}  // namespace
}  // namespace quorlin::ui
