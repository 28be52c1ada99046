// Who ought to have signed a download: quorsum -c on lists whose names
// point to a known publisher, signed by keys made here (one copying a
// publisher's user ID, one put into a test copy of the table), with the
// system's keyrings read from a folder the test names; and apt's own
// InRelease with the archive's keyring.
#include <gtest/gtest.h>

#include <string>

#include "needed_tools.h"
#include "shell.h"
#include "temp_dir.h"

namespace quorlin::testing {

QUORLIN_NEEDS_TOOLS("gpg", "gpgconf", "signify-openbsd");
namespace {

class QuorsumKnownSigners : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string dir = m_dir.path().string();
        // An empty system folder unless a test fills it: the machine's own
        // keyrings take no part.
        m_in = "cd '" + dir + "' && export GNUPGHOME='" + dir + "/gnupg' QUORLIN_SYSTEM_KEYS='" + dir +
               "/system' XDG_CONFIG_HOME='" + dir + "/system' && unset QUORLIN_TEST_SIGNERS && ";
        ASSERT_EQ(Shell(m_in + "mkdir -m 700 gnupg maker && mkdir system && "
                               "echo image > debian-12.8.0-amd64-netinst.iso && "
                               "sha256sum debian-12.8.0-amd64-netinst.iso > SHA256SUMS && "
                               "gpg --homedir maker --batch --quiet --passphrase '' --quick-gen-key "
                               "'Debian CD signing key <debian-cd@lists.debian.org>' ed25519 sign never 2>/dev/null && "
                               "gpg --homedir maker --batch --quiet --passphrase '' --quick-gen-key "
                               "'Developer <dev@example.org>' ed25519 sign never 2>/dev/null")
                      .status,
                  0);
        m_forged = Fingerprint("debian-cd@lists.debian.org");
        m_developer = Fingerprint("dev@example.org");
    }
    void TearDown() override { Shell(m_in + "gpgconf --homedir maker --kill all; gpgconf --kill all"); }

    std::string Fingerprint(const std::string& who) {
        std::string f = Shell(m_in + "gpg --homedir maker --with-colons --fingerprint " + who +
                              " | awk -F: '/^fpr/ { print $10; exit }'")
                            .out;
        if (!f.empty()) f.pop_back();
        return f;
    }
    // `who` signs the list (detached, beside it), in the maker's home.
    void Sign(const std::string& who, const std::string& list = "SHA256SUMS") {
        ASSERT_EQ(Shell(m_in + "rm -f " + list + ".sign && gpg --homedir maker --batch --quiet -u " + who +
                        " --armor --detach-sign -o " + list + ".sign " + list + " 2>/dev/null")
                      .status,
                  0);
    }
    // The keys, as a keyring package would install them (binary, in the
    // system folder), or imported into the user's keyring.
    void Install(const std::string& who, const std::string& keyring = "system/test-keyring.gpg") {
        ASSERT_EQ(Shell(m_in + "gpg --homedir maker --export " + who + " >> " + keyring).status, 0);
    }
    void Import(const std::string& who) {
        ASSERT_EQ(Shell(m_in + "gpg --homedir maker --export " + who + " | gpg --batch --quiet --import 2>/dev/null").status, 0);
    }
    // A test copy of the known signers' table.
    void Table(const std::string& rows) {
        ASSERT_EQ(Shell(m_in + "printf '" + rows + "' > signers.tsv").status, 0);
        m_in += "export QUORLIN_TEST_SIGNERS='" + m_dir.path().string() + "/signers.tsv' && ";
    }
    ShellResult Quorsum(const std::string& args) {
        return Shell(m_in + QuorsumUnderTest() + " -c " + args + " 2>err.txt");
    }
    std::string Err() { return Shell(m_in + "cat err.txt").out; }

    TempDir m_dir;
    std::string m_in, m_forged, m_developer;
};

// A key whose user ID copies Debian's, imported by the user, signing a list
// beside a Debian image: never Debian's, and no good signature where one
// is required.
TEST_F(QuorsumKnownSigners, AForgedPublisherKeyIsNotThePublishers) {
    Sign("debian-cd@lists.debian.org");
    Import("debian-cd@lists.debian.org");
    ShellResult run = Quorsum("SHA256SUMS");
    EXPECT_EQ(run.status, 0) << "the file matches; the signature proves nothing, as an unknown key's";
    EXPECT_EQ(run.out, "debian-12.8.0-amd64-netinst.iso: OK\n");
    EXPECT_NE(Err().find("signature by \"Debian CD signing key <debian-cd@lists.debian.org>\", key "), std::string::npos)
        << Err();
    EXPECT_NE(Err().find(", which is not a key Debian signs its images with\n"), std::string::npos) << Err();
    EXPECT_EQ(Err().find("good signature"), std::string::npos) << Err();

    run = Quorsum("--require-signature SHA256SUMS");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "debian-12.8.0-amd64-netinst.iso: NOT CHECKED\n");
    EXPECT_NE(Err().find("no file was checked, since it was not signed by its publisher's key"), std::string::npos)
        << Err();

    run = Quorsum("--json SHA256SUMS");
    const std::string first = run.out.substr(0, run.out.find('\n'));
    EXPECT_NE(first.find("\"status\":\"other-signer\""), std::string::npos) << first;
    EXPECT_NE(first.find("\"publisher\":null,\"expected\":\"Debian\""), std::string::npos) << first;

    // The same list under a name that points to no publisher keeps the
    // plain wording.
    Shell(m_in + "mv debian-12.8.0-amd64-netinst.iso disk.iso && sha256sum disk.iso > SUMS");
    Sign("debian-cd@lists.debian.org", "SUMS");
    run = Quorsum("--require-signature SUMS");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(Err().rfind("quorsum: SUMS: good signature by \"Debian CD signing key <debian-cd@lists.debian.org>\", key ", 0), 0u)
        << Err();
}

