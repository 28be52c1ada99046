// Signed lists and downloads as an attacker makes them: the attacker writes
// the list, the signature, the key and its user IDs. Each row builds its
// files with the real tools (keys made here, in a GnuPG home and a config
// folder of the test's own), runs the peer on the same files (gpgv,
// signify-openbsd, minisign) and compares its exit status with the row's,
// then gives the outcome the checking core reaches for both programs: the
// signatures' verdicts, each line's word, and whether the run passes.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "hash_pool.h"
#include "independent_tools.h"
#include "list_check.h"
#include "list_signature.h"
#include "needed_tools.h"
#include "openpgp_framing.h"
#include "shell.h"
#include "test_keyring.h"

namespace quorlin::check {

QUORLIN_NEEDS_TOOLS("gpg", "gpgv", "gpgconf", "signify-openbsd", "minisign");
namespace {

namespace fs = std::filesystem;
using testing::CommandOutput;

using testing::Status;

std::string Replaced(std::string text, const std::vector<std::pair<std::string, std::string>>& values) {
    for (const auto& [from, to] : values)
        for (std::size_t at; (at = text.find(from)) != std::string::npos;) text.replace(at, from.size(), to);
    return text;
}

// A line's verdict in one word.
std::string Word(const LineVerdict& v) {
    switch (v.status) {
    case LineStatus::Ok: return "OK";
    case LineStatus::Failed: return "FAILED";
    case LineStatus::Missing: return "MISSING";
    case LineStatus::Unreadable: return "UNREADABLE";
    case LineStatus::Misformatted: return "MISFORMATTED";
    case LineStatus::Unchecked:
        return v.why == UncheckedWhy::NotVouched        ? "UNVOUCHED"
               : v.why == UncheckedWhy::NoGoodSignature ? "UNCHECKED"
                                                        : "UNCHECKABLE";
    }
    return "?";
}

class SignatureAttacks : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        s_keys = std::make_unique<testing::TestKeyring>("signature_attacks");
        s_dir = s_keys->Dir();
        for (const char* who : {"Signer <signer@example.org>", "Stranger <stranger@example.org>",
                                "Disabled <disabled@example.org>", "Never <never@example.org>",
                                "Old Name <renamed@example.org>"})
            Gpg(std::string("--quick-gen-key '") + who + "' ed25519 sign never");
        // A user ID that reads as an rhash line, for the key packets put
        // into a clearsigned list's signature block.
        Gpg("--quick-gen-key 'x  0cc175b9c0f1b6a831c399e269772661  86f7e437faa5a7fce15d1ddcb9eaeaea377667b8' "
            "ed25519 sign never");
        Gpg("--export 'x  0cc175b9' > '" + (s_dir / "x.gpg").string() + "'");
        Gpg("--export stranger@example.org > '" + (s_dir / "stranger.gpg").string() + "'");
        // The user has refused two keys: one disabled, one whose owner is
        // trusted never.
        Gpg("--command-fd 0 --edit-key disabled@example.org disable quit < /dev/null");
        CommandOutput("echo '" + Fingerprint("never@example.org") + ":3:' | gpg --batch --quiet --import-ownertrust 2>&1");
        // A key whose first user ID was revoked.
        Gpg("--quick-add-uid renamed@example.org 'New Name <new@example.org>'");
        Gpg("--quick-revoke-uid renamed@example.org 'Old Name <renamed@example.org>'");
        // A certification-only primary key valid to 2022, with a signing
        // subkey that signed in June 2020 and was made to expire in March
        // 2020: its signature was never valid, whatever the primary's date.
        Gpg("--faked-system-time 20200101T000000 --quick-gen-key 'Sub <sub@example.org>' ed25519 cert 2y");
        const std::string sub = Fingerprint("sub@example.org");
        Gpg("--faked-system-time 20200101T000000 --quick-add-key " + sub + " ed25519 sign 1y");
        const std::string colons = Gpg("--with-colons --fingerprint --fingerprint " + sub);
        const std::size_t second = colons.find("\nfpr:", colons.find("\nfpr:") + 1);
        s_subkey = colons.substr(second + 13, 40);
        // Every case's SUMS is the same bytes (sha256sum of "a" and "b"):
        // signed now, before the subkey's date is moved back.
        CommandOutput("cd '" + s_dir.string() + "' && echo first > a && echo second > b && sha256sum a b > SUMS && rm a b");
        Gpg("--faked-system-time 20200601T000000 --output sub-SUMS.sig --detach-sign -u " + s_subkey + "! SUMS");
        Gpg("--faked-system-time 20200101T000000 --quick-set-expire " + sub + " 60d " + s_subkey);
        Gpg("--export sub@example.org > '" + (s_dir / "sub.gpg").string() + "'");
    }
    static void TearDownTestSuite() { s_keys.reset(); }
    static std::string Gpg(const std::string& args) { return s_keys->Gpg(args); }
    static std::string Fingerprint(const std::string& who) { return s_keys->Fingerprint(who); }

