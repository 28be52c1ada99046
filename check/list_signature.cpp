#include "list_signature.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gpgme.h>
#include <sodium.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <mutex>
#include <string_view>

#include "file_writing.h"
#include "folder_walk.h"
#include "list_recognition.h"
#include "name_quoting.h"
#include "translation.h"

namespace quorlin::check {
namespace {

// A whole file, or the errno of reading it.
int ReadWhole(const std::string& path, std::string& out) {
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return errno;
    struct stat info {};
    if (fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
        close(fd);
        return EISDIR;
    }
    out.clear();
    char buffer[1 << 16];
    for (;;) {
        const ssize_t got = read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            const int error = errno;
            close(fd);
            return error;
        }
        if (got == 0) break;
        out.append(buffer, static_cast<std::size_t>(got));
    }
    close(fd);
    return 0;
}

bool IsRegularFile(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// The text split in lines without their ends (a CR before LF goes too).
std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

bool Blank(std::string_view line) { return line.find_first_not_of(" \t\r") == std::string_view::npos; }

std::string Hex(const unsigned char* bytes, std::size_t size) {
    static const char digits[] = "0123456789ABCDEF";
    std::string out;
    for (std::size_t i = 0; i < size; ++i) {
        out += digits[bytes[i] >> 4];
        out += digits[bytes[i] & 15];
    }
    return out;
}

// --- signify and minisign: Ed25519 through libsodium ---------------------

bool SodiumReady() {
    static const bool ready = sodium_init() >= 0;
    return ready;
}

std::optional<std::vector<unsigned char>> Base64(std::string_view text) {
    while (!text.empty() && (text.back() == '\r' || text.back() == ' ')) text.remove_suffix(1);
    std::vector<unsigned char> out(text.size());
    std::size_t size = 0;
    if (sodium_base642bin(out.data(), out.size(), text.data(), text.size(), nullptr, &size, nullptr,
                          sodium_base64_VARIANT_ORIGINAL) != 0)
        return std::nullopt;
    out.resize(size);
    return out;
}

constexpr std::string_view kUntrusted = "untrusted comment: ";
constexpr std::string_view kTrusted = "trusted comment: ";
constexpr std::size_t kKeyNumber = 8;

struct EdKey {
    std::array<unsigned char, kKeyNumber> number{};
    std::array<unsigned char, crypto_sign_PUBLICKEYBYTES> key{};
    std::string name;  // the key file's name
};

// The key number as minisign prints it: the eight bytes read as a
// little-endian number, in hex.
// As minisign names a key in its comment: the number read as a 64-bit
// little-endian integer, in hex without leading zeros ("%" PRIX64), so that
// what Quorlin shows is what the key's maker sees.
std::string KeyNumber(const unsigned char* number) {
    unsigned char reversed[kKeyNumber];
    for (std::size_t i = 0; i < kKeyNumber; ++i) reversed[i] = number[kKeyNumber - 1 - i];
    std::string hex = Hex(reversed, kKeyNumber);
    hex.erase(0, std::min(hex.find_first_not_of('0'), hex.size() - 1));
    return hex;
}

// A signify or minisign public key file: a comment line, then "Ed", the key
// number and the key, in base64.
std::optional<EdKey> EdKeyIn(std::string_view text, const std::string& name) {
    const auto lines = Lines(text);
    if (lines.size() < 2 || lines[0].substr(0, kUntrusted.size()) != kUntrusted) return std::nullopt;
    const auto bytes = Base64(lines[1]);
    if (!bytes || bytes->size() != 2 + kKeyNumber + crypto_sign_PUBLICKEYBYTES || (*bytes)[0] != 'E' || (*bytes)[1] != 'd')
        return std::nullopt;
    EdKey key;
    std::copy_n(bytes->begin() + 2, kKeyNumber, key.number.begin());
    std::copy_n(bytes->begin() + 2 + kKeyNumber, crypto_sign_PUBLICKEYBYTES, key.key.begin());
    key.name = BaseName(name);
    return key;
}

// An Ed25519 signature line: the algorithm's two letters, the key number
// and the signature, in base64.
struct EdSignature {
    char algorithm[2] = {};
    std::array<unsigned char, kKeyNumber> number{};
    std::array<unsigned char, crypto_sign_BYTES> signature{};
};

std::optional<EdSignature> EdSignatureIn(std::string_view line) {
    const auto bytes = Base64(line);
    if (!bytes || bytes->size() != 2 + kKeyNumber + crypto_sign_BYTES) return std::nullopt;
    EdSignature s;
    s.algorithm[0] = static_cast<char>((*bytes)[0]);
    s.algorithm[1] = static_cast<char>((*bytes)[1]);
    std::copy_n(bytes->begin() + 2, kKeyNumber, s.number.begin());
    std::copy_n(bytes->begin() + 2 + kKeyNumber, crypto_sign_BYTES, s.signature.begin());
    return s;
}

const EdKey* KeyNumbered(const std::vector<EdKey>& keys, const std::array<unsigned char, kKeyNumber>& number) {
    for (const EdKey& key : keys)
        if (key.number == number) return &key;
    return nullptr;
}

bool Ed25519Holds(const unsigned char* signature, std::string_view message, const EdKey& key) {
    return crypto_sign_verify_detached(signature, reinterpret_cast<const unsigned char*>(message.data()),
                                       message.size(), key.key.data()) == 0;
}

// A signify or minisign verdict begun: the signature's file and format,
// unreadable until its lines are read.
SignatureVerdict EdVerdict(const std::string& file, SignatureFormat format) {
    SignatureVerdict v;
    v.signatureFile = file;
    v.format = format;
    return v;
}

// The trusted key a signify or minisign signature names, its number put in
// the verdict; none (the verdict UnknownKey) when no such key is trusted.
const EdKey* KeyFor(const EdSignature& signature, const std::vector<EdKey>& keys, SignatureVerdict& v) {
    v.fingerprint = KeyNumber(signature.number.data());
    const EdKey* key = KeyNumbered(keys, signature.number);
    if (key == nullptr) v.status = SignatureStatus::UnknownKey;
    return key;
}

// signify -V: "untrusted comment", then the signature of `message`.
SignatureVerdict VerifySignify(std::string_view signatureText, std::string_view message, const std::string& file,
                               const std::vector<EdKey>& keys) {
    SignatureVerdict v = EdVerdict(file, SignatureFormat::Signify);
    const auto lines = Lines(signatureText);
    const auto signature = lines.size() >= 2 ? EdSignatureIn(lines[1]) : std::nullopt;
    if (!SodiumReady() || !signature || signature->algorithm[0] != 'E' || signature->algorithm[1] != 'd') {
        v.reason = Translated("not a signify signature");
        return v;
    }
    const EdKey* key = KeyFor(*signature, keys, v);
    if (key == nullptr) return v;
    v.signer = key->name;
    v.status = Ed25519Holds(signature->signature.data(), message, *key) ? SignatureStatus::Good : SignatureStatus::Bad;
    return v;
}

// minisign -V: the signature of the file (or of its BLAKE2b-512 digest,
// "ED"), then a trusted comment signed with the signature.
SignatureVerdict VerifyMinisign(std::string_view signatureText, std::string_view message, const std::string& file,
                                const std::vector<EdKey>& keys) {
    SignatureVerdict v = EdVerdict(file, SignatureFormat::Minisign);
    const auto lines = Lines(signatureText);
    const auto signature = lines.size() >= 4 ? EdSignatureIn(lines[1]) : std::nullopt;
    const auto global = lines.size() >= 4 ? Base64(lines[3]) : std::nullopt;
    const bool prehashed = signature && signature->algorithm[0] == 'E' && signature->algorithm[1] == 'D';
    const bool plain = signature && signature->algorithm[0] == 'E' && signature->algorithm[1] == 'd';
    if (!SodiumReady() || !signature || !(prehashed || plain) || !global || global->size() != crypto_sign_BYTES ||
        lines[2].substr(0, kTrusted.size()) != kTrusted) {
        v.reason = Translated("not a minisign signature");
        return v;
    }
    const EdKey* key = KeyFor(*signature, keys, v);
    if (key == nullptr) return v;
    const std::string_view trusted = lines[2].substr(kTrusted.size());
    // Prehashed, what is signed is the file's BLAKE2b-512, not the file:
    // the file itself is not copied.
    unsigned char digest[crypto_generichash_BYTES_MAX];
    std::string_view signedMessage = message;
    if (prehashed) {
        crypto_generichash(digest, sizeof digest, reinterpret_cast<const unsigned char*>(message.data()),
                           message.size(), nullptr, 0);
        signedMessage = std::string_view(reinterpret_cast<const char*>(digest), sizeof digest);
    }
    std::string globalMessage(reinterpret_cast<const char*>(signature->signature.data()), crypto_sign_BYTES);
    globalMessage += trusted;
    const bool holds = Ed25519Holds(signature->signature.data(), signedMessage, *key) &&
                       Ed25519Holds(global->data(), globalMessage, *key);
    v.status = holds ? SignatureStatus::Good : SignatureStatus::Bad;
    if (holds) v.signer = std::string(trusted);
    return v;
}

// --- OpenPGP through GPGME ----------------------------------------------

constexpr std::string_view kClearBegin = "-----BEGIN PGP SIGNED MESSAGE-----";
constexpr std::string_view kSignatureEnd = "-----END PGP SIGNATURE-----";

bool GpgmeReady() {
    static const bool ready = [] {
        if (gpgme_check_version(nullptr) == nullptr) return false;
        return gpgme_engine_check_version(GPGME_PROTOCOL_OpenPGP) == 0;
    }();
    return ready;
}

// A keyring of the keys in the files given, in a folder of its own that
// goes when the check is done: the user's keyring is left as it was.
class KeysOfTheirOwn {
public:
    explicit KeysOfTheirOwn(const std::vector<std::string>& files) {
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/quorlin-keys-XXXXXX";
        if (mkdtemp(pattern.data()) == nullptr) return;
        m_home = pattern;
        gpgme_ctx_t ctx = nullptr;
        if (!GpgmeReady() || gpgme_new(&ctx) != 0) return;
        gpgme_set_offline(ctx, 1);
        gpgme_ctx_set_engine_info(ctx, GPGME_PROTOCOL_OpenPGP, nullptr, m_home.c_str());
        for (const std::string& file : files) {
            std::string text;
            if (ReadWhole(file, text) != 0 || EdKeyIn(text, file)) continue;
            gpgme_data_t data = nullptr;
            if (gpgme_data_new_from_mem(&data, text.data(), text.size(), 0) != 0) continue;
            gpgme_op_import(ctx, data);
            gpgme_data_release(data);
        }
        gpgme_release(ctx);
    }
    ~KeysOfTheirOwn() {
        std::error_code ignored;
        if (!m_home.empty()) std::filesystem::remove_all(m_home, ignored);
    }
    KeysOfTheirOwn(const KeysOfTheirOwn&) = delete;
    KeysOfTheirOwn& operator=(const KeysOfTheirOwn&) = delete;
    const std::string& Home() const { return m_home; }

private:
    std::string m_home;
};

// A GPGME context on the keyring chosen, offline: no keyserver, no WKD,
// whatever gpg.conf asks (GnuPG is started with --disable-dirmngr).
gpgme_ctx_t OfflineContext(const std::string& home) {
    gpgme_ctx_t ctx = nullptr;
    if (gpgme_new(&ctx) != 0) return nullptr;
    gpgme_set_protocol(ctx, GPGME_PROTOCOL_OpenPGP);
    gpgme_set_offline(ctx, 1);
    if (!home.empty()) gpgme_ctx_set_engine_info(ctx, GPGME_PROTOCOL_OpenPGP, nullptr, home.c_str());
    return ctx;
}

// When the key that made `s` expires (0: never, or not known).
std::int64_t KeyExpiry(gpgme_key_t key, gpgme_signature_t s) {
    if (key == nullptr) return 0;
    for (gpgme_subkey_t sub = key->subkeys; sub != nullptr; sub = sub->next) {
        if (sub->fpr != nullptr && s->fpr != nullptr && std::strcmp(sub->fpr, s->fpr) == 0) return sub->expires;
        if (sub->keyid != nullptr && s->fpr != nullptr && std::strlen(s->fpr) == 16 && std::strcmp(sub->keyid, s->fpr) == 0)
            return sub->expires;
    }
    return key->subkeys != nullptr ? key->subkeys->expires : 0;
}

SignatureVerdict FromGpgme(gpgme_ctx_t ctx, gpgme_signature_t s, const std::string& file) {
    SignatureVerdict v;
    v.signatureFile = file;
    v.format = SignatureFormat::OpenPgp;
    v.fingerprint = s->fpr != nullptr ? s->fpr : "";
    gpgme_key_t key = nullptr;
    if (s->fpr != nullptr && gpgme_get_key(ctx, s->fpr, &key, 0) == 0 && key != nullptr) {
        if (key->fpr != nullptr) v.fingerprint = key->fpr;
        if (key->uids != nullptr && key->uids->uid != nullptr) v.signer = key->uids->uid;
    }
    switch (gpgme_err_code(s->status)) {
    case GPG_ERR_NO_ERROR:
        v.status = (s->summary & GPGME_SIGSUM_KEY_REVOKED) != 0 ? SignatureStatus::Revoked
                   : (s->summary & GPGME_SIGSUM_RED) != 0       ? SignatureStatus::Bad
                                                                : SignatureStatus::Good;
        break;
    case GPG_ERR_BAD_SIGNATURE: v.status = SignatureStatus::Bad; break;
    case GPG_ERR_NO_PUBKEY: v.status = SignatureStatus::UnknownKey; break;
    case GPG_ERR_CERT_REVOKED: v.status = SignatureStatus::Revoked; break;
    case GPG_ERR_SIG_EXPIRED: v.status = SignatureStatus::Expired; break;
    case GPG_ERR_KEY_EXPIRED: {
        // The signature holds, and its key has expired since: it vouches for
        // the list when it was made while the key was valid.
        const std::int64_t expiry = KeyExpiry(key, s);
        if (expiry > 0 && s->timestamp > 0 && static_cast<std::int64_t>(s->timestamp) < expiry) {
            v.status = SignatureStatus::Good;
            v.keyExpiredAt = expiry;
        } else {
            v.status = SignatureStatus::Expired;
        }
        break;
    }
    default:
        v.status = SignatureStatus::Unreadable;
        v.reason = gpgme_strerror(s->status);
        break;
    }
    if (key != nullptr) gpgme_key_unref(key);
    return v;
}

// Verifies OpenPGP signature data: detached over `signedText`, or (with
// `plain`) a clearsigned message whose signed text is put into `plain`.
std::vector<SignatureVerdict> VerifyOpenPgp(std::string_view signature, const std::string_view* signedText,
                                            std::string* plain, const std::string& file, const std::string& home) {
    auto unreadable = [&file](std::string reason) {
        SignatureVerdict v;
        v.signatureFile = file;
        v.reason = std::move(reason);
        return std::vector<SignatureVerdict>{v};
    };
    if (!GpgmeReady()) return unreadable(Translated("GnuPG could not be started"));
    gpgme_ctx_t ctx = OfflineContext(home);
    if (ctx == nullptr) return unreadable(Translated("GnuPG could not be started"));
    gpgme_data_t sig = nullptr, text = nullptr, out = nullptr;
    gpgme_data_new_from_mem(&sig, signature.data(), signature.size(), 0);
    if (signedText != nullptr) gpgme_data_new_from_mem(&text, signedText->data(), signedText->size(), 0);
    else gpgme_data_new(&out);
    const gpgme_error_t error = gpgme_op_verify(ctx, sig, text, out);
    std::vector<SignatureVerdict> verdicts;
    const gpgme_verify_result_t result = gpgme_op_verify_result(ctx);
    if (result != nullptr)
        for (gpgme_signature_t s = result->signatures; s != nullptr; s = s->next) verdicts.push_back(FromGpgme(ctx, s, file));
    if (out != nullptr) {
        std::size_t size = 0;
        char* bytes = gpgme_data_release_and_get_mem(out, &size);
        if (plain != nullptr && bytes != nullptr) plain->assign(bytes, size);
        gpgme_free(bytes);
    }
    gpgme_data_release(sig);
    if (text != nullptr) gpgme_data_release(text);
    gpgme_release(ctx);
    if (verdicts.empty()) return unreadable(error != 0 ? gpgme_strerror(error) : Translated("no signature in it"));
    return verdicts;
}

// The lines of a clearsigned list around its signed text: those before the
// message's start and after its signature are outside it; the text starts
// after the armor headers' blank line.
struct ClearsignedLayout {
    std::uintmax_t firstLine = 0;  // 0: not clearsigned
    std::vector<std::pair<std::uintmax_t, std::string>> outside;
};

ClearsignedLayout LayoutOf(std::string_view list) {
    ClearsignedLayout layout;
    const auto lines = Lines(list);
    std::size_t begin = lines.size();
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i] == kClearBegin) {
            begin = i;
            break;
        }
    if (begin == lines.size()) return layout;
    std::size_t text = begin + 1;
    while (text < lines.size() && !Blank(lines[text])) ++text;  // Hash: headers
    ++text;
    std::size_t end = lines.size();  // the signature's last line
    for (std::size_t i = text; i < lines.size(); ++i)
        if (lines[i] == kSignatureEnd) {
            end = i;
            break;
        }
    layout.firstLine = text + 1;
    for (std::size_t i = 0; i < lines.size(); ++i)
        if ((i < begin || i > end) && !Blank(lines[i])) layout.outside.emplace_back(i + 1, std::string(lines[i]));
    return layout;
}

