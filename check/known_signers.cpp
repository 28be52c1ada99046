#include "known_signers.h"

#include <fnmatch.h>
#include <strings.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "list_signature.h"
#include "translation.h"

namespace quorlin::check {
namespace {

// Every key below is a fact read off the Debian package named in its row,
// installed on a Debian 12 system (gpg --show-keys on the keyring, or the
// .pub file's second line); each fingerprint is the primary key's, which
// GnuPG names whichever subkey signed. A publisher whose keys no Debian
// package ships, and whose fingerprints could not be confirmed from its own
// verification page, has no row: a guessed key would vouch for forgeries.
std::vector<KnownSigner> BuiltIn() {
    return {
        // debian-keyring: /usr/share/keyrings/debian-role-keys.gpg, the
        // "Debian CD signing key" (2009 and 2011) and the testing images'
        // automatic key. Debian's images and their SHA256SUMS/SHA512SUMS,
        // in the folders of cdimage.debian.org.
        {"Debian",
         SignerDuty::Images,
         {"DF9B9C49EAA9298432589D76DA87E80D6294BE9B", "10460DAD76165AD81FBC0CE9988021A964E6EA7D",
          "F41D30342F3546695F65C66942468F4009EA8AC3"},
         {},
         {"debian-*.iso", "debian-*.jigdo", "debian-*.template", "debian-live-*.iso", "debian-edu-*.iso"},
         {"*/debian-cd/*", "*/iso-cd/*SUMS*", "*/iso-dvd/*SUMS*", "*/iso-bd/*SUMS*", "*/iso-dlbd/*SUMS*",
          "*/iso-hybrid/*SUMS*", "*/jigdo-cd/*SUMS*", "*/jigdo-dvd/*SUMS*", "*/jigdo-bd/*SUMS*", "*/bt-cd/*SUMS*",
          "*/bt-dvd/*SUMS*", "*/bt-hybrid/*SUMS*"},
         "debian-keyring"},
        // debian-archive-keyring: /usr/share/keyrings/debian-archive-
        // {bullseye,bookworm,trixie}-{automatic,security-automatic,stable}.gpg.
        // A Debian mirror's Release, InRelease and Release.gpg under dists/,
        // and apt's copies of them in /var/lib/apt/lists.
        {"Debian",
         SignerDuty::Archive,
         {"1F89983E0081FDE018F3CC9673A4F27B8DD47936", "AC530D520F2F3269F5E98313A48449044AAD5C5D",
          "A4285295FC7B1A81600062A9605C66F00D6C9793", "B8B80B5B623EAB6AD8775C45B7C5D7D6350947F8",
          "05AB90340C0C5E797F44A8C8254CF3B5AEC0A8F0", "4D64FEC119C2029067D6E791F8D2585B8783D481",
          "04B54C3CDCA79751B16BC6B5225629DF75B188BD", "5E04A1E3223A19A20706E20F9904613D4CCE68C6",
          "41587F7DB8C774BCCF131416762F67A0B2C39DE4"},
         {},
         {},
         {"*debian*/dists/*Release*", "*debian*_dists_*Release*"},
         "debian-archive-keyring"},
        // signify-openbsd-keys: /usr/share/signify-openbsd-keys/
        // openbsd-{64..73}-base.pub, the keys OpenBSD 6.4 to 7.3 sign
        // their releases' SHA256.sig with.
        {"OpenBSD",
         SignerDuty::Releases,
         {},
         {"RWQq6XmS4eDAcQW4KsT5Ka0KwTQp2JMOP9V/DR4HTVOL5Bc0D7LeuPwA",
          "RWSZaRmt1LEQT9CtPygf9CvONu8kYPTlVEJdysNoUR62/NkeWgdkc3zY",
          "RWSvK/c+cFe24BIalifKnqoqdvLlXfeZ9MIj3MINndNeKgyYw5PpcWGn",
          "RWRmkIA877Io3oCILSZoJGhAswifJbFK4r18ICoia+3c0PfwANueolNj",
          "RWQZj25CSG5R2oLo5735Hh6C48kkjFsj5rJDjW+fGZwyY+BkD5/zps8f",
          "RWQQsAemppS46LT4dNnAtVUZt51ResyNU35n4OH9yl/r7JcR3B75fO4V",
          "RWR3KL+gSr4QZ5mOvKhcOOgGe61ogHp5PyBOj2RrmyCpqchk9A7NVPzh",
          "RWR2eHwZTOEiTWog354iy3StRj18VbZl87O9uZpa1M2jGLXEkco6vDT5",
          "RWQTKNnK3CZZ8Lid7/kWPO1WxjEsTeuxiXbJSSg6RDir9OJmV+t7GrOo",
          "RWQS90bYzZ4XFms5z9OodrFABHMQnW6htU+4Tmp88NuQiTEezMm2cQ3K"},
         {"install[0-9]*.iso", "install[0-9]*.img", "miniroot[0-9]*.img", "cd[0-9]*.iso", "floppy[0-9]*.img",
          "base[0-9]*.tgz"},
         {"*OpenBSD/*SHA256.sig", "*OpenBSD/*SHA256"},
         "signify-openbsd-keys"},
    };
}

// A test's own table: one row per line, "PUBLISHER<TAB>KEY<TAB>PATTERN...",
// each pattern matched against names and paths both.
std::vector<KnownSigner> FromFile(const std::string& file) {
    std::vector<KnownSigner> rows;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        KnownSigner row;
        std::string key, pattern;
        if (!std::getline(fields, row.publisher, '\t') || !std::getline(fields, key, '\t')) continue;
        (key.size() == 40 ? row.openPgp : row.edKeys).push_back(key);
        while (std::getline(fields, pattern, '\t')) {
            row.fileNames.push_back(pattern);
            row.paths.push_back(pattern);
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

bool AnyMatches(const std::vector<std::string>& patterns, const std::string& text) {
    return std::any_of(patterns.begin(), patterns.end(),
                       [&text](const std::string& p) { return fnmatch(p.c_str(), text.c_str(), 0) == 0; });
}

}  // namespace

const std::vector<KnownSigner>& KnownSigners() {
    static const std::vector<KnownSigner> table = [] {
        const char* test = std::getenv("QUORLIN_TEST_SIGNERS");
        return test != nullptr && *test != '\0' ? FromFile(test) : BuiltIn();
    }();
    return table;
}

bool IsKeyOf(const KnownSigner& signer, const std::string& key) {
    // Fingerprints in either case; base64 exactly.
    return std::any_of(signer.openPgp.begin(), signer.openPgp.end(),
                       [&key](const std::string& f) { return strcasecmp(f.c_str(), key.c_str()) == 0; }) ||
           std::find(signer.edKeys.begin(), signer.edKeys.end(), key) != signer.edKeys.end();
}

const KnownSigner* PublisherOfKey(const SignatureVerdict& verdict) {
    // The key that checked it: an unknown key's fingerprint is only what
    // the signature claims. A key ID or a key number names no key for
    // certain: only the whole fingerprint or public key does.
    if (verdict.status == SignatureStatus::UnknownKey || verdict.status == SignatureStatus::Unreadable) return nullptr;
    const std::string& key = verdict.format == SignatureFormat::OpenPgp ? verdict.fingerprint : verdict.publicKey;
    if (key.empty() || (verdict.format == SignatureFormat::OpenPgp && key.size() != 40)) return nullptr;
    for (const KnownSigner& signer : KnownSigners())
        if (IsKeyOf(signer, key)) return &signer;
    return nullptr;
}

const KnownSigner* PublisherOfKey(const KeyInFile& key) {
    const std::string& whole = key.publicKey.empty() ? key.fingerprint : key.publicKey;
    if (key.publicKey.empty() && whole.size() != 40) return nullptr;
    for (const KnownSigner& signer : KnownSigners())
        if (IsKeyOf(signer, whole)) return &signer;
    return nullptr;
}

const KnownSigner* PublisherOfName(const std::string& path) {
    if (path.empty()) return nullptr;
    const std::size_t slash = path.find_last_of('/');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    for (const KnownSigner& signer : KnownSigners())
        if (AnyMatches(signer.fileNames, name) || AnyMatches(signer.paths, path)) return &signer;
    return nullptr;
}

std::string TheKeyOf(const KnownSigner& signer) {
    switch (signer.duty) {
    case SignerDuty::Images: return Fill(Translated("the key %1 signs its images with"), {signer.publisher});
    case SignerDuty::Archive: return Fill(Translated("the key %1 signs its archive with"), {signer.publisher});
    case SignerDuty::Releases: return Fill(Translated("the key %1 signs its releases with"), {signer.publisher});
    }
    return {};
}

std::string AKeyOf(const KnownSigner& signer) {
    switch (signer.duty) {
    case SignerDuty::Images: return Fill(Translated("a key %1 signs its images with"), {signer.publisher});
    case SignerDuty::Archive: return Fill(Translated("a key %1 signs its archive with"), {signer.publisher});
    case SignerDuty::Releases: return Fill(Translated("a key %1 signs its releases with"), {signer.publisher});
    }
    return {};
}

std::vector<std::string> SystemKeyFolders() {
    const char* test = std::getenv("QUORLIN_SYSTEM_KEYS");
    if (test != nullptr && *test != '\0') return {test};
    return {"/usr/share/keyrings", "/usr/share/signify-openbsd-keys"};
}

std::vector<std::string> SystemTrustedKeyFolders() {
    const char* test = std::getenv("QUORLIN_SYSTEM_KEYS");
    if (test != nullptr && *test != '\0') return {};
    return {"/etc/signify"};
}

}  // namespace quorlin::check
