#include "openpgp_verify.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gpgme.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>

#include "ed25519_signatures.h"
#include "file_reading.h"
#include "gpgme_bounded.h"
#include "known_signers.h"
#include "name_quoting.h"
#include "shown_text.h"
#include "translation.h"

namespace quorlin::check {
namespace {

// A file streamed to GnuPG: each read tells the watch that GnuPG works.
struct StreamedFile {
    int fd;
    Bounded* watch;
};

ssize_t ReadStreamed(void* handle, void* buffer, std::size_t size) {
    auto* streamed = static_cast<StreamedFile*>(handle);
    for (;;) {
        const ssize_t got = read(streamed->fd, buffer, size);
        if (got < 0 && errno == EINTR) continue;
        streamed->watch->Moved();
        return got;
    }
}

// When the (sub)key that made `s` expires; 0 when it does not, or when the
// signature names no key of this one (never the primary key's date in its
// place: a signing subkey has its own).
std::int64_t KeyExpiry(gpgme_key_t key, gpgme_signature_t s) {
    if (key == nullptr || s->fpr == nullptr) return 0;
    const bool keyId = std::strlen(s->fpr) == 16;
    for (gpgme_subkey_t sub = key->subkeys; sub != nullptr; sub = sub->next) {
        const char* id = keyId ? sub->keyid : sub->fpr;
        if (id != nullptr && strcasecmp(id, s->fpr) == 0) return sub->expires;
    }
    return 0;
}

// The user ID a key is shown by: its first that is neither revoked nor
// invalid, escaped. A revoked key's user IDs all read as revoked: its first
// then names it. None when the user IDs of a valid key were all revoked.
std::string ShownUserId(gpgme_key_t key) {
    for (gpgme_user_id_t uid = key->uids; uid != nullptr; uid = uid->next)
        if (uid->uid != nullptr && !uid->revoked && !uid->invalid) return ShownText(uid->uid);
    if (key->revoked && key->uids != nullptr && key->uids->uid != nullptr) return ShownText(key->uids->uid);
    return {};
}

SignatureVerdict FromGpgme(gpgme_ctx_t ctx, gpgme_signature_t s, const std::string& file) {
    SignatureVerdict v;
    v.signatureFile = file;
    v.format = SignatureFormat::OpenPgp;
    v.fingerprint = s->fpr != nullptr ? ShownText(s->fpr) : "";
    gpgme_key_t key = nullptr;
    if (s->fpr != nullptr && gpgme_get_key(ctx, s->fpr, &key, 0) == 0 && key != nullptr) {
        if (key->fpr != nullptr) v.fingerprint = key->fpr;
        v.signer = ShownUserId(key);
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
    // A key the user disabled, or whose owner the user trusts never, vouches
    // for nothing, however good its signature.
    if (key != nullptr && (key->disabled || key->owner_trust == GPGME_VALIDITY_NEVER) &&
        (v.status == SignatureStatus::Good || v.status == SignatureStatus::Expired))
        v.status = SignatureStatus::Distrusted;
    if (key != nullptr) gpgme_key_unref(key);
    return v;
}

std::string UsersGnuPgHome() {
    const char* home = std::getenv("GNUPGHOME");
    if (home != nullptr && *home != '\0') return home;
    const char* user = std::getenv("HOME");
    return user != nullptr && *user != '\0' ? std::string(user) + "/.gnupg" : std::string();
}

bool Exists(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0;
}

// The first packet of an OpenPGP keyring is a key; a keybox (.kbx) says
// "KBXf" in its first blob.
bool LooksLikeKeyring(std::string_view bytes) {
    if (bytes.size() >= 12 && bytes.substr(8, 4) == "KBXf") return true;
    if (bytes.empty() || (static_cast<unsigned char>(bytes[0]) & 0x80) == 0) return false;
    const unsigned char first = static_cast<unsigned char>(bytes[0]);
    const int tag = (first & 0x40) != 0 ? first & 0x3F : (first >> 2) & 0x0F;
    return tag == 6 || tag == 5;  // a public or a secret key
}

}  // namespace

gpgme_ctx_t OfflineContext(const std::string& home) {
    gpgme_ctx_t ctx = nullptr;
    if (!GpgmeReady() || gpgme_new(&ctx) != 0) return nullptr;
    gpgme_set_protocol(ctx, GPGME_PROTOCOL_OpenPGP);
    gpgme_set_offline(ctx, 1);
    if (!home.empty()) gpgme_ctx_set_engine_info(ctx, GPGME_PROTOCOL_OpenPGP, nullptr, home.c_str());
    return ctx;
}

bool GpgmeReady() {
    static const bool ready = [] {
        if (gpgme_check_version(nullptr) == nullptr) return false;
        return gpgme_engine_check_version(GPGME_PROTOCOL_OpenPGP) == 0;
    }();
    return ready;
}

void VerificationStop::Stop() { m_stopped = true; }

bool VerificationStop::Stopped() const { return m_stopped; }

GnuPgHome::GnuPgHome(const std::vector<std::string>& keyFiles) {
    if (keyFiles.empty()) {
        const std::string users = UsersGnuPgHome();
        // The user's own, where it holds keys or names keyrings of its own
        // (gpg.conf's "keyring" lines).
        if (Exists(users + "/pubring.kbx") || Exists(users + "/pubring.gpg") || Exists(users + "/gpg.conf")) return;
        Make();  // the user has no keys: none are known, and nothing is created
        return;
    }
    Make();
    if (!m_error.empty()) return;
    // Keyrings first, named in gpg.conf before GnuPG first reads it; then
    // the armored keys, imported.
    std::string conf;
    int keyrings = 0;
    std::vector<std::pair<std::string, std::string>> armored;
    for (const std::string& file : keyFiles) {
        std::string text;
        int error = ReadFileStart(file, text, 64);
        if (error == 0 && !LooksLikeKeyring(text)) error = ReadWholeFile(file, text);  // a key file of a few lines
        if (error != 0) {
            m_error = QuoteName(file) + ": " + std::strerror(error);
            return;
        }
        if (LooksLikeKeyring(text)) {
            // Read where it is, as gpgv reads it: a keyring of thousands of
            // keys is not imported one by one.
            const std::string link = m_path + "/keyring" + std::to_string(keyrings++) + ".gpg";
            std::error_code made;
            std::filesystem::create_symlink(std::filesystem::absolute(file, made), link, made);
            if (made) {
                m_error = QuoteName(file) + ": " + made.message();
                return;
            }
            conf += "keyring " + link + "\n";
        } else if (text.find("-----BEGIN PGP PUBLIC KEY BLOCK-----") != std::string::npos) {
            armored.emplace_back(file, std::move(text));
        } else if (!ReadEdKey(text, file)) {
            m_error = Fill(Translated("%1: no key in it"), {QuoteName(file)});
            return;
        }
    }
    if (!conf.empty() && !(std::ofstream(m_path + "/gpg.conf") << conf)) {
        m_error = Fill(Translated("no keyring could be made in %1: %2"), {QuoteName(m_path), std::strerror(errno)});
        return;
    }
    if (armored.empty()) return;
    gpgme_ctx_t ctx = OfflineContext(m_path);
    if (ctx == nullptr) {
        m_error = Translated("GnuPG could not be started");
        return;
    }
    for (const auto& [file, text] : armored) {
        gpgme_data_t data = nullptr;
        gpgme_import_result_t result = nullptr;
        if (gpgme_data_new_from_mem(&data, text.data(), text.size(), 0) == 0) {
            Bounded bounded(ctx, nullptr);
            if (bounded.Finish(gpgme_op_import_start(ctx, data)) == 0) result = gpgme_op_import_result(ctx);
            gpgme_data_release(data);
        }
        if (result == nullptr || result->imported + result->unchanged == 0) {
            m_error = Fill(Translated("%1: no OpenPGP key in it"), {QuoteName(file)});
            break;
        }
    }
    gpgme_release(ctx);
}

GnuPgHome::GnuPgHome(Empty) { Make(); }

void GnuPgHome::Make() {
    const char* tmp = std::getenv("TMPDIR");
    const std::string folder = tmp != nullptr && *tmp != '\0' ? tmp : "/tmp";
    std::string pattern = folder + "/quorlin-keys-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) {
        m_error = Fill(Translated("no keyring could be made in %1: %2"), {QuoteName(folder), std::strerror(errno)});
        return;
    }
    m_path = pattern;
    m_own = true;
}

GnuPgHome::~GnuPgHome() {
    std::error_code ignored;
    if (m_own) std::filesystem::remove_all(m_path, ignored);
}

std::vector<SignatureVerdict> VerifyOpenPgp(const SignaturePackets& packets, const SignedData& data,
                                            const std::string& file, const GnuPgHome& home, VerificationStop* stop) {
    auto unreadable = [&file](std::string reason) {
        SignatureVerdict v;
        v.signatureFile = file;
        v.reason = std::move(reason);
        return std::vector<SignatureVerdict>{v};
    };
    if (!packets.error.empty()) return unreadable(packets.error);
    if (!home.Error().empty()) return unreadable(home.Error());
    gpgme_ctx_t ctx = OfflineContext(home.Path());
    if (ctx == nullptr) return unreadable(Translated("GnuPG could not be started"));
    std::vector<SignatureVerdict> verdicts;
    std::string cancelled;
    gpgme_error_t error = 0;
    {
        Bounded bounded(ctx, stop);
        gpgme_data_t sig = nullptr, text = nullptr;
        gpgme_data_cbs streamed{ReadStreamed, nullptr, nullptr, nullptr};
        StreamedFile handle{data.fd, &bounded};
        error = gpgme_data_new_from_mem(&sig, packets.binary.data(), packets.binary.size(), 0);
        if (error == 0)
            error = data.fd >= 0 ? gpgme_data_new_from_cbs(&text, &streamed, &handle)
                                 : gpgme_data_new_from_mem(&text, data.bytes.data(), data.bytes.size(), 0);
        if (error == 0) error = bounded.Finish(gpgme_op_verify_start(ctx, sig, text, nullptr));
        cancelled = bounded.Why();
        const gpgme_verify_result_t result = error == 0 ? gpgme_op_verify_result(ctx) : nullptr;
        if (result != nullptr)
            for (gpgme_signature_t s = result->signatures; s != nullptr; s = s->next)
                verdicts.push_back(FromGpgme(ctx, s, file));
        if (sig != nullptr) gpgme_data_release(sig);
        if (text != nullptr) gpgme_data_release(text);
    }
    gpgme_release(ctx);
    if (!cancelled.empty()) return unreadable(cancelled);
    if (error != 0) return unreadable(gpgme_strerror(error));
    // One verdict for each signature read: GnuPG said more or less than
    // the packets hold.
    if (verdicts.size() != packets.packets.size()) return unreadable(Translated("GnuPG read it otherwise"));
    return verdicts;
}

namespace {

struct SystemSigners {
    std::optional<GnuPgHome> all;   // every system keyring, as they are
    std::optional<GnuPgHome> ours;  // the known signers' keys alone
};

std::vector<std::string> SystemKeyrings() {
    std::vector<std::string> files;
    for (const std::string& folder : SystemKeyFolders()) {
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
            const std::string path = entry.path().string();
            // Binary keyrings, read where they are, as apt reads them; an
            // armored one of hundreds of keys would be imported key by key
            // on every run.
            std::string start;
            if (entry.path().extension() == ".gpg" && entry.is_regular_file(error) &&
                ReadFileStart(path, start, 64) == 0 && LooksLikeKeyring(start))
                files.push_back(path);
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

void MakeSystemSigners(SystemSigners& made) {
    std::vector<std::string> fingerprints;
    for (const KnownSigner& signer : KnownSigners())
        fingerprints.insert(fingerprints.end(), signer.openPgp.begin(), signer.openPgp.end());
    const std::vector<std::string> keyrings = SystemKeyrings();
    if (fingerprints.empty() || keyrings.empty()) return;
    made.all.emplace(keyrings);
    if (!made.all->Error().empty()) return;
    gpgme_ctx_t ctx = OfflineContext(made.all->Path());
    if (ctx == nullptr) return;
    std::vector<const char*> patterns;
    for (const std::string& f : fingerprints) patterns.push_back(f.c_str());
    patterns.push_back(nullptr);
    std::string exported;
    gpgme_data_t data = nullptr;
    if (gpgme_data_new(&data) == 0) {
        Bounded bounded(ctx, nullptr);
        if (bounded.Finish(gpgme_op_export_ext_start(ctx, patterns.data(), 0, data)) == 0) {
            std::size_t size = 0;
            char* bytes = gpgme_data_release_and_get_mem(data, &size);
            if (bytes != nullptr) exported.assign(bytes, size);
            gpgme_free(bytes);
        } else {
            gpgme_data_release(data);
        }
    }
    gpgme_release(ctx);
    const std::string file = made.all->Path() + "/known-signers.gpg";
    if (exported.empty() || !(std::ofstream(file, std::ios::binary) << exported)) return;
    made.ours.emplace(std::vector<std::string>{file});
    if (!made.ours->Error().empty()) made.ours.reset();
}

}  // namespace

const GnuPgHome* SystemSignersHome() {
    // Made once, when a signature's key is first looked for there, and kept
    // for the process's life: its folders go at exit.
    static SystemSigners signers;
    static std::once_flag made;
    std::call_once(made, [] { MakeSystemSigners(signers); });
    return signers.ours ? &*signers.ours : nullptr;
}

std::vector<KeyInFile> OpenPgpKeysIn(const std::string& keyFile) {
    const GnuPgHome own({keyFile});
    if (!own.Error().empty()) return {};
    return KeysInHome(own.Path());
}

std::vector<KeyInFile> KeysInHome(const std::string& home) {
    std::vector<KeyInFile> keys;
    gpgme_ctx_t ctx = OfflineContext(home);
    if (ctx == nullptr) return keys;
    {
        if (gpgme_op_keylist_start(ctx, nullptr, 0) == 0) {
            gpgme_key_t key = nullptr;
            while (gpgme_op_keylist_next(ctx, &key) == 0) {
                KeyInFile entry;
                if (key->fpr != nullptr) entry.fingerprint = key->fpr;
                for (gpgme_subkey_t sub = key->subkeys; sub != nullptr; sub = sub->next)
                    if (sub->fpr != nullptr) entry.subkeys.emplace_back(sub->fpr);
                for (gpgme_user_id_t uid = key->uids; uid != nullptr; uid = uid->next)
                    if (uid->uid != nullptr) entry.userIds.push_back(ShownText(uid->uid));
                keys.push_back(std::move(entry));
                gpgme_key_unref(key);
            }
            gpgme_op_keylist_end(ctx);
        }
    }
    gpgme_release(ctx);
    return keys;
}

bool ImportOpenPgp(std::string_view text, std::string& error) {
    gpgme_ctx_t ctx = OfflineContext({});
    if (ctx == nullptr) {
        error = Translated("GnuPG could not be started");
        return false;
    }
    gpgme_data_t data = nullptr;
    bool imported = false;
    if (gpgme_data_new_from_mem(&data, text.data(), text.size(), 0) == 0) {
        Bounded bounded(ctx, nullptr);
        const gpgme_error_t code = bounded.Finish(gpgme_op_import_start(ctx, data));
        const gpgme_import_result_t result = code == 0 ? gpgme_op_import_result(ctx) : nullptr;
        imported = result != nullptr && result->considered > 0 && result->not_imported == 0;
        if (!imported) error = code != 0 ? gpgme_strerror(code) : Translated("no OpenPGP key in it");
        gpgme_data_release(data);
    }
    gpgme_release(ctx);
    return imported;
}

}  // namespace quorlin::check
