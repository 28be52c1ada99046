// The calculation run against a recording window: what it reads, what it
// writes, in which order, and what it leaves alone when something goes wrong.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <stdexcept>
#include <filesystem>
#include <iterator>

#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <sys/stat.h>

#include "calculation_run.h"
#include "independent_tools.h"
#include "recording_window.h"
#include "temp_dir.h"

namespace quorlin::testing {
namespace {

using check::RunCalculation;

using Log = std::vector<std::string>;

TEST(TextRun, NoBoxTickedChangesNoResultField) {
    RecordingWindow window;
    window.memo = "abc";
    window.results.fill("previous");
    RunCalculation(window);
    for (const auto& text : window.results) EXPECT_EQ(text, "previous");
}

TEST(TextRun, EmptyMemoWithEveryBoxTickedShowsDigestsOfZeroBytes) {
    RecordingWindow window;
    window.CheckAll();
    RunCalculation(window);
    EXPECT_EQ(window.results[RowOf("CRC32")], "00000000");
    EXPECT_EQ(window.results[RowOf("Adler32")], "00000001");
    EXPECT_EQ(window.results[RowOf("MD5")], "D41D8CD98F00B204E9800998ECF8427E");  // RFC 1321
    for (std::size_t row = 0; row < kAlgorithmCount; ++row)
        EXPECT_EQ(window.results[row].size(), 2 * kCatalogue[row].digestBytes) << kCatalogue[row].caption;
    EXPECT_EQ(window.progressLog, (Log{"position 2", "max 2", "min 1", "step 1"}));
    EXPECT_EQ(window.position, 2);
}

TEST(TextRun, Crc32IsShownMostSignificantByteFirstAndAdler32AsWritten) {
    RecordingWindow window;
    window.memo = "abc";
    window.checked[RowOf("CRC32")] = window.checked[RowOf("Adler32")] = true;
    RunCalculation(window);
    const auto* abc = reinterpret_cast<const Bytef*>("abc");
    EXPECT_EQ(window.results[RowOf("CRC32")], "352441C2");
    EXPECT_EQ(window.results[RowOf("CRC32")], Hex32(crc32(0, abc, 3)));
    EXPECT_EQ(window.results[RowOf("Adler32")], Hex32(adler32(1, abc, 3)));
}

// The text is hashed up to its first zero byte, not its last.
TEST(TextRun, TextIsCutBeforeItsFirstZeroByte) {
    RecordingWindow window;
    window.memo = std::string("ab\0cd\0ef", 8);
    window.checked[RowOf("MD5")] = true;
    RunCalculation(window);
    TempDir dir;
    EXPECT_EQ(window.results[RowOf("MD5")], CoreutilsDigest("md5sum", dir.Write("ab", "ab")));
}

// Feeding and publishing visit the rows in one fixed order, which differs from
// the window's row order around WHIRLPOOL and the RIPEMD family.
TEST(TextRun, ResultsArePublishedInProcessingOrder) {
    const std::vector<std::string> expected = {
        "MD5",     "MD2",   "MD4",        "CRC32",      "Adler32",    "SHA1",      "SHA-224",    "SHA-256",
        "SHA-384", "SHA-512", "Tiger",    "RIPEMD-160", "RIPEMD-128", "RIPEMD-256", "WHIRLPOOL", "Panama (LE)",
    };
    RecordingWindow window;
    window.CheckAll();
    window.memo = "abc";
    RunCalculation(window);
    std::vector<std::string> published;
    for (std::size_t row : window.publishOrder) published.push_back(kCatalogue[row].caption);
    EXPECT_EQ(published, expected);
    // The digest sizes confirm each caption is paired with its algorithm.
    const std::size_t bytes[] = {16, 16, 16, 4, 4, 20, 28, 32, 48, 64, 24, 20, 16, 32, 64, 32};
    for (std::size_t i = 0; i < kAlgorithmCount; ++i)
        EXPECT_EQ(window.results[window.publishOrder[i]].size(), 2 * bytes[i]) << expected[i];
}

TEST(TextRun, UntickedRowKeepsThePreviousRunsText) {
    RecordingWindow window;
    window.memo = "abc";
    window.checked[RowOf("MD5")] = window.checked[RowOf("SHA1")] = true;
    RunCalculation(window);
    const std::string md5OfAbc = window.results[RowOf("MD5")];

    window.memo = "something else";
    window.checked[RowOf("MD5")] = false;
    RunCalculation(window);
    EXPECT_EQ(window.results[RowOf("MD5")], md5OfAbc);
    TempDir dir;
    EXPECT_EQ(window.results[RowOf("SHA1")], CoreutilsDigest("sha1sum", dir.Write("t", "something else")));
}

struct FileCase {
    std::size_t size;
    int maximum;
    int steps;
};

// Whole blocks plus 2 is the maximum; one step per block read; the bar ends full.
TEST(FileRun, ProgressBarFollowsTheBlocksRead) {
    const FileCase cases[] = {{0, 2, 0}, {1, 2, 1}, {1024, 3, 1}, {1025, 3, 2}, {2048, 4, 2}, {5000, 6, 5}};
    TempDir dir;
    for (const auto& c : cases) {
        RecordingWindow window;
        // The previous text run's range is in force when the file run starts.
        window.minimum = 1, window.maximum = 2, window.position = 2;
        window.UseFile(dir.Write("f" + std::to_string(c.size), std::string(c.size, 'q')));
        window.checked[RowOf("SHA-256")] = true;
        RunCalculation(window);
        const std::string max = std::to_string(c.maximum);
        EXPECT_EQ(window.progressLog, (Log{"position 0", "max " + max, "min 1", "step 1", "position " + max}))
            << c.size;
        EXPECT_EQ(window.steps, c.steps) << c.size;
        EXPECT_EQ(window.position, c.maximum) << c.size;
        EXPECT_EQ(window.minimum, 1);
        EXPECT_EQ(window.results[RowOf("SHA-256")], CoreutilsDigest("sha256sum", window.fileName)) << c.size;
    }
}

TEST(FileRun, EmptyFileGivesTheSameResultsAsEmptyMemo) {
    TempDir dir;
    RecordingWindow text, file;
    text.CheckAll();
    file.CheckAll();
    file.UseFile(dir.Write("empty", ""));
    RunCalculation(text);
    RunCalculation(file);
    EXPECT_EQ(file.results, text.results);
    EXPECT_EQ(file.position, 2);
    EXPECT_EQ(file.maximum, 2);
}

// The boxes are read once for what is hashed and once more before
// publishing, however long the file.
TEST(FileRun, CheckBoxesAreReadForTheHashingAndBeforePublishing) {
    TempDir dir;
    for (std::size_t size : {std::size_t{0}, std::size_t{3 * 1024}, std::size_t{3} << 20}) {
        RecordingWindow window;
        window.UseFile(dir.Write("blocks", std::string(size, 'x')));
        window.checked[RowOf("MD4")] = true;
        RunCalculation(window);
        for (std::size_t row = 0; row < kAlgorithmCount; ++row) EXPECT_EQ(window.checkReads[row], 2) << size;
        EXPECT_EQ(window.results[RowOf("MD4")].size(), 32u) << size;
    }
}

struct MessageCase {
    const char* what;
    std::string fileName;
    std::string message;
};

// Every path that shows a message leaves the result fields and the bar alone;
// the box opens 100 px left of and 50 px above the window's centre.
TEST(FileRun, UserErrorsShowAPositionedMessageAndChangeNothing) {
    TempDir dir;
    const std::string missing = (dir.path() / "no such file").string();
    const std::string directory = dir.path().string();
    // A FIFO with no writer would block the open, /dev/zero never ends, a
    // socket cannot be read as a file: none may hang the run.
    const std::string fifo = (dir.path() / "fifo").string();
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const MessageCase cases[] = {
        {"fifo", fifo, "Failed opening file \"" + fifo + "\"!"},
        {"character device", "/dev/zero", "Failed opening file \"/dev/zero\"!"},
        {"empty name", "", "Please enter filename!"},
        {"a blank is a name", " ", "Failed opening file \" \"!"},
        {"missing file", missing, "Failed opening file \"" + missing + "\"!"},
        {"directory", directory, "Failed opening file \"" + directory + "\"!"},
    };
    for (const auto& c : cases) {
        RecordingWindow window;
        window.UseFile(c.fileName);
        window.CheckAll();
        window.results.fill("kept");
        RunCalculation(window);
        ASSERT_EQ(window.messages.size(), 1u) << c.what;
        EXPECT_EQ(window.messages[0].text, c.message) << c.what;
        EXPECT_EQ(window.messages[0].x, 201) << c.what;
        EXPECT_EQ(window.messages[0].y, 305) << c.what;
        EXPECT_TRUE(window.progressLog.empty()) << c.what;
        EXPECT_EQ(window.steps, 0);
        for (const auto& text : window.results) EXPECT_EQ(text, "kept") << c.what;
    }
}

TEST(FileRun, MessagePositionIsPassedAsComputedEvenWhenNegative) {
    RecordingWindow window;
    window.UseFile("");
    window.rect = {-500, -400, 403, 610};
    RunCalculation(window);
    ASSERT_EQ(window.messages.size(), 1u);
    EXPECT_EQ(window.messages[0].x, -500 + 201 - 100);
    EXPECT_EQ(window.messages[0].y, -400 + 305 - 50);
}

// What the run leaves behind: the pool's threads and the file it read.
std::size_t Entries(const char* folder) {
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(folder), {}));
}

