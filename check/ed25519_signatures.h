// signify's and minisign's files: public keys and signatures, a few lines
// of base64 each, read by one small parser, and Ed25519 checked through
// libsodium. What the two tools accept, and nothing more: a minisign
// signature without its trusted comment is no signify signature.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "list_signature.h"

namespace quorlin::check {

constexpr std::size_t kEdKeyNumberBytes = 8;
using EdKeyNumber = std::array<unsigned char, kEdKeyNumberBytes>;

struct EdKey {
    EdKeyNumber number{};
    std::array<unsigned char, 32> key{};
    std::string name;     // the key file's name
    std::string comment;  // its untrusted comment: shown, never trusted
    // minisign's keys sign with a trusted comment, which a signature cut
    // to signify's two lines has lost: such a key vouches for minisign
    // signatures only.
    bool minisign = false;
};

// A public key file: "untrusted comment: ...", then "Ed", the key number
// and the key in base64.
std::optional<EdKey> ReadEdKey(std::string_view text, const std::string& fileName);

struct EdSignature {
    SignatureFormat format = SignatureFormat::Signify;
    bool prehashed = false;  // minisign's "ED": the BLAKE2b-512 of the file is signed
    EdKeyNumber number{};
    std::array<unsigned char, 64> signature{};
    // minisign: the trusted comment and the signature over it.
    std::string trustedComment;
    std::array<unsigned char, 64> global{};
    // signify: what follows its two lines (OpenBSD's SHA256.sig embeds the
    // list it signs); empty for a detached signature.
    std::string_view embedded;
    std::string error;  // not a signature of either tool: why
};

// signify's two lines (and an embedded message), or minisign's four.
EdSignature ReadEdSignature(std::string_view text);

// Whether the bytes begin as signify's and minisign's files do.
bool StartsAsEdFile(std::string_view text);

// The key number as both tools print it: the eight bytes read as a
// little-endian number, in hex without leading zeros.
std::string KeyNumber(const EdKeyNumber& number);

// The key as its .pub file's second line holds it: "Ed", its number and
// the key, in base64.
std::string EdPublicKey(const EdKey& key);

// The verdict on `signature` over `message`, with the keys trusted.
SignatureVerdict VerifyEd(const EdSignature& signature, std::string_view message, const std::string& file,
                          const std::vector<EdKey>& keys);

}  // namespace quorlin::check
