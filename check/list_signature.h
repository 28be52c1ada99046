// Who signed a checksum list: OpenPGP signatures through GPGME (a detached
// signature beside the list, or a clearsigned list), signify's and
// minisign's Ed25519 signatures through libsodium. What is checked of a
// signed list is the text its signature covers, read once: the same bytes
// are verified and then checked, so a list changed in between is never
// trusted, and a line outside the signed text is told as such.
//
// Nothing here reaches the network: GnuPG runs offline, whatever the
// user's gpg.conf asks for.
#pragma once

#include <cstdint>
#include <atomic>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace quorlin::check {

struct KnownSigner;

enum class SignatureFormat { OpenPgp, Signify, Minisign };

enum class SignatureStatus {
    Good,        // the signed bytes are intact, the key is known and valid
    Bad,         // the list or the signature was changed
    UnknownKey,  // no key at hand made it
    Revoked,     // made by a key its owner revoked
    Distrusted,  // made by a key the user disabled, or whose owner the user trusts never
    // Intact, but the name points to a known publisher (known_signers.h)
    // and a key that is not that publisher's made it: proves no more than
    // an unknown key's.
    OtherSigner,
    Expired,     // the signature, or the key before it was made, expired
    Unreadable,  // the signature could not be read or verified at all
};

struct SignatureVerdict {
    std::string signatureFile;  // where the signature is: the list itself when it is clearsigned or embedded
    SignatureFormat format = SignatureFormat::OpenPgp;
    SignatureStatus status = SignatureStatus::Unreadable;
    // OpenPGP: the key's full fingerprint (the key ID the signature names
    // when the key is unknown); signify and minisign: the key number.
    std::string fingerprint;
    // Who the key says it is: the OpenPGP key's user ID; the signify or
    // minisign key's comment, from its .pub file. Escaped (ShownText),
    // never printed raw.
    std::string signer;
    // minisign: the signer's own words on the file (its trusted comment),
    // signed with it: shown as what they are, never as who signed.
    std::string trustedComment;
    // signify and minisign: the whole public key, base64, when it is at hand.
    std::string publicKey;
    // The known publisher whose key made it (by its full fingerprint or
    // public key), and the one the list's or file's name points to: null
    // when none.
    const KnownSigner* publisher = nullptr;
    const KnownSigner* expected = nullptr;
    // Good, made by a key that has expired since: when the key expired.
    std::optional<std::int64_t> keyExpiredAt;
    std::string reason;  // Unreadable: why
};

// Name, lower case, as --json and messages give it.
const char* FormatName(SignatureFormat format);
const char* StatusName(SignatureStatus status);
// "DF9B 9C49 EAA9 ..." : a fingerprint in groups of four.
std::string GroupedFingerprint(const std::string& fingerprint);

// What quorsum -c says of a signature on standard error, without its
// name: "SHA256SUMS: good signature by "NAME", key DF9B 9C49 ...";
// `signedIs` names what was signed ("list", "file").
std::string SignatureMessage(const SignatureVerdict& verdict, const std::string& shownList,
                             const char* signedIs = "list");

struct KeyChoice {
    // Empty: the user's own keyring (GNUPGHOME honoured) for OpenPGP, and
    // for signify and minisign the keys in /etc/signify and in the user's
    // $XDG_CONFIG_HOME/quorlin/keys. Otherwise the keys in these files
    // alone (OpenPGP key files, armored or binary; signify or minisign
    // .pub files), as gpgv --keyring takes them; nothing is imported into
    // the user's keyring.
    std::vector<std::string> keyFiles;
    // The signature, named; empty: looked for beside the list and in it.
    std::string signatureFile;
};

// A list as its signatures leave it to be checked.
struct SignedList {
    std::vector<SignatureVerdict> verdicts;  // none: no signature was found
    int readError = 0;                       // the list or a named signature could not be read (errno)
    // The bytes to check, read once: the whole list, or the text a
    // clearsigned or signify-embedded list signs.
    std::string text;
    std::uintmax_t firstLine = 1;  // the list's line number of text's first line
    // The list's lines outside the signed text, blank ones aside, with
    // their numbers: never checked, each told as not covered.
    std::vector<std::pair<std::uintmax_t, std::string>> outside;
    bool embedded = false;  // the signature is in the list itself