// A file longer than a 32-bit count can say: the bar's range is its true
// block count. The run is abandoned at its first breath, long before the
// sparse file's 4 GiB are hashed.
TEST(FileRun, LengthsPastTheThirtyTwoBitRangeGiveTheTrueBlockCount) {
    TempDir dir;
    const std::pair<std::int64_t, int> cases[] = {
        {(std::int64_t{1} << 31) + 5, (1 << 21) + 2},         // 2 GiB: negative as a signed 32-bit count
        {(std::int64_t{1} << 32) + 1500, (1 << 22) + 1 + 2},  // 4 GiB + 1500: 1500 as a 32-bit count
    };
    for (const auto& [length, maximum] : cases) {
        const std::string name = (dir.path() / "large.img").string();
        const int fd = open(name.c_str(), O_CREAT | O_WRONLY | O_TRUNC, 0600);
        ASSERT_TRUE(fd >= 0 && ftruncate(fd, length) == 0);
        close(fd);
        RecordingWindow window;
        window.UseFile(name);
        window.checked[RowOf("MD5")] = true;
        window.abandonAt = 1;
        EXPECT_THROW(RunCalculation(window), RunAbandoned);
        ASSERT_GE(window.progressLog.size(), 2u);
        EXPECT_EQ(window.progressLog[1], "max " + std::to_string(maximum)) << length;
        EXPECT_LT(window.position, maximum);
    }
}

