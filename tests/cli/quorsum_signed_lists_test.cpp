// quorsum -c on signed lists, as a user runs it in a folder holding a
// download, its list and the list's signature: who signed it on standard
// error before the lines, standard output as coreutils' lines, and the exit
// status the signature and the files give together. Keys are made here, in
// a keyring of the test's own.
#include <gtest/gtest.h>

#include <string>

#include "needed_tools.h"
#include "shell.h"
#include "temp_dir.h"

namespace quorlin::testing {

QUORLIN_NEEDS_TOOLS("gpg", "gpgconf", "minisign");
namespace {

class QuorsumSignedLists : public ::testing::Test {
protected:
    void SetUp() override {
        // Keys of the test's own alone: no user's key folder, no system keyring.
        m_in = "cd '" + m_dir.path().string() + "' && export GNUPGHOME='" + m_dir.path().string() +
               "/gnupg' XDG_CONFIG_HOME='" + m_dir.path().string() + "/config' QUORLIN_SYSTEM_KEYS='" +
               m_dir.path().string() + "/config' && ";
        ASSERT_EQ(Shell(m_in + "mkdir -m 700 gnupg && mkdir config && echo image > disk.iso && echo notes > notes.txt && "
                        "gpg --batch --quiet --passphrase '' --quick-gen-key 'Release Team <release@example.org>' "
                        "ed25519 sign never 2>/dev/null && "
                        "gpg --batch --quiet --passphrase '' --quick-gen-key 'Other <other@example.org>' "
                        "ed25519 sign never 2>/dev/null && "
                        "gpg --armor --export release@example.org > release.asc 2>/dev/null && "
                        "gpg --armor --export other@example.org > other.asc 2>/dev/null && "
                        "sha256sum disk.iso notes.txt > SHA256SUMS && "
                        "gpg --batch --quiet -u release@example.org --armor --detach-sign -o SHA256SUMS.sign SHA256SUMS "
                        "2>/dev/null")
                      .status,
                  0);
        m_fingerprint = Shell(m_in + "gpg --with-colons --fingerprint release@example.org | "
                                     "awk -F: '/^fpr/ { print $10; exit }'")
                            .out;
        m_fingerprint.pop_back();
    }
    void TearDown() override { Shell(m_in + "gpgconf --kill all"); }
    ShellResult Quorsum(const std::string& args) {
        return Shell(m_in + QuorsumUnderTest() + " -c " + args + " 2>err.txt");
    }
    std::string Err() { return Shell(m_in + "cat err.txt").out; }
    std::string Grouped() {
        std::string out;
        for (std::size_t i = 0; i < m_fingerprint.size(); ++i) out += (i > 0 && i % 4 == 0 ? " " : "") + m_fingerprint.substr(i, 1);
        return out;
    }

    TempDir m_dir;
    std::string m_in, m_fingerprint;
};

TEST_F(QuorsumSignedLists, WhoSignedAndWhatTheRunGives) {
    // Found beside the list by itself, said before the lines.
    ShellResult run = Quorsum("SHA256SUMS");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "disk.iso: OK\nnotes.txt: OK\n");
    EXPECT_EQ(Err(), "quorsum: SHA256SUMS: good signature by \"Release Team <release@example.org>\", key " + Grouped() + "\n");

    // --key: the right key alone passes; another key's file leaves the
    // signature unknown, and then only a good one would do: no line is OK,
    // as gpgv --keyring other.gpg SHA256SUMS.sign && sha256sum -c prints none.
    EXPECT_EQ(Quorsum("--key release.asc SHA256SUMS").status, 0);
    run = Quorsum("--key other.asc SHA256SUMS");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "disk.iso: NOT CHECKED\nnotes.txt: NOT CHECKED\n");
    EXPECT_NE(Err().find("by an unknown key"), std::string::npos) << Err();
    EXPECT_NE(Err().find("quorsum: SHA256SUMS: no file was checked, since no good signature by a key at hand vouches for it\n"),
              std::string::npos)
        << Err();

