// OpenPGP signatures verified by GnuPG through GPGME, offline, each
// operation bounded: it ends when asked to stop, or when GnuPG has done
// nothing for a while, so that no signature can hang a check.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "list_signature.h"
#include "openpgp_framing.h"

namespace quorlin::check {

// Where GnuPG looks for keys during one check.
class GnuPgHome {
public:
    // No files: the user's keyring (GNUPGHOME honoured), or, where the user
    // has none (no keyring, no gpg.conf naming one), an empty one of its
    // own, so that nothing is created in the user's home. Files: a keyring of their own holding those keys alone,
    // as gpgv --keyring takes them; a keyring file is read as a keyring,
    // an armored key file imported. Removed when done.
    explicit GnuPgHome(const std::vector<std::string>& keyFiles);
    // An empty home of its own, whatever the user has.
    struct Empty {};
    explicit GnuPgHome(Empty);
    ~GnuPgHome();
    GnuPgHome(const GnuPgHome&) = delete;
    GnuPgHome& operator=(const GnuPgHome&) = delete;

    // "" for GPGME's default (the user's own).
    const std::string& Path() const { return m_path; }
    // It could not be made (a temporary folder, a key file): why, in words
    // that name the file.
    const std::string& Error() const { return m_error; }

private:
    void Make();
    std::string m_path;
    bool m_own = false;
    std::string m_error;
};

// What a detached signature is checked over: bytes in memory, or a file
// streamed to GnuPG (a download of gigabytes is not copied).
struct SignedData {
    std::string_view bytes;
    int fd = -1;
};

// The verdicts of `packets` (every one a signature, ReadSignaturePackets)
// over `data`. Any error GnuPG reports, or a count of verdicts that is not
// the count of packets, makes each of them unreadable.
std::vector<SignatureVerdict> VerifyOpenPgp(const SignaturePackets& packets, const SignedData& data,
                                            const std::string& file, const GnuPgHome& home, VerificationStop* stop);

// The known signers' OpenPGP keys (known_signers.h) among the keyrings
// system packages install (SystemKeyFolders), copied into a keyring of
// their own once, read-only: the thousands of other keys beside them
// never vouch for anything. Null when none of them is installed.
const GnuPgHome* SystemSignersHome();

// The keys in the keyring of `home`.
std::vector<KeyInFile> KeysInHome(const std::string& home);
// The keys in an OpenPGP key file, listed in a keyring of their own.
std::vector<KeyInFile> OpenPgpKeysIn(const std::string& keyFile);
// Imports an OpenPGP key file into the user's keyring, offline.
bool ImportOpenPgp(std::string_view text, std::string& error);

bool GpgmeReady();

}  // namespace quorlin::check
