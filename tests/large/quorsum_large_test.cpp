// quorsum over a sparse file just over 4 GiB, on one thread and on many: the
// same lines as coreutils and zlib give, with every byte hashed.
#include <gtest/gtest.h>

#include "independent_tools.h"
#include "shell.h"
#include "sparse_file.h"
#include "temp_dir.h"

namespace quorlin::testing {
namespace {

TEST(QuorsumLarge, SparseFileOverFourGiBGivesTheSameLinesOnAnyNumberOfThreads) {
    TempDir dir;
    const std::string path = (dir.path() / "sparse.bin").string();
    MakeSparseFile(path);
    std::string crc = ZlibCrc32OfFile(path);
    for (char& c : crc) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const std::string expected = "CRC32 (" + path + ") = " + crc + "\n" + CommandOutput("sha1sum --tag '" + path + "'");
    for (const char* jobs : {"1", "2", "8"}) {
        const ShellResult run = Shell(QuorsumUnderTest() + " -j " + jobs + " -a crc32,sha1 '" + path + "'");
        EXPECT_EQ(run.status, 0) << "-j " << jobs;
        EXPECT_EQ(run.out, expected) << "-j " << jobs;
    }
}

}  // namespace
}  // namespace quorlin::testing
