// Signed lists: every verdict against what gpgv, signify-openbsd and
// minisign say about the same files, with keys made here, in a keyring of
// the test's own. Then what a signed list leaves to be checked: the signed
// text alone, its lines numbered as in the file, a line outside it told as
// not covered; and no network, even when gpg.conf asks for a keyserver.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <map>
#include <string>

#include "hash_pool.h"
#include "independent_tools.h"
#include "list_check.h"
#include "list_signature.h"
#include "needed_tools.h"
#include "shell.h"
#include "test_keyring.h"

namespace quorlin::check {

QUORLIN_NEEDS_TOOLS("gpg", "gpgv", "gpgconf", "signify-openbsd", "minisign");
namespace {

namespace fs = std::filesystem;
using testing::CommandOutput;

using testing::Status;

class ListSignatureTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        s_keys = std::make_unique<testing::TestKeyring>("list_signature", "test key");
        s_dir = s_keys->Dir();
        // Keys of this test alone: a signer, a stranger, one revoked, one
        // that expired in 2021 (made and used in 2020).
        Gpg("--quick-gen-key 'Signer <signer@example.org>' ed25519 sign never");
        Gpg("--quick-gen-key 'Stranger <stranger@example.org>' ed25519 sign never");
        Gpg("--quick-gen-key 'Revoked <revoked@example.org>' ed25519 sign never");
        Gpg("--faked-system-time 20200101T000000 --quick-gen-key 'Expired <expired@example.org>' ed25519 sign 1y");
        Gpg("--faked-system-time 20200101T000000 --quick-gen-key 'Old <old@example.org>' ed25519 sign never");
        Gpg("--faked-system-time 20200101T000000 --quick-gen-key 'Late <late@example.org>' ed25519 sign never");
        s_signer = Fingerprint("signer@example.org");
        s_stranger = Fingerprint("stranger@example.org");
        Gpg("--armor --export signer@example.org > " + (s_dir / "signer.asc").string());
        Gpg("--export stranger@example.org > " + (s_dir / "stranger.gpg").string());
    }
    static void TearDownTestSuite() { s_keys.reset(); }
    static std::string Gpg(const std::string& args) { return s_keys->Gpg(args); }
    static std::string Fingerprint(const std::string& who) { return s_keys->Fingerprint(who); }

