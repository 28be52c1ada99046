// A sparse file just over 4 GiB, with marker bytes near the ends and around the
// 2 GiB and 4 GiB marks where a 32-bit length goes wrong. Every byte must be
// hashed, the bar must follow the blocks, and the digests must match coreutils
// and zlib run on the same file.
#include <gtest/gtest.h>

#include "calculation_run.h"
#include "independent_tools.h"
#include "recording_window.h"
#include "sparse_file.h"
#include "temp_dir.h"

namespace quorlin::testing {
namespace {

using check::RunCalculation;

TEST(LargeFile, SparseFileOverFourGiBIsHashedInFull) {
    TempDir dir;
    const std::string path = (dir.path() / "sparse.bin").string();
    MakeSparseFile(path);

    RecordingWindow window;
    window.UseFile(path);
    for (const char* caption : {"MD5", "SHA-256", "CRC32", "Adler32"}) window.checked[RowOf(caption)] = true;
    RunCalculation(window);

    ASSERT_TRUE(window.messages.empty());
    const int maximum = static_cast<int>(kSparseLength / 1024 + 2);
    EXPECT_EQ(window.maximum, maximum);
    EXPECT_EQ(window.steps, (kSparseLength + 1023) / 1024);
    EXPECT_EQ(window.position, maximum);
    EXPECT_EQ(window.results[RowOf("MD5")], CoreutilsDigest("md5sum", path));
    EXPECT_EQ(window.results[RowOf("SHA-256")], CoreutilsDigest("sha256sum", path));
    EXPECT_EQ(window.results[RowOf("CRC32")], ZlibCrc32OfFile(path));
    EXPECT_EQ(window.results[RowOf("Adler32")], ZlibAdler32OfFile(path));
}

}  // namespace
}  // namespace quorlin::testing
