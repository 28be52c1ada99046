// The keys of one test program, made when it starts: a GnuPG home of its
// own (GNUPGHOME is set to it, XDG_CONFIG_HOME and QUORLIN_SYSTEM_KEYS to
// empty folders of its own), and signify's and minisign's key pairs
// beside it (signify.pub/.sec, other.pub/.sec, minisign.pub/.sec). Removed,
// with GnuPG's agents stopped, when the program's tests are done.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "independent_tools.h"

namespace quorlin::testing {

class TestKeyring {
public:
    // `name` begins the folder's name under /tmp; `signifyComment`, when
    // given, is signify.pub's comment.
    explicit TestKeyring(const std::string& name, const std::string& signifyComment = "") {
        std::string pattern = "/tmp/" + name + "_XXXXXX";
        if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
        m_dir = pattern;
        std::filesystem::create_directories(m_dir / "gnupg");
        std::filesystem::permissions(m_dir / "gnupg", std::filesystem::perms::owner_all);
        setenv("GNUPGHOME", (m_dir / "gnupg").c_str(), 1);
        // Neither the user's own signify and minisign keys nor the keys
        // system packages install take part: an empty folder of each.
        std::filesystem::create_directories(m_dir / "config");
        std::filesystem::create_directories(m_dir / "system");
        setenv("XDG_CONFIG_HOME", (m_dir / "config").c_str(), 1);
        setenv("QUORLIN_SYSTEM_KEYS", (m_dir / "system").c_str(), 1);
        const std::string comment = signifyComment.empty() ? "" : " -c '" + signifyComment + "'";
        CommandOutput("cd '" + m_dir.string() + "' && signify-openbsd -G -n" + comment + " -p signify.pub -s signify.sec" +
                      " && signify-openbsd -G -n -p other.pub -s other.sec" +
                      " && minisign -G -W -p minisign.pub -s minisign.sec >/dev/null");
    }
    ~TestKeyring() {
        std::system("gpgconf --kill all >/dev/null 2>&1");
        std::error_code ignored;
        std::filesystem::remove_all(m_dir, ignored);
    }
    TestKeyring(const TestKeyring&) = delete;
    TestKeyring& operator=(const TestKeyring&) = delete;

    const std::filesystem::path& Dir() const { return m_dir; }

    // gpg in the folder, in batch, with no passphrase; its standard output.
    std::string Gpg(const std::string& args) const {
        return CommandOutput("cd '" + m_dir.string() + "' && gpg --batch --quiet --no-tty --passphrase '' " +
                             "--pinentry-mode loopback " + args + " 2>/dev/null");
    }
    // The fingerprint of the key `who` names (its primary key's).
    std::string Fingerprint(const std::string& who) const {
        const std::string colons = Gpg("--with-colons --fingerprint " + who);
        return colons.substr(colons.find("\nfpr:") + 13, 40);
    }

private:
    std::filesystem::path m_dir;
};

}  // namespace quorlin::testing
