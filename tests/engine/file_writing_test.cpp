// The one writer of kept files: a file replaced whole stays the user's file
// (the one a link names, its owner and mode), a failed write leaves the old
// bytes and nothing beside them, and an append either lands whole or is
// taken back.
#include "file_writing.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "temp_dir.h"

// fsync as a failing disk answers it, while a test asks: the writer is
// linked into this program, so its calls come here first.
namespace {
bool g_fsyncFails = false;
}
extern "C" int fsync(int fd) {
    if (g_fsyncFails) {
        errno = EIO;
        return -1;
    }
    return static_cast<int>(syscall(SYS_fsync, fd));
}

namespace quorlin {
namespace {

namespace fs = std::filesystem;

// `call` while every fsync fails.
template <typename Call>
int WhileFsyncFails(Call call) {
    g_fsyncFails = true;
    const int result = call();
    g_fsyncFails = false;
    return result;
}
using testing::TempDir;

std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Entries of the folder besides `expected`: a temporary file left behind.
std::size_t Entries(const fs::path& folder) {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

// In a child process under a file size limit of `limit` bytes, as a full
// disk would stop the write part-way: the errno the call returned.
template <typename Call>
int UnderSizeLimit(rlim_t limit, Call call) {
    const pid_t child = fork();
    if (child == 0) {
        const rlimit size{limit, limit};
        setrlimit(RLIMIT_FSIZE, &size);
        _exit(call());
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(ReplaceFile, NewAndReplacedFiles) {
    TempDir dir;
    const fs::path list = dir.path() / "SHA256SUMS";
    const mode_t mask = umask(027);
    ASSERT_EQ(ReplaceFile(list.string(), "one\n"), 0);
    umask(mask);
    EXPECT_EQ(Read(list), "one\n");
    struct stat info {};
    ASSERT_EQ(stat(list.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u) << "a new file: 0666 less the umask";

    // The mode of the file replaced, and for root its owner.
    ASSERT_EQ(chmod(list.c_str(), 0604), 0);
    const bool root = geteuid() == 0;
    if (root) { ASSERT_EQ(chown(list.c_str(), 65534, 65534), 0); }
    ASSERT_EQ(ReplaceFile(list.string(), "two\n"), 0);
    EXPECT_EQ(Read(list), "two\n");
    ASSERT_EQ(stat(list.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0604u);
    if (root) { EXPECT_EQ(info.st_uid, 65534u); }
    EXPECT_EQ(Entries(dir.path()), 1u);
}

TEST(ReplaceFile, ThroughSymbolicLinks) {
    TempDir dir;
    fs::create_directory(dir.path() / "store");
    const fs::path real = dir.path() / "store" / "list";
    std::ofstream(real) << "old\n";
    fs::create_symlink("store/list", dir.path() / "link");
    ASSERT_EQ(ReplaceFile((dir.path() / "link").string(), "new\n"), 0);
    EXPECT_TRUE(fs::is_symlink(dir.path() / "link"));
    EXPECT_EQ(Read(real), "new\n");
    // A link that leads nowhere yet: the file is made where it points.
    fs::create_symlink("store/later", dir.path() / "dangling");
    ASSERT_EQ(ReplaceFile((dir.path() / "dangling").string(), "made\n"), 0);
    EXPECT_TRUE(fs::is_symlink(dir.path() / "dangling"));
    EXPECT_EQ(Read(dir.path() / "store" / "later"), "made\n");
    EXPECT_EQ(Entries(dir.path() / "store"), 2u);
}

TEST(ReplaceFile, AFailedWriteLeavesTheOldFileAndNothingElse) {
    TempDir dir;
    const fs::path list = dir.path() / "list";
    std::ofstream(list) << "the old list\n";
    const std::string big(100000, 'x');
    EXPECT_EQ(UnderSizeLimit(1000, [&] { return ReplaceFile(list.string(), big); }), EFBIG);
    EXPECT_EQ(Read(list), "the old list\n");
    EXPECT_EQ(Entries(dir.path()), 1u);
    // A folder that does not exist.
    EXPECT_EQ(ReplaceFile((dir.path() / "nowhere" / "list").string(), "x"), ENOENT);
    // Bytes the disk could not make lasting are no new list.
    EXPECT_EQ(WhileFsyncFails([&] { return ReplaceFile(list.string(), "the new list\n"); }), EIO);
    EXPECT_EQ(Read(list), "the old list\n");
    EXPECT_EQ(Entries(dir.path()), 1u);
}

TEST(AppendToFile, WholeOrTakenBack) {
    TempDir dir;
    const fs::path list = dir.path() / "list";
    std::ofstream(list) << "line 1\n";
    fs::create_hard_link(list, dir.path() / "other name");
    const auto identity = [&] {
        FileIdentity id;
        const int fd = open(list.c_str(), O_RDONLY);
        IdentityOf(fd, id);
        close(fd);
        return id;
    };
    FileIdentity before = identity();
    ASSERT_EQ(AppendToFile(list.string(), before, "line 2\n"), 0);
    EXPECT_EQ(Read(dir.path() / "other name"), "line 1\nline 2\n") << "the same file, in place";

    // Cut short part-way (a file size limit past the old end): taken back.
    before = identity();
    const std::string lines(5000, 'y');
    EXPECT_EQ(UnderSizeLimit(100, [&] { return AppendToFile(list.string(), before, lines); }), EFBIG);
    EXPECT_EQ(Read(list), "line 1\nline 2\n");

    // Bytes the disk could not make lasting: taken back.
    before = identity();
    EXPECT_EQ(WhileFsyncFails([&] { return AppendToFile(list.string(), before, "line 3\n"); }), EIO);
    EXPECT_EQ(Read(list), "line 1\nline 2\n");

    // Changed since it was read: nothing is written.
    before = identity();
    std::ofstream(list, std::ios::app) << "line 3\n";
    EXPECT_EQ(AppendToFile(list.string(), before, "line 4\n"), ESTALE);
    EXPECT_EQ(Read(list), "line 1\nline 2\nline 3\n");
    // Rewritten in place at the same size: only its time says so.
    before = identity();
    {
        std::fstream rewrite(list, std::ios::in | std::ios::out | std::ios::binary);
        rewrite << "LINE";
    }
    const timespec later[2] = {{0, UTIME_OMIT}, {static_cast<time_t>(before.modifiedNs / 1000000000) + 5, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, list.c_str(), later, 0), 0);
    EXPECT_EQ(AppendToFile(list.string(), before, "line 4\n"), ESTALE);
    EXPECT_EQ(Read(list), "LINE 1\nline 2\nline 3\n");
}

}  // namespace
}  // namespace quorlin
