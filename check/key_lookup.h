// A signer's key fetched from the network, only when the user asks for it
// (the window's Find Key Online..., quorsum --fetch-key): GnuPG's dirmngr
// is asked for exactly the fingerprint a signature names, into a keyring
// of its own, and what came back is shown before anything is imported.
// Only a key of that very fingerprint is ever offered for import.
#pragma once

#include <string>
#include <vector>

#include "list_signature.h"

namespace quorlin::check {

struct FoundKey {
    std::string keyserver;        // the one asked
    std::vector<KeyInFile> keys;  // every key that came back
    std::string armored;          // the signature's key, ready to import; "" when it did not come back
    std::string error;            // why there is none to import
};

// Whether a verdict's key may be looked for: an OpenPGP key unknown here,
// named by its whole fingerprint (a key ID alone may be anyone's).
bool MayFindOnline(const SignatureVerdict& verdict);

// The keyserver asked when none is named: the one in the user's
// dirmngr.conf, else GnuPG's own default.
std::string DefaultKeyserver();

// Asks `keyserver` ("" for DefaultKeyserver) for the key of `fingerprint`.
FoundKey FindKeyOnline(const std::string& fingerprint, const std::string& keyserver,
                       VerificationStop* stop = nullptr);

// Imports the key found into the user's keyring, offline.
bool ImportFoundKey(const FoundKey& found, std::string& error);

}  // namespace quorlin::check
