// The pool's results and progress for large files of fast algorithms, which
// one worker reads and hashes whole, and for the same files through the
// reader's ring: every digest is xxhsum's or cksum's, every byte is counted
// once, and a Cancel stops a file read that way. Also what the pool does
// with descriptors: one handed in is read as it was opened, and the workers'
// own tables hold none of the program's.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <chrono>
#include <thread>
#include <vector>

#include "algorithm_names.h"
#include "algorithm_table.h"
#include "hash_pool.h"
#include "independent_tools.h"
#include "needed_tools.h"
#include "progress_sink.h"
#include "temp_dir.h"

namespace quorlin::check {

QUORLIN_NEEDS_TOOLS("xxhsum", "b3sum");
namespace {

namespace fs = std::filesystem;
using testing::CommandOutput;

constexpr std::size_t kMiB = std::size_t{1} << 20;

struct Counted : ProgressSink {
    explicit Counted(bool shown = true) : shown(shown) {}
    const bool shown;
    std::atomic<std::uint64_t> bytes{0}, files{0};
    void Expect(std::uint64_t, bool) override {}
    void AllExpected() override {}
    void Done(std::uint64_t b, std::uint64_t f) override {
        bytes += b;
        files += f;
    }
    void Tick() override {}
    void Clear() override {}
    bool Shown() const override { return shown; }
};

// `size` random bytes in `dir`, by the name "size<size>".
std::string RandomFile(const testing::TempDir& dir, std::size_t size) {
    std::mt19937 random(static_cast<unsigned>(size));
    std::string bytes(size, '\0');
    for (char& c : bytes) c = static_cast<char>(random());
    return dir.Write("size" + std::to_string(size), bytes);
}

// The digest `command` prints for `path`: the first word of its line, or
// what follows " = " in a BSD line (xxhsum writes XXH3 only so). "zlib" is
// zlib's CRC-32 of the file.
std::string PeerDigest(const std::string& command, const std::string& path) {
    if (command == "zlib") {
        std::string crc = testing::ZlibCrc32OfFile(path);
        for (char& c : crc) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return crc;
    }
    const std::string out = CommandOutput(command + " '" + path + "' 2>/dev/null");
    const std::size_t tagged = out.rfind(" = ");
    if (tagged != std::string::npos) return out.substr(tagged + 3, out.find('\n', tagged) - tagged - 3);
    return out.substr(0, out.find_first_of(" \n"));
}

TEST(HashPool, LargeFilesReadByOneWorkerGiveThePeersDigestsAndCountEachByteOnce) {
    const testing::TempDir dir;
    // Sizes around the small-file limit and the one-thread path's 256 KiB
    // pieces, side by side with a small file and an empty one.
    std::vector<std::string> files;
    std::uint64_t total = 0;
    for (std::size_t size : {std::size_t{0}, std::size_t{1000}, kMiB + 1, 3 * kMiB, 3 * kMiB + 256 * 1024 + 1,
                             20 * kMiB + 7}) {
        files.push_back(RandomFile(dir, size));
        total += size;
    }
    struct Case {
        std::vector<const char*> rows;   // as quorsum's -a names them
        std::vector<const char*> peers;  // the tool that prints each row's digest first on its line
        std::size_t firstBytes = 0;      // the first row's digest length, when not its own
    } cases[] = {
        {{"xxh3"}, {"xxhsum -H3"}},
        {{"xxh128"}, {"xxhsum -H2"}},
        {{"crc32"}, {"zlib"}},
        // With a slow row the ring reads them: the same digests.
        {{"xxh3", "sha256"}, {"xxhsum -H3", "sha256sum"}},
        // BLAKE3 alone: a large file mapped and hashed on every job, at
        // its own length and b3sum --length's.
        {{"blake3"}, {"b3sum"}},
        {{"blake3"}, {"b3sum --length 100"}, 100},
        {{"blake3", "sha256"}, {"b3sum", "sha256sum"}},
    };
    // Named on the command line (looked at when handed in), found by a
    // folder walk (a worker finds it large) and named by a list (looked at by
    // the worker, when no progress needs its size first).
    const std::pair<HashPool::Known, const char*> ways[] = {
        {HashPool::Known::Nothing, "named"}, {HashPool::Known::RegularFile, "walked"}, {HashPool::Known::Listed, "listed"}};
    for (const Case& c : cases) {
        std::vector<std::size_t> rows;
        for (const char* name : c.rows) rows.push_back(RowByName(name).value());
        if (c.firstBytes != 0) rows.front() = LengthRow(rows.front(), c.firstBytes);
        std::vector<std::vector<std::string>> expected;  // per file, per row
        for (const std::string& file : files) {
            expected.emplace_back();
            for (const char* peer : c.peers) expected.back().push_back(PeerDigest(peer, file));
        }
        for (const auto& [known, way] : ways) {
            for (unsigned jobs : {1u, 2u, 8u}) {
                SCOPED_TRACE(std::string(c.rows.front()) + " and " + std::to_string(c.rows.size() - 1) + " more, " +
                             way + ", " + std::to_string(jobs) + " jobs");
                Counted counted(known != HashPool::Known::Listed);
                HashPool pool(jobs, false, nullptr, &counted);
                std::vector<HashResult> results(files.size());
                for (std::size_t i = 0; i < files.size(); ++i) {
                    const auto keep = [&results, i](const std::string&, const HashResult& r) { results[i] = r; };
                    pool.Submit(files[i], rows, keep, known);
                }
                pool.Drain();
                EXPECT_EQ(counted.bytes, total);
                EXPECT_EQ(counted.files, files.size());
                for (std::size_t i = 0; i < files.size(); ++i) {
                    ASSERT_TRUE(results[i].ok) << files[i];
                    EXPECT_EQ(results[i].bytes, fs::file_size(files[i])) << files[i];
                    EXPECT_EQ(results[i].digests, expected[i]) << files[i];
                }
            }
        }
    }
}

// A file handed in open is the one hashed, on each way the pool reads a
// file, though its name has since been given to another file; the pool
// closes it. The caller waits with DeliverFor, hashing nothing itself.
TEST(HashPool, AFileHandedInOpenIsHashedWhateverItsNameBecomes) {
    const testing::TempDir dir;
    const struct {
        std::vector<const char*> rows;
        std::vector<const char*> peers;
    } cases[] = {
        {{"crc32"}, {"zlib"}},                      // one worker reads a large file whole
        {{"md5", "sha256"}, {"md5sum", "sha256sum"}},  // the reader's ring, a worker per row
    };
    for (std::size_t size : {std::size_t{0}, std::size_t{1000}, 3 * kMiB + 1, 20 * kMiB}) {
        const std::string original = RandomFile(dir, size);
        const std::string name = (fs::path(dir.path()) / "handed-in").string();
        for (const auto& c : cases) {
            std::vector<std::size_t> rows;
            std::vector<std::string> expected;
            for (const char* row : c.rows) rows.push_back(RowByName(row).value());
            for (const char* peer : c.peers) expected.push_back(PeerDigest(peer, original));
            for (unsigned jobs : {1u, 8u}) {
                SCOPED_TRACE(std::to_string(size) + " bytes, " + c.rows.front() + ", " + std::to_string(jobs) + " jobs");
                fs::copy_file(original, name, fs::copy_options::overwrite_existing);
                const int fd = open(name.c_str(), O_RDONLY | O_CLOEXEC);
                ASSERT_GE(fd, 0);
                const std::string other = dir.Write("other", std::string(size + 1, 'o'));
                fs::rename(other, name);
                Counted counted;
                std::optional<HashResult> result;
                {
                    PoolLimits shared;
                    shared.ownFileTables = false;
                    HashPool pool(jobs, false, nullptr, &counted, shared);
                    pool.SubmitOpen(name, fd, rows, [&](const std::string& told, const HashResult& r) {
                        EXPECT_EQ(told, name);
                        result = r;
                    });
                    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
                    while (!pool.DeliverFor(std::chrono::milliseconds(10)))
                        ASSERT_LT(std::chrono::steady_clock::now(), deadline);
                }
                ASSERT_TRUE(result && result->ok);
                EXPECT_EQ(result->bytes, size);
                EXPECT_EQ(result->digests, expected);
                EXPECT_EQ(counted.bytes, size);
                EXPECT_EQ(fcntl(fd, F_GETFD), -1) << "the pool closed what it was handed";
            }
        }
    }
}

// A pool's workers open files in tables of their own, and hold none of the
// program's descriptors: a pipe the program closes while they run is closed.
// Were the copies a worker's table starts with kept, the reader of the pipe
// would wait for an end that never comes, here until the deadline.
TEST(HashPool, WorkersHoldNoDescriptorOfTheProgram) {
    const testing::TempDir dir;
    int ends[2];
    ASSERT_EQ(pipe2(ends, O_CLOEXEC), 0);
    HashPool pool(4, false, nullptr, nullptr);
    std::vector<HashResult> results(64);
    const std::vector<std::size_t> rows{RowByName("sha256").value()};
    for (std::size_t i = 0; i < results.size(); ++i)
        pool.Submit(dir.Write("f" + std::to_string(i), std::string(i * 100, 'x')), rows,
                    [&results, i](const std::string&, const HashResult& r) { results[i] = r; },
                    HashPool::Known::RegularFile);
    pool.Drain();
    for (const HashResult& r : results) ASSERT_TRUE(r.ok);
    close(ends[1]);
    pollfd end{ends[0], POLLIN, 0};
    ASSERT_EQ(poll(&end, 1, 20000), 1) << "the pipe's write end is still open somewhere";
    char byte;
    EXPECT_EQ(read(ends[0], &byte, 1), 0);
    close(ends[0]);
}

// A descriptor handed to a pool whose workers have tables of their own
// could be a different file in theirs: refused, and closed.
TEST(HashPool, AnOpenFileNeedsAPoolThatSharesTheFileTable) {
    const testing::TempDir dir;
    const int fd = open(dir.Write("a", "abc").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    HashPool pool(2, false, nullptr, nullptr);
    EXPECT_THROW(pool.SubmitOpen("a", fd, {RowByName("md5").value()}, [](const std::string&, const HashResult&) {}),
                 std::logic_error);
    EXPECT_EQ(fcntl(fd, F_GETFD), -1);
}

// A terabyte (sparse) hashed with XXH3 by one worker: Cancel from another
// thread ends it with ECANCELED. Without the worker seeing the Cancel, the
// test would run for many minutes and its timeout would fail it.
TEST(HashPool, CancelStopsALargeFileReadByOneWorker) {
    const testing::TempDir dir;
    const std::string huge = dir.Write("huge", "");
    ASSERT_EQ(truncate(huge.c_str(), off_t{1} << 40), 0);
    Counted counted;
    HashPool pool(2, false, nullptr, &counted);
    HashResult result;
    result.ok = true;
    pool.Submit(huge, {*RowByName("xxh3")}, [&](const std::string&, const HashResult& r) { result = r; });
    // Cancelled once 64 MiB are read, or after a minute whatever was read:
    // a worker that never reads still ends the test with a failure.
    bool reached = false;
    std::thread cancel([&] {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!(reached = counted.bytes >= (std::uint64_t{64} << 20)) && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        pool.Cancel();
    });
    pool.Drain();
    cancel.join();
    EXPECT_TRUE(reached) << "the worker read less than 64 MiB in a minute";
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.error, ECANCELED);
}

}  // namespace
}  // namespace quorlin::check
