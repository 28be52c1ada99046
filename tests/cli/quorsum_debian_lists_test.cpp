// Debian's own lists: a source package's .dsc and an archive's Release,
// read as the lists they are (the field names the algorithm, the size is
// checked too), beside dpkg-source and the digests coreutils computes.
#include <gtest/gtest.h>

#include <string>

#include "needed_tools.h"
#include "shell.h"
#include "temp_dir.h"

namespace quorlin::testing {

QUORLIN_NEEDS_TOOLS("dpkg-source");
namespace {

class QuorsumDebianLists : public ::testing::Test {
protected:
    void SetUp() override { m_in = "cd '" + m_dir.path().string() + "' && "; }
    ShellResult Quorsum(const std::string& args) {
        return Shell(m_in + QuorsumUnderTest() + " -c " + args + " 2>err.txt");
    }
    std::string Err() { return Shell(m_in + "cat err.txt").out; }

    TempDir m_dir;
    std::string m_in;
};

// A source package built here: quorsum -c on its .dsc agrees with
// dpkg-source -x, which checks each file's digests and size, for the
// package as built and for each way it is changed.
TEST_F(QuorsumDebianLists, ASourcePackagesDscBesideDpkgSource) {
    ASSERT_EQ(Shell(m_in + "mkdir -p src/hello-1.0/debian/source && cd src && echo hi > hello-1.0/hello.txt && "
                           "tar czf hello_1.0.orig.tar.gz hello-1.0/hello.txt && cd hello-1.0 && "
                           "echo '3.0 (quilt)' > debian/source/format && "
                           "printf 'Source: hello\\nMaintainer: T <t@example.org>\\n\\nPackage: hello\\n"
                           "Architecture: all\\nDescription: x\\n x\\n' > debian/control && "
                           "printf 'hello (1.0-1) unstable; urgency=low\\n\\n  * x\\n\\n -- T <t@example.org>  "
                           "Sun, 03 Jan 2027 00:00:00 +0000\\n' > debian/changelog && dpkg-source -b . >/dev/null 2>&1")
                  .status,
              0);
    struct Case {
        const char* change;  // a shell command run in src/ before checking
        bool passes;
        const char* out;
    };
    const Case cases[] = {
        {"true", true, "hello_1.0.orig.tar.gz: OK\nhello_1.0-1.debian.tar.xz: OK\n"},
        // One byte changed, the size kept.
        {"printf 'X' | dd of=hello_1.0.orig.tar.gz bs=1 seek=20 conv=notrunc 2>/dev/null", false,
         "hello_1.0.orig.tar.gz: FAILED\nhello_1.0-1.debian.tar.xz: OK\n"},
        // Only the strongest field decides: MD5 and SHA-1 lines made to
        // match a changed file do not pass it.
        {"printf 'X' | dd of=hello_1.0.orig.tar.gz bs=1 seek=20 conv=notrunc 2>/dev/null && "
         "sed -i \"s/^ [0-9a-f]\\{32\\} \\([0-9]*\\) hello_1.0.orig/ $(md5sum < hello_1.0.orig.tar.gz | cut -c1-32) \\1 "
         "hello_1.0.orig/; s/^ [0-9a-f]\\{40\\} \\([0-9]*\\) hello_1.0.orig/ $(sha1sum < hello_1.0.orig.tar.gz | "
         "cut -c1-40) \\1 hello_1.0.orig/\" hello_1.0-1.dsc",
         false, "hello_1.0.orig.tar.gz: FAILED\nhello_1.0-1.debian.tar.xz: OK\n"},
        // A second line of the strongest field naming a file, of another
        // digest: checked too, as dpkg-source checks it.
        {"sed -i \"/^ [0-9a-f]\\{64\\} [0-9]* hello_1.0.orig/a\\\\ $(printf '%064d' 0) 129 hello_1.0.orig.tar.gz\" "
         "hello_1.0-1.dsc",
         false, nullptr},
        // The listed size is checked too.
        {"sed -i 's/ [0-9]* hello_1.0-1.debian/ 1 hello_1.0-1.debian/' hello_1.0-1.dsc", false, nullptr},
        {"rm hello_1.0-1.debian.tar.xz", false, "hello_1.0.orig.tar.gz: OK\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        Shell(m_in + "rm -rf run && cp -a src run");
        ASSERT_EQ(Shell(m_in + "cd run && " + c.change).status, 0);
        const bool unpacks = Shell(m_in + "cd run && dpkg-source -x hello_1.0-1.dsc out >/dev/null 2>&1").status == 0;
        // From another folder: the names are the .dsc's folder's.
        const ShellResult run = Shell(m_in + QuorsumUnderTest() + " -c run/hello_1.0-1.dsc 2>/dev/null");
        EXPECT_EQ(unpacks, c.passes);
        EXPECT_EQ(run.status == 0, c.passes) << run.out;
        if (c.out != nullptr) { EXPECT_EQ(run.out.substr(0, std::string(c.out).size()), c.out); }
    }
}

// A mirror's Release: " DIGEST SIZE PATH" lines under MD5Sum: and SHA256:,
// paths relative to its folder; files the mirror lacks are left to
// --ignore-missing, as apt fetches only some.
TEST_F(QuorsumDebianLists, AMirrorsRelease) {
    ASSERT_EQ(Shell(m_in + "mkdir -p mirror/dists/stable/main/binary-amd64 && cd mirror/dists/stable && "
                           "echo packages > main/binary-amd64/Packages.xz && echo contents > main/Contents-amd64 && "
                           "{ echo 'Origin: Example'; echo 'Suite: stable'; echo 'MD5Sum:'; "
                           "  for f in main/binary-amd64/Packages.xz main/Contents-amd64; do "
                           "    echo \" $(md5sum < $f | cut -c1-32) $(stat -c %s $f) $f\"; done; "
                           "  echo ' 0123456789abcdef0123456789abcdef 10 main/binary-amd64/Packages'; "
                           "  echo 'SHA256:'; "
                           "  for f in main/binary-amd64/Packages.xz main/Contents-amd64; do "
                           "    echo \" $(sha256sum < $f | cut -c1-64) $(stat -c %s $f) $f\"; done; "
                           "  echo \" $(printf x | sha256sum | cut -c1-64) 10 main/binary-amd64/Packages\"; "
                           "} > Release")
                  .status,
              0);
    ShellResult run = Quorsum("--ignore-missing mirror/dists/stable/Release");
    EXPECT_EQ(run.status, 0) << Err();
    EXPECT_EQ(run.out, "main/binary-amd64/Packages.xz: OK\nmain/Contents-amd64: OK\n");
    EXPECT_EQ(Err(), "");
    run = Quorsum("mirror/dists/stable/Release");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.out.find("main/binary-amd64/Packages: FAILED open or read"), std::string::npos) << run.out;

    // A line no control file holds, a GNU line of a changed digest put in:
    // told, and failing the run under --strict, never skipped unseen.
    Shell(m_in + "cp mirror/dists/stable/Release saved && printf '%064d  main/Contents-amd64\\n' 0 >> "
                 "mirror/dists/stable/Release");
    run = Quorsum("--ignore-missing mirror/dists/stable/Release");
    EXPECT_NE(Err().find("WARNING: 1 line is improperly formatted"), std::string::npos) << Err();
    EXPECT_EQ(Quorsum("--ignore-missing --strict mirror/dists/stable/Release").status, 1);
    Shell(m_in + "mv saved mirror/dists/stable/Release");

    Shell(m_in + "echo changed > mirror/dists/stable/main/Contents-amd64");
    run = Quorsum("--ignore-missing mirror/dists/stable/Release");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "main/binary-amd64/Packages.xz: OK\nmain/Contents-amd64: FAILED\n");
}

}  // namespace
}  // namespace quorlin::testing