    void SetUp() override {
        m_case = s_dir / ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::create_directories(m_case);
        Write("a", "first\n");
        Write("b", "second\n");
    }
    void Write(const std::string& name, const std::string& text) { std::ofstream(m_case / name, std::ios::binary) << text; }
    std::string Read(const std::string& name) {
        std::ifstream in(m_case / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    std::string In(const std::string& command) { return "cd '" + m_case.string() + "' && " + command; }
    std::string Path(const std::string& name) { return (m_case / name).string(); }

    // gpgv's word on a detached or clearsigned signature, from its status
    // lines, as a verdict.
    std::string Gpgv(const std::string& keyring, const std::string& signature, const std::string& data = "") {
        const std::string status = CommandOutput(In("gpgv --status-fd 1 --keyring '" + keyring + "' '" + signature + "' " +
                                                    (data.empty() ? "" : "'" + data + "'") + " 2>/dev/null || true"));
        if (status.find("[GNUPG:] GOODSIG") != std::string::npos) return "good";
        if (status.find("[GNUPG:] EXPKEYSIG") != std::string::npos) return "good";  // made while the key was valid
        if (status.find("[GNUPG:] EXPSIG") != std::string::npos) return "expired";
        if (status.find("[GNUPG:] REVKEYSIG") != std::string::npos) return "revoked";
        if (status.find("[GNUPG:] BADSIG") != std::string::npos) return "bad";
        if (status.find("[GNUPG:] NO_PUBKEY") != std::string::npos) return "unknown-key";
        return "gpgv said: " + status;
    }

    static std::vector<std::string> Statuses(const SignedList& signedList) {
        std::vector<std::string> out;
        for (const SignatureVerdict& v : signedList.verdicts) out.push_back(StatusName(v.status));
        return out;
    }

    static inline std::unique_ptr<testing::TestKeyring> s_keys;
    static inline fs::path s_dir;
    static inline std::string s_signer, s_stranger;
    fs::path m_case;
};

// Detached signatures, armored and binary, beside the list; the keys the
// user's keyring holds, or a key file trusted alone.
TEST_F(ListSignatureTest, OpenPgpVerdictsAreGpgvs) {
    const std::string keyring = (s_dir / "gnupg" / "pubring.kbx").string();
    const std::string signerOnly = (s_dir / "signer.asc").string();
    const std::string strangerOnly = (s_dir / "stranger.gpg").string();
    struct Case {
        const char* what;
        const char* sign;  // gpg options making SHA256SUMS's signature
        const char* file;  // the signature's name
        const char* after; // a shell command run after signing
        std::vector<std::string> keys;
        std::vector<std::string> expected;
    } cases[] = {
        {"armored, the user's keyring", "--armor --detach-sign -u signer@example.org", "SHA256SUMS.asc", "true", {}, {"good"}},
        {"binary", "--detach-sign -u signer@example.org", "SHA256SUMS.gpg", "true", {}, {"good"}},
        {"Debian's .sign", "--armor --detach-sign -u signer@example.org", "SHA256SUMS.sign", "true", {}, {"good"}},
        {"changed after signing", "--armor --detach-sign -u signer@example.org", "SHA256SUMS.asc",
         "echo '0000000000000000000000000000000000000000000000000000000000000000  c' >> SHA256SUMS", {}, {"bad"}},
        {"the right key alone", "--armor --detach-sign -u signer@example.org", "SHA256SUMS.asc", "true", {signerOnly}, {"good"}},
        {"another key alone", "--armor --detach-sign -u signer@example.org", "SHA256SUMS.asc", "true", {strangerOnly},
         {"unknown-key"}},
        {"two signers, one key known", "--armor --detach-sign -u signer@example.org -u stranger@example.org",
         "SHA256SUMS.asc", "true", {signerOnly}, {"good", "unknown-key"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(m_case);
        SetUp();
        CommandOutput(In("sha256sum a b > SHA256SUMS"));
        Gpg("--output '" + Path(c.file) + "' " + c.sign + " '" + Path("SHA256SUMS") + "'");
        CommandOutput(In(c.after));
        KeyChoice choice;
        choice.keyFiles = c.keys;
        const SignedList signedList = VerifyList(Path("SHA256SUMS"), choice);
        EXPECT_EQ(Statuses(signedList), c.expected);
        // gpgv, given the same keys, says the same of the first signature.
        std::string gpgvKeyring = keyring;
        if (!c.keys.empty()) {
            // gpgv reads a keyring that is the keys' packets, one after another.
            gpgvKeyring = Path("trusted.gpg");
            for (const std::string& key : c.keys)
                CommandOutput("(gpg --dearmor < '" + key + "' 2>/dev/null || cat '" + key + "') >> '" + gpgvKeyring + "'");
        }
        EXPECT_EQ(Gpgv(gpgvKeyring, c.file, "SHA256SUMS"), c.expected.front());
        if (signedList.Vouched()) {
            EXPECT_EQ(signedList.verdicts[0].fingerprint, s_signer);
            EXPECT_EQ(signedList.verdicts[0].signer, "Signer <signer@example.org>");
        }
        if (c.expected.front() == "unknown-key") {
            EXPECT_TRUE(signedList.verdicts[0].signer.empty());
            EXPECT_NE(signedList.verdicts[0].fingerprint, "") << "the key ID the signature names";
        }
        EXPECT_EQ(signedList.text, Read("SHA256SUMS")) << "a detached signature covers the whole list";
        EXPECT_EQ(signedList.Refuted(), c.expected.front() == "bad");
    }
}

// A revoked key, and a key that has expired: its signature made before it
// expired still vouches for the list, and says when; an expired signature
// does not.
TEST_F(ListSignatureTest, RevokedAndExpired) {
    const std::string keyring = (s_dir / "gnupg" / "pubring.kbx").string();
    CommandOutput(In("sha256sum a b > SHA256SUMS"));
    Gpg("--output '" + Path("revoked.asc") + "' --armor --detach-sign -u revoked@example.org '" + Path("SHA256SUMS") + "'");
    Gpg("--output '" + Path("before.asc") + "' --faked-system-time 20200601T000000 --armor --detach-sign -u " +
        "expired@example.org '" + Path("SHA256SUMS") + "'");
    Gpg("--output '" + Path("sigexpired.asc") + "' --default-sig-expire 1d --faked-system-time 20200601T000000 " +
        "--armor --detach-sign -u old@example.org '" + Path("SHA256SUMS") + "'");
    // Signed in June 2020 by a key then made to expire in January 2020: a
    // signature its key could not have made while it was valid.
    Gpg("--output '" + Path("after.asc") + "' --faked-system-time 20200601T000000 --armor --detach-sign -u " +
        "late@example.org '" + Path("SHA256SUMS") + "'");
    Gpg("--faked-system-time 20200101T000000 --quick-set-expire " + Fingerprint("late@example.org") + " 1d");
    // GnuPG keeps a revocation certificate for every key it makes.
    const std::string revoked = Fingerprint("revoked@example.org");
    CommandOutput("sed 's/^:-----BEGIN/-----BEGIN/' '" + (s_dir / "gnupg" / "openpgp-revocs.d" / (revoked + ".rev")).string() +
                  "' > '" + Path("revocation.asc") + "'");
    Gpg("--import '" + Path("revocation.asc") + "'");
    const std::map<std::string, std::string> expected = {
        {"revoked.asc", "revoked"}, {"before.asc", "good"}, {"sigexpired.asc", "expired"}, {"after.asc", "expired"}};
    for (const auto& [file, verdict] : expected) {
        SCOPED_TRACE(file);
        KeyChoice choice;
        choice.signatureFile = Path(file);
        const SignedList signedList = VerifyList(Path("SHA256SUMS"), choice);
        ASSERT_EQ(signedList.verdicts.size(), 1u);
        EXPECT_EQ(StatusName(signedList.verdicts[0].status), verdict);
        // gpgv calls a valid signature by a key expired since good, whenever
        // it was made; a signature dated after its key expired is not.
        EXPECT_EQ(Gpgv(keyring, file, "SHA256SUMS"), file == "after.asc" ? "good" : verdict);
        EXPECT_EQ(signedList.verdicts[0].keyExpiredAt.has_value(), file == "before.asc");
    }
}

// A clearsigned list (Fedora's CHECKSUM: BSD lines, '#' comments): its
// signed text is what is checked, numbered as in the file; a line put
// before or after it is never checked, and fails the run.
TEST_F(ListSignatureTest, ClearsignedTextAloneIsChecked) {
    CommandOutput(In("(echo '# Fedora-like'; sha256sum --tag a b) > text"));
    Gpg("--output '" + Path("CHECKSUM") + "' --clearsign -u signer@example.org '" + Path("text") + "'");
    const std::string signedFile = Read("CHECKSUM");
    const std::string forged = "0000000000000000000000000000000000000000000000000000000000000000  b\n";
    Write("FORGED", forged + signedFile + forged);
    const std::string keyring = (s_dir / "gnupg" / "pubring.kbx").string();
    EXPECT_EQ(Gpgv(keyring, "CHECKSUM"), "good");
    EXPECT_EQ(Gpgv(keyring, "FORGED"), "good") << "gpgv too ignores what lies around the signed text";

    const SignedList plain = VerifyList(Path("CHECKSUM"), {});
    EXPECT_EQ(Statuses(plain), std::vector<std::string>{"good"});
    EXPECT_TRUE(plain.embedded);
    EXPECT_EQ(plain.text, Read("text"));
    EXPECT_EQ(plain.firstLine, 4u);  // after the BEGIN line, "Hash:" and the blank line
    EXPECT_TRUE(plain.outside.empty());

    const SignedList forgedList = VerifyList(Path("FORGED"), {});
    EXPECT_EQ(Statuses(forgedList), std::vector<std::string>{"good"});
    ASSERT_EQ(forgedList.outside.size(), 2u);
    EXPECT_EQ(forgedList.outside[0].first, 1u);
    EXPECT_EQ(forgedList.outside[1].first, 2u + static_cast<std::uintmax_t>(std::count(signedFile.begin(), signedFile.end(), '\n')));

    // The checker: the signed lines pass, each forged line is told as not
    // covered at its own number, and the run fails.
    struct Told : ListReport {
        void Verdict(const LineVerdict& v) override { verdicts.push_back(v); }
        std::vector<LineVerdict> verdicts;
    } told;
    HashPool pool(2, false, nullptr, nullptr);
    ListSettings settings;
    settings.namesFrom = ListSettings::NamesFrom::ListsFolder;
    ListChecker checker(settings, pool, nullptr, nullptr);
    const ListTally tally = checker.Check(Path("FORGED"), forgedList, told);
    ASSERT_EQ(told.verdicts.size(), 4u);
    EXPECT_EQ(told.verdicts[0].why, UncheckedWhy::NotSigned);
    EXPECT_EQ(told.verdicts[0].line, 1u);
    EXPECT_EQ(told.verdicts[1].status, LineStatus::Ok);
    EXPECT_EQ(told.verdicts[1].line, 6u);  // "# Fedora-like" is line 5
    EXPECT_EQ(told.verdicts[2].status, LineStatus::Ok);
    EXPECT_EQ(told.verdicts[3].why, UncheckedWhy::NotSigned);
    EXPECT_FALSE(tally.Passed(false));
    // The list changed on disk after it was verified: what was verified is
    // what is checked.
    Write("FORGED", forged);
    Told again;
    const ListTally still = checker.Check(Path("FORGED"), forgedList, again);
    EXPECT_EQ(still.ok, 2u);
}

// signify (OpenBSD's SHA256.sig, the list after the signature's two lines,
// and a detached LIST.sig) and minisign, plain and prehashed: against
// signify-openbsd -V and minisign -V.
TEST_F(ListSignatureTest, SignifyAndMinisignVerdictsAreTheirTools) {
    const std::string signifyKey = (s_dir / "signify.pub").string();
    const std::string otherKey = (s_dir / "other.pub").string();
    const std::string minisignKey = (s_dir / "minisign.pub").string();
    const std::string sec = s_dir.string() + "/";
    struct Case {
        const char* what;
        const char* make;     // shell, in the case's folder
        const char* list;     // what is checked
        const char* verify;   // the peer's check; its exit status gives the verdict
        std::string key;
        const char* expected;
    } cases[] = {
        {"signify, embedded", "signify-openbsd -S -e -s {sec}signify.sec -m SUMS -x SHA256.sig", "SHA256.sig",
         "signify-openbsd -V -e -p {key} -x SHA256.sig -m /dev/null", signifyKey, "good"},
        {"signify, embedded, changed", "signify-openbsd -S -e -s {sec}signify.sec -m SUMS -x SHA256.sig && "
                                       "sed -i '3s/^./f/' SHA256.sig",
         "SHA256.sig", "signify-openbsd -V -e -p {key} -x SHA256.sig -m /dev/null", signifyKey, "bad"},
        {"signify, another key", "signify-openbsd -S -e -s {sec}signify.sec -m SUMS -x SHA256.sig", "SHA256.sig",
         "signify-openbsd -V -e -p {key} -x SHA256.sig -m /dev/null", otherKey, "unknown-key"},
        {"signify, detached", "signify-openbsd -S -s {sec}signify.sec -m SUMS -x SUMS.sig", "SUMS",
         "signify-openbsd -V -p {key} -x SUMS.sig -m SUMS", signifyKey, "good"},
        {"minisign, prehashed", "minisign -S -s {sec}minisign.sec -m SUMS -W", "SUMS",
         "minisign -V -p {key} -m SUMS", minisignKey, "good"},
        {"minisign, plain", "minisign -S -l -s {sec}minisign.sec -m SUMS -W", "SUMS", "minisign -V -p {key} -m SUMS",
         minisignKey, "good"},
        {"minisign, list changed", "minisign -S -s {sec}minisign.sec -m SUMS -W && echo x >> SUMS", "SUMS",
         "minisign -V -p {key} -m SUMS", minisignKey, "bad"},
        {"minisign, trusted comment changed", "minisign -S -s {sec}minisign.sec -m SUMS -W && "
                                              "sed -i '3s/$/ forged/' SUMS.minisig",
         "SUMS", "minisign -V -p {key} -m SUMS", minisignKey, "bad"},
    };
    auto fill = [&](std::string text, const std::string& key) {
        for (const auto& [from, to] : {std::pair<std::string, std::string>{"{sec}", sec}, {"{key}", key}})
            for (std::size_t at; (at = text.find(from)) != std::string::npos;) text.replace(at, from.size(), to);
        return text;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(m_case);
        SetUp();
        CommandOutput(In("sha256sum a b > SUMS && { " + fill(c.make, c.key) + "; } >/dev/null 2>&1"));
        const int peer = Status(In(fill(c.verify, c.key) + " >/dev/null 2>&1"));
        KeyChoice choice;
        choice.keyFiles = {c.key};
        const SignedList signedList = VerifyList(Path(c.list), choice);
        ASSERT_EQ(signedList.verdicts.size(), 1u);
        EXPECT_EQ(StatusName(signedList.verdicts[0].status), std::string(c.expected));
        EXPECT_EQ(peer == 0, std::string(c.expected) == "good") << "the peer disagrees";
        if (std::string(c.list) == "SHA256.sig" && std::string(c.expected) == "good") {
            EXPECT_EQ(signedList.text, Read("SUMS")) << "the list after the signature's two lines";
            EXPECT_EQ(signedList.firstLine, 3u);
        }
    }
}

// A keyring whose gpg.conf asks for keys from a keyserver, here a socket
// listening on this machine: verifying a signature by an unknown key never
// connects. And --key imports nothing into the user's keyring.
TEST_F(ListSignatureTest, NothingReachesTheNetworkAndNothingIsImported) {
    const int listener = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    ASSERT_GE(listener, 0);
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(listen(listener, 8), 0);
    socklen_t size = sizeof address;
    getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
    const std::string port = std::to_string(ntohs(address.sin_port));

    CommandOutput(In("sha256sum a b > SHA256SUMS"));
    Gpg("--output '" + Path("SHA256SUMS.asc") + "' --armor --detach-sign -u stranger@example.org '" + Path("SHA256SUMS") + "'");
    // A keyring that knows nobody, and wants to fetch what it lacks.
    const fs::path home = m_case / "home";
    fs::create_directories(home);
    fs::permissions(home, fs::perms::owner_all);
    // A keyring of its own, empty: a home without one is never read.
    CommandOutput("GNUPGHOME='" + home.string() + "' gpg --batch --list-keys 2>&1");
    ASSERT_TRUE(fs::exists(home / "pubring.kbx"));
    std::ofstream(home / "gpg.conf") << "auto-key-retrieve\nkeyserver hkp://127.0.0.1:" << port << "\n"
                                     << "auto-key-locate hkp://127.0.0.1:" << port << "\n";
    std::ofstream(home / "dirmngr.conf") << "keyserver hkp://127.0.0.1:" << port << "\n";
    const std::string saved = std::getenv("GNUPGHOME");
    setenv("GNUPGHOME", home.c_str(), 1);
    const SignedList signedList = VerifyList(Path("SHA256SUMS"), {});
    std::system(("GNUPGHOME='" + home.string() + "' gpgconf --kill all >/dev/null 2>&1").c_str());
    setenv("GNUPGHOME", saved.c_str(), 1);
    EXPECT_EQ(Statuses(signedList), std::vector<std::string>{"unknown-key"});
    pollfd waiting{listener, POLLIN, 0};
    EXPECT_EQ(poll(&waiting, 1, 0), 0) << "something connected to the keyserver";
    close(listener);

    // --key: the user's keyring is left byte for byte as it was.
    const std::string pubring = (s_dir / "gnupg" / "pubring.kbx").string();
    const std::string before = CommandOutput("sha256sum '" + pubring + "'");
    KeyChoice choice;
    choice.keyFiles = {(s_dir / "stranger.gpg").string()};
    EXPECT_EQ(Statuses(VerifyList(Path("SHA256SUMS"), choice)), std::vector<std::string>{"good"});
    EXPECT_EQ(CommandOutput("sha256sum '" + pubring + "'"), before);
}

// A minisign key imported (as the window's Import Key... does) is kept in
// the user's own folder of keys, and then vouches by default; what the key
// file shows before it is imported is its number and comment.
TEST_F(ListSignatureTest, ImportedEd25519KeysAreTheUsersOwn) {
    setenv("XDG_CONFIG_HOME", (m_case / "config").c_str(), 1);
    const std::string key = (s_dir / "minisign.pub").string();
    CommandOutput(In("sha256sum a b > SUMS && minisign -S -s '" + s_dir.string() + "/minisign.sec' -m SUMS -W >/dev/null"));
    EXPECT_EQ(Statuses(VerifyList(Path("SUMS"), {})), std::vector<std::string>{"unknown-key"});
    const std::vector<KeyInFile> shown = KeysInFile(key);
    ASSERT_EQ(shown.size(), 1u);
    // minisign's own comment names the key by the same number.
    EXPECT_NE(shown[0].userIds.at(0).find(shown[0].fingerprint), std::string::npos) << shown[0].userIds.at(0);
    std::string error;
    ASSERT_TRUE(ImportKeys(key, error)) << error;
    EXPECT_TRUE(fs::exists(m_case / "config" / "quorlin" / "keys" / (shown[0].fingerprint + ".pub")));
    const SignedList signedList = VerifyList(Path("SUMS"), {});
    EXPECT_EQ(Statuses(signedList), std::vector<std::string>{"good"});
    EXPECT_EQ(Status(In("minisign -V -p '" + key + "' -m SUMS >/dev/null 2>&1")), 0);
    EXPECT_FALSE(ImportKeys(Path("a"), error)) << "a file that holds no key";
    unsetenv("XDG_CONFIG_HOME");
}

// An unsigned list costs no reading beyond its start, and says nothing.
TEST_F(ListSignatureTest, UnsignedListsAndFingerprints) {
    CommandOutput(In("sha256sum a b > SHA256SUMS"));
    const SignedList none = VerifyList(Path("SHA256SUMS"), {});
    EXPECT_FALSE(none.Signed());
    EXPECT_FALSE(none.Vouched());
    EXPECT_FALSE(none.Refuted());
    EXPECT_EQ(GroupedFingerprint("DF9B9C49EAA9298432589D76DA87E80D6294BE9B"),
              "DF9B 9C49 EAA9 2984 3258 9D76 DA87 E80D 6294 BE9B");
}

}  // namespace
}  // namespace quorlin::check
