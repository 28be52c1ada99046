// quorsum -r over trees that can trap a walk: links back up the tree, links
// to nowhere, folders the user may not read. Each must end, be reported, and
// fail the run, with every readable file still hashed.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "independent_tools.h"
#include "needed_tools.h"
#include "shell.h"
#include "temp_dir.h"

namespace quorlin::testing {

QUORLIN_NEEDS_TOOLS("rhash");
namespace {

struct WalkCase {
    const char* what;
    const char* setUp;  // shell commands run in the temporary folder, which holds tree/f
    const char* args;
    const char* messages;  // standard error, exactly
    int status;
};

TEST(QuorsumWalk, TrapsEndAndFail) {
    const WalkCase cases[] = {
        {"one link to its own folder", "ln -s . tree/up", "-r --follow tree",
         "quorsum: File system loop detected; 'tree/up' is part of the same file system loop as 'tree'.\n", 1},
        // Two links back up gave 2^40 paths before loops were detected.
        {"two links to its own folder", "ln -s . tree/a && ln -s . tree/b", "-r --follow tree",
         "quorsum: File system loop detected; 'tree/a' is part of the same file system loop as 'tree'.\n"
         "quorsum: File system loop detected; 'tree/b' is part of the same file system loop as 'tree'.\n",
         1},
        {"a link to the top from deep down", "mkdir -p tree/x/y && ln -s ../.. tree/x/y/top", "-r --follow tree",
         "quorsum: File system loop detected; 'tree/x/y/top' is part of the same file system loop as 'tree'.\n", 1},
        {"a link to a sibling is no loop", "mkdir tree/s && echo s > tree/s/g && ln -s s tree/t", "-r --follow tree", "",
         0},
        {"a dangling link, followed", "ln -s nowhere tree/dangling", "-r --follow tree",
         "quorsum: tree/dangling: No such file or directory\n", 1},
        {"a dangling link, not followed", "ln -s nowhere tree/dangling", "-r tree",
         "quorsum: tree/dangling: No such file or directory\n", 1},
        {"links to folders are not followed without --follow", "ln -s . tree/up", "-r tree", "", 0},
    };
    for (const WalkCase& c : cases) {
        TempDir dir;
        const std::string root = dir.path().string();
        std::filesystem::create_directory(dir.path() / "tree");
        dir.Write("tree/f", "file");
        ASSERT_EQ(Shell("cd '" + root + "' && " + c.setUp).status, 0) << c.what;
        const ShellResult run =
            Shell("cd '" + root + "' && timeout 10 " + QuorsumUnderTest() + " -a md5 " + c.args + " 2>stderr.txt");
        EXPECT_EQ(run.status, c.status) << c.what;
        EXPECT_EQ(CommandOutput("cat '" + root + "/stderr.txt'"), c.messages) << c.what;
        // Every file is hashed once: tree/f, and through the sibling link its file too.
        EXPECT_EQ(run.out.find(CommandOutput("cd '" + root + "' && md5sum tree/f")), 0u) << c.what << ":\n" << run.out;
        EXPECT_EQ(run.out.find("tree/f", run.out.find("tree/f") + 1), std::string::npos) << c.what << ":\n" << run.out;
    }
}

// Without --follow a walk takes what rhash -r takes: links to files are
// hashed, links to folders are not entered, FIFOs are skipped, a dangling link
// fails the run. With --follow, links to folders are entered too.
TEST(QuorsumWalk, LinksAsRhashTakesThem) {
    TempDir dir;
    const std::string root = dir.path().string();
    ASSERT_EQ(Shell("cd '" + root + "' && mkdir -p tree/sub && echo a > tree/a && echo s > tree/sub/s && "
                    "ln -s a tree/to-file && ln -s sub tree/to-folder && ln -s nowhere tree/dangling && mkfifo tree/fifo")
                  .status,
              0);
    // The names hashed, sorted, and the status.
    const auto names = [&root](const std::string& command) {
        const ShellResult run = Shell("cd '" + root + "' && timeout 10 " + command + " 2>/dev/null | sed 's/^[0-9a-f]*  //' | sort");
        return run.out;
    };
    const std::string quorsum = QuorsumUnderTest();
    EXPECT_EQ(names(quorsum + " -r tree"), names("rhash --md5 -r tree"));
    EXPECT_EQ(names(quorsum + " -r tree"), "tree/a\ntree/sub/s\ntree/to-file\n");
    EXPECT_EQ(names(quorsum + " -r --follow tree"), "tree/a\ntree/sub/s\ntree/to-file\ntree/to-folder/s\n");
    EXPECT_EQ(Shell("cd '" + root + "' && timeout 10 " + quorsum + " -r tree >/dev/null 2>&1").status,
              Shell("cd '" + root + "' && rhash -r tree >/dev/null 2>&1").status);
}

// Permissions only apply to an unprivileged user: the walk runs as nobody.
// nobody may not enter the build folder (a checkout in a home of mode 700),
// so it runs a copy of quorsum placed beside the tree.
TEST(QuorsumWalk, UnreadableFolderFailsTheRun) {
    TempDir dir;
    const std::string root = dir.path().string();
    std::filesystem::create_directories(dir.path() / "tree/closed");
    dir.Write("tree/f", "file");
    dir.Write("tree/closed/g", "hidden");
    ASSERT_EQ(Shell("cp '" + QuorsumUnderTest() + "' '" + root + "/quorsum' && chmod 755 '" + root + "' '" + root +
                    "/quorsum' '" + root + "/tree' && chmod 644 '" + root + "/tree/f' && chmod 000 '" + root +
                    "/tree/closed'")
                  .status,
              0);
    if (Shell("setpriv --reuid=nobody --regid=nogroup --clear-groups test -x '" + root + "/quorsum'").status != 0)
        GTEST_SKIP() << "nobody cannot reach " << root << " (a parent folder is closed to others)";
    const ShellResult run =
        Shell("cd '" + root + "' && setpriv --reuid=nobody --regid=nogroup --clear-groups timeout 10 ./quorsum"
              " -a md5 -r tree 2>&1");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "quorsum: tree/closed: Permission denied\n" + CommandOutput("cd '" + root + "' && md5sum tree/f"));
}

}  // namespace
}  // namespace quorlin::testing
