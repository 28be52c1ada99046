// The verdict of quorsum -c on lists where some line cannot be checked: such a
// line must never let a changed file pass, whatever -a, --status or --quiet.
#include <gtest/gtest.h>

#include <string>

#include "needed_tools.h"
#include "shell.h"
#include "temp_dir.h"

namespace quorlin::testing {

QUORLIN_NEEDS_TOOLS("rhash", "xxhsum", "b3sum", "b2sum");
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

// xxhsum -H2 writes untagged 32-digit lines. A list named after XXH128 is
// checked with it; one of another name is tried only as the algorithms of
// that length at least as strong as MD5, and says what it compared and how
// to name XXH128, instead of calling an intact file changed.
TEST(QuorsumCheckVerdicts, ListsNamedForAnAlgorithmAndLinesKnownByLength) {
    TempDir dir;
    const std::string in = "cd '" + dir.path().string() + "' && ";
    ASSERT_EQ(Shell(in + "echo a > a && echo b > b && xxhsum -H2 a b > xxh128.txt && cp xxh128.txt files.xxh128 && "
                    "cp xxh128.txt XXH128SUMS && cp xxh128.txt checksums.txt")
                  .status,
              0);
    for (const char* list : {"xxh128.txt", "files.xxh128", "XXH128SUMS"}) {
        SCOPED_TRACE(list);
        const ShellResult run = Shell(in + QuorsumUnderTest() + " -c " + list + " 2>&1");
        EXPECT_EQ(run.out, "a: OK\nb: OK\n");
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(Shell(in + "xxhsum -c " + list + " >/dev/null 2>&1").status, 0) << "xxhsum's own verdict";
    }
    const ShellResult unnamed = Shell(in + QuorsumUnderTest() + " -c checksums.txt 2>err.txt");
    EXPECT_EQ(unnamed.out, "a: FAILED\nb: FAILED\n");
    EXPECT_EQ(unnamed.status, 1);
    const std::string err = Shell(in + "cat err.txt").out;
    EXPECT_NE(err.find("checksums.txt: 2 lines of 32 hex digits do not match as MD5, RIPEMD-128, BLAKE2b-128 or "
                       "BLAKE3-128; not tried as MD2, MD4, XXH128 or ED2K, which are weaker: if the list holds one of "
                       "them, name it with -a md2, -a md4, -a xxh128 or -a ed2k; not tried as SNEFRU-128, which is "
                       "slow to compute: if the list holds it, name it with -a snefru128\n"),
              std::string::npos)
        << err;
    const ShellResult named = Shell(in + QuorsumUnderTest() + " -c -a xxh128 checksums.txt 2>&1");
    EXPECT_EQ(named.out, "a: OK\nb: OK\n");
    // A changed file still fails under the list's name.
    ASSERT_EQ(Shell(in + "echo changed > a").status, 0);
    const ShellResult changed = Shell(in + QuorsumUnderTest() + " -c xxh128.txt 2>/dev/null");
    EXPECT_EQ(changed.out, "a: FAILED\nb: OK\n");
    EXPECT_EQ(changed.status, 1);
}

// A list made on Windows: ';' comments, CR LF, '*' and '\' between folders.
// Its files are found as rhash -c finds them, a changed one fails, and
// --audit and --update take its names for the files they are. A line that
// begins with a backslash keeps coreutils' meaning of escapes.
TEST(QuorsumCheckVerdicts, ListsMadeOnWindows) {
    TempDir dir;
    const std::string in = "cd '" + dir.path().string() + "/w' && ";
    ASSERT_EQ(Shell("mkdir '" + dir.path().string() + "/w' && " + in + "mkdir -p sub/deeper && echo hello > sub/file.txt && echo deep > sub/deeper/x && "
                    "echo top > top.txt && { printf '; made on Windows\r\n'; "
                    "for f in sub/file.txt sub/deeper/x top.txt; do "
                    "printf '%s *%s\r\n' $(md5sum < $f | cut -c1-32) $(echo $f | tr / '\\\\'); done; } > backup.md5")
                  .status,
              0);
    const ShellResult intact = Shell(in + QuorsumUnderTest() + " -c backup.md5 2>&1");
    EXPECT_EQ(intact.out, "sub\\file.txt: OK\nsub\\deeper\\x: OK\ntop.txt: OK\n");
    EXPECT_EQ(intact.status, 0);
    EXPECT_EQ(Shell(in + "rhash -c backup.md5 >/dev/null 2>&1").status, 0) << "rhash's own verdict";
    EXPECT_EQ(Shell(in + QuorsumUnderTest() + " --audit backup.md5 2>&1").out,
              "sub\\file.txt: OK\nsub\\deeper\\x: OK\ntop.txt: OK\n");
    EXPECT_EQ(Shell(in + "cp backup.md5 ../before && " + QuorsumUnderTest() + " --update backup.md5 && cmp backup.md5 ../before")
                  .status,
              0) << "no second line for a listed file";
    ASSERT_EQ(Shell(in + "echo changed >> sub/deeper/x").status, 0);
    const ShellResult changed = Shell(in + QuorsumUnderTest() + " -c backup.md5 2>/dev/null");
    EXPECT_EQ(changed.out, "sub\\file.txt: OK\nsub\\deeper\\x: FAILED\ntop.txt: OK\n");
    EXPECT_EQ(changed.status, 1);
    // Escaped: "a\\b" is the file named a\b, never a/b.
    ASSERT_EQ(Shell(in + "mkdir a && cp top.txt a/b && printf '\\\\%s  a\\\\\\\\b\n' $(md5sum < top.txt | cut -c1-32) > "
                    "escaped.md5").status,
              0);
    const ShellResult escaped = Shell(in + QuorsumUnderTest() + " -c escaped.md5 2>/dev/null");
    EXPECT_EQ(escaped.out, "a\\b: FAILED open or read\n") << Shell(in + "cat escaped.md5").out;
    EXPECT_EQ(escaped.status, 1);
}

// The digest alone in FILE.ALGORITHM, as download pages publish it
// ("disk.iso.sha256"): FILE's digest under ALGORITHM, with the verdict
// sha256sum -c gives the same digest and name on a line of its own.
TEST(QuorsumCheckVerdicts, ABareDigestNamedAfterItsFile) {
    TempDir dir;
    const std::string in = "cd '" + dir.path().string() + "' && ";
    ASSERT_EQ(Shell(in + "head -c 100000 /dev/urandom > disk.iso && sha256sum disk.iso | cut -c1-64 > disk.iso.sha256 && "
                    "(echo '# from the page'; md5sum disk.iso | cut -c1-32 | tr a-f A-F | sed 's/$/\r/') > disk.iso.md5 && "
                    "sha256sum disk.iso | cut -c1-32 > short.iso.sha256")
                  .status,
              0);
    for (const bool changed : {false, true}) {
        SCOPED_TRACE(changed ? "changed" : "intact");
        if (changed) { ASSERT_EQ(Shell(in + "echo x >> disk.iso").status, 0); }
        const int peer = Shell(in + "echo \"$(cat disk.iso.sha256)  disk.iso\" | sha256sum -c --status").status;
        EXPECT_EQ(peer, changed ? 1 : 0);
        for (const char* list : {"disk.iso.sha256", "disk.iso.md5"}) {
            const ShellResult run = Shell(in + QuorsumUnderTest() + " -c " + list + " 2>/dev/null");
            EXPECT_EQ(run.out, changed ? "disk.iso: FAILED\n" : "disk.iso: OK\n") << list;
            EXPECT_EQ(run.status, peer) << list;
        }
    }
    // A digest of another length than the name says is not taken for it.
    const ShellResult wrong = Shell(in + QuorsumUnderTest() + " -c short.iso.sha256 2>&1");
    EXPECT_EQ(wrong.status, 1);
    EXPECT_EQ(wrong.out.find("OK"), std::string::npos) << wrong.out;

    // Named by a path, the list's file is the one beside it, as rhash -c
    // checks it; and only the first bare digest is the file's.
    ASSERT_EQ(Shell(in + "mkdir dl && echo good > dl/disk.iso && sha256sum dl/disk.iso | cut -c1-64 > dl/disk.iso.sha256 && "
                    "cp dl/disk.iso.sha256 dl/twice.iso.sha256 && cp dl/disk.iso dl/twice.iso && "
                    "echo 0000000000000000000000000000000000000000000000000000000000000000 >> dl/twice.iso.sha256 && "
                    "echo tampered > dl/disk.iso")
                  .status,
              0);
    EXPECT_NE(Shell(in + "rhash -c dl/disk.iso.sha256 >/dev/null 2>&1").status, 0);
    const ShellResult beside = Shell(in + QuorsumUnderTest() + " -c dl/disk.iso.sha256 2>/dev/null");
    EXPECT_EQ(beside.out, "dl/disk.iso: FAILED\n");
    EXPECT_EQ(beside.status, 1);
    const ShellResult twice = Shell(in + QuorsumUnderTest() + " -c dl/twice.iso.sha256 2>&1");
    EXPECT_EQ(twice.out, "dl/twice.iso: OK\nquorsum: WARNING: 1 line is improperly formatted\n");
}

// BLAKE3 as b3sum computes and reads it: quorsum's lines are b3sum's byte
// for byte, each program checks the other's list, and a changed file fails
// under either. An untagged list of a neutral name is tried as BLAKE3 after
// SHA-256, BLAKE3 being as strong.
TEST(QuorsumCheckVerdicts, Blake3AsB3sumHasIt) {
    TempDir dir;
    const std::string root = dir.path().string();
    const std::string quorsum = QuorsumUnderTest();
    const std::string in = "cd '" + root + "' && ";
    ASSERT_EQ(Shell(in + "echo a > a && printf 'x%.0s' $(seq 5000) > 'with space' && head -c 0 /dev/null > empty").status,
              0);
    const ShellResult ours = Shell(in + quorsum + " -a blake3 a 'with space' empty");
    EXPECT_EQ(ours.status, 0);
    EXPECT_EQ(ours.out, Shell(in + "b3sum a 'with space' empty").out);
    const ShellResult stdinLine = Shell(in + "printf abc | " + quorsum + " -a blake3");
    EXPECT_EQ(stdinLine.out, Shell(in + "printf abc | b3sum").out);
    // b3sum reads quorsum's list, quorsum reads b3sum's (by its name, and
    // under a name that says nothing), and tagged lines.
    ASSERT_EQ(Shell(in + quorsum + " -a blake3 a 'with space' > ours.b3 && b3sum -c ours.b3 > /dev/null && "
                    "b3sum a 'with space' > b3sums.txt && cp b3sums.txt neutral && " + quorsum +
                    " -a blake3 --tag a > tagged")
                  .status,
              0);
    for (const char* list : {"b3sums.txt", "neutral", "tagged", "ours.b3"}) {
        const ShellResult passes = Shell(in + quorsum + " -c " + list);
        EXPECT_EQ(passes.status, 0) << list << ": " << passes.out;
    }
    EXPECT_EQ(Shell(in + "cat tagged").out.rfind("BLAKE3 (a) = ", 0), 0u);
    // Other lengths, as b3sum --length makes them (in bytes; -l is in bits).
    for (const char* bits : {"8", "128", "512", "520", "8192", "524288"}) {
        const std::string bytes = std::to_string(std::stoi(bits) / 8);
        EXPECT_EQ(Shell(in + quorsum + " -a blake3 -l " + bits + " a 'with space'").out,
                  Shell(in + "b3sum --length " + bytes + " a 'with space'").out)
            << bits;
    }
    ASSERT_EQ(Shell(in + "b3sum --length 16 a > b3-16.b3 && cp b3-16.b3 neutral16").status, 0);
    // Longer than any fixed digest: by the list's name, by length alone, by tag.
    ASSERT_EQ(Shell(in + "b3sum --length 200 a > b3-200.b3 && cp b3-200.b3 neutral200 && " + quorsum +
                    " --tag -a blake3 -l 1600 a > tagged200")
                  .status,
              0);
    for (const char* list : {"b3-16.b3", "neutral16", "b3-200.b3", "neutral200", "tagged200"})
        EXPECT_EQ(Shell(in + quorsum + " -c " + list).status, 0) << list;
    EXPECT_EQ(Shell(in + quorsum + " -a blake3 -l 524296 a 2>&1").out,
              "quorsum: invalid length: '524296'\nquorsum: maximum digest length for 'BLAKE3' is 524288 bits\n");
    ASSERT_EQ(Shell(in + "echo changed >> 'with space'").status, 0);
    for (const char* list : {"b3sums.txt", "neutral"}) {
        const ShellResult fails = Shell(in + quorsum + " -c " + list + " 2>/dev/null");
        EXPECT_EQ(fails.status, 1) << list;
        EXPECT_EQ(fails.out, Shell(in + "b3sum -c b3sums.txt 2>/dev/null").out) << list;
    }
}

// A file that no longer has the digest the list was written with must fail,
// whatever form, encoding or name the list has. Each row writes its list with
// another tool, then (where it says) changes a file, and runs quorsum -c.
// The lists of a checksum's digest stand for a forged file: a file whose
// XXH128 (or MD4, ED2K) is made equal to the published MD5 must not pass as
// that MD5, since such a file is easy to build.
TEST(QuorsumCheckVerdicts, AChangedFileNeverPasses) {
    TempDir dir;
    const std::string root = dir.path().string();
    const std::string quorsum = QuorsumUnderTest();
    struct Row {
        const char* what;
        const char* write;  // the list, in the folder of f and g
        const char* args;   // after quorsum -c
        int status;
        const char* stdoutIs;
    } rows[] = {
        {"XXH128 under MD5SUMS", "xxhsum -H2 f > MD5SUMS", "MD5SUMS", 1, "f: FAILED\n"},
        {"XXH128 under MD5SUMS, strict", "xxhsum -H2 f > MD5SUMS", "--strict MD5SUMS", 1, "f: FAILED\n"},
        {"XXH128 under a neutral name", "xxhsum -H2 f > list", "list", 1, "f: FAILED\n"},
        {"XXH128 in a *.md5 list", "xxhsum -H2 f > f.md5", "f.md5", 1, "f: FAILED\n"},
        {"MD4 under a neutral name", "rhash --md4 f > list", "list", 1, "f: FAILED\n"},
        {"ED2K under a neutral name", "rhash --ed2k f > list", "list", 1, "f: FAILED\n"},
        {"SHA3-256 under SHA256SUMS", "rhash --sha3-256 f > SHA256SUMS", "SHA256SUMS", 1, "f: FAILED\n"},
        {"BLAKE2b-128 under MD5SUMS", "b2sum -l 128 f > MD5SUMS", "MD5SUMS", 1, "f: FAILED\n"},
        {"MD5 under SHA256SUMS", "md5sum f > SHA256SUMS", "SHA256SUMS", 1, ""},
        // A list saved on Windows: byte-order mark and CR LF; its first file changed.
        {"BOM and CR LF, first file changed",
         "{ printf '\357\273\277'; sha256sum g f | sed 's/$/\\r/'; } > SUMS && echo changed > g", "SUMS", 1,
         "g: FAILED\nf: OK\n"},
        {"BOM in an SFV list, first file changed",
         "{ printf '\357\273\277'; rhash --sfv g f; } > l.sfv && echo changed > g", "l.sfv", 1, "g: FAILED\nf: OK\n"},
        // A line of an algorithm quorsum does not have fails the run.
        {"an MD6 line beside SHA-256", "sha256sum f g > list && echo 'MD6 (f) = 00112233' >> list", "list", 1,
         "f: OK\ng: OK\n"},
        // rhash's own algorithms, TTH in base32 and ED2K (MD4 blocks):
        // checked as themselves because the tags name them.
        {"ED2K and TTH lines beside SHA-256", "rhash --bsd --ed2k --tth --sha256 f g > list && echo changed > g",
         "list", 1, "f: OK\nf: OK\nf: OK\ng: FAILED\ng: FAILED\ng: FAILED\n"},
        {"a TTH line in hex, the file changed", "rhash --bsd --tth --hex f > list && echo changed > f", "list", 1,
         "f: FAILED\n"},
        // Controls: what the list names, or an algorithm as strong, passes.
        {"MD4 under MD4SUMS", "rhash --md4 f > MD4SUMS", "MD4SUMS", 0, "f: OK\n"},
        {"BLAKE2b-128 under a neutral name", "b2sum -l 128 f > list", "list", 0, "f: OK\n"},
        {"XXH128 with -a xxh128", "xxhsum -H2 f > list", "-a xxh128 list", 0, "f: OK\n"},
        {"BLAKE2b-192: the second of two candidates", "b2sum -l 192 f > list", "list", 0, "f: OK\n"},
        {"ED2K and TTH lines, all files intact", "rhash --bsd --ed2k --tth --sha256 f g > list", "list", 0,
         "f: OK\nf: OK\nf: OK\ng: OK\ng: OK\ng: OK\n"},
        {"a TTH line in hex", "rhash --bsd --tth --hex f > list", "list", 0, "f: OK\n"},
        {"BOM and CR LF, intact", "{ printf '\357\273\277'; sha256sum g f | sed 's/$/\\r/'; } > SUMS", "SUMS", 0,
         "g: OK\nf: OK\n"},
    };
    for (const Row& row : rows) {
        ASSERT_EQ(Shell("cd '" + root + "' && rm -f * && echo original > f && echo other > g && " + row.write).status, 0)
            << row.what;
        const ShellResult run = Shell("cd '" + root + "' && " + quorsum + " -c " + row.args + " 2>/dev/null");
        EXPECT_EQ(run.status, row.status) << row.what;
        EXPECT_EQ(run.out, row.stdoutIs) << row.what;
    }
}

// What -w says of lines it cannot check.
TEST(QuorsumCheckVerdicts, WarningsNameWhatCouldNotBeChecked) {
    TempDir dir;
    const std::string root = dir.path().string();
    const std::string quorsum = QuorsumUnderTest();
    ASSERT_EQ(Shell("cd '" + root + "' && echo a > a && echo 'MD6 (a) = 00112233' > rh && sha256sum --tag a >> rh").status, 0);
    const ShellResult rh = Shell("cd '" + root + "' && " + quorsum + " -c -w rh 2>&1");
    EXPECT_EQ(rh.status, 1);
    EXPECT_EQ(rh.out, "quorsum: rh: 1: could not be checked: no MD6 in quorsum\na: OK\n"
                      "quorsum: WARNING: 1 line could not be checked\n");
}

}  // namespace
}  // namespace quorlin::testing
