#include "ed25519_signatures.h"

#include <sodium.h>

#include <algorithm>
#include <cctype>

#include "digest_text.h"
#include "folder_walk.h"
#include "shown_text.h"
#include "translation.h"

namespace quorlin::check {
namespace {

constexpr std::string_view kUntrusted = "untrusted comment: ";
constexpr std::string_view kTrusted = "trusted comment: ";

bool SodiumReady() {
    static const bool ready = sodium_init() >= 0;
    return ready;
}

// One line of the file, without its LF and the CR before it.
std::string_view LineAt(std::string_view text, std::size_t& at) {
    if (at >= text.size()) return {};
    const std::size_t end = text.find('\n', at);
    std::string_view line = text.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at);
    at = end == std::string_view::npos ? text.size() : end + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
}

template <std::size_t N>
bool Base64Exactly(std::string_view text, std::array<unsigned char, N>& out) {
    unsigned char bytes[N + 3];
    std::size_t size = 0;
    if (!SodiumReady() || sodium_base642bin(bytes, sizeof bytes, text.data(), text.size(), nullptr, &size, nullptr,
                                            sodium_base64_VARIANT_ORIGINAL) != 0 ||
        size != N)
        return false;
    std::copy_n(bytes, N, out.begin());
    return true;
}

bool Holds(const unsigned char* signature, std::string_view message, const EdKey& key) {
    return crypto_sign_verify_detached(signature, reinterpret_cast<const unsigned char*>(message.data()),
                                       message.size(), key.key.data()) == 0;
}

}  // namespace

bool StartsAsEdFile(std::string_view text) { return text.substr(0, kUntrusted.size()) == kUntrusted; }

std::string KeyNumber(const EdKeyNumber& number) {
    unsigned char reversed[kEdKeyNumberBytes];
    std::reverse_copy(number.begin(), number.end(), reversed);
    std::string out = BytesToHex(reversed, sizeof reversed, true);
    out.erase(0, std::min(out.find_first_not_of('0'), out.size() - 1));
    return out;
}

std::optional<EdKey> ReadEdKey(std::string_view text, const std::string& fileName) {
    std::size_t at = 0;
    const std::string_view comment = LineAt(text, at);
    if (!StartsAsEdFile(comment)) return std::nullopt;
    std::array<unsigned char, 2 + kEdKeyNumberBytes + 32> bytes{};
    if (!Base64Exactly(LineAt(text, at), bytes) || bytes[0] != 'E' || bytes[1] != 'd') return std::nullopt;
    EdKey key;
    std::copy_n(bytes.begin() + 2, kEdKeyNumberBytes, key.number.begin());
    std::copy_n(bytes.begin() + 2 + kEdKeyNumberBytes, key.key.size(), key.key.begin());
    key.name = BaseName(fileName);
    key.comment = ShownText(comment.substr(kUntrusted.size()));
    key.minisign = comment.substr(kUntrusted.size()).substr(0, 19) == "minisign public key";
    return key;
}

EdSignature ReadEdSignature(std::string_view text) {
    EdSignature s;
    std::size_t at = 0;
    if (!StartsAsEdFile(LineAt(text, at))) {
        s.error = Translated("it is not a signify or minisign signature");
        return s;
    }
    std::array<unsigned char, 2 + kEdKeyNumberBytes + 64> bytes{};
    if (!Base64Exactly(LineAt(text, at), bytes)) {
        s.error = Translated("it is not a signify or minisign signature");
        return s;
    }
    std::copy_n(bytes.begin() + 2, kEdKeyNumberBytes, s.number.begin());
    std::copy_n(bytes.begin() + 2 + kEdKeyNumberBytes, 64, s.signature.begin());
    const std::size_t afterTwo = at;
    const std::string_view third = LineAt(text, at);
    if (third.substr(0, kTrusted.size()) == kTrusted) {
        // minisign: "Ed" over the file, "ED" over its BLAKE2b-512.
        s.format = SignatureFormat::Minisign;
        s.prehashed = bytes[1] == 'D';
        s.trustedComment = std::string(third.substr(kTrusted.size()));
        const bool global = Base64Exactly(LineAt(text, at), s.global);
        const bool nothingElse = text.substr(at).find_first_not_of(" \t\r\n") == std::string_view::npos;
        if (bytes[0] != 'E' || (bytes[1] != 'd' && bytes[1] != 'D') || !global || !nothingElse)
            s.error = Translated("it is not a minisign signature");
        return s;
    }
    s.format = SignatureFormat::Signify;
    if (bytes[0] != 'E' || bytes[1] != 'd') s.error = Translated("it is not a signify signature");
    s.embedded = text.substr(afterTwo);
    return s;
}

std::string EdPublicKey(const EdKey& key) {
    std::array<unsigned char, 2 + kEdKeyNumberBytes + 32> bytes{'E', 'd'};
    std::copy(key.number.begin(), key.number.end(), bytes.begin() + 2);
    std::copy(key.key.begin(), key.key.end(), bytes.begin() + 2 + kEdKeyNumberBytes);
    std::string out(sodium_base64_ENCODED_LEN(bytes.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
    sodium_bin2base64(out.data(), out.size(), bytes.data(), bytes.size(), sodium_base64_VARIANT_ORIGINAL);
    out.resize(out.find('\0'));
    return out;
}

SignatureVerdict VerifyEd(const EdSignature& s, std::string_view message, const std::string& file,
                          const std::vector<EdKey>& keys) {
    SignatureVerdict v;
    v.signatureFile = file;
    v.format = s.format;
    if (!s.error.empty() || !SodiumReady()) {
        v.reason = s.error.empty() ? Translated("libsodium could not be started") : s.error;
        return v;
    }
    v.fingerprint = KeyNumber(s.number);
    const auto key = std::find_if(keys.begin(), keys.end(), [&s](const EdKey& k) { return k.number == s.number; });
    if (key == keys.end()) {
        v.status = SignatureStatus::UnknownKey;
        return v;
    }
    if (s.format == SignatureFormat::Signify && key->minisign) {
        v.reason = Translated("a minisign key's signature without its trusted comment");
        return v;
    }
    // The key's comment, from the key file trusted: "openbsd 7.3 base
    // public key", not the file's name.
    v.signer = key->comment;
    v.publicKey = EdPublicKey(*key);
    unsigned char digest[crypto_generichash_BYTES_MAX];
    std::string_view signedMessage = message;
    if (s.prehashed) {
        crypto_generichash(digest, sizeof digest, reinterpret_cast<const unsigned char*>(message.data()), message.size(),
                           nullptr, 0);
        signedMessage = std::string_view(reinterpret_cast<const char*>(digest), sizeof digest);
    }
    bool holds = Holds(s.signature.data(), signedMessage, *key);
    if (s.format == SignatureFormat::Minisign) {
        std::string global(reinterpret_cast<const char*>(s.signature.data()), s.signature.size());
        global += s.trustedComment;
        holds = holds && Holds(s.global.data(), global, *key);
        // What minisign shows as the signer's own word on the file.
        if (holds) v.trustedComment = ShownText(s.trustedComment);
    }
    v.status = holds ? SignatureStatus::Good : SignatureStatus::Bad;
    return v;
}

}  // namespace quorlin::check