// OpenBSD's SHA256.sig: a signify signature and, after its two lines, the
// list it signs.
bool SignifyEmbedded(std::string_view list, std::string_view& message) {
    if (list.substr(0, kUntrusted.size()) != kUntrusted) return false;
    const std::size_t first = list.find('\n');
    const std::size_t second = first == std::string_view::npos ? first : list.find('\n', first + 1);
    if (second == std::string_view::npos || second + 1 >= list.size()) return false;
    if (!EdSignatureIn(list.substr(first + 1, second - first - 1))) return false;
    message = list.substr(second + 1);
    return true;
}

// The user's own signify and minisign keys, imported by the window:
// $XDG_CONFIG_HOME/quorlin/keys (GnuPG's keyring holds OpenPGP keys only).
std::string UserEdKeyFolder() {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    if (config != nullptr && *config == '/') return std::string(config) + "/quorlin/keys";
    const char* home = std::getenv("HOME");
    return home != nullptr && *home == '/' ? std::string(home) + "/.config/quorlin/keys" : std::string();
}

void PubFilesIn(const std::string& folder, std::vector<std::string>& files) {
    if (folder.empty()) return;
    DIR* dir = opendir(folder.c_str());
    if (dir == nullptr) return;
    std::vector<std::string> names;
    while (const dirent* entry = readdir(dir)) {
        const std::string name = entry->d_name;
        if (name.size() > 4 && name.compare(name.size() - 4, 4, ".pub") == 0) names.push_back(name);
    }
    closedir(dir);
    std::sort(names.begin(), names.end());
    for (const std::string& name : names) files.push_back(folder + "/" + name);
}

