// quorsum --audit: a folder's changes against its list, as a table of
// changes with the lines and status they give; what counts as moved is what
// hashdeep's audit (-a -vv) says of the same tree.
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>

#include "needed_tools.h"
#include "shell.h"
#include "temp_dir.h"

namespace quorlin::testing {

QUORLIN_NEEDS_TOOLS("hashdeep", "setpriv");
namespace {

struct AuditCase {
    const char* what;
    const char* change;  // run in the folder after the list is written
    const char* out;     // quorsum --audit SHA256SUMS, standard output exactly
    int status;
};

TEST(QuorsumAudit, FolderChangesGiveTheirLines) {
    const AuditCase cases[] = {
        {"nothing changed", "true", "a: OK\nb: OK\nsame1: OK\nsame2: OK\n", 0},
        {"a file changed", "echo other > a", "a: FAILED\nb: OK\nsame1: OK\nsame2: OK\n", 1},
        {"a file deleted", "rm b", "a: OK\nsame1: OK\nsame2: OK\nb: FAILED open or read\n", 1},
        {"a file renamed", "mv b b2", "a: OK\nsame1: OK\nsame2: OK\nb: MOVED to b2\n", 1},
        {"renamed into a subfolder", "mkdir sub && mv b sub/b", "a: OK\nsame1: OK\nsame2: OK\nb: MOVED to sub/b\n", 1},
        {"a new file", "echo new > c", "a: OK\nb: OK\nsame1: OK\nsame2: OK\nc: NEW\n", 1},
        {"one file gone, two copies of it new: one moved, one new", "mv b b2 && cp b2 b3",
         "a: OK\nsame1: OK\nsame2: OK\nb: MOVED to b2\nb3: NEW\n", 1},
        {"a new file with a listed file's digest, that file still there", "cp a a-copy",
         "a: OK\nb: OK\nsame1: OK\nsame2: OK\na-copy: NEW\n", 1},
        // Two listed files of one digest, both gone, and one file of that
        // digest: it is the first of them moved; the other is missing.
        {"two files with one digest", "rm same1 same2 && echo same > z",
         "a: OK\nb: OK\nsame2: FAILED open or read\nsame1: MOVED to z\n", 1},
    };
    for (const AuditCase& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const std::string root = dir.path().string();
        // The list's folder is photos/; its parent holds the files as they
        // were listed, so names read from the wrong folder pass or fail
        // where they must not.
        ASSERT_EQ(Shell("cd '" + root + "' && mkdir photos && cd photos && echo a > a && echo b > b && "
                        "echo same > same1 && echo same > same2 && sha256sum a b same1 same2 > SHA256SUMS && "
                        "cp a b same1 same2 .. && " + c.change)
                      .status,
                  0);
        // The list named from its folder, from its parent, and by its
        // absolute path from the root.
        const std::string vantages[][2] = {{root + "/photos", "SHA256SUMS"},
                                           {root, "photos/SHA256SUMS"},
                                           {"/", root + "/photos/SHA256SUMS"}};
        for (const auto& [from, list] : vantages) {
            SCOPED_TRACE(from + " " + list);
            const std::string in = "cd '" + from + "' && ";
            const ShellResult audit = Shell(in + QuorsumUnderTest() + " --audit '" + list + "' 2>/dev/null");
            EXPECT_EQ(audit.out, c.out);
            EXPECT_EQ(audit.status, c.status);
            const ShellResult quiet = Shell(in + QuorsumUnderTest() + " --audit --status '" + list + "'");
            EXPECT_EQ(quiet.out, "");
            EXPECT_EQ(quiet.status, c.status);
        }
    }
}

// Every line that names a file escapes a name that holds a newline, as -c
// does, so a file's name cannot forge a verdict line; errors name files as
// the lines do.
TEST(QuorsumAudit, NamesCannotForgeLines) {
    TempDir dir;
    const std::string in = "cd '" + dir.path().string() + "' && ";
    ASSERT_EQ(Shell(in + "echo a > a && echo b > b && sha256sum a b > SHA256SUMS && echo changed > a && "
                    "touch \"$(printf 'zz\nreport.pdf: OK\nzz')\" && mv b \"$(printf 'b\nc')\"")
                  .status,
              0);
    const ShellResult audit = Shell(in + QuorsumUnderTest() + " --audit SHA256SUMS 2>/dev/null");
    EXPECT_EQ(audit.out, "a: FAILED\n\\b: MOVED to b\\nc\n\\zz\\nreport.pdf: OK\\nzz: NEW\n");
    EXPECT_EQ(audit.status, 1);
    ASSERT_EQ(Shell(in + "echo x > unreadable && chmod 000 unreadable").status, 0);
    const ShellResult asNobody =
        Shell(in + "chmod 755 . && setpriv --reuid=nobody --regid=nogroup --clear-groups " + QuorsumUnderTest() +
              " --audit SHA256SUMS 2>&1 >/dev/null");
    if (Shell("id -u").out == "0\n") {
        EXPECT_NE(asNobody.out.find("quorsum: unreadable: Permission denied"), std::string::npos) << asNobody.out;
    }
}

// A list that is no file in a folder of its own is not audited: what would
// be walked is /dev.
TEST(QuorsumAudit, DescriptorsAreRefused) {
    TempDir dir;
    const std::string in = "cd '" + dir.path().string() + "' && ";
    ASSERT_EQ(Shell(in + "echo a > a && sha256sum a > SHA256SUMS").status, 0);
    for (const std::string list : {"/dev/stdin < SHA256SUMS", "<(cat SHA256SUMS)", "- < SHA256SUMS"}) {
        SCOPED_TRACE(list);
        const ShellResult audit = Shell(in + "bash -c '" + QuorsumUnderTest() + " --audit " + list + "' 2>&1");
        EXPECT_EQ(audit.status, 1);
        EXPECT_NE(audit.out.find("not audited"), std::string::npos) << audit.out;
        EXPECT_EQ(audit.out.find("NEW"), std::string::npos) << audit.out;
    }
}

// The summary on standard error, and --ignore-missing.
TEST(QuorsumAudit, SummaryAndIgnoredMissing) {
    TempDir dir;
    const std::string in = "cd '" + dir.path().string() + "' && ";
    ASSERT_EQ(Shell(in + "echo a > a && echo b > b && echo c > c && echo d > d && sha256sum a b c d > SHA256SUMS && "
                    "echo x > a && mv b b2 && rm c && echo e > e")
                  .status,
              0);
    const ShellResult all = Shell(in + QuorsumUnderTest() + " --audit SHA256SUMS 2>&1 >/dev/null");
    EXPECT_EQ(all.out, "quorsum: c: No such file or directory\n"
                       "quorsum: WARNING: 1 listed file changed, 1 moved, 1 new, 1 missing\n");
    const ShellResult ignoring = Shell(in + QuorsumUnderTest() + " --audit --ignore-missing SHA256SUMS 2>&1");
    EXPECT_EQ(ignoring.out, "a: FAILED\nd: OK\nb: MOVED to b2\ne: NEW\n"
                            "quorsum: WARNING: 1 listed file changed, 1 moved, 1 new\n");
    EXPECT_EQ(ignoring.status, 1);
}

// Moved, as hashdeep's audit counts it, on the same tree: renamed files,
// one into a subfolder; a deleted file whose digest another listed file
// still has is not moved.
TEST(QuorsumAudit, MovedAsHashdeepSaysIt) {
    TempDir dir;
    const std::string in = "cd '" + dir.path().string() + "' && ";
    ASSERT_EQ(Shell(in + "echo a > a && echo b > b && echo c > c && echo d > d && echo same > f && echo same > g && "
                    "hashdeep -c sha256 -r -l . > ../known.hashdeep && sha256sum a b c d f g > SHA256SUMS && "
                    "echo changed > a && rm b && mv c c2 && mkdir sub && mv d sub/d && echo new > e && rm g")
                  .status,
              0);
    std::set<std::pair<std::string, std::string>> hashdeepMoves, ours;
    const std::string hashdeep =
        Shell(in + "hashdeep -c sha256 -r -l -a -vv -k ../known.hashdeep . 2>/dev/null; rm -f ../known.hashdeep").out;
    const std::regex movedFrom(R"(\./(\S+): Moved from \./(\S+))");
    for (std::sregex_iterator it(hashdeep.begin(), hashdeep.end(), movedFrom), end; it != end; ++it)
        hashdeepMoves.insert({(*it)[2], (*it)[1]});
    const std::string audit = Shell(in + QuorsumUnderTest() + " --audit SHA256SUMS 2>/dev/null").out;
    const std::regex movedTo(R"((\S+): MOVED to (\S+))");
    for (std::sregex_iterator it(audit.begin(), audit.end(), movedTo), end; it != end; ++it)
        ours.insert({(*it)[1], (*it)[2]});
    EXPECT_EQ(ours, hashdeepMoves);
    EXPECT_EQ(ours, (std::set<std::pair<std::string, std::string>>{{"c", "c2"}, {"d", "sub/d"}}));
}

// A new file whose digest a listed file that is still there has is a copy
// of that file: new, and the missing listed file of the same digest stays
// missing. hashdeep -a -vv -k calls it "Moved from" a known file of its
// digest, whether that one is gone or not; quorsum does not.
TEST(QuorsumAudit, ACopyOfAFileStillThereIsNew) {
    TempDir dir;
    const std::string in = "cd '" + dir.path().string() + "' && ";
    ASSERT_EQ(Shell(in + "echo same > e1 && cp e1 e2 && echo other > f && hashdeep -c sha256 -l e1 e2 f > ../known && "
                    "sha256sum e1 e2 f > SHA256SUMS && rm e1 && cp e2 e3")
                  .status,
              0);
    const std::string hashdeep = Shell(in + "hashdeep -c sha256 -l -a -vv -k ../known e2 e3 f 2>/dev/null; rm ../known").out;
    // (From either of the two known files of its digest, the one its
    // threads meet first.)
    EXPECT_TRUE(std::regex_search(hashdeep, std::regex("e3: Moved from e[12]"))) << hashdeep;
    const ShellResult audit = Shell(in + QuorsumUnderTest() + " --audit SHA256SUMS 2>&1");
    EXPECT_EQ(audit.status, 1);
    EXPECT_EQ(audit.out, "e2: OK\nf: OK\nquorsum: e1: No such file or directory\ne1: FAILED open or read\ne3: NEW\n"
                         "quorsum: WARNING: 1 new, 1 missing\n");
}

}  // namespace
}  // namespace quorlin::testing
