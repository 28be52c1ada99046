// Invariants that hold for every row: a file and a memo holding the same bytes
// give the same texts, and file results agree with tools that share no code
// with Crypto++ (coreutils, zlib) whatever the length relative to the blocks.
#include <gtest/gtest.h>

#include <random>

#include "calculation_run.h"
#include "independent_tools.h"
#include "recording_window.h"
#include "temp_dir.h"

namespace quorlin::testing {
namespace {

using check::RunCalculation;

// Pseudo-random bytes without zero bytes, so a memo can carry them whole.
std::string NonZeroBytes(std::size_t size, unsigned seed) {
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> byte(1, 255);
    std::string bytes(size, '\0');
    for (char& c : bytes) c = static_cast<char>(byte(random));
    return bytes;
}

const std::size_t kSizes[] = {0, 1, 55, 56, 64, 1023, 1024, 1025, 4096, 70001};

TEST(SourceInvariants, FileAndMemoOfTheSameBytesGiveTheSameTexts) {
    TempDir dir;
    for (std::size_t size : kSizes) {
        const std::string bytes = NonZeroBytes(size, static_cast<unsigned>(size));
        RecordingWindow text, file;
        text.CheckAll();
        file.CheckAll();
        text.memo = bytes;
        file.UseFile(dir.Write("same", bytes));
        RunCalculation(text);
        RunCalculation(file);
        EXPECT_EQ(file.results, text.results) << size;
        for (const auto& result : file.results) EXPECT_FALSE(result.empty()) << size;
    }
}

TEST(SourceInvariants, FileResultsMatchCoreutilsAndZlib) {
    const std::pair<const char*, const char*> coreutils[] = {
        {"MD5", "md5sum"},         {"SHA1", "sha1sum"},       {"SHA-224", "sha224sum"},
        {"SHA-256", "sha256sum"}, {"SHA-384", "sha384sum"}, {"SHA-512", "sha512sum"},
    };
    TempDir dir;
    for (std::size_t size : kSizes) {
        std::string bytes = NonZeroBytes(size, 7u + static_cast<unsigned>(size));
        if (size > 2) bytes[size / 2] = '\0';  // files may hold zero bytes
        RecordingWindow window;
        window.CheckAll();
        window.UseFile(dir.Write("data", bytes));
        RunCalculation(window);
        for (const auto& [caption, tool] : coreutils)
            EXPECT_EQ(window.results[RowOf(caption)], CoreutilsDigest(tool, window.fileName)) << caption << " " << size;
        EXPECT_EQ(window.results[RowOf("CRC32")], ZlibCrc32OfFile(window.fileName)) << size;
        EXPECT_EQ(window.results[RowOf("Adler32")], ZlibAdler32OfFile(window.fileName)) << size;
    }
}

}  // namespace
}  // namespace quorlin::testing