std::vector<EdKey> EdKeys(const KeyChoice& choice) {
    std::vector<EdKey> keys;
    std::vector<std::string> files = choice.keyFiles;
    if (files.empty()) {
        // signify's own place for the keys a system trusts, then the user's.
        PubFilesIn("/etc/signify", files);
        PubFilesIn(UserEdKeyFolder(), files);
    }
    for (const std::string& file : files) {
        std::string text;
        if (ReadWhole(file, text) != 0) continue;
        if (auto key = EdKeyIn(text, file)) keys.push_back(*key);
    }
    return keys;
}

bool EndsWith(const std::string& s, std::string_view suffix) {
    return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

}  // namespace

const char* FormatName(SignatureFormat format) {
    switch (format) {
    case SignatureFormat::OpenPgp: return "openpgp";
    case SignatureFormat::Signify: return "signify";
    case SignatureFormat::Minisign: return "minisign";
    }
    return "";
}

const char* StatusName(SignatureStatus status) {
    switch (status) {
    case SignatureStatus::Good: return "good";
    case SignatureStatus::Bad: return "bad";
    case SignatureStatus::UnknownKey: return "unknown-key";
    case SignatureStatus::Revoked: return "revoked";
    case SignatureStatus::Expired: return "expired";
    case SignatureStatus::Unreadable: return "unreadable";
    }
    return "";
}

