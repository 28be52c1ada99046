// Lists made for a folder, checked by the tools that read them: sha256sum,
// sha512sum, b2sum and rhash -c must pass every line, and the list must hold
// every file under the folder and nothing else.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "algorithm_names.h"
#include "algorithm_table.h"
#include "folder_walk.h"
#include "hash_pool.h"
#include "independent_tools.h"
#include "list_making.h"
#include "needed_tools.h"

namespace quorlin::check {

QUORLIN_NEEDS_TOOLS("rhash", "b2sum");
namespace {

namespace fs = std::filesystem;
using testing::CommandOutput;

class ListMakingTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/list_making_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_dir = pattern;
        fs::create_directories(m_dir / "sub" / "deeper");
        Write("a file", "one\n");
        Write("sub/b", "two\n");
        Write("sub/deeper/c", std::string(3 << 20, 'x'));  // read by the pool's reader, not whole
        Write("back\\slash", "three\n");
        Write(".hidden", "four\n");
        fs::create_symlink("sub/b", m_dir / "link to b");
        ASSERT_EQ(mkfifo((m_dir / "fifo").c_str(), 0600), 0);  // left out: a walk must not wait on it
    }
    void TearDown() override { fs::remove_all(m_dir); }
    void Write(const std::string& name, const std::string& text) { std::ofstream(m_dir / name) << text; }

    MadeList Make(const std::string& algorithm, MadeForm form, const std::string& target) {
        HashPool pool(2, false, nullptr, nullptr);
        ListMaker maker(pool);
        return maker.Make({m_dir.string(), *RowByName(algorithm), form, (m_dir / target).string()});
    }

    fs::path m_dir;
};

TEST_F(ListMakingTest, ThePeersPassEveryLine) {
    struct Case {
        const char* algorithm;
        MadeForm form;
        const char* target;
        const char* checker;  // run in the folder on the list
    } cases[] = {
        {"sha256", MadeForm::Gnu, "SHA256SUMS", "sha256sum -c --strict"},
        {"sha512", MadeForm::Bsd, "SHA512SUMS", "sha512sum -c --strict"},
        {"md5", MadeForm::Gnu, "list.md5", "md5sum -c --strict"},
        {"blake2b", MadeForm::Gnu, "b2sums.txt", "b2sum -c --strict"},
        {"crc32", MadeForm::Sfv, "files.sfv", "rhash -c --skip-ok"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.algorithm);
        TearDown();
        SetUp();
        // rhash reads a backslash in an SFV name as a folder separator.
        std::vector<std::string> expected{".hidden", "a file", "back\\slash", "link to b", "sub/b", "sub/deeper/c"};
        if (c.form == MadeForm::Sfv) {
            fs::remove(m_dir / "back\\slash");
            expected.erase(expected.begin() + 2);
        }
        const MadeList made = Make(c.algorithm, c.form, c.target);
        EXPECT_TRUE(made.written);
        EXPECT_TRUE(made.problems.empty());
        // Every file, the link to one included, and neither the FIFO nor the
        // list itself; sorted by the walk.
        std::vector<std::string> names;
        for (const MadeEntry& e : made.entries) names.push_back(e.name);
        EXPECT_EQ(names, expected);
        CommandOutput("cd '" + m_dir.string() + "' && " + c.checker + " '" + c.target + "' >/dev/null");
        // Made again over the old list, which is not listed in itself.
        const MadeList again = Make(c.algorithm, c.form, c.target);
        EXPECT_EQ(again.entries.size(), names.size());
    }
    // A list made anew keeps the mode of the one it replaces.
    Make("sha256", MadeForm::Gnu, "SHA256SUMS");
    fs::permissions(m_dir / "SHA256SUMS", fs::perms(0640));
    Make("sha256", MadeForm::Gnu, "SHA256SUMS");
    EXPECT_EQ(fs::status(m_dir / "SHA256SUMS").permissions() & fs::perms::mask, fs::perms(0640));
}

