// quorsum -c --fetch-key against a keyserver of the test's own: a small HKP
// server on 127.0.0.1 that logs every request and answers with the key file
// the test puts in place (or 404). Without --fetch-key nothing reaches it,
// even when the user's gpg.conf asks for keys to be retrieved.
#include <gtest/gtest.h>

#include <string>

#include "needed_tools.h"
#include "shell.h"
#include "temp_dir.h"

namespace quorlin::testing {

QUORLIN_NEEDS_TOOLS("gpg", "gpgconf", "dirmngr", "python3");
namespace {

constexpr const char* kServer = R"PY(
import http.server, os, sys
class Keyserver(http.server.BaseHTTPRequestHandler):
    def do_GET(self):
        with open("requests.log", "a") as log:
            log.write(self.path + "\n")
        if not os.path.exists("served.asc"):
            self.send_error(404)
            return
        body = open("served.asc", "rb").read()
        self.send_response(200)
        self.send_header("Content-Type", "application/pgp-keys")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)
    def log_message(self, *args):
        pass
server = http.server.HTTPServer(("127.0.0.1", 0), Keyserver)
open("port.tmp", "w").write(str(server.server_port))
os.rename("port.tmp", "port")
server.serve_forever()
)PY";

class QuorsumKeyLookup : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string dir = m_dir.path().string();
        m_in = "cd '" + dir + "' && export GNUPGHOME='" + dir + "/user' QUORLIN_SYSTEM_KEYS='" + dir +
               "/system' XDG_CONFIG_HOME='" + dir + "/system' && ";
        ASSERT_EQ(Shell(m_in + "mkdir -m 700 user maker && mkdir system && cat > keyserver.py <<'EOF'\n" +
                        std::string(kServer) + "EOF\n")
                      .status,
                  0);
        m_server = Shell(m_in + "{ python3 keyserver.py >/dev/null 2>&1 & echo $!; }").out;
        // Up when it has written its port: waited for, with a deadline.
        ASSERT_EQ(Shell(m_in + "for i in $(seq 100); do [ -s port ] && break; sleep 0.05; done; [ -s port ]").status, 0);
        const std::string url = "hkp://127.0.0.1:" + Shell(m_in + "cat port").out;
        ASSERT_EQ(Shell(m_in + "echo 'keyserver " + url + "' > user/dirmngr.conf && "
                               "printf 'keyserver " + url + "\\nauto-key-retrieve\\n' > user/gpg.conf && "
                               "echo image > disk.iso && sha256sum disk.iso > SHA256SUMS && "
                               "gpg --homedir maker --batch --quiet --passphrase '' --quick-gen-key "
                               "'Release Team <release@example.org>' ed25519 sign never 2>/dev/null && "
                               "gpg --homedir maker --batch --quiet --passphrase '' --quick-gen-key "
                               "'Other <other@example.org>' ed25519 sign never 2>/dev/null && "
                               "gpg --homedir maker --armor --export release@example.org > release.asc && "
                               "gpg --homedir maker --armor --export other@example.org > other.asc && "
                               "gpg --homedir maker --batch --quiet -u release@example.org --detach-sign "
                               "-o SHA256SUMS.sig SHA256SUMS")
                      .status,
                  0);
        m_fingerprint = Shell(m_in + "gpg --homedir maker --with-colons --fingerprint release@example.org | "
                                     "awk -F: '/^fpr/ { printf \"%s\", $10; exit }'")
                            .out;
    }
    void TearDown() override {
        Shell("kill " + m_server);
        Shell(m_in + "gpgconf --homedir maker --kill all; gpgconf --kill all");
    }
    // quorsum -c ARGS, `answer` on its standard input.
    ShellResult Quorsum(const std::string& args, const std::string& answer = "") {
        return Shell(m_in + "echo '" + answer + "' | " + QuorsumUnderTest() + " -c " + args + " 2>err.txt");
    }
    std::string Err() { return Shell(m_in + "cat err.txt").out; }
    std::string Requests() { return Shell(m_in + "cat requests.log 2>/dev/null").out; }
    bool UserHasTheKey() { return Shell(m_in + "gpg --list-keys " + m_fingerprint + " >/dev/null 2>&1").status == 0; }

    TempDir m_dir;
    std::string m_in, m_server, m_fingerprint;
};

TEST_F(QuorsumKeyLookup, OnlyWhenAskedAndOnlyTheSignaturesKey) {
    Shell(m_in + "cp release.asc served.asc");
    // Not asked: nothing is sent, whatever gpg.conf says.
    EXPECT_EQ(Quorsum("--require-signature SHA256SUMS").status, 1);
    EXPECT_NE(Err().find("by an unknown key"), std::string::npos) << Err();
    EXPECT_EQ(Requests(), "");

    // Asked, and answered no: shown, not imported.
    ShellResult run = Quorsum("--fetch-key --require-signature SHA256SUMS", "n");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(Err().find("sent key " + m_fingerprint.substr(0, 4) + " "), std::string::npos) << Err();
    EXPECT_NE(Err().find("\"Release Team <release@example.org>\""), std::string::npos) << Err();
    EXPECT_NE(Err().find("not imported"), std::string::npos) << Err();
    EXPECT_FALSE(UserHasTheKey());
    // Exactly the signature's fingerprint was asked for.
    EXPECT_NE(Requests().find("search=0x" + m_fingerprint), std::string::npos) << Requests();

    // Answered yes: imported, and the list checked under it.
    run = Quorsum("--fetch-key --require-signature SHA256SUMS", "y");
    EXPECT_EQ(run.status, 0) << Err();
    EXPECT_EQ(run.out, "disk.iso: OK\n");
    EXPECT_NE(Err().find("imported\n"), std::string::npos) << Err();
    EXPECT_NE(Err().find("good signature by \"Release Team <release@example.org>\""), std::string::npos) << Err();
    EXPECT_TRUE(UserHasTheKey());
}

TEST_F(QuorsumKeyLookup, NotFoundOrAnotherKey) {
    struct Case {
        const char* serve;  // shell command putting the server's answer in place
        const char* said;
    };
    const Case cases[] = {
        {"rm -f served.asc", "has no key of this fingerprint"},
        {"cp other.asc served.asc", "sent another key than the signature's"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.serve);
        Shell(m_in + c.serve);
        const ShellResult run = Quorsum("--fetch-key --require-signature SHA256SUMS", "y");
        EXPECT_EQ(run.status, 1);
        EXPECT_NE(Err().find(c.said), std::string::npos) << Err();
        EXPECT_EQ(Err().find("import this key"), std::string::npos) << "nothing is offered: " << Err();
        EXPECT_FALSE(UserHasTheKey());
        EXPECT_EQ(Shell(m_in + "gpg --list-keys other@example.org >/dev/null 2>&1").status, 2);
    }
}

}  // namespace
}  // namespace quorlin::testing
