// Signed lists and downloads on the command line: who signed them, told
// before their lines; --fetch-key's question; and a download checked by its
// own signature.
#pragma once

#include <string>

#include "list_signature.h"
#include "options.h"

namespace quorlin::cli {

// Who signed a list (or, with `signedIs` "file", a download), on standard
// error before its lines ("good signature by ..."), or as --json objects.
void TellSignatures(const Options& o, const std::string& shownList, const check::SignedList& signedList,
                    const char* signedIs = "list");
// --fetch-key: the key of each signature no key at hand made, asked of the
// keyserver by its fingerprint, shown, and imported only when the user
// answers yes on standard input.
void FetchKeys(const Options& o, const std::string& shownList, const std::string& listed, const check::KeyChoice& choice);
// A download signed itself (archlinux.iso.sig): its signature is its check,
// told as a list's is, then the file's line, as the core judges it. True
// when the file is OK.
bool CheckSignedFile(const Options& o, const std::string& file, const std::string& signature);

}  // namespace quorlin::cli
