// --json: one JSON object a line on standard output for each result, for
// scripts that want verdicts without reading text meant for people.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace quorlin::cli {

struct JsonResult {
    std::string name;       // as read: any bytes
    std::string algorithm;  // the -a name
    std::string digest;     // printing: the digest
    std::optional<std::uint64_t> size;
    std::string expected;  // checking: the listed digest
    std::string status;    // checking: ok, failed, missing, unreadable, new, moved, unchecked
    std::string error;     // unreadable: why
    std::string from;      // moved: the listed name it was
    std::string reason;    // unchecked: why
    std::string list;      // --update with several lists: the list the line was added to
};

// The object's line, with its newline. A name that is not valid UTF-8 is
// written with U+FFFD for the bytes that are not, and its bytes again in
// "name_bytes", in hexadecimal, so that no name is lost.
std::string JsonLine(const JsonResult& result);

// A signed list's signature, told before its lines.
struct JsonSignature {
    std::string signature;    // the signature's file
    std::string format;       // openpgp, signify, minisign
    std::string status;       // good, bad, unknown-key, revoked, distrusted, other-signer, expired, unreadable
    std::string fingerprint;  // the key's fingerprint or number
    std::string signer;
    std::string reason;       // unreadable: why
    std::string publisher;    // the known publisher whose key made it, if any
    std::string expected;     // the known publisher the name points to, if any
    std::string trustedComment;  // minisign's, of a good signature
};
std::string JsonLine(const JsonSignature& signature);

}  // namespace quorlin::cli