    void SetUp() override {
        m_case = s_dir / ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(m_case);
        fs::create_directories(m_case);
        setenv("XDG_CONFIG_HOME", (m_case / "config").c_str(), 1);
    }
    void TearDown() override { unsetenv("XDG_CONFIG_HOME"); }
    std::string In(const std::string& command) const { return "cd '" + m_case.string() + "' && " + command; }
    std::string Shell(const std::string& text) const {
        return Replaced(text, {{"{gpg}", "gpg --batch --quiet --no-tty --passphrase '' --pinentry-mode loopback"},
                               {"{keyring}", (s_dir / "gnupg" / "pubring.kbx").string()},
                               {"{dir}", s_dir.string()},
                               {"{subkey}", s_subkey}});
    }

    // What the checking core makes of `checked`, as quorsum -c and the list
    // window are given it: "good: a OK, b OK, 1 outside -> passes".
    std::string Outcome(const std::string& checked, const std::vector<std::string>& keys) const {
        KeyChoice choice;
        for (const std::string& key : keys) choice.keyFiles.push_back((s_dir / key).string());
        const std::string path = (m_case / checked).string();
        SignedList signedList;
        std::vector<LineVerdict> lines;
        bool passes = false;
        const auto target = TargetOfSignature(path);
        if (target && !target->isList) {
            signedList.verdicts = VerifyFile(target->file, path, choice);
            lines.push_back(DownloadVerdict(fs::path(target->file).filename().string(), signedList));
            passes = lines.back().status == LineStatus::Ok;
        } else {
            if (target) choice.signatureFile = path;
            signedList = VerifyList(target ? target->file : path, choice);
            struct Told : ListReport {
                void Verdict(const LineVerdict& v) override { verdicts.push_back(v); }
                std::vector<LineVerdict> verdicts;
            } told;
            HashPool pool(2, false, nullptr, nullptr);
            ListSettings settings;
            settings.namesFrom = ListSettings::NamesFrom::ListsFolder;
            settings.goodSignatureRequired = !keys.empty();
            ListChecker checker(settings, pool, nullptr, nullptr);
            passes = checker.Check(target ? target->file : path, signedList, told).Passed(false);
            lines = told.verdicts;
        }
        std::string out;
        for (const SignatureVerdict& v : signedList.verdicts) out += (out.empty() ? "" : ",") + std::string(StatusName(v.status));
        out += out.empty() ? "unsigned:" : ":";
        int outside = 0;
        for (const LineVerdict& v : lines) {
            if (v.why == UncheckedWhy::NotSigned) ++outside;
            else out += " " + v.name + " " + Word(v) + ",";
        }
        if (outside) out += " " + std::to_string(outside) + " outside,";
        if (out.back() == ',') out.pop_back();
        return out + (passes ? " -> passes" : " -> fails");
    }

    static inline std::unique_ptr<testing::TestKeyring> s_keys;
    static inline fs::path s_dir;
    static inline std::string s_subkey;
    fs::path m_case;
};