// The stand-in read() fails with EIO after 100,000 bytes of a file whose name
// says so (failing_read.c): a large file, whose rows are hashed side by side,
// and a small one, read whole by one thread.
TEST(FileRun, ReadErrorPartWayIsReportedAndPublishesNothing) {
    TempDir dir;
    for (std::size_t size : {std::size_t{3} << 20, std::size_t{300000}}) {
        SCOPED_TRACE(size);
        const std::string file = dir.Write("fails-part-way-" + std::to_string(size), std::string(size, 'r'));
        RecordingWindow window;
        window.UseFile(file);
        window.CheckAll();
        window.results.fill("kept");
        RunCalculation(window);
        ASSERT_EQ(window.messages.size(), 1u);
        EXPECT_EQ(window.messages[0].text, "Failed reading file \"" + file + "\": Input/output error");
        EXPECT_EQ(window.messages[0].x, 201);
        EXPECT_EQ(window.messages[0].y, 305);
        for (const auto& text : window.results) EXPECT_EQ(text, "kept");
        EXPECT_EQ(window.position, window.maximum);  // the bar is left full
        EXPECT_EQ(window.maximum, static_cast<int>(size / 1024 + 2));
    }
}

// A window whose progress bar throws at its first step, as a toolkit may.
class ThrowingWindow : public RecordingWindow {
public:
    void StepProgress() override {
        RecordingWindow::StepProgress();
        throw std::runtime_error("widget gone");
    }
};