    bool Signed() const { return !verdicts.empty(); }
    // A signature says the list was tampered with: bad, revoked, refused
    // by the user, or not readable. The run fails whatever its files say.
    bool Refuted() const;
    // Some signature is good and none refutes the list.
    bool Vouched() const;
    // Whether no line of it may be told OK: a signature refutes it, or a
    // good signature is required (--key, --require-signature) and none
    // vouches for it. Lines that match say so instead.
    bool LinesUnvouched(bool goodRequired) const;
};

// Why no line of a list is vouched for (LinesUnvouched), in words that end
// a sentence: "its signature is BAD", "it is not signed"... In English, as
// --json gives it; Translated() for a message.
const char* UnvouchedReason(const SignedList& signedList, bool goodRequired);

// Asked from any thread, ends a verification under way within a second:
// GnuPG's operation is cancelled and the signature said to be unreadable.
class VerificationStop {
public:
    void Stop();
    bool Stopped() const;

private:
    std::atomic<bool> m_stopped{false};
};

// Why the key files named with --key cannot be used (missing, a folder,
// holding no key, no room for their keyring), naming the file; "" when
// they can.
std::string KeyFilesProblem(const std::vector<std::string>& keyFiles);

// The signature files looked for beside `listPath`, in order.
std::vector<std::string> SignatureCandidates(const std::string& listPath);

// The keys in a key file, as a user is shown them before importing it:
// each OpenPGP key's fingerprint and user IDs, or a signify or minisign
// key's number and comment. Empty when it holds none.
struct KeyInFile {
    std::string fingerprint;
    std::vector<std::string> userIds;  // escaped (ShownText)
    std::vector<std::string> subkeys;  // OpenPGP: every subkey's fingerprint
    std::string publicKey;             // signify, minisign: the whole key, base64
};
std::vector<KeyInFile> KeysInFile(const std::string& keyFile);
// Whether `key` made the signature `verdict` names (its fingerprint, a
// subkey's, or the key ID they end in; signify's and minisign's number).
bool MadeBy(const SignatureVerdict& verdict, const KeyInFile& key);
// Imports the file's keys: OpenPGP ones into the user's keyring (GNUPGHOME
// honoured), offline; a signify or minisign key into
// $XDG_CONFIG_HOME/quorlin/keys. False with why in `error` when none was.
bool ImportKeys(const std::string& keyFile, std::string& error);

// A signature opened by itself (Arch's archlinux.iso.sig, a
// SHA256SUMS.gpg): the file it signs is its name less the suffix, and it is
// verified as that file's detached signature, or the run fails: a list or
// anything else put where a download's signature should be proves nothing.
// Nothing when the name has no signature's suffix, the file it names is
// not there, or it names a list and signs itself (clearsigned, or OpenBSD's
// SHA256.sig beside SHA256): that one is checked as the signed list it is.
struct SignatureTarget {
    std::string file;     // the file signed
    bool isList = false;  // a checksum list: checked as a signed list
};
std::optional<SignatureTarget> TargetOfSignature(const std::string& signaturePath);

// A signed download itself: the signature over `file`, which is read once,
// by the verifier, as it streams it.
// Only a detached signature of the file's exact bytes vouches for it (a
// text-mode signature lets CRs be put in).
std::vector<SignatureVerdict> VerifyFile(const std::string& file, const std::string& signaturePath,
                                         const KeyChoice& choice, VerificationStop* stop = nullptr);

// Reads `listPath` once and verifies every signature of it: `choice`'s
// named one, or those beside it (SignatureCandidates) and in it.
// A text-mode signature covers the list's lines as it canonicalised them
// (CRs before line ends dropped): the text checked is that one.
SignedList VerifyList(const std::string& listPath, const KeyChoice& choice, VerificationStop* stop = nullptr);

}  // namespace quorlin::check