struct Attack {
    const char* what;
    const char* make;  // shell, in the case's folder, after "a", "b" and SUMS (sha256sum a b) are made
    const char* checked;
    std::vector<std::string> keys;  // --key, from the test's folder
    const char* peer;               // the peer's check of the same files
    int peerStatus;                 // its exit status: 0 when it calls the signature good
    const char* outcome;
};

// Each row's outcome is the sound one; the peer's status shows where the
// peer would let the attack through, which Quorlin must not.
TEST_F(SignatureAttacks, NoAttackIsVouchedFor) {
    const Attack attacks[] = {
        {"a clearsigned list", "{gpg} -u signer@example.org --clearsign -o LIST SUMS", "LIST", {},
         "gpgv --keyring {keyring} LIST", 0, "good: a OK, b OK -> passes"},
        {"key packets appended to a clearsigned list's signature block, re-armored",
         "{gpg} -u signer@example.org --clearsign -o CS SUMS && "
         "sed -n '/BEGIN PGP SIGNATURE/,/END PGP SIGNATURE/p' CS | gpg --dearmor > sig.bin && cat {dir}/x.gpg >> sig.bin && "
         "{ sed '/BEGIN PGP SIGNATURE/,$d' CS; gpg --enarmor < sig.bin | sed 's/ARMORED FILE/SIGNATURE/;/^Comment/d'; } > LIST",
         "LIST", {}, "gpgv --keyring {keyring} LIST", 2, "unreadable: a UNVOUCHED, b UNVOUCHED -> fails"},
        {"the END line with a trailing blank, a forged line after it",
         "{gpg} -u signer@example.org --clearsign -o CS SUMS && echo evil > c && "
         "{ sed 's/^-----END PGP SIGNATURE-----$/& /' CS; sha256sum c; } > LIST",
         "LIST", {}, "gpgv --keyring {keyring} LIST", 0, "good: a OK, b OK, 1 outside -> fails"},
        {"the END line with a trailing NUL", "{gpg} -u signer@example.org --clearsign -o CS SUMS && echo evil > c && "
                                             "{ sed 's/^-----END PGP SIGNATURE-----$/&\\x00/' CS; sha256sum c; } > LIST",
         "LIST", {}, "gpgv --keyring {keyring} LIST", 0, "good: a OK, b OK, 1 outside -> fails"},
        {"the BEGIN line with a trailing tab", "{gpg} -u signer@example.org --clearsign -o CS SUMS && "
                                               "sed 's/^-----BEGIN PGP SIGNED MESSAGE-----$/&\\t/' CS > LIST",
         "LIST", {}, "gpgv --keyring {keyring} LIST", 0, "good: a OK, b OK -> passes"},
        {"a forged line before the message", "{gpg} -u signer@example.org --clearsign -o CS SUMS && echo evil > c && "
                                             "{ sha256sum c; cat CS; } > LIST",
         "LIST", {}, "gpgv --keyring {keyring} LIST", 0, "good: a OK, b OK, 1 outside -> fails"},
        {"two messages in one file", "{gpg} -u signer@example.org --clearsign -o CS SUMS && cat CS CS > LIST", "LIST", {},
         "gpgv --keyring {keyring} LIST", 2, "unreadable: a UNVOUCHED, b UNVOUCHED, 10 outside -> fails"},
        {"a clearsigned list without its signature block",
         "{gpg} -u signer@example.org --clearsign -o CS SUMS && sed '/BEGIN PGP SIGNATURE/,$d' CS > LIST", "LIST", {},
         "gpgv --keyring {keyring} LIST", 2, "unreadable: a UNVOUCHED, b UNVOUCHED -> fails"},
        {"a clearsigned list changed after signing", "{gpg} -u signer@example.org --clearsign -o LIST SUMS && "
                                                     "echo evil > a && sha256sum a b > NEW && "
                                                     "sed -i \"4s/.*/$(head -1 NEW)/\" LIST",
         "LIST", {}, "gpgv --keyring {keyring} LIST", 1, "bad: a UNVOUCHED, b UNVOUCHED -> fails"},
        {"a text signature, two CRs put before every LF, the real file changed",
         "{gpg} -u signer@example.org --textmode --detach-sign -o SUMS.sig SUMS && sed -i 's/$/\\r\\r/' SUMS && "
         "cp a \"$(printf 'a\\r')\" && echo evil > a",
         "SUMS", {}, "gpgv --keyring {keyring} SUMS.sig SUMS", 0, "good: a FAILED, b OK -> fails"},
        {"a binary signature, the list changed after",
         "{gpg} -u signer@example.org --detach-sign -o SUMS.gpg SUMS && echo evil > c && sha256sum c >> SUMS", "SUMS", {},
         "gpgv --keyring {keyring} SUMS.gpg SUMS", 1, "bad: a UNVOUCHED, b UNVOUCHED, c UNVOUCHED -> fails"},
        {"a good signature of the list, then one of another file",
         "{gpg} -u signer@example.org --detach-sign -o one SUMS && {gpg} -u signer@example.org --detach-sign -o two a && "
         "cat one two > SUMS.sig",
         "SUMS", {}, "gpgv --keyring {keyring} SUMS.sig SUMS", 1, "good,bad: a UNVOUCHED, b UNVOUCHED -> fails"},
        {"an opaque signed message beside a list of over 64 KiB",
         "yes '# a comment that makes the list long enough' | head -n 2000 >> SUMS && "
         "{gpg} -u signer@example.org --sign -o SUMS.gpg SUMS",
         "SUMS", {}, "gpgv --keyring {keyring} SUMS.gpg SUMS", 2, "unreadable: a UNVOUCHED, b UNVOUCHED -> fails"},
        {"a clearsigned message beside a list", "{gpg} -u signer@example.org --clearsign -o SUMS.asc SUMS", "SUMS", {},
         "gpgv --keyring {keyring} SUMS.asc SUMS", 2, "unreadable: a UNVOUCHED, b UNVOUCHED -> fails"},
        {"an unreadable .asc beside a list", "echo garbage > SUMS.asc", "SUMS", {}, "gpgv --keyring {keyring} SUMS.asc SUMS",
         2, "unreadable: a UNVOUCHED, b UNVOUCHED -> fails"},
        {"a key the user disabled", "{gpg} -u disabled@example.org --detach-sign -o SUMS.sig SUMS", "SUMS", {},
         "gpgv --keyring {keyring} SUMS.sig SUMS", 0, "distrusted: a UNVOUCHED, b UNVOUCHED -> fails"},
        {"a key whose owner the user trusts never", "{gpg} -u never@example.org --detach-sign -o SUMS.sig SUMS", "SUMS", {},
         "gpgv --keyring {keyring} SUMS.sig SUMS", 0, "distrusted: a UNVOUCHED, b UNVOUCHED -> fails"},
        {"a signing subkey that expired before it signed",
         "cp {dir}/sub-SUMS.sig SUMS.sig", "SUMS", {"sub.gpg"},
         "gpgv --keyring {dir}/sub.gpg SUMS.sig SUMS", 0, "expired: a UNVOUCHED, b UNVOUCHED -> fails"},
        {"an unknown key, no key required", "{gpg} -u signer@example.org --detach-sign -o SUMS.sig SUMS", "SUMS",
         {"stranger.gpg"}, "gpgv --keyring {dir}/stranger.gpg SUMS.sig SUMS", 2,
         "unknown-key: a UNVOUCHED, b UNVOUCHED -> fails"},
        {"a legacy minisign signature cut to two lines, read as signify's",
         "minisign -S -l -s {dir}/minisign.sec -m SUMS -x full.minisig -W >/dev/null && head -n 2 full.minisig > SUMS.sig",
         "SUMS", {"minisign.pub"}, "minisign -V -p {dir}/minisign.pub -m SUMS -x SUMS.sig", 2,
         "unreadable: a UNVOUCHED, b UNVOUCHED -> fails"},
        {"OpenBSD's SHA256.sig, checked by itself", "sha256sum --tag a b > SHA256 && signify-openbsd -S -e -s {dir}/signify.sec -m SHA256 -x SHA256.sig",
         "SHA256.sig", {"signify.pub"}, "signify-openbsd -C -p {dir}/signify.pub -x SHA256.sig", 0, "good: a OK, b OK -> passes"},
        {"OpenBSD's SHA256 with SHA256.sig beside it",
         "sha256sum --tag a b > SHA256 && signify-openbsd -S -e -s {dir}/signify.sec -m SHA256 -x SHA256.sig", "SHA256",
         {"signify.pub"}, "signify-openbsd -C -p {dir}/signify.pub -x SHA256.sig", 0, "good: a OK, b OK -> passes"},
        {"OpenBSD's layout, SHA256 changed beside the signature",
         "sha256sum --tag a b > SHA256 && signify-openbsd -S -e -s {dir}/signify.sec -m SHA256 -x SHA256.sig && echo evil > a && "
         "sha256sum a b > SHA256",
         "SHA256", {"signify.pub"}, "signify-openbsd -V -p {dir}/signify.pub -m SHA256 -x SHA256.sig", 1,
         "bad: a UNVOUCHED, b UNVOUCHED -> fails"},
        {"--key names another key, the signer's is in the user's folder",
         "mkdir -p config/quorlin/keys && cp {dir}/signify.pub config/quorlin/keys/ && "
         "signify-openbsd -S -s {dir}/signify.sec -m SUMS -x SUMS.sig",
         "SUMS", {"other.pub"}, "signify-openbsd -V -p {dir}/other.pub -m SUMS -x SUMS.sig", 1,
         "unknown-key: a UNVOUCHED, b UNVOUCHED -> fails"},
        {"a download's signature", "echo image > disk.iso && {gpg} -u signer@example.org --detach-sign -o disk.iso.sig disk.iso",
         "disk.iso.sig", {}, "gpgv --keyring {keyring} disk.iso.sig disk.iso", 0, "good: disk.iso OK -> passes"},
        {"a download's .sig that is really a list", "echo EVIL > disk.iso && sha256sum disk.iso > disk.iso.sig",
         "disk.iso.sig", {}, "gpgv --keyring {keyring} disk.iso.sig disk.iso", 2, "unreadable: disk.iso UNCHECKED -> fails"},
        {"a download's .sig that is a clearsigned list",
         "echo EVIL > disk.iso && sha256sum disk.iso > L && {gpg} -u signer@example.org --clearsign -o disk.iso.sig L",
         "disk.iso.sig", {}, "gpgv --keyring {keyring} disk.iso.sig disk.iso", 2, "unreadable: disk.iso UNCHECKED -> fails"},
        {"a download signed by a key not at hand",
         "echo image > disk.iso && {gpg} -u signer@example.org --detach-sign -o disk.iso.sig disk.iso", "disk.iso.sig",
         {"stranger.gpg"}, "gpgv --keyring {dir}/stranger.gpg disk.iso.sig disk.iso", 2,
         "unknown-key: disk.iso UNCHECKED -> fails"},
        {"a download changed after signing",
         "echo image > disk.iso && {gpg} -u signer@example.org --detach-sign -o disk.iso.sig disk.iso && echo x >> disk.iso",
         "disk.iso.sig", {}, "gpgv --keyring {keyring} disk.iso.sig disk.iso", 1, "bad: disk.iso FAILED -> fails"},
        {"a download under a text signature, a CR put in",
         "printf 'line\\n' > disk.iso && {gpg} -u signer@example.org --textmode --detach-sign -o disk.iso.sig disk.iso && "
         "printf 'line\\r\\n' > disk.iso",
         "disk.iso.sig", {}, "gpgv --keyring {keyring} disk.iso.sig disk.iso", 0, "unreadable: disk.iso UNCHECKED -> fails"},
    };
    for (const Attack& a : attacks) {
        SCOPED_TRACE(a.what);
        SetUp();
        ASSERT_EQ(Status(In("echo first > a && echo second > b && sha256sum a b > SUMS && { " + Shell(a.make) +
                            "; } >/dev/null 2>&1")),
                  0);
        EXPECT_EQ(Status(In(Shell(a.peer) + " >/dev/null 2>&1")), a.peerStatus) << "the peer says otherwise";
        EXPECT_EQ(Outcome(a.checked, a.keys), a.outcome);
    }
}