TEST(FileRun, ExceptionAbandonsTheRunStopsItsThreadsAndClosesTheFile) {
    TempDir dir;
    const std::string file = dir.Write("eight-mib", std::string(std::size_t{8} << 20, 'e'));
    const std::size_t threads = Entries("/proc/self/task"), files = Entries("/proc/self/fd");
    ThrowingWindow window;
    window.UseFile(file);
    window.CheckAll();
    window.results.fill("kept");
    EXPECT_THROW(RunCalculation(window), std::runtime_error);
    EXPECT_EQ(window.steps, 1);  // what the run had set stays
    for (const auto& text : window.results) EXPECT_EQ(text, "kept");
    EXPECT_EQ(Entries("/proc/self/task"), threads);
    EXPECT_EQ(Entries("/proc/self/fd"), files);
}

// Every read of a file named "read-slowly" first waits 150 ms (slow_read.c):
// a run of a few reads lasts long enough on any machine to be breathed in,
// and to be abandoned before its end.
TEST(FileRun, LongRunLetsTheWindowBreatheAndCloseAbandonsIt) {
    TempDir dir;
    const std::string name = dir.Write("read-slowly", std::string(600 * 1024, 'b'));
    const auto* reads = static_cast<const std::atomic<std::size_t>*>(dlsym(RTLD_DEFAULT, "slow_read_count"));
    ASSERT_NE(reads, nullptr) << "slow_read.c is not preloaded";
    std::size_t readsOfARun = 0;
    {
        RecordingWindow window;
        window.UseFile(name);
        window.checked[RowOf("MD5")] = true;
        const std::size_t before = reads->load();
        RunCalculation(window);
        readsOfARun = reads->load() - before;
        EXPECT_GE(window.breaths, 2) << "five reads of 150 ms each";
        EXPECT_EQ(window.results[RowOf("MD5")], CoreutilsDigest("md5sum", name));
    }
    {
        const std::size_t before = reads->load();
        const std::size_t files = Entries("/proc/self/fd");
        RecordingWindow window;
        window.UseFile(name);
        window.CheckAll();
        window.results.fill("kept");
        window.abandonAt = 1;
        EXPECT_THROW(RunCalculation(window), RunAbandoned);
        EXPECT_LT(reads->load() - before, readsOfARun) << "abandoned at the breath, not at the end";
        EXPECT_EQ(Entries("/proc/self/fd"), files);
        for (const auto& text : window.results) EXPECT_EQ(text, "kept");
        EXPECT_LT(window.position, window.maximum) << "the bar keeps where the run stood";
    }
}

// Reads shorter than asked (short_read.c hands out at most 1000 bytes a
// call, as network and FUSE file systems may) still give every byte once,
// on each way the pool reads a file.
TEST(FileRun, ShortReadsGiveTheFilesDigests) {
    TempDir dir;
    for (std::size_t size : {0u, 999u, 1000u, 1025u, 300001u, 3u << 20}) {
        std::string bytes(size, '\0');
        for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>(i * 7 + i / 251);
        const std::string file = dir.Write("short-reads-" + std::to_string(size), bytes);
        RecordingWindow window;
        window.UseFile(file);
        window.checked[RowOf("MD5")] = window.checked[RowOf("SHA-256")] = window.checked[RowOf("CRC32")] = true;
        RunCalculation(window);
        ASSERT_TRUE(window.messages.empty()) << size << ": " << window.messages[0].text;
        EXPECT_EQ(window.results[RowOf("MD5")], CoreutilsDigest("md5sum", file)) << size;
        EXPECT_EQ(window.results[RowOf("SHA-256")], CoreutilsDigest("sha256sum", file)) << size;
        EXPECT_EQ(window.results[RowOf("CRC32")], ZlibCrc32OfFile(file)) << size;
        RecordingWindow fast;  // CRC32 alone: one thread reads and hashes
        fast.UseFile(file);
        fast.checked[RowOf("CRC32")] = true;
        RunCalculation(fast);
        EXPECT_EQ(fast.results[RowOf("CRC32")], ZlibCrc32OfFile(file)) << size;
    }
}

}  // namespace
}  // namespace quorlin::testing
