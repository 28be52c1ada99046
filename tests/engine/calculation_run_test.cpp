// The calculation run against a recording window: what it reads, what it
// writes, in which order, and what it leaves alone when something goes wrong.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <thread>

#include <sys/stat.h>

#include "calculation_run.h"
#include "independent_tools.h"
#include "recording_window.h"
#include "temp_dir.h"

namespace quorlin::testing {
namespace {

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

// Each check box is read before every block it might be fed and once more
// before publishing: the run keeps no copy of the selection.
TEST(FileRun, CheckBoxesAreReadPerBlockAndBeforePublishing) {
    TempDir dir;
    RecordingWindow window;
    window.UseFile(dir.Write("three-blocks", std::string(3 * 1024, 'x')));
    window.checked[RowOf("MD4")] = true;
    RunCalculation(window);
    for (std::size_t row = 0; row < kAlgorithmCount; ++row) EXPECT_EQ(window.checkReads[row], 3 + 1);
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

// Stdio reading whose read fails, or throws, after a number of good blocks.
class FaultyInput : public FileInput {
public:
    enum class Fault { ReadError, Exception };
    FaultyInput(int goodBlocks, Fault fault) : m_goodBlocks(goodBlocks), m_fault(fault) {}
    bool Open(const std::string& name) override { return (m_open = m_real.Open(name)); }
    std::int64_t Length() override { return m_real.Length(); }
    std::size_t Read(unsigned char* buffer, std::size_t size) override {
        if (m_goodBlocks-- > 0) return m_real.Read(buffer, size);
        if (m_fault == Fault::Exception) throw std::runtime_error("device gone");
        m_failed = true;
        return 0;
    }
    bool Failed() override { return m_failed; }
    void Close() override {
        m_real.Close();
        m_open = false;
    }
    bool open() const { return m_open; }

private:
    BufferedFileInput m_real;
    int m_goodBlocks;
    Fault m_fault;
    bool m_failed = false;
    bool m_open = false;
};

// A file just over 4 GiB: the length must not be cut to 32 bits, so the bar's
// range is the true block count. The double only claims the length; three
// blocks are read.
class ClaimedLengthInput : public FileInput {
public:
    explicit ClaimedLengthInput(std::int64_t length) : m_length(length) {}
    bool Open(const std::string&) override { return true; }
    std::int64_t Length() override { return m_length; }
    std::size_t Read(unsigned char* buffer, std::size_t size) override {
        if (m_blocks == 0) return 0;
        --m_blocks;
        std::fill_n(buffer, size, 'L');
        return size;
    }
    bool Failed() override { return false; }
    void Close() override {}

private:
    std::int64_t m_length;
    int m_blocks = 3;
};

TEST(FileRun, LengthsPastTheThirtyTwoBitRangeGiveTheTrueBlockCount) {
    const std::pair<std::int64_t, int> cases[] = {
        {(std::int64_t{1} << 31) + 5, (1 << 21) + 2},         // 2 GiB: negative as a signed 32-bit count
        {(std::int64_t{1} << 32) + 1500, (1 << 22) + 1 + 2},  // 4 GiB + 1500: 1500 as a 32-bit count
    };
    for (const auto& [length, maximum] : cases) {
        RecordingWindow window;
        window.UseFile("large.img");
        window.checked[RowOf("MD5")] = true;
        ClaimedLengthInput input(length);
        RunCalculation(window, input);
        EXPECT_EQ(window.progressLog[1], "max " + std::to_string(maximum)) << length;
        EXPECT_EQ(window.steps, 3);
        EXPECT_EQ(window.position, maximum);
    }
}

TEST(FileRun, ReadErrorPartWayIsReportedAndPublishesNothing) {
    TempDir dir;
    RecordingWindow window;
    window.UseFile(dir.Write("five-blocks", std::string(5 * 1024, 'r')));
    window.CheckAll();
    window.results.fill("kept");
    FaultyInput input(2, FaultyInput::Fault::ReadError);
    RunCalculation(window, input);
    ASSERT_EQ(window.messages.size(), 1u);
    EXPECT_EQ(window.messages[0].text, "Failed reading file \"" + window.fileName + "\"!");
    EXPECT_EQ(window.messages[0].x, 201);
    EXPECT_EQ(window.messages[0].y, 305);
    for (const auto& text : window.results) EXPECT_EQ(text, "kept");
    EXPECT_EQ(window.position, window.maximum);  // the bar is left full
    EXPECT_EQ(window.maximum, 7);
    EXPECT_FALSE(input.open());
}

TEST(FileRun, ExceptionAbandonsTheRunAndClosesTheFile) {
    TempDir dir;
    RecordingWindow window;
    window.UseFile(dir.Write("five-blocks", std::string(5 * 1024, 'e')));
    window.CheckAll();
    window.results.fill("kept");
    FaultyInput input(1, FaultyInput::Fault::Exception);
    EXPECT_THROW(RunCalculation(window, input), std::runtime_error);
    EXPECT_FALSE(input.open());
    EXPECT_EQ(window.steps, 1);  // what the run had set stays
    for (const auto& text : window.results) EXPECT_EQ(text, "kept");
}

// A slow disk: every read of a block takes a millisecond, so a run of 600
// blocks lasts over half a second of the window's time.
class SlowInput : public FileInput {
public:
    bool Open(const std::string& name) override { return (m_open = m_real.Open(name)); }
    std::int64_t Length() override { return m_real.Length(); }
    std::size_t Read(unsigned char* buffer, std::size_t size) override {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        const std::size_t k = m_real.Read(buffer, size);
        blocksRead += k > 0;
        return k;
    }
    bool Failed() override { return m_real.Failed(); }
    void Close() override {
        m_real.Close();
        m_open = false;
    }
    bool open() const { return m_open; }
    int blocksRead = 0;

private:
    BufferedFileInput m_real;
    bool m_open = false;
};

TEST(FileRun, LongRunLetsTheWindowBreatheAndCloseAbandonsIt) {
    TempDir dir;
    const std::string content(600 * 1024, 'b');
    const std::string name = dir.Write("slow", content);
    {
        RecordingWindow window;
        window.UseFile(name);
        window.checked[RowOf("MD5")] = true;
        SlowInput input;
        RunCalculation(window, input);
        EXPECT_GE(window.breaths, 2) << "600 ms of reading, a breath every 100 ms";
        EXPECT_EQ(window.results[RowOf("MD5")], CoreutilsDigest("md5sum", name));
    }
    {
        RecordingWindow window;
        window.UseFile(name);
        window.CheckAll();
        window.results.fill("kept");
        window.abandonAt = 1;
        SlowInput input;
        EXPECT_THROW(RunCalculation(window, input), RunAbandoned);
        EXPECT_FALSE(input.open());
        EXPECT_LT(input.blocksRead, 600) << "abandoned at the breath, not at the end";
        for (const auto& text : window.results) EXPECT_EQ(text, "kept");
        EXPECT_LT(window.position, window.maximum) << "the bar keeps where the run stood";
    }
}

}  // namespace
}  // namespace quorlin::testing
