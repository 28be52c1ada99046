// The verdict of quorsum -c on lists where some line cannot be checked: such a
// line must never let a changed file pass, whatever -a, --status or --quiet.
#include <gtest/gtest.h>

#include <string>

#include "shell.h"
#include "temp_dir.h"

namespace quorlin::testing {
namespace {

struct VerdictCase {
    const char* what;
    const char* args;      // after quorsum -c
    const char* stdoutIs;  // exactly
    const char* stderrHas;  // a part of standard error; "" for none at all
    int status;
};

// mix.lst: a SHA-384 line for a.txt, which checks out, and a SHA-256 line for
// c2.txt, whose file changed after the list was written.
TEST(QuorsumCheckVerdicts, LineThatCannotBeCheckedFailsTheRun) {
    TempDir dir;
    const std::string root = dir.path().string();
    const std::string quorsum = QuorsumUnderTest();
    ASSERT_EQ(Shell("cd '" + root + "' && echo a > a.txt && echo c > c2.txt && sha384sum a.txt > mix.lst && "
                    "sha256sum c2.txt >> mix.lst && echo changed > c2.txt")
                  .status,
              0);
    const VerdictCase cases[] = {
        // Without -a the SHA-256 line is taken as SHA-256 (its length's usual
        // algorithm), and the changed file fails under every candidate.
        {"no -a, status only", "--status mix.lst", "", "", 1},
        {"no -a", "mix.lst", "a.txt: OK\nc2.txt: FAILED\n", "WARNING: 1 computed checksum did NOT match", 1},
        {"no -a, quiet", "--quiet mix.lst", "c2.txt: FAILED\n", "WARNING: 1 computed checksum did NOT match", 1},
        {"-a names algorithms without the line's", "-a sha384,md5 mix.lst", "a.txt: OK\n",
         "no algorithm chosen with -a makes a digest of 64 hex digits", 1},
        {"-a names algorithms without the line's, status only", "--status -a sha384,md5 mix.lst", "", "", 1},
        {"-a names algorithms without the line's, told", "-a sha384,md5 mix.lst", "a.txt: OK\n",
         "WARNING: 1 line could not be checked", 1},
        // With one algorithm the list is read as sha384sum reads it.
        {"one algorithm, as its coreutils tool", "-a sha384 mix.lst", "a.txt: OK\n",
         "WARNING: 1 line is improperly formatted", 0},
        {"one algorithm, the other line's", "-a sha256 mix.lst", "c2.txt: FAILED\n",
         "WARNING: 1 computed checksum did NOT match", 1},
    };
    for (const VerdictCase& c : cases) {
        const ShellResult run = Shell("cd '" + root + "' && " + quorsum + " -c " + c.args + " 2>err.txt");
        const std::string err = Shell("cat '" + root + "/err.txt'").out;
        EXPECT_EQ(run.status, c.status) << c.what;
        EXPECT_EQ(run.out, c.stdoutIs) << c.what;
        if (*c.stderrHas == '\0') EXPECT_EQ(err, "") << c.what;
        else EXPECT_NE(err.find(c.stderrHas), std::string::npos) << c.what << ": " << err;
    }
}

// A list of BLAKE3 digests is refused by name (b3sum writes GNU lines of 64
// digits, which would be taken for SHA-256 and fail); a tagged BLAKE3 line
// in any list cannot be checked and fails the run.
TEST(QuorsumCheckVerdicts, Blake3IsRefusedNotMisread) {
    TempDir dir;
    const std::string root = dir.path().string();
    const std::string quorsum = QuorsumUnderTest();
    ASSERT_EQ(Shell("cd '" + root + "' && echo a > a && sha256sum a > b3sums.txt && "
                    "printf 'BLAKE3 (a) = %064d\\n' 0 > mixed && sha256sum a >> mixed")
                  .status,
              0);
    const ShellResult byName = Shell("cd '" + root + "' && " + quorsum + " -c b3sums.txt 2>&1");
    EXPECT_EQ(byName.status, 1);
    EXPECT_EQ(byName.out, "quorsum: b3sums.txt: BLAKE3 is not supported (Debian 12 packages no BLAKE3 library); "
                          "check this list with b3sum\n");
    const ShellResult tagged = Shell("cd '" + root + "' && " + quorsum + " -c mixed 2>&1");
    EXPECT_EQ(tagged.status, 1);
    EXPECT_NE(tagged.out.find("mixed: 1: BLAKE3 is not supported"), std::string::npos) << tagged.out;
    EXPECT_NE(tagged.out.find("a: OK\n"), std::string::npos) << tagged.out;
    EXPECT_NE(tagged.out.find("WARNING: 1 line could not be checked"), std::string::npos) << tagged.out;
}

}  // namespace
}  // namespace quorlin::testing