// Text a key carries is shown escaped, as gpg's own listing escapes it; the
// fingerprint is the key's, whatever its user ID says; a revoked user ID
// names nobody.
TEST_F(SignatureAttacks, WhatAKeySaysIsShownEscaped) {
    const std::string forged = "Evil \x1b[?7l\x1b[999C\nKey: DF9B 9C49 <evil@example.org>";
    Gpg("--quick-gen-key '" + forged + "' ed25519 sign never");
    const std::string evil = Fingerprint("evil@example.org");
    // gpg's own listing of the user ID, escaped as gpg escapes it.
    const std::string listing = Gpg("--list-keys " + evil);
    const std::size_t uid = listing.find("] ", listing.find("\nuid")) + 2;
    const std::string listed = listing.substr(uid, listing.find('\n', uid) - uid);
    ASSERT_NE(listed.find("\\x1b"), std::string::npos) << listing;
    struct Case {
        const char* signer;
        std::string fingerprint;
        std::string shown;
    } cases[] = {
        {"evil@example.org", evil, listed},
        {"renamed@example.org", Fingerprint("renamed@example.org"), "New Name <new@example.org>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.signer);
        SetUp();
        ASSERT_EQ(Status(In("echo first > a && sha256sum a > SUMS && " +
                            Shell(std::string("{gpg} -u ") + c.signer + " --armor --detach-sign -o SUMS.asc SUMS"))),
                  0);
        const SignedList signedList = VerifyList((m_case / "SUMS").string(), {});
        ASSERT_EQ(signedList.verdicts.size(), 1u);
        EXPECT_EQ(StatusName(signedList.verdicts[0].status), std::string("good"));
        EXPECT_EQ(signedList.verdicts[0].fingerprint, c.fingerprint);
        EXPECT_EQ(signedList.verdicts[0].signer, c.shown);
        const std::string message = SignatureMessage(signedList.verdicts[0], "SUMS");
        EXPECT_EQ(message.find_first_of("\x1b\n\r"), std::string::npos) << message;
        EXPECT_NE(message.find(GroupedFingerprint(c.fingerprint)), std::string::npos) << message;
    }
}

// Signature data is read before GnuPG sees it: signature packets of a
// document and nothing else, whatever gpg would make of the rest.
TEST_F(SignatureAttacks, OnlyDocumentSignaturesAreSignatures) {
    ASSERT_EQ(Status(In("echo first > a && " +
                        Shell("{gpg} -u signer@example.org --detach-sign -o binary.sig a && "
                              "{gpg} -u signer@example.org --textmode --armor --detach-sign -o text.asc a && "
                              "{gpg} -u signer@example.org --sign -o opaque.gpg a && "
                              "{gpg} --export signer@example.org > key.gpg && cat binary.sig key.gpg > with-key.sig && "
                              "cp text.asc trailing.asc && echo more >> trailing.asc"))),
              0);
    auto read = [this](const std::string& name) {
        std::ifstream in(m_case / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    // A v4 signature packet of class 0x13, a key's certification, and a
    // packet of partial length: both shapes gpg makes, neither a document's.
    const std::string certification("\xC2\x04\x04\x13\x16\x08", 6), partial("\xC2\xE0\x04\x00\x16\x08", 6);
    struct Case {
        std::string what, data;
        int signatureClass;  // -1: refused
    } cases[] = {
        {"a binary signature", read("binary.sig"), 0x00},
        {"an armored text signature", read("text.asc"), 0x01},
        {"a key after the signature", read("with-key.sig"), -1},
        // What gpg prints of a user ID packet is what an attacker types.
        {"a user ID after the signature", read("binary.sig") + "\xCD\x05x  00", -1},
        {"a key alone", read("key.gpg"), -1},
        {"an opaque signed message", read("opaque.gpg"), -1},
        {"a line after the armor", read("trailing.asc"), -1},
        {"a key's certification", certification, -1},
        {"a partial length", partial, -1},
        {"a list", "d41d8cd98f00b204e9800998ecf8427e  a\n", -1},
        {"nothing", "", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const SignaturePackets packets = ReadSignaturePackets(c.data);
        if (c.signatureClass < 0) {
            EXPECT_TRUE(packets.packets.empty());
            EXPECT_FALSE(packets.error.empty());
        } else {
            ASSERT_EQ(packets.packets.size(), 1u) << packets.error;
            EXPECT_EQ(packets.packets[0].signatureClass, c.signatureClass);
            EXPECT_EQ(packets.TextMode(), c.signatureClass == 0x01);
        }
    }
}

// Checking a signature where the user has no GnuPG home creates none: the
// keys are looked up in an empty keyring of the check's own.
TEST_F(SignatureAttacks, ReadingKeysCreatesNothingInTheUsersHome) {
    ASSERT_EQ(Status(In("mkdir home && echo first > a && sha256sum a > SUMS && " +
                        Shell("{gpg} -u signer@example.org --armor --detach-sign -o SUMS.asc SUMS"))),
              0);
    const std::string home = std::getenv("HOME") != nullptr ? std::getenv("HOME") : "";
    const std::string gnupg = std::getenv("GNUPGHOME");
    setenv("HOME", (m_case / "home").c_str(), 1);
    unsetenv("GNUPGHOME");
    const SignedList signedList = VerifyList((m_case / "SUMS").string(), {});
    setenv("HOME", home.c_str(), 1);
    setenv("GNUPGHOME", gnupg.c_str(), 1);
    ASSERT_EQ(signedList.verdicts.size(), 1u);
    EXPECT_EQ(StatusName(signedList.verdicts[0].status), std::string("unknown-key"));
    EXPECT_TRUE(fs::is_empty(m_case / "home")) << "GnuPG made a home in the user's";

    // A home whose gpg.conf names a keyring is the user's, keyring and all.
    fs::create_directories(m_case / "conf");
    fs::permissions(m_case / "conf", fs::perms::owner_all);
    std::ofstream(m_case / "conf" / "gpg.conf") << "keyring " << (s_dir / "gnupg" / "pubring.kbx").string() << "\n";
    setenv("GNUPGHOME", (m_case / "conf").c_str(), 1);
    const SignedList named = VerifyList((m_case / "SUMS").string(), {});
    setenv("GNUPGHOME", gnupg.c_str(), 1);
    std::system(("GNUPGHOME='" + (m_case / "conf").string() + "' gpgconf --kill all >/dev/null 2>&1").c_str());
    ASSERT_EQ(named.verdicts.size(), 1u);
    EXPECT_EQ(StatusName(named.verdicts[0].status), std::string("good"));
}

// --key: a file that cannot be used is named, as gpgv names its keyring; a
// keyring file is read as a keyring.
TEST_F(SignatureAttacks, KeyFilesThatCannotBeUsed) {
    ASSERT_EQ(Status(In("echo not a key > text && mkdir folder")), 0);
    const std::string missing = (m_case / "missing.gpg").string();
    struct Case {
        std::string file;
        const char* says;
    } cases[] = {
        {missing, "No such file or directory"},
        {(m_case / "folder").string(), "Is a directory"},
        {(m_case / "text").string(), "no key in it"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string problem = KeyFilesProblem({c.file});
        EXPECT_NE(problem.find(c.file), std::string::npos) << problem;
        EXPECT_NE(problem.find(c.says), std::string::npos) << problem;
        EXPECT_NE(Status("gpgv --keyring '" + c.file + "' /dev/null >/dev/null 2>&1"), 0);
    }
    for (const char* usable : {"stranger.gpg", "signify.pub", "minisign.pub"})
        EXPECT_EQ(KeyFilesProblem({(s_dir / usable).string()}), "") << usable;
    // An unwritable folder for the keyring of their own says so.
    setenv("TMPDIR", (m_case / "no such folder").c_str(), 1);
    const std::string problem = KeyFilesProblem({(s_dir / "stranger.gpg").string()});
    unsetenv("TMPDIR");
    EXPECT_NE(problem.find("no such folder"), std::string::npos) << problem;
}

}  // namespace
}  // namespace quorlin::check