// Lines byte for byte as the writing tools write them, for one file.
TEST_F(ListMakingTest, LinesAreThePeersOwn) {
    fs::remove_all(m_dir / "sub");
    fs::remove(m_dir / "back\\slash");
    fs::remove(m_dir / "link to b");
    fs::remove(m_dir / ".hidden");
    Make("sha256", MadeForm::Gnu, "SHA256SUMS");
    std::ifstream gnu(m_dir / "SHA256SUMS");
    const std::string gnuText((std::istreambuf_iterator<char>(gnu)), {});
    fs::remove(m_dir / "SHA256SUMS");
    Make("sha1", MadeForm::Bsd, "SHA1SUMS");
    std::ifstream bsd(m_dir / "SHA1SUMS");
    const std::string bsdText((std::istreambuf_iterator<char>(bsd)), {});
    EXPECT_EQ(gnuText, CommandOutput("cd '" + m_dir.string() + "' && sha256sum 'a file'"));
    EXPECT_EQ(bsdText, CommandOutput("cd '" + m_dir.string() + "' && sha1sum --tag 'a file'"));
}

// Cancelled, nothing is written; a list that cannot be written leaves
// nothing behind, not even its temporary file.
TEST_F(ListMakingTest, StoppedOrFailedWritesNothing) {
    HashPool pool(2, false, nullptr, nullptr);
    ListMaker maker(pool);
    maker.Cancel();
    const MadeList stopped = maker.Make({m_dir.string(), *RowByName("sha256"), MadeForm::Gnu, (m_dir / "SUMS").string()});
    EXPECT_TRUE(stopped.stopped);
    EXPECT_FALSE(fs::exists(m_dir / "SUMS"));

    // A folder for the list that is not there is refused before anything
    // is hashed.
    const MadeList failed = Make("sha256", MadeForm::Gnu, "no such folder/SUMS");
    EXPECT_EQ(failed.writeError, ENOENT);
    EXPECT_FALSE(failed.written);
    EXPECT_TRUE(failed.entries.empty()) << "hashed before the destination was checked";
    const MadeList notAFolder = Make("sha256", MadeForm::Gnu, "a file/SUMS");
    EXPECT_EQ(notAFolder.writeError, ENOTDIR);
    EXPECT_TRUE(notAFolder.entries.empty());
    // Written, then not renamed: a folder stands where the list would go.
    const MadeList notRenamed = Make("sha256", MadeForm::Gnu, "sub");
    EXPECT_EQ(notRenamed.writeError, EISDIR);
    EXPECT_TRUE(fs::is_directory(m_dir / "sub"));
    for (const auto& entry : fs::directory_iterator(m_dir))
        EXPECT_EQ(entry.path().filename().string().rfind(".quorlin-", 0), std::string::npos) << entry.path();
}

// A list kept outside the folder it lists names the files from where it
// lies ("../photos/a"), so that sha512sum -c run there checks it.
TEST_F(ListMakingTest, AListKeptElsewhereNamesFilesFromItsFolder) {
    fs::create_directories(m_dir / "out");
    HashPool pool(2, false, nullptr, nullptr);
    ListMaker maker(pool);
    const MadeList made = maker.Make({(m_dir / "sub").string(), *RowByName("sha512"), MadeForm::Gnu,
                                      (m_dir / "out" / "sub.sha512").string()});
    ASSERT_TRUE(made.written);
    EXPECT_EQ(CommandOutput("cd '" + (m_dir / "out").string() + "' && sha512sum -c --strict sub.sha512"),
              "../sub/b: OK\n../sub/deeper/c: OK\n");
}