std::string GroupedFingerprint(const std::string& fingerprint) {
    std::string out;
    for (std::size_t i = 0; i < fingerprint.size(); ++i) {
        if (i > 0 && i % 4 == 0) out += ' ';
        out += fingerprint[i];
    }
    return out;
}

std::string SignatureMessage(const SignatureVerdict& v, const std::string& shownList, const char* signedIs) {
    // "signature", or "signify signature": the noun each message speaks of.
    const std::string kind = v.format == SignatureFormat::OpenPgp
                                 ? std::string(Translated("signature"))
                                 : Fill(Translated("%1 signature"), {FormatName(v.format)});
    const std::string key = v.format == SignatureFormat::OpenPgp ? GroupedFingerprint(v.fingerprint) : v.fingerprint;
    const std::string by = v.signer.empty() ? Fill(Translated("key %1"), {key})
                                            : Fill(Translated("\"%1\", key %2"), {v.signer, key});
    const std::string file = QuoteName(v.signatureFile);
    std::string text = QuoteName(shownList) + ": ";
    switch (v.status) {
    case SignatureStatus::Good:
        if (v.keyExpiredAt) {
            char day[32] = "";
            const std::time_t when = static_cast<std::time_t>(*v.keyExpiredAt);
            std::tm utc {};
            std::strftime(day, sizeof day, "%Y-%m-%d", gmtime_r(&when, &utc));
            text += Fill(Translated("good %1 by %2 (made before the key expired on %3)"), {kind, by, day});
        } else {
            text += Fill(Translated("good %1 by %2"), {kind, by});
        }
        break;
    case SignatureStatus::Bad:
        text += Fill(std::string_view(signedIs) == "file"
                         ? Translated("BAD %1 in %2 by %3: the file was changed after it was signed")
                         : Translated("BAD %1 in %2 by %3: the list was changed after it was signed"),
                     {kind, file, by});
        break;
    case SignatureStatus::UnknownKey:
        text += Fill(Translated("%1 in %2 by an unknown key %3: import the signer's key, or name its file with --key"),
                     {kind, file, key});
        break;
    case SignatureStatus::Revoked: text += Fill(Translated("%1 by a revoked key: %2"), {kind, by}); break;
    case SignatureStatus::Expired: text += Fill(Translated("expired %1 by %2"), {kind, by}); break;
    case SignatureStatus::Unreadable:
        text += Fill(Translated("%1: the signature could not be checked: %2"), {file, v.reason});
        break;
    }
    return text;
}

