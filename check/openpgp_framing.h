// OpenPGP's framing, read before GnuPG sees anything: a clearsigned message
// cut into its signed text and its signature block, as the cleartext
// framework defines them, and signature data checked to hold signature
// packets and nothing else. Both are pure functions of untrusted bytes.
//
// GnuPG is then given exactly the text cut here and exactly the packets
// decoded here, so what it verifies is what the list checker reads: in its
// default mode gpg also acts on other packets it meets (a key's listing is
// printed where the plaintext goes), and an attacker may put those there.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quorlin::check {

// An armor line as GnuPG matches it: the line itself, then nothing but
// blanks, tabs, CRs or NULs.
bool IsArmorLine(std::string_view line, std::string_view armor);

struct SignaturePacket {
    int version = 0;
    int signatureClass = 0;  // 0x00 binary document, 0x01 canonical text
    int hashAlgorithm = 0;
};

struct SignaturePackets {
    std::string binary;  // the packets, de-armored: what GnuPG is given
    std::vector<SignaturePacket> packets;
    std::string error;  // not signature data alone: why (then no packets)

    // Some signature is of canonical text (class 0x01), which GnuPG
    // verifies with line ends normalised.
    bool TextMode() const;
};

// Detached signature data, armored ("-----BEGIN PGP SIGNATURE-----" to its
// END line, blank lines around it and nothing else) or binary. Every packet
// must be a signature; a key, a literal text, a compressed or marker packet
// makes it an error.
SignaturePackets ReadSignaturePackets(std::string_view data);

struct ClearsignedMessage {
    bool found = false;  // the bytes hold a "BEGIN PGP SIGNED MESSAGE" line
    std::string error;   // found, but not one whole message: why
    // The signed text as its signature covers it: dash-escapes removed,
    // each line's trailing blanks, tabs and CRs cut, LF after every line.
    std::string text;
    std::uintmax_t firstLine = 0;  // the line number of text's first line
    std::string signature;         // the signature block, BEGIN line to END line
    // The lines before the message and after its signature that are not
    // blank, numbered from 1: never signed.
    std::vector<std::pair<std::uintmax_t, std::string>> outside;

    // What the signature was made over: the text without the line end
    // before the signature block, which the framework leaves out.
    std::string_view SignedBytes() const;
};

ClearsignedMessage ReadClearsigned(std::string_view bytes);

// Text as a text-mode (class 0x01) detached signature covers it: a run of
// CRs before an LF is part of the line end, so it is dropped.
std::string TextModeCanonical(std::string_view text);

}  // namespace quorlin::check
