// libFuzzer target: any bytes as a signed list, a signature file or a key
// file, the way the checking core reads them before GnuPG or libsodium sees
// anything. The readers must not crash, leak or read out of bounds, and what
// they return must hold together: a clearsigned message's lines lie within
// the bytes, a signature's packets are all signatures, shown text is one
// line without controls.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "ed25519_signatures.h"
#include "openpgp_framing.h"
#include "shown_text.h"

using namespace quorlin::check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    const ClearsignedMessage message = ReadClearsigned(bytes);
    if (!message.found && (!message.text.empty() || !message.outside.empty())) std::abort();
    if (message.found) {
        if (message.text.size() > size + size / 2 + 1 || message.signature.size() > size + 1) std::abort();
        if (!message.text.empty() && message.text.back() != '\n') std::abort();
        if (message.text.find("\r\n") != std::string::npos) std::abort();  // no line ends in a CR
        for (const auto& [number, line] : message.outside)
            if (number == 0 || line.find('\n') != std::string::npos) std::abort();
        (void)message.SignedBytes();
    }

    const SignaturePackets packets = ReadSignaturePackets(bytes);
    if (packets.error.empty() == packets.packets.empty()) std::abort();
    for (const SignaturePacket& p : packets.packets)
        if (p.signatureClass != 0x00 && p.signatureClass != 0x01) std::abort();

    const EdSignature signature = ReadEdSignature(bytes);
    if (signature.error.empty() && !StartsAsEdFile(bytes)) std::abort();
    if (!signature.embedded.empty() &&
        (signature.embedded.data() < bytes.data() || signature.embedded.data() + signature.embedded.size() > bytes.data() + size))
        std::abort();
    if (const auto key = ReadEdKey(bytes, "key.pub"))
        if (key->comment.find_first_of("\n\r\x1b") != std::string::npos) std::abort();

    const std::string shown = ShownText(bytes);
    for (unsigned char c : shown)
        if (c < 0x20 || c == 0x7F) std::abort();

    const std::string canonical = TextModeCanonical(bytes);
    if (canonical.size() > size || canonical.find("\r\n") != std::string::npos) std::abort();
    return 0;
}
