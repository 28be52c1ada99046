// quorsum on one thread and on many gives the same lines, in the same order,
// as coreutils, zlib and xxhsum do: files around the 1 MiB piece size and the
// small-file limit, large files of a fast algorithm, a stream, a large walk
// with a large file inside it, check lists, and a read error part-way among
// many files. Run again on a
// ThreadSanitizer build of quorsum (QUORSUM_UNDER_TEST).
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "independent_tools.h"
#include "needed_tools.h"
#include "shell.h"
#include "temp_dir.h"

namespace quorlin::testing {

QUORLIN_NEEDS_TOOLS("xxhsum");
namespace {

constexpr std::size_t kMiB = std::size_t{1} << 20;
const char* const kJobs[] = {"1", "2", "8"};
// A costly row (SHA-512) and cheap ones, so the rows run at different paces.
const std::string kRows = "-a md5,crc32,sha1,sha256,sha512";

std::string Quoted(const std::string& s) { return "'" + s + "'"; }

std::string Joined(const std::vector<std::string>& files) {
    std::string out;
    for (const auto& f : files) out += " " + Quoted(f);
    return out;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line + "\n");
    return lines;
}

// The lines quorsum must print for `files` with kRows: coreutils' own BSD
// lines for the MD5 and SHA rows, zlib for CRC32, in catalogue order.
std::string ExpectedLines(const std::vector<std::string>& files) {
    TempDir names;  // the names NUL-separated, for xargs: no command line grows with them
    std::string list;
    for (const auto& f : files) list += f + '\0';
    const std::string listFile = names.Write("names", list);
    const auto tool = [&](const char* name) {
        return Lines(CommandOutput("xargs -0 " + std::string(name) + " --tag < " + Quoted(listFile)));
    };
    const auto md5 = tool("md5sum"), sha1 = tool("sha1sum"), sha256 = tool("sha256sum"), sha512 = tool("sha512sum");
    std::string out;
    for (std::size_t i = 0; i < files.size(); ++i) {
        std::string crc = ZlibCrc32OfFile(files[i]);
        for (char& c : crc) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        out += md5.at(i) + "CRC32 (" + files[i] + ") = " + crc + "\n" + sha1.at(i) + sha256.at(i) + sha512.at(i);
    }
    return out;
}

std::string RandomBytes(std::size_t size, unsigned seed) {
    std::mt19937 random(seed);
    std::string bytes(size, '\0');
    for (char& c : bytes) c = static_cast<char>(random());
    return bytes;
}

TEST(QuorsumThreads, FilesAroundThePieceSizeGiveTheSameLinesOnAnyNumberOfThreads) {
    TempDir dir;
    std::vector<std::string> files;
    const std::size_t sizes[] = {0, 1, kMiB - 1, kMiB, kMiB + 1, 50 * kMiB + 7};
    for (std::size_t size : sizes) files.push_back(dir.Write("size" + std::to_string(size), RandomBytes(size, size)));
    const std::string expected = ExpectedLines(files);
    for (const char* jobs : kJobs) {
        const ShellResult run = Shell(WatchedQuorsum() + " -j " + jobs + " " + kRows + Joined(files));
        EXPECT_EQ(run.status, 0) << "-j " << jobs;
        EXPECT_EQ(run.out, expected) << "-j " << jobs;
    }
}

// Large files of an algorithm faster than reading (XXH3), which one worker
// each reads and hashes whole: xxhsum's lines, in order, on any number of
// threads, named, and checked from xxhsum's list with one file changed.
TEST(QuorsumThreads, LargeFilesOfAFastAlgorithmGiveXxhsumsLines) {
    TempDir dir;
    std::vector<std::string> files;
    for (std::size_t size : {std::size_t{10}, kMiB + 1, 3 * kMiB, 20 * kMiB + 7, std::size_t{0}})
        files.push_back(dir.Write("size" + std::to_string(size), RandomBytes(size, size + 1)));
    const std::string expected = CommandOutput("xxhsum -H3" + Joined(files) + " 2>/dev/null");
    const std::string list = dir.Write("XXH3SUMS", expected);
    CommandOutput("printf x | dd of=" + Quoted(files[3]) + " bs=1 seek=12345678 conv=notrunc status=none");
    std::string verdicts;
    for (const auto& f : files) verdicts += f + (f == files[3] ? ": FAILED\n" : ": OK\n");
    for (const char* jobs : kJobs) {
        const ShellResult check = Shell(WatchedQuorsum() + " -j " + jobs + " -c " + Quoted(list) + " 2>/dev/null");
        EXPECT_EQ(check.status, 1) << "-j " << jobs;
        EXPECT_EQ(check.out, verdicts) << "-j " << jobs;
    }
    const std::string changed = CommandOutput("xxhsum -H3" + Joined(files) + " 2>/dev/null");
    ASSERT_NE(changed, expected);
    for (const char* jobs : kJobs) {
        const ShellResult run = Shell(WatchedQuorsum() + " -j " + jobs + " -a xxh3" + Joined(files));
        EXPECT_EQ(run.status, 0) << "-j " << jobs;
        EXPECT_EQ(run.out, changed) << "-j " << jobs;
    }
}

TEST(QuorsumThreads, StandardInputIsStreamedThroughTheRing) {
    TempDir dir;
    const std::string file = dir.Write("stream", RandomBytes(9 * kMiB + 3, 3));
    const std::string expected = CommandOutput("sha512sum --tag - < " + Quoted(file));
    for (const char* jobs : kJobs) {
        const ShellResult run = Shell("cat " + Quoted(file) + " | " + WatchedQuorsum() + " -j " + jobs + " -a sha512");
        EXPECT_EQ(run.out, expected.substr(expected.find('=') + 2, 128) + "  -\n") << "-j " << jobs;
    }
}

// More files than quorsum keeps in flight, in nested folders, with one file
// inside the walk too large to be hashed whole by one worker.
struct Tree {
    TempDir dir;
    std::vector<std::string> files;  // in the order a sorted walk visits them

