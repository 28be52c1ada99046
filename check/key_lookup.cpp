#include "key_lookup.h"

#include <spawn.h>
#include <strings.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "gpgme_bounded.h"
#include "openpgp_verify.h"
#include "translation.h"

extern char** environ;

namespace quorlin::check {
namespace {

constexpr const char* kGnuPgDefault = "hkps://keys.openpgp.org";

std::string UsersDirmngrConf() {
    const char* home = std::getenv("GNUPGHOME");
    if (home != nullptr && *home != '\0') return std::string(home) + "/dirmngr.conf";
    const char* user = std::getenv("HOME");
    return user != nullptr && *user != '\0' ? std::string(user) + "/.gnupg/dirmngr.conf" : std::string();
}

bool IsFingerprint(const std::string& text) {
    return text.size() == 40 && std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isxdigit(c); });
}

// gpgconf --homedir HOME --launch or --kill dirmngr. It is started before
// GnuPG asks it: a dirmngr that gpg starts itself keeps gpg's status pipe
// open, and GPGME would wait on it long after the keys came. It ends with
// the lookup, not minutes later.
void Dirmngr(const std::string& home, const char* what) {
    const char* gpgconf = gpgme_get_dirinfo("gpgconf-name");
    if (gpgconf == nullptr) return;
    std::string homedir = home, action = what;
    char arg0[] = "gpgconf", arg1[] = "--homedir", arg4[] = "dirmngr";
    char* argv[] = {arg0, arg1, homedir.data(), action.data(), arg4, nullptr};
    pid_t pid = 0;
    if (posix_spawn(&pid, gpgconf, nullptr, nullptr, argv, environ) == 0) waitpid(pid, nullptr, 0);
}

// GPGME's receive operation run to its end, cancelled from a watch of its
// own when the user stops or the keyserver has not answered in time (a
// begun receive does not end under gpgme_wait_ext's polling).
gpgme_error_t ReceiveKeys(gpgme_ctx_t ctx, const char* ids[], VerificationStop* stop, std::string& why) {
    constexpr auto kPatience = std::chrono::seconds(60);
    std::mutex mutex;
    std::condition_variable ended;
    bool done = false;
    std::thread watch([&] {
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        std::unique_lock<std::mutex> lock(mutex);
        while (!done) {
            if (stop != nullptr && stop->Stopped()) {
                why = Translated("the check was stopped");
            } else if (std::chrono::steady_clock::now() >= deadline) {
                why = Fill(Translated("the keyserver did not answer in %1 seconds"), {std::to_string(kPatience.count())});
            } else {
                ended.wait_for(lock, std::chrono::milliseconds(200));
                continue;
            }
            gpgme_cancel_async(ctx);
            break;
        }
    });
    const gpgme_error_t error = gpgme_op_receive_keys(ctx, ids);
    {
        std::lock_guard<std::mutex> lock(mutex);
        done = true;
    }
    ended.notify_all();
    watch.join();
    return error;
}

}  // namespace

bool MayFindOnline(const SignatureVerdict& verdict) {
    return verdict.format == SignatureFormat::OpenPgp && verdict.status == SignatureStatus::UnknownKey &&
           IsFingerprint(verdict.fingerprint);
}

std::string DefaultKeyserver() {
    std::ifstream conf(UsersDirmngrConf());
    std::string line, found;
    while (std::getline(conf, line)) {
        std::istringstream words(line);
        std::string option, value;
        if (words >> option >> value && option == "keyserver") found = value;
    }
    return found.empty() ? kGnuPgDefault : found;
}

FoundKey FindKeyOnline(const std::string& fingerprint, const std::string& keyserver, VerificationStop* stop) {
    FoundKey found;
    found.keyserver = keyserver.empty() ? DefaultKeyserver() : keyserver;
    if (!IsFingerprint(fingerprint)) {
        found.error = Translated("the signature names its key by a key ID alone, which any key may have");
        return found;
    }
    const GnuPgHome home{GnuPgHome::Empty{}};
    if (!home.Error().empty()) {
        found.error = home.Error();
        return found;
    }
    // The user's own dirmngr settings (a proxy, a keyserver), or the
    // keyserver named.
    {
        std::ofstream conf(home.Path() + "/dirmngr.conf");
        if (keyserver.empty()) conf << std::ifstream(UsersDirmngrConf()).rdbuf();
        conf << "\nkeyserver " << found.keyserver << "\n";
    }
    gpgme_ctx_t ctx = nullptr;
    if (!GpgmeReady() || gpgme_new(&ctx) != 0) {
        found.error = Translated("GnuPG could not be started");
        return found;
    }
    Dirmngr(home.Path(), "--launch");
    gpgme_set_protocol(ctx, GPGME_PROTOCOL_OpenPGP);
    gpgme_ctx_set_engine_info(ctx, GPGME_PROTOCOL_OpenPGP, nullptr, home.Path().c_str());
    const char* ids[] = {fingerprint.c_str(), nullptr};
    std::string why;
    const gpgme_error_t error = ReceiveKeys(ctx, ids, stop, why);
    // GnuPG itself refuses a key of another fingerprint than the one asked
    // for: it came back, but was not taken.
    const gpgme_import_result_t received = error == 0 ? gpgme_op_import_result(ctx) : nullptr;
    const bool sentSomething = received != nullptr && received->considered > 0;
    found.keys = KeysInHome(home.Path());
    const auto theOne = std::find_if(found.keys.begin(), found.keys.end(), [&fingerprint](const KeyInFile& k) {
        return strcasecmp(k.fingerprint.c_str(), fingerprint.c_str()) == 0;
    });
    if (theOne != found.keys.end()) {
        gpgme_data_t data = nullptr;
        gpgme_set_armor(ctx, 1);
        if (gpgme_data_new(&data) == 0) {
            Bounded bounded(ctx, stop);
            if (bounded.Finish(gpgme_op_export_start(ctx, theOne->fingerprint.c_str(), 0, data)) == 0) {
                std::size_t size = 0;
                char* bytes = gpgme_data_release_and_get_mem(data, &size);
                if (bytes != nullptr) found.armored.assign(bytes, size);
                gpgme_free(bytes);
            } else {
                gpgme_data_release(data);
            }
        }
    }
    gpgme_release(ctx);
    Dirmngr(home.Path(), "--kill");
    if (!found.armored.empty()) return found;
    if (!why.empty())
        found.error = why;
    else if (!found.keys.empty() || sentSomething)
        found.error = Fill(Translated("%1 sent another key than the signature's"), {found.keyserver});
    else if (error != 0 && gpgme_err_code(error) != GPG_ERR_NO_DATA && gpgme_err_code(error) != GPG_ERR_NOT_FOUND)
        found.error = Fill(Translated("%1 could not be asked: %2"), {found.keyserver, gpgme_strerror(error)});
    else
        found.error = Fill(Translated("%1 has no key of this fingerprint"), {found.keyserver});
    return found;
}

bool ImportFoundKey(const FoundKey& found, std::string& error) {
    if (found.armored.empty()) {
        error = found.error;
        return false;
    }
    return ImportOpenPgp(found.armored, error);
}

}  // namespace quorlin::check
