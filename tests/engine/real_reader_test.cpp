// The window's calculation on the real file reader, with read() replaced
// underneath by preloaded stand-ins (see CMakeLists.txt): one that hands out
// at most 1000 bytes a call, one that fails part-way. The engine's other
// tests give the run a stand-in reader; this one holds the real reader's
// buffering and error flag to the truth.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "calculation_run.h"
#include "independent_tools.h"
#include "recording_window.h"
#include "temp_dir.h"

namespace quorlin::testing {
namespace {

std::string RandomBytes(std::size_t size) {
    std::mt19937 random(17);
    std::string bytes(size, '\0');
    for (char& c : bytes) c = static_cast<char>(random());
    return bytes;
}

std::size_t Row(const char* caption) {
    for (std::size_t row = 0; row < kAlgorithmCount; ++row)
        if (std::string(kCatalogue[row].caption) == caption) return row;
    throw std::logic_error(caption);
}

// Reads shorter than the 1 KiB blocks the run asks for, and than the
// reader's own buffer, still give every byte once.
TEST(RealReader, ShortReadsGiveTheFilesDigests) {
    TempDir dir;
    for (std::size_t size : {0u, 999u, 1000u, 1024u, 1025u, 65537u, 300001u}) {
        const std::string file = dir.Write("short-reads-" + std::to_string(size), RandomBytes(size));
        RecordingWindow window;
        window.UseFile(file);
        window.CheckAll();
        RunCalculation(window);
        ASSERT_TRUE(window.messages.empty()) << size << ": " << window.messages[0].text;
        EXPECT_EQ(window.results[Row("MD5")], CoreutilsDigest("md5sum", file)) << size;
        EXPECT_EQ(window.results[Row("SHA-256")], CoreutilsDigest("sha256sum", file)) << size;
        EXPECT_EQ(window.results[Row("SHA-512")], CoreutilsDigest("sha512sum", file)) << size;
    }
}

// A read that fails part-way is reported, and no digest of the part read is
// shown.
TEST(RealReader, ReadErrorPartWayIsReportedWithoutDigests) {
    TempDir dir;
    const std::string file = dir.Write("fails-part-way", RandomBytes(300000));
    RecordingWindow window;
    window.UseFile(file);
    window.CheckAll();
    RunCalculation(window);
    ASSERT_EQ(window.messages.size(), 1u);
    // Why, in the words sha256sum gives a failing disk's EIO (the stand-in's).
    EXPECT_EQ(window.messages[0].text, "Failed reading file \"" + file + "\": Input/output error");
    for (const std::string& result : window.results) EXPECT_EQ(result, "");
}

}  // namespace
}  // namespace quorlin::testing
