// The checking core's verdicts, line by line, as a front end receives them:
// lists written at test time by coreutils, b2sum and rhash, with an intact,
// a changed and a missing file; each status must be what the writing tool's
// own --check says.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <atomic>
#include <filesystem>
#include <map>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "progress_sink.h"

#include "algorithm_names.h"
#include "hash_pool.h"
#include "independent_tools.h"
#include "list_check.h"
#include "needed_tools.h"

namespace quorlin::check {

QUORLIN_NEEDS_TOOLS("rhash", "b2sum");
namespace {

namespace fs = std::filesystem;
using testing::CommandOutput;

struct Recorder : ListReport {
    std::vector<LineVerdict> verdicts;
    std::vector<std::size_t> takenDigits;
    void Verdict(const LineVerdict& v) override { verdicts.push_back(v); }
    void Taken(const Attribution&, std::size_t digits, std::uintmax_t) override { takenDigits.push_back(digits); }
};

// A folder of three files, one of them with a space in its name; the list is
// written, then one file changed and one removed.
class ListCheckTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/list_check_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_dir = pattern;
        m_old = fs::current_path();
        fs::current_path(m_dir);
        Write("intact", "unchanged\n");
        Write("a changed", "before\n");
        Write("gone", "soon removed\n");
    }
    void TearDown() override {
        fs::current_path(m_old);
        fs::remove_all(m_dir);
    }
    static void Write(const std::string& name, const std::string& text) { std::ofstream(name) << text; }

    // Writes the list with `tool`, changes and removes, and checks it with
    // the core: the statuses by name.
    std::map<std::string, LineStatus> Check(const std::string& tool, const std::string& listName,
                                            ListSettings settings = {}) {
        CommandOutput(tool + " intact 'a changed' gone > '" + listName + "'");
        Write("a changed", "after!\n");
        fs::remove("gone");
        HashPool pool(2, false, nullptr, nullptr);
        ListChecker checker(settings, pool, nullptr, nullptr);
        m_tally = checker.Check(listName, m_report);
        std::map<std::string, LineStatus> out;
        for (const LineVerdict& v : m_report.verdicts) out[v.name] = v.status;
        return out;
    }

    fs::path m_dir, m_old;
    Recorder m_report;
    ListTally m_tally;
};

TEST_F(ListCheckTest, VerdictsAreTheWritingToolsOwn) {
    const std::map<std::string, LineStatus> expected{
        {"intact", LineStatus::Ok}, {"a changed", LineStatus::Failed}, {"gone", LineStatus::Missing}};
    struct Case {
        std::string tool, list;
    } cases[] = {
        {"sha256sum", "SHA256SUMS"},     {"md5sum", "files.md5"},       {"b2sum", "b2sums.txt"},
        {"sha512sum --tag", "sums"},     {"rhash --sfv", "files.sfv"},  {"b2sum -l 128", "neutral"},
        {"sha1sum", "list with no name"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tool);
        TearDown();
        SetUp();
        m_report = {};
        EXPECT_EQ(Check(c.tool, c.list), expected);
        EXPECT_EQ(m_tally.ok, 1u);
        EXPECT_EQ(m_tally.failed, 1u);
        EXPECT_EQ(m_tally.missing, 1u);
        EXPECT_FALSE(m_tally.Passed(false));
        // The order of the verdicts is the order of the list's lines.
        ASSERT_EQ(m_report.verdicts.size(), 3u);
        EXPECT_LT(m_report.verdicts[0].line, m_report.verdicts[1].line);
        EXPECT_LT(m_report.verdicts[1].line, m_report.verdicts[2].line);
        // Every checked line names the algorithm it was checked with, and
        // says what was computed when it differed.
        EXPECT_TRUE(m_report.verdicts[0].row.has_value());
        EXPECT_FALSE(m_report.verdicts[1].computed.empty());
        EXPECT_NE(m_report.verdicts[1].computed, m_report.verdicts[1].expected);
    }
}

// An untagged 32-digit line of BLAKE2b-128 in a neutral list matches on the
// second look, and the verdict names the algorithm that matched.
TEST_F(ListCheckTest, SecondLookNamesTheAlgorithmThatMatched) {
    Check("b2sum -l 128", "neutral");
    ASSERT_FALSE(m_report.verdicts.empty());
    ASSERT_TRUE(m_report.verdicts[0].row.has_value());
    EXPECT_EQ(CliName(*m_report.verdicts[0].row), "blake2b");
    EXPECT_EQ(m_report.takenDigits, std::vector<std::size_t>{32});
}

// Missing files under ignoreMissing count for nothing; intact lists pass.
TEST_F(ListCheckTest, IgnoredMissingAndAPassingList) {
    ListSettings settings;
    settings.ignoreMissing = true;
    CommandOutput("sha256sum intact > OK.sha256 && rm -f 'a changed' && sha256sum gone >> OK.sha256");
    fs::remove("gone");
    HashPool pool(2, false, nullptr, nullptr);
    ListChecker checker(settings, pool, nullptr, nullptr);
    const ListTally tally = checker.Check("OK.sha256", m_report);
    EXPECT_TRUE(tally.Passed(false));
    ASSERT_EQ(m_report.verdicts.size(), 2u);
    EXPECT_TRUE(m_report.verdicts[1].ignored);
}