// What a window is told while a list is made: the whole walk first, each
// file waiting under the name the list gives it, then the verdicts in the
// same order, each OK line carrying the digest written, and what cannot be
// read as a line of its own that is not in the list.
TEST_F(ListMakingTest, ReportTellsTheWalkThenEachFile) {
    struct Told : ListReport {
        void Listed(const LineVerdict& line) override {
            EXPECT_TRUE(verdicts.empty()) << "a line listed after hashing began: " << line.name;
            listed.push_back(line);
        }
        void Verdict(const LineVerdict& verdict) override { verdicts.push_back(verdict); }
        std::vector<LineVerdict> listed, verdicts;
    } told;
    fs::create_directories(m_dir / "out");
    fs::create_directories(m_dir / "locked");
    Write("locked/x", "x");
    fs::permissions(m_dir / "locked", fs::perms::none);
    const bool lockHolds = access((m_dir / "locked").c_str(), R_OK) != 0;  // root reads it anyway
    HashPool pool(2, false, nullptr, nullptr);
    ListMaker maker(pool);
    const MadeList made = maker.Make({m_dir.string(), *RowByName("sha256"), MadeForm::Gnu,
                                      (m_dir / "out" / "all.sha256").string()},
                                     &told);
    fs::permissions(m_dir / "locked", fs::perms::owner_all);
    ASSERT_TRUE(made.written);
    ASSERT_EQ(told.listed.size(), told.verdicts.size());
    std::vector<std::string> okNames;
    std::size_t problems = 0;
    for (std::size_t i = 0; i < told.listed.size(); ++i) {
        const LineVerdict& line = told.listed[i];
        const LineVerdict& verdict = told.verdicts[i];
        EXPECT_EQ(line.line, i + 1);
        EXPECT_EQ(verdict.line, line.line);
        EXPECT_EQ(verdict.name, line.name);
        if (verdict.status == LineStatus::Ok) {
            EXPECT_EQ(line.name.rfind("../", 0), 0u) << "named from the list's folder: " << line.name;
            okNames.push_back(verdict.name);
            // The digest told is sha256sum's of the file the name leads to.
            EXPECT_EQ(verdict.computed, CommandOutput("cd '" + (m_dir / "out").string() + "' && sha256sum < '" +
                                                      verdict.name + "'").substr(0, 64));
        } else {
            EXPECT_EQ(verdict.status, LineStatus::Unreadable);
            EXPECT_NE(verdict.error, 0);
            ++problems;
        }
    }
    // The list holds the lines told OK, in their order.
    std::vector<std::string> listed;
    for (const MadeEntry& entry : made.entries) listed.push_back(entry.name);
    EXPECT_EQ(listed, okNames);
    EXPECT_EQ(problems, made.problems.size());
    EXPECT_EQ(problems, lockHolds ? 1u : 0u);
    CommandOutput("cd '" + (m_dir / "out").string() + "' && sha256sum -c --strict all.sha256 >/dev/null");
}

// The path names walks and lists deal in, at their edges: the root, a
// folder given with a trailing slash, "./" prefixes.
TEST(PathNames, FoldersBasesAndRelativeNames) {
    EXPECT_EQ(FolderOf("SHA256SUMS"), ".");
    EXPECT_EQ(FolderOf("/SHA256SUMS"), "/");
    EXPECT_EQ(FolderOf("photos/2026/SUMS"), "photos/2026");
    EXPECT_EQ(BaseName("photos/2026/SUMS"), "SUMS");
    EXPECT_EQ(PlainName("././a"), "a");
    EXPECT_EQ(PlainName("./"), "./");
    EXPECT_EQ(Joined(".", "a"), "a");
    EXPECT_EQ(Joined("dir/", "a"), "dir/a");
    EXPECT_EQ(Joined("dir", "/abs"), "/abs");
    EXPECT_EQ(Joined("", "a"), "a");
    EXPECT_EQ(RelativeName("dir/", "dir/x"), "x");
    EXPECT_EQ(RelativeName("dir", "dir/sub/x"), "sub/x");
    EXPECT_EQ(RelativeName(".", "./sub/x"), "sub/x");
    EXPECT_EQ(RelativeName("/", "/x"), "x");
    EXPECT_EQ(NameFrom("out", "photos/a"), "../photos/a");
    EXPECT_EQ(NameFrom(".", "./photos/a"), "photos/a");
    EXPECT_EQ(NameFrom("photos/", "photos/sub/a"), "sub/a");
}

}  // namespace
}  // namespace quorlin::check