bool SignedList::Refuted() const {
    for (const SignatureVerdict& v : verdicts)
        if (v.status == SignatureStatus::Bad || v.status == SignatureStatus::Revoked ||
            v.status == SignatureStatus::Unreadable)
            return true;
    return false;
}

bool SignedList::Vouched() const {
    if (Refuted()) return false;
    for (const SignatureVerdict& v : verdicts)
        if (v.status == SignatureStatus::Good) return true;
    return false;
}

std::vector<std::string> SignatureCandidates(const std::string& listPath) {
    std::vector<std::string> names;
    for (const char* suffix : {".asc", ".gpg", ".sig", ".sign", ".minisig"}) names.push_back(listPath + suffix);
    return names;
}

// Whether a list's start says it is signed in itself: clearsigned, or
// signify's embedded form. Only its start is read, so an unsigned list of a
// million lines costs no more than before. A clearsigned text further in
// is not taken for signed: its lines are then checked as any unsigned
// list's, and nothing is said to vouch for them.
bool StartLooksSigned(const std::string& listPath) {
    const int fd = open(listPath.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) return true;  // the full read tells why
    struct stat info {};
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        close(fd);
        return false;  // a FIFO or device is read by the checker alone, once
    }
    std::string start(64 * 1024, '\0');
    const ssize_t got = pread(fd, start.data(), start.size(), 0);
    close(fd);
    if (got < 0) return true;
    start.resize(static_cast<std::size_t>(got));
    return start.compare(0, kUntrusted.size(), kUntrusted) == 0 || start.find(kClearBegin) != std::string::npos;
}