// Lines that hold a checksum no algorithm here may check, and lines that
// are no checksum lines: the one fails the list, the other only under strict.
TEST_F(ListCheckTest, UncheckableAndMisformattedLines) {
    CommandOutput("sha256sum intact > list && echo 'MD6 (intact) = 00112233445566778899aabbccddeeff' >> list "
                  "&& echo 'not a checksum line' >> list");
    HashPool pool(2, false, nullptr, nullptr);
    ListChecker checker({}, pool, nullptr, nullptr);
    const ListTally tally = checker.Check("list", m_report);
    ASSERT_EQ(m_report.verdicts.size(), 3u);
    EXPECT_EQ(m_report.verdicts[0].status, LineStatus::Ok);
    EXPECT_EQ(m_report.verdicts[1].status, LineStatus::Unchecked);
    EXPECT_EQ(m_report.verdicts[1].why, UncheckedWhy::UnknownTag);
    EXPECT_EQ(m_report.verdicts[1].tag, "MD6");
    EXPECT_EQ(m_report.verdicts[2].status, LineStatus::Misformatted);
    EXPECT_FALSE(tally.Passed(false));
}

// Names are opened from the list's folder, whatever the working folder.
TEST_F(ListCheckTest, NamesFromTheListsFolder) {
    Write("caf\xE9", "a name that is not UTF-8\n");
    CommandOutput("sha256sum intact 'a changed' \"$(printf 'caf\\351')\" > SHA256SUMS");
    fs::current_path("/");
    ListSettings settings;
    settings.namesFrom = ListSettings::NamesFrom::ListsFolder;
    HashPool pool(2, false, nullptr, nullptr);
    ListChecker checker(settings, pool, nullptr, nullptr);
    const ListTally tally = checker.Check((m_dir / "SHA256SUMS").string(), m_report);
    EXPECT_TRUE(tally.Passed(false));
    ASSERT_EQ(m_report.verdicts.size(), 3u);
    EXPECT_EQ(m_report.verdicts[1].name, "a changed") << "the name as listed";
    EXPECT_EQ(m_report.verdicts[2].name, "caf\xE9") << "opened by its bytes";
}

// One line checked again: only its verdict, as the whole list gives it; a
// comment above it does not shift the count. The other lines are not hashed.
TEST_F(ListCheckTest, OnlyOneLineCheckedAgain) {
    CommandOutput("(echo '# made by hand'; md5sum intact 'a changed' gone) > list.md5");
    Write("a changed", "after!\n");
    for (const auto& [line, name, status] : {std::tuple{2u, "intact", LineStatus::Ok},
                                             std::tuple{3u, "a changed", LineStatus::Failed},
                                             std::tuple{4u, "gone", LineStatus::Ok}}) {
        SCOPED_TRACE(name);
        ListSettings settings;
        settings.onlyLine = line;
        HashPool pool(2, false, nullptr, nullptr);
        ListChecker checker(settings, pool, nullptr, nullptr);
        Recorder report;
        const ListTally tally = checker.Check("list.md5", report);
        ASSERT_EQ(report.verdicts.size(), 1u);
        EXPECT_EQ(report.verdicts[0].line, line);
        EXPECT_EQ(report.verdicts[0].name, name);
        EXPECT_EQ(report.verdicts[0].status, status);
        EXPECT_EQ(tally.Passed(false), status == LineStatus::Ok);
    }
}

// A cancelled check gives no verdict, and a run cut short never passes.
TEST_F(ListCheckTest, CancelEndsTheRun) {
    CommandOutput("sha256sum intact > list");
    HashPool pool(2, false, nullptr, nullptr);
    ListChecker checker({}, pool, nullptr, nullptr);
    checker.Cancel();
    const ListTally tally = checker.Check("list", m_report);
    EXPECT_TRUE(tally.stopped);
    EXPECT_TRUE(m_report.verdicts.empty());
    EXPECT_FALSE(tally.Passed(false));
}

// Cancel from another thread, while a file of a terabyte (sparse) is being
// read: the check ends with no verdict for it. Without Cancel reaching the
// reader it would run for hours, and the test's timeout would fail it.
TEST_F(ListCheckTest, CancelStopsTheFileBeingRead) {
    struct Seen : ProgressSink {
        std::atomic<std::uint64_t> bytes{0};
        void Expect(std::uint64_t, bool) override {}
        void AllExpected() override {}
        void Done(std::uint64_t b, std::uint64_t) override { bytes += b; }
        void Tick() override {}
        void Clear() override {}
        bool Shown() const override { return true; }
    } seen;
    CommandOutput("truncate -s 1T huge && echo \"$(printf '0%.0s' $(seq 64))  huge\" > list");
    HashPool pool(2, false, nullptr, &seen);
    ListChecker checker({}, pool, nullptr, &seen);
    ListTally tally;
    std::thread run([&] { tally = checker.Check("list", m_report); });
    while (seen.bytes < (std::uint64_t{64} << 20)) std::this_thread::yield();
    checker.Cancel();
    run.join();
    EXPECT_TRUE(tally.stopped);
    EXPECT_TRUE(m_report.verdicts.empty());
    EXPECT_FALSE(tally.Passed(false));
}

}  // namespace
}  // namespace quorlin::check