    Tree() {
        std::mt19937 random(11);
        const auto add = [&](const std::filesystem::path& folder, int count) {
            std::filesystem::create_directories(dir.path() / folder);
            for (int i = 0; i < count; ++i) {
                char name[16];
                std::snprintf(name, sizeof name, "f%03d", i);
                files.push_back(dir.Write((folder / name).string(), RandomBytes(random() % 9000, random())));
            }
        };
        add("", 300);
        // "big" sorts before the f files of its folder, "sub" folders after those of theirs.
        std::filesystem::create_directories(dir.path() / "sub1");
        files.push_back(dir.Write("sub1/big", RandomBytes(3 * kMiB + 5, 5)));
        add("sub1", 200);
        add("sub2", 200);
    }
};

TEST(QuorsumThreads, AFolderOfManyFilesGivesTheSameLinesInTheSameOrder) {
    Tree tree;
    const std::string expected = ExpectedLines(tree.files);
    for (const char* jobs : kJobs) {
        const ShellResult run = Shell(WatchedQuorsum() + " -j " + jobs + " -r " + kRows + " " + tree.dir.path().string());
        EXPECT_EQ(run.status, 0) << "-j " << jobs;
        EXPECT_EQ(run.out, expected) << "-j " << jobs;
    }
}

TEST(QuorsumThreads, CheckListsGiveCoreutilsVerdictsInOrder) {
    Tree tree;
    std::string names;
    for (const auto& f : tree.files) names += f + '\0';
    const std::string nameFile = tree.dir.Write("names", names);
    const std::string list = (tree.dir.path() / "list").string();
    // coreutils writes the list; one file then goes missing and one changes.
    CommandOutput("xargs -0 sha256sum < " + Quoted(nameFile) + " > " + Quoted(list));
    std::filesystem::remove(tree.files[17]);
    tree.dir.Write("sub2/f150", "changed");
    const ShellResult coreutils = Shell("sha256sum -c " + Quoted(list) + " 2>&1");
    for (const char* jobs : kJobs) {
        const ShellResult run = Shell(WatchedQuorsum() + " -j " + jobs + " -a sha256 -c " + Quoted(list) + " 2>&1");
        EXPECT_EQ(run.status, coreutils.status) << "-j " << jobs;
        std::string out = run.out;
        for (std::size_t at; (at = out.find("quorsum: ")) != std::string::npos;) out.replace(at, 9, "sha256sum: ");
        EXPECT_EQ(out, coreutils.out) << "-j " << jobs;
    }
}

// A list that comes down a pipe slowly: each verdict is written before the
// next line arrives, not when the list ends. The writer of the list marks the
// output file between its two lines.
TEST(QuorsumThreads, AVerdictIsWrittenBeforeASlowListGoesOn) {
    TempDir dir;
    const std::string a = dir.Write("a", "1"), b = dir.Write("b", "2"), out = (dir.path() / "out").string();
    const std::string lineA = CommandOutput("md5sum " + Quoted(a)), lineB = CommandOutput("md5sum " + Quoted(b));
    const ShellResult run = Shell("(printf '%s' '" + lineA + "'; sleep 1; echo MARK >> " + Quoted(out) + "; printf '%s' '" +
                                  lineB + "') | " + WatchedQuorsum() + " -a md5 -c >> " + Quoted(out));
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(CommandOutput("cat " + Quoted(out)), a + ": OK\nMARK\n" + b + ": OK\n");
}

TEST(QuorsumThreads, JobCountsOutsideOneTo1024AreRefused) {
    for (const char* count : {"0", "1025", "-1", "two", "1.5"}) {
        const ShellResult run = Shell(WatchedQuorsum() + " --jobs='" + count + "' -m x 2>&1");
        EXPECT_EQ(run.status, 1) << count;
        EXPECT_EQ(run.out, std::string("quorsum: invalid number of jobs: '") + count +
                               "'\nTry 'quorsum --help' for more information.\n");
    }
    EXPECT_EQ(Shell(WatchedQuorsum() + " -j1024 -a md5 -m abc").out,
              "900150983cd24fb0d6963f7d28e17f72  (message)\n");  // RFC 1321
}

#ifdef FAILING_READ_LIBRARY
// A file whose reading fails part-way, among many: it is reported in its
// place, gets no digest, and every other file is hashed as usual. Once for a
// file one worker reads whole, once for one the reader streams.
TEST(QuorsumThreads, AReadErrorPartWayAmongManyFiles) {
    if (std::getenv("QUORSUM_UNDER_TEST") != nullptr) GTEST_SKIP() << "the preloaded read() is for the plain build";
    struct Case {
        std::size_t size;
        const char* failAfter;
    };
    for (const Case c : {Case{300000, "100000"}, Case{5 * kMiB + 1, "2500000"}}) {
        TempDir dir;
        std::vector<std::string> before, after;
        for (int i = 0; i < 20; ++i) before.push_back(dir.Write("a" + std::to_string(i), RandomBytes(i * 700, i)));
        const std::string failing = dir.Write("fails-part-way", RandomBytes(c.size, 1));
        for (int i = 0; i < 20; ++i) after.push_back(dir.Write("z" + std::to_string(i), RandomBytes(i * 900, i + 50)));
        const std::string expected = ExpectedLines(before) + "quorsum: " + failing + ": Input/output error\n" + ExpectedLines(after);
        for (const char* jobs : kJobs) {
            const ShellResult run = Shell(std::string("FAIL_READ_AFTER=") + c.failAfter + " LD_PRELOAD='" FAILING_READ_LIBRARY "' " +
                                          WatchedQuorsum() + " -j " + jobs + " " + kRows + Joined(before) + " " +
                                          Quoted(failing) + Joined(after) + " 2>&1");
            EXPECT_EQ(run.status, 1) << c.size << " bytes, -j " << jobs;
            EXPECT_EQ(run.out, expected) << c.size << " bytes, -j " << jobs;
        }
    }
}
#endif

}  // namespace
}  // namespace quorlin::testing