    // Without a signature the files decide, unless one is required.
    Shell(m_in + "mv SHA256SUMS.sign elsewhere.sign");
    EXPECT_EQ(Quorsum("SHA256SUMS").status, 0);
    EXPECT_EQ(Err(), "");
    run = Quorsum("--require-signature SHA256SUMS");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "disk.iso: NOT CHECKED\nnotes.txt: NOT CHECKED\n");
    EXPECT_NE(Err().find("quorsum: SHA256SUMS: no file was checked, since it is not signed\n"), std::string::npos) << Err();
    EXPECT_EQ(Quorsum("--signature elsewhere.sign --require-signature SHA256SUMS").status, 0);

    // A list changed after it was signed fails, and no line of it says OK.
    Shell(m_in + "mv elsewhere.sign SHA256SUMS.sign && sha256sum disk.iso > SHA256SUMS");
    run = Quorsum("SHA256SUMS");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "disk.iso: NOT CHECKED\n");
    EXPECT_NE(Err().find("BAD signature in SHA256SUMS.sign"), std::string::npos) << Err();
    EXPECT_NE(Err().find("SHA256SUMS: no file was checked, since its signature is BAD\n"), std::string::npos) << Err();
    run = Quorsum("--json SHA256SUMS");
    EXPECT_NE(run.out.find("\"status\":\"unchecked\""), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\"reason\":\"not vouched for: its signature is BAD\""), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("\"ok\""), std::string::npos) << run.out;
}

// A clearsigned list with a forged line after the signed text; --json
// gives the signature's object before the lines.
TEST_F(QuorsumSignedLists, ClearsignedAndJson) {
    ASSERT_EQ(Shell(m_in + "gpg --batch --quiet -u release@example.org --clearsign -o CHECKSUM SHA256SUMS 2>/dev/null && "
                           "echo image2 > other.iso && sha256sum other.iso >> CHECKSUM")
                  .status,
              0);
    const std::string forgedLine = std::to_string(std::stoi(Shell(m_in + "wc -l < CHECKSUM").out));
    ShellResult run = Quorsum("CHECKSUM");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "disk.iso: OK\nnotes.txt: OK\n") << "the forged line is never OK";
    EXPECT_NE(Err().find("quorsum: CHECKSUM: " + forgedLine + ": not covered by the signature\n"), std::string::npos)
        << Err();
    EXPECT_NE(Err().find("WARNING: 1 line could not be checked"), std::string::npos) << Err();

    run = Quorsum("--json CHECKSUM");
    const std::string first = run.out.substr(0, run.out.find('\n'));
    EXPECT_EQ(first, "{\"signature\":\"CHECKSUM\",\"format\":\"openpgp\",\"status\":\"good\",\"fingerprint\":\"" +
                         m_fingerprint + "\",\"signer\":\"Release Team <release@example.org>\",\"publisher\":null,\"expected\":null}");
    EXPECT_NE(run.out.find("\"reason\":\"not covered by the signature\""), std::string::npos) << run.out;
}

// A signature opened by itself: of a download (Arch's .iso.sig), the
// signature is the check; of a list (Ubuntu's SHA256SUMS.gpg), the list is
// checked as signed by it.
TEST_F(QuorsumSignedLists, ASignatureOpenedByItself) {
    ASSERT_EQ(Shell(m_in + "gpg --batch --quiet -u release@example.org --detach-sign -o disk.iso.sig disk.iso 2>/dev/null && "
                           "mv SHA256SUMS.sign SHA256SUMS.gpg")
                  .status,
              0);
    ShellResult run = Quorsum("disk.iso.sig");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "disk.iso: OK\n");
    EXPECT_EQ(Err(), "quorsum: disk.iso: good signature by \"Release Team <release@example.org>\", key " + Grouped() + "\n");
    EXPECT_EQ(Shell(m_in + "gpgv --keyring gnupg/pubring.kbx disk.iso.sig disk.iso 2>/dev/null").status, 0);

    run = Quorsum("SHA256SUMS.gpg");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "disk.iso: OK\nnotes.txt: OK\n");
    EXPECT_NE(Err().find("quorsum: SHA256SUMS: good signature"), std::string::npos) << Err();

    // Another key alone: nothing vouches for the download, which could
    // not be checked (it may well be intact), and the run fails.
    run = Quorsum("--key other.asc disk.iso.sig");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "disk.iso: NOT CHECKED\n");
    EXPECT_NE(Err().find("by an unknown key"), std::string::npos) << Err();
    Shell(m_in + "echo more >> disk.iso");
    run = Quorsum("disk.iso.sig");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "disk.iso: FAILED\n");
    EXPECT_NE(Err().find("BAD signature in disk.iso.sig"), std::string::npos) << Err();
    EXPECT_NE(Shell(m_in + "gpgv --keyring gnupg/pubring.kbx disk.iso.sig disk.iso 2>/dev/null").status, 0);
}