std::vector<KeyInFile> KeysInFile(const std::string& keyFile) {
    std::vector<KeyInFile> keys;
    std::string text;
    if (ReadWhole(keyFile, text) != 0) return keys;
    if (const auto key = EdKeyIn(text, keyFile)) {
        // A signify or minisign key: its number, and the comment its maker
        // wrote (not signed: shown as what it is).
        const std::string comment(Lines(text)[0].substr(kUntrusted.size()));
        keys.push_back({KeyNumber(key->number.data()), {comment + " (" + key->name + ")"}});
        return keys;
    }
    if (!GpgmeReady()) return keys;
    // Listed in a keyring of its own: nothing is imported to look.
    const KeysOfTheirOwn own({keyFile});
    if (own.Home().empty()) return keys;
    gpgme_ctx_t ctx = OfflineContext(own.Home());
    if (ctx == nullptr) return keys;
    if (gpgme_op_keylist_start(ctx, nullptr, 0) == 0) {
        gpgme_key_t key = nullptr;
        while (gpgme_op_keylist_next(ctx, &key) == 0) {
            KeyInFile entry;
            if (key->fpr != nullptr) entry.fingerprint = key->fpr;
            for (gpgme_user_id_t uid = key->uids; uid != nullptr; uid = uid->next)
                if (uid->uid != nullptr) entry.userIds.emplace_back(uid->uid);
            keys.push_back(std::move(entry));
            gpgme_key_unref(key);
        }
        gpgme_op_keylist_end(ctx);
    }
    gpgme_release(ctx);
    return keys;
}