// A key of the table, found in a keyring the system installs with nothing
// imported, is the publisher's; a key beside it in the same keyring that is
// not in the table vouches for nothing.
TEST_F(QuorsumKnownSigners, TheTablesKeysFromTheSystemsKeyrings) {
    Table("Example Linux\\t" + m_forged + "\\tdebian-*.iso\\tSHA256SUMS\\n");
    Sign("debian-cd@lists.debian.org");
    // Not installed yet: what the signature claims names no publisher.
    ShellResult run = Quorsum("--json SHA256SUMS");
    EXPECT_NE(run.out.find("\"status\":\"unknown-key\""), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\"publisher\":null,\"expected\":\"Example Linux\""), std::string::npos) << run.out;

    Install("debian-cd@lists.debian.org");
    Install("dev@example.org");
    run = Quorsum("--require-signature SHA256SUMS");
    EXPECT_EQ(run.status, 0) << Err();
    EXPECT_EQ(run.out, "debian-12.8.0-amd64-netinst.iso: OK\n");
    EXPECT_NE(Err().find("good signature by Example Linux, the key Example Linux signs its images with: \"Debian CD "
                         "signing key <debian-cd@lists.debian.org>\""),
              std::string::npos)
        << Err();
    run = Quorsum("--json SHA256SUMS");
    EXPECT_NE(run.out.find("\"status\":\"good\""), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\"publisher\":\"Example Linux\",\"expected\":\"Example Linux\""), std::string::npos)
        << run.out;

    // The developer's key is in the system's keyring but not in the table.
    Sign("dev@example.org");
    run = Quorsum("--require-signature SHA256SUMS");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(Err().find("by an unknown key"), std::string::npos) << Err();
    EXPECT_EQ(Err().find("Developer"), std::string::npos) << Err();

    // --key: the keys named alone; the system's take no part.
    Sign("debian-cd@lists.debian.org");
    Shell(m_in + "gpg --homedir maker --armor --export dev@example.org > dev.asc");
    EXPECT_EQ(Quorsum("--key dev.asc SHA256SUMS").status, 1);
    EXPECT_NE(Err().find("by an unknown key"), std::string::npos) << Err();
}

// OpenBSD's layout: a signify key of the table, installed as
// signify-openbsd-keys installs it, vouches for an embedded SHA256.sig.
TEST_F(QuorsumKnownSigners, ASignifyKeyOfTheTable) {
    ASSERT_EQ(Shell(m_in + "signify-openbsd -G -n -p system/openbsd-99-base.pub -s system/openbsd-99-base.sec && "
                           "mv system/openbsd-99-base.sec base.sec && "
                           "mkdir -p OpenBSD/9.9 && echo x > OpenBSD/9.9/install99.iso && "
                           "(cd OpenBSD/9.9 && sha256sum --tag install99.iso > SHA256 && "
                           "signify-openbsd -S -e -s ../../base.sec -m SHA256 -x SHA256.sig)")
                  .status,
              0);
    const std::string key = Shell(m_in + "sed -n 2p system/openbsd-99-base.pub | tr -d '\\n'").out;
    Table("OpenBSD\\t" + key + "\\tinstall[0-9]*.iso\\t*OpenBSD/*SHA256.sig\\n");
    ShellResult run = Shell(m_in + "cd OpenBSD/9.9 && " + QuorsumUnderTest() + " -c --require-signature SHA256.sig 2>&1");
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_NE(run.out.find("good signify signature by OpenBSD, the key OpenBSD signs its images with"), std::string::npos)
        << run.out;
}

// A clearsigned file of a Debian keyring package's key, as this machine's
// apt fetched it, verifies with nothing imported, as gpgv with that keyring
// says.
TEST_F(QuorsumKnownSigners, AptsInReleaseWithTheArchiveKeyring) {
    const std::string inRelease =
        Shell("ls /var/lib/apt/lists/*debian*_dists_*InRelease 2>/dev/null | head -1 | tr -d '\\n'").out;
    if (inRelease.empty() || Shell("test -r /usr/share/keyrings/debian-archive-keyring.gpg").status != 0)
        GTEST_SKIP() << "needs an InRelease of Debian's fetched by apt and debian-archive-keyring";
    ASSERT_EQ(Shell("gpgv --keyring /usr/share/keyrings/debian-archive-keyring.gpg '" + inRelease + "' 2>/dev/null").status, 0);
    const ShellResult run =
        Shell(m_in + "unset QUORLIN_SYSTEM_KEYS && " + QuorsumUnderTest() + " -c --json --ignore-missing '" + inRelease + "'");
    const std::string first = run.out.substr(0, run.out.find('\n'));
    EXPECT_NE(first.find("\"status\":\"good\""), std::string::npos) << run.out;
    EXPECT_NE(first.find("\"publisher\":\"Debian\",\"expected\":\"Debian\""), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("\"misformatted\""), std::string::npos) << "its lines are read as a Release's";
}

}  // namespace
}  // namespace quorlin::testing
