// Who ought to have signed a download: the publishers whose signing keys
// are known here, offline, each with the names of what it signs. A good
// signature tells whose key made it only when that key is one of these
// by its full fingerprint (OpenPGP) or its whole public key (signify,
// minisign); a user ID, a key file's name or a comment never says it.
#pragma once

#include <string>
#include <vector>

namespace quorlin::check {

struct KeyInFile;
struct SignatureVerdict;

// What a publisher's keys sign, as its messages name it.
enum class SignerDuty { Images, Archive, Releases };

struct KnownSigner {
    std::string publisher;  // "Debian": a proper name, as the publisher writes it
    SignerDuty duty = SignerDuty::Images;
    std::vector<std::string> openPgp;  // primary keys' fingerprints, 40 hex digits, upper case
    std::vector<std::string> edKeys;   // signify and minisign public keys, base64, as their .pub files hold them
    // What the keys sign: patterns (fnmatch) of a file's own name, and of
    // its whole path (a mirror's folder layout).
    std::vector<std::string> fileNames;
    std::vector<std::string> paths;
    std::string package;  // the Debian package that installs the keys, "" when none does
};

// The table. A test may name a copy of its own in QUORLIN_TEST_SIGNERS
// (lines of "PUBLISHER<TAB>KEY<TAB>PATTERN..."), which then replaces it.
const std::vector<KnownSigner>& KnownSigners();

// The publisher whose key made `verdict`, if it is one of the table's.
const KnownSigner* PublisherOfKey(const SignatureVerdict& verdict);
// The publisher whose key a key file holds, if it is one of the table's.
const KnownSigner* PublisherOfKey(const KeyInFile& key);
// Whether `key` (a fingerprint, or a signify or minisign public key in
// base64) is one of `signer`'s.
bool IsKeyOf(const KnownSigner& signer, const std::string& key);
// The publisher a file's path points to: its name, or its place in a
// mirror's layout. Null when none does.
const KnownSigner* PublisherOfName(const std::string& path);

// "the key Debian signs its images with", "a key Debian signs its images
// with": translated.
std::string TheKeyOf(const KnownSigner& signer);
std::string AKeyOf(const KnownSigner& signer);

// The folders system packages install signing keys in, read-only:
// OpenPGP keyrings (/usr/share/keyrings) and signify keys
// (/usr/share/signify-openbsd-keys). A test names one folder of its own in
// QUORLIN_SYSTEM_KEYS, which then holds both kinds.
// The folder whose signify and minisign keys the system's administrator
// trusts (signify's /etc/signify); none while QUORLIN_SYSTEM_KEYS stands for
// the system's keys, so that a test's keys are the only ones.
std::vector<std::string> SystemTrustedKeyFolders();
std::vector<std::string> SystemKeyFolders();

}  // namespace quorlin::check
