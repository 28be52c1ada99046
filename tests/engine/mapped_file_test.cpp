// A mapped file read past a truncation reads zeros and says so, instead of
// ending the process; any other SIGBUS still ends it. And BLAKE3 on several
// threads gives the published digests.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "blake3_parallel.h"
#include "digest_text.h"
#include "mapped_file.h"
#include "published_vectors.h"
#include "temp_dir.h"

namespace quorlin::testing {
namespace {

TEST(MappedFile, APageLostToTruncationReadsAsZerosAndIsTold) {
    TempDir dir;
    const long page = sysconf(_SC_PAGESIZE);
    const std::string path = dir.Write("three-pages", std::string(static_cast<std::size_t>(3 * page), 'q'));
    const int fd = open(path.c_str(), O_RDONLY);
    ASSERT_GE(fd, 0);
    {
        const MappedFile mapped(fd, static_cast<std::size_t>(3 * page));
        ASSERT_NE(mapped.Data(), nullptr) << mapped.Error();
        EXPECT_EQ(mapped.Data()[2 * page], 'q');
        EXPECT_FALSE(mapped.Truncated());
        ASSERT_EQ(truncate(path.c_str(), page), 0);
        // Without the guard this read raises SIGBUS and the test dies.
        const volatile unsigned char* lost = mapped.Data() + 2 * page + 7;
        EXPECT_EQ(*lost, 0);
        EXPECT_TRUE(mapped.Truncated());
        EXPECT_EQ(mapped.Data()[page - 1], 'q') << "a page the file still has";
    }
    close(fd);
    // A mapping made afterwards starts untouched.
    const int again = open(path.c_str(), O_RDONLY);
    const MappedFile next(again, static_cast<std::size_t>(page));
    ASSERT_NE(next.Data(), nullptr);
    EXPECT_FALSE(next.Truncated());
    close(again);
}

// A SIGBUS that is no read of a guarded mapping ends the process, as it
// would without the guard: by the signal, or through the handler that was
// there before (a sanitizer's reports it and ends the process).
TEST(MappedFile, AnyOtherSigbusStillEndsTheProcess) {
    TempDir dir;
    const std::string path = dir.Write("one", std::string(100, 'q'));
    const int fd = open(path.c_str(), O_RDONLY);
    const MappedFile mapped(fd, 100);
    ASSERT_NE(mapped.Data(), nullptr);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        raise(SIGBUS);
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_FALSE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the process lived on: " << status;
    if (std::getenv("ASAN_OPTIONS") == nullptr) { EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGBUS) << status; }
    close(fd);
}

TEST(Blake3Parallel, PublishedDigestsOnOneThreadAndOnSeveral) {
    int checked = 0;
    for (const Vector& v : kExtraVectors) {
        if (std::string(v.caption) != "BLAKE3") continue;
        for (unsigned threads : {1u, 4u}) {
            unsigned char digest[32];
            ASSERT_TRUE(Blake3Parallel(reinterpret_cast<const unsigned char*>(v.message.data()), v.message.size(),
                                       threads, digest, sizeof digest));
            EXPECT_EQ(BytesToHex(digest, sizeof digest, false), v.expected) << v.source << ", " << threads << " threads";
        }
        ++checked;
    }
    EXPECT_GE(checked, 5);
}

}  // namespace
}  // namespace quorlin::testing