bool ImportKeys(const std::string& keyFile, std::string& error) {
    std::string text;
    if (const int code = ReadWhole(keyFile, text); code != 0) {
        error = std::strerror(code);
        return false;
    }
    if (const auto key = EdKeyIn(text, keyFile)) {
        // Kept as a file of its own, named by its number, in the user's
        // folder of signify and minisign keys.
        const std::string folder = UserEdKeyFolder();
        std::error_code made;
        if (folder.empty() || (std::filesystem::create_directories(folder, made), made)) {
            error = folder.empty() ? Translated("no home folder") : made.message();
            return false;
        }
        if (const int code = ReplaceFile(folder + "/" + KeyNumber(key->number.data()) + ".pub", text); code != 0) {
            error = std::strerror(code);
            return false;
        }
        return true;
    }
    if (!GpgmeReady()) {
        error = Translated("GnuPG could not be started");
        return false;
    }
    gpgme_ctx_t ctx = OfflineContext({});
    gpgme_data_t data = nullptr;
    bool imported = false;
    if (ctx != nullptr && gpgme_data_new_from_mem(&data, text.data(), text.size(), 0) == 0) {
        const gpgme_error_t code = gpgme_op_import(ctx, data);
        const gpgme_import_result_t result = gpgme_op_import_result(ctx);
        imported = code == 0 && result != nullptr && result->considered > 0 && result->not_imported == 0;
        if (!imported) error = code != 0 ? gpgme_strerror(code) : Translated("no OpenPGP key in it");
        gpgme_data_release(data);
    }
    if (ctx != nullptr) gpgme_release(ctx);
    return imported;
}

std::optional<SignatureTarget> TargetOfSignature(const std::string& signaturePath) {
    for (const char* suffix : {".asc", ".gpg", ".sig", ".sign", ".minisig"}) {
        if (!EndsWith(signaturePath, suffix) || signaturePath.size() == std::strlen(suffix)) continue;
        const std::string file = signaturePath.substr(0, signaturePath.size() - std::strlen(suffix));
        if (!IsRegularFile(file) || BaseName(file).empty()) return std::nullopt;
        // A list that signs itself is checked as it is.
        if (LooksLikeAList(signaturePath)) return std::nullopt;
        return SignatureTarget{file, NamedLikeAList(file) || LooksLikeAList(file)};
    }
    return std::nullopt;
}