namespace quorlin::testing {
namespace {

// Several runs writing into one pipe, as find | xargs -P runs them: every
// line arrives whole, whether quorsum prints digests or checks a list (as
// coreutils' md5sum-parallel test asks of md5sum).
TEST(QuorsumThreads, RunsSharingAPipeNeverCutALine) {
    TempDir dir;
    const std::string in = "cd '" + dir.path().string() + "' && ";
    ASSERT_EQ(Shell(in + "mkdir t && for i in $(seq 3000); do echo $i > t/a_file_with_a_name_long_enough_$i; done && "
                    "sha256sum t/* > SUMS && split -l 300 SUMS part.")
                  .status,
              0);
    const std::string quorsum = QuorsumUnderTest();
    const std::string printed = Shell(in + "find t -type f | xargs -n 150 -P 8 " + quorsum +
                                      " | grep -cvE '^[0-9a-f]{64}  t/a_file_with_a_name_long_enough_[0-9]+$'")
                                    .out;
    EXPECT_EQ(printed, "0\n") << "lines cut by another run's";
    const std::string checked = Shell(in + "ls part.* | xargs -n 1 -P 8 " + quorsum +
                                      " -c | grep -cvE '^t/a_file_with_a_name_long_enough_[0-9]+: OK$'")
                                    .out;
    EXPECT_EQ(checked, "0\n") << "lines cut by another run's";
}

}  // namespace
}  // namespace quorlin::testing
