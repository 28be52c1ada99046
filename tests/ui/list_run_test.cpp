// The list window's run on its own thread: every line reaches the window
// with its verdict, whether the files' sizes are looked up first or not; a
// run cancelled before it starts checks nothing; the window's progress over
// bytes and files.
#include "list_run.h"

#include <cstdlib>
#include <filesystem>

#include "algorithm_table.h"
#include "list_rows.h"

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
        if (sizesFirst) { EXPECT_EQ(progress.bytesExpected, progress.bytesDone); }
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

// The window's Copy says of a list what quorsum -c says, line for line and
// word for word, on both its outputs: every verdict and every reason, from
// the one wording of the core. The rows are the window's, built from the
// run as its model builds them.
TEST(ListRun, CopyIsWhatQuorsumSays) {
    TempDir dir;
    const std::string in = "cd '" + dir.path().string() + "' && export GNUPGHOME='" + dir.path().string() + "/gnupg' && ";
    ASSERT_EQ(std::system((in + "mkdir -m 700 gnupg && mkdir folder && echo a > a && echo b > b && echo c > c && "
                                "gpg --batch --quiet --passphrase '' --quick-gen-key 'Signer <s@example.org>' ed25519 sign never "
                                "2>/dev/null && "
                                // intact, changed, missing, a folder, not a checksum line, an unknown tag
                                "sha256sum a b c > MIXED && echo x >> c && rm -f gone && "
                                "echo '0000000000000000000000000000000000000000000000000000000000000000  gone' >> MIXED && "
                                "echo '0000000000000000000000000000000000000000000000000000000000000000  folder' >> MIXED && "
                                "echo 'no checksum here' >> MIXED && echo 'FOO (a) = 00' >> MIXED && "
                                // a digest of a length the list's name rules out, twice
                                "md5sum a > NAMED.sha256 && md5sum b >> NAMED.sha256 && sha256sum a >> NAMED.sha256 && "
                                // 32 digits that match under no algorithm of the length
                                "echo '00000000000000000000000000000000  a' > UNNAMED && "
                                // rhash's columns that match only as weaker algorithms
                                "rhash --md4 --ed2k a > WEAKER && "
                                // a clearsigned list with a line after its signed text
                                "sha256sum a b > S && gpg --batch --quiet --clearsign -o CLEAR S && sha256sum c >> CLEAR && "
                                // a list changed after it was signed
                                "sha256sum a b > BAD && gpg --batch --quiet --armor --detach-sign -o BAD.asc BAD && "
                                "echo x >> b && sha256sum a > BAD")
                                   .c_str()),
              0);
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(dir.path());
    setenv("GNUPGHOME", (dir.path() / "gnupg").c_str(), 1);
    for (const char* list : {"MIXED", "NAMED.sha256", "UNNAMED", "WEAKER", "CLEAR", "BAD"}) {
        SCOPED_TRACE(list);
        const std::string quorsum = testing::CommandOutput(in + QUORSUM_EXECUTABLE + std::string(" -c ") + list + " 2>&1; true");
        ListRun run;
        run.StartCheck(list, true);
        ASSERT_TRUE(Finishes(run));
        const ListRun::Updates updates = run.TakeUpdates();
        std::vector<ListRow> rows;
        for (const check::LineVerdict& line : updates.listed) {
            ListRow row;
            row.line = line.line;
            row.name = line.name;
            rows.push_back(row);
        }
        for (const check::LineVerdict& v : updates.verdicts)
            for (ListRow& row : rows)
                if (row.line == v.line) row.done = true, row.verdict = v;
        CopyContext context;
        context.list = list;
        context.listRow = check::RowNamedByList(list);
        std::string copied;
        if (const auto signatures = run.Signatures()) {
            if (signatures->LinesUnvouched(false)) context.unvouched = check::UnvouchedReason(*signatures, false);
            for (const check::SignatureVerdict& v : signatures->verdicts)
                copied += "quorsum: " + check::SignatureMessage(v, list) + "\n";
        }
        std::vector<const ListRow*> shown;
        for (const ListRow& row : rows) shown.push_back(&row);
        copied += CopiedText(shown, context, true);
        EXPECT_EQ(copied, quorsum);
    }
    std::filesystem::current_path(before);
    std::system((in + "gpgconf --kill all").c_str());
}

}  // namespace
}  // namespace quorlin::ui