std::vector<SignatureVerdict> VerifyFile(const std::string& file, const std::string& signaturePath,
                                         const KeyChoice& choice) {
    auto unreadable = [&signaturePath](std::string reason) {
        SignatureVerdict v;
        v.signatureFile = signaturePath;
        v.reason = std::move(reason);
        return std::vector<SignatureVerdict>{v};
    };
    std::string signature;
    if (const int error = ReadWhole(signaturePath, signature); error != 0) return unreadable(std::strerror(error));
    std::optional<KeysOfTheirOwn> own;
    if (!choice.keyFiles.empty()) own.emplace(choice.keyFiles);
    if (signature.compare(0, kUntrusted.size(), kUntrusted) != 0) {
        // OpenPGP: GnuPG reads the file as it verifies it.
        if (!GpgmeReady()) return unreadable(Translated("GnuPG could not be started"));
        const int fd = open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
        if (fd < 0) return unreadable(std::strerror(errno));
        gpgme_ctx_t ctx = OfflineContext(own ? own->Home() : std::string());
        gpgme_data_t sig = nullptr, text = nullptr;
        gpgme_data_new_from_mem(&sig, signature.data(), signature.size(), 0);
        gpgme_data_new_from_fd(&text, fd);
        const gpgme_error_t error = ctx != nullptr ? gpgme_op_verify(ctx, sig, text, nullptr) : gpgme_error(GPG_ERR_GENERAL);
        std::vector<SignatureVerdict> verdicts;
        const gpgme_verify_result_t result = ctx != nullptr ? gpgme_op_verify_result(ctx) : nullptr;
        if (result != nullptr)
            for (gpgme_signature_t s = result->signatures; s != nullptr; s = s->next)
                verdicts.push_back(FromGpgme(ctx, s, signaturePath));
        gpgme_data_release(sig);
        gpgme_data_release(text);
        close(fd);
        if (ctx != nullptr) gpgme_release(ctx);
        if (verdicts.empty()) return unreadable(error != 0 ? gpgme_strerror(error) : Translated("no signature in it"));
        return verdicts;
    }
    // signify and minisign sign the file's bytes (or minisign their
    // BLAKE2b-512): read whole, as their own tools read it.
    std::string bytes;
    if (const int error = ReadWhole(file, bytes); error != 0) return unreadable(std::strerror(error));
    const std::vector<EdKey> keys = EdKeys(choice);
    const bool minisign = EndsWith(signaturePath, ".minisig") || Lines(signature).size() >= 4;
    return {minisign ? VerifyMinisign(signature, bytes, signaturePath, keys)
                     : VerifySignify(signature, bytes, signaturePath, keys)};
}

SignedList VerifyList(const std::string& listPath, const KeyChoice& choice) {
    SignedList out;
    if (choice.signatureFile.empty()) {
        bool beside = false;
        for (const std::string& name : SignatureCandidates(listPath)) beside = beside || IsRegularFile(name);
        if (!beside && !StartLooksSigned(listPath)) return out;
    }
    std::string whole;
    out.readError = ReadWhole(listPath, whole);
    if (out.readError != 0) return out;
    out.text = whole;

    // One keyring for every OpenPGP signature of the list.
    std::optional<KeysOfTheirOwn> own;
    if (!choice.keyFiles.empty()) own.emplace(choice.keyFiles);
    const std::string home = own ? own->Home() : std::string();
    const std::vector<EdKey> edKeys = EdKeys(choice);
    if (own && home.empty()) {
        out.readError = errno != 0 ? errno : EIO;
        return out;
    }

    // A signature in the list itself: what it signs is what is checked.
    const ClearsignedLayout layout = LayoutOf(whole);
    std::string_view embedded;
    if (layout.firstLine != 0) {
        std::string plain;
        auto verdicts = VerifyOpenPgp(whole, nullptr, &plain, listPath, home);
        out.verdicts.insert(out.verdicts.end(), verdicts.begin(), verdicts.end());
        out.text = std::move(plain);
        out.firstLine = layout.firstLine;
        out.outside = layout.outside;
        out.embedded = true;
    } else if (SignifyEmbedded(whole, embedded)) {
        out.verdicts.push_back(VerifySignify(whole, embedded, listPath, edKeys));
        out.text = std::string(embedded);
        out.firstLine = 3;
        out.embedded = true;
    }

    // Signatures beside it, of the whole file.
    std::vector<std::string> files;
    if (!choice.signatureFile.empty()) files.push_back(choice.signatureFile);
    else
        for (const std::string& name : SignatureCandidates(listPath))
            if (IsRegularFile(name)) files.push_back(name);
    for (const std::string& file : files) {
        std::string signature;
        if (const int error = ReadWhole(file, signature); error != 0) {
            if (!choice.signatureFile.empty()) {
                out.readError = error;
                return out;
            }
            SignatureVerdict v;
            v.signatureFile = file;
            v.reason = std::strerror(error);
            out.verdicts.push_back(v);
            continue;
        }
        if (signature.compare(0, kUntrusted.size(), kUntrusted) == 0) {
            const bool minisign = EndsWith(file, ".minisig") || Lines(signature).size() >= 4;
            out.verdicts.push_back(minisign ? VerifyMinisign(signature, whole, file, edKeys)
                                            : VerifySignify(signature, whole, file, edKeys));
        } else {
            const std::string_view text = whole;
            auto verdicts = VerifyOpenPgp(signature, &text, nullptr, file, home);
            out.verdicts.insert(out.verdicts.end(), verdicts.begin(), verdicts.end());
        }
    }
    return out;
}

}  // namespace quorlin::check