// What quorsum says when no signature can vouch: the list named once, one
// true sentence, no line OK, status 1; and --key files it cannot use named
// as gpgv names its keyring.
TEST_F(QuorsumSignedLists, WhenNothingCanVouch) {
    ASSERT_EQ(Shell(m_in + "gpg --batch --quiet -u release@example.org --clearsign -o CS SHA256SUMS 2>/dev/null && "
                           "sed '/BEGIN PGP SIGNATURE/,$d' CS > CHECKSUM && mkdir folder && "
                           "gpg --export release@example.org > release.gpg 2>/dev/null && "
                           "echo EVIL > arch.iso && sha256sum arch.iso > arch.iso.sig")
                  .status,
              0);
    struct Case {
        const char* args;
        int status;
        const char* out;
        const char* err;
    } cases[] = {
        {"CHECKSUM", 1, "disk.iso: NOT CHECKED\nnotes.txt: NOT CHECKED\n",
         "quorsum: CHECKSUM: the signature could not be checked: its signed text has no signature after it\n"
         "quorsum: WARNING: 2 lines could not be checked\n"
         "quorsum: CHECKSUM: no file was checked, since its signature could not be checked\n"},
        // A list put where a download's signature belongs proves nothing.
        {"arch.iso.sig", 1, "arch.iso: NOT CHECKED\n",
         "quorsum: arch.iso: arch.iso.sig: the signature could not be checked: it is not an OpenPGP signature\n"},
        {"--key missing.gpg SHA256SUMS", 1, "", "quorsum: missing.gpg: No such file or directory\n"},
        {"--key folder SHA256SUMS", 1, "", "quorsum: folder: Is a directory\n"},
        {"--key notes.txt SHA256SUMS", 1, "", "quorsum: notes.txt: no key in it\n"},
        // A keyring file is read as one, as gpgv reads it.
        {"--key release.gpg SHA256SUMS", 0, "disk.iso: OK\nnotes.txt: OK\n", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        const ShellResult run = Quorsum(c.args);
        EXPECT_EQ(run.status, c.status);
        EXPECT_EQ(run.out, c.out);
        if (c.err != nullptr) { EXPECT_EQ(Err(), c.err); }
    }
    EXPECT_NE(Shell(m_in + "gpgv --keyring ./missing.gpg SHA256SUMS.sign SHA256SUMS 2>&1").out.find("missing.gpg"),
              std::string::npos);
}

// minisign beside the list, and the options' misuse.
TEST_F(QuorsumSignedLists, MinisignAndMisuse) {
    ASSERT_EQ(Shell(m_in + "rm SHA256SUMS.sign && minisign -G -W -p m.pub -s m.sec >/dev/null && "
                           "minisign -S -W -s m.sec -m SHA256SUMS -t 'release 1.0' >/dev/null")
                  .status,
              0);
    ShellResult run = Quorsum("--key m.pub SHA256SUMS");
    EXPECT_EQ(run.status, 0);
    // Signed by the key, said by its comment; the trusted comment shown as
    // the signer's words, never as who signed.
    const std::string comment = Shell(m_in + "sed -n '1s/^untrusted comment: //p' m.pub | tr -d '\\n'").out;
    EXPECT_NE(Err().find("good minisign signature by \"" + comment + "\", key "), std::string::npos) << Err();
    EXPECT_NE(Err().find("; its trusted comment: \"release 1.0\"\n"), std::string::npos) << Err();
    EXPECT_EQ(Err().find("by \"release 1.0\""), std::string::npos) << Err();
    Shell(m_in + "echo '0000000000000000000000000000000000000000000000000000000000000000  notes.txt' >> SHA256SUMS");
    EXPECT_EQ(Quorsum("--key m.pub SHA256SUMS").status, 1);

    run = Shell(m_in + QuorsumUnderTest() + " --key m.pub disk.iso 2>&1");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.out.find("meaningful only when verifying checksums"), std::string::npos) << run.out;
}

}  // namespace
}  // namespace quorlin::testing
