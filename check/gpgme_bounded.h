// GPGME operations that cannot hang a check: each begun one is run to its
// end one short wait at a time, and cancelled when the user stops or when
// GnuPG has done nothing for a while. Internal to the signature code.
#pragma once

#include <gpgme.h>

#include <chrono>
#include <string>

#include "list_signature.h"
#include "translation.h"

namespace quorlin::check {

// GnuPG doing nothing for this long has hung (a signature it waits on
// data for, a keyserver it was told to ask): the operation is cancelled and
// the signature is unreadable, said so.
inline constexpr auto kQuiet = std::chrono::seconds(20);

// An operation begun (gpgme_op_*_start) run to its end on this thread, one
// wait of at most a second at a time, so that it can be cancelled between
// them: when the user stops the check, or when GnuPG has moved no data for
// kQuiet. `why` then says which.
class Bounded {
public:
    Bounded(gpgme_ctx_t ctx, VerificationStop* stop) : m_ctx(ctx), m_stop(stop) {}

    // Data moved between GnuPG and the program.
    void Moved() { m_last = std::chrono::steady_clock::now(); }

    gpgme_error_t Finish(gpgme_error_t started) {
        if (started != 0) return started;
        for (;;) {
            gpgme_error_t status = 0, operation = 0;
            // Not hanging: GPGME waits once for GnuPG, for a second at most.
            if (gpgme_wait_ext(m_ctx, &status, &operation, 0) == m_ctx) return status != 0 ? status : operation;
            if (status != 0) return status;
            if (m_stop != nullptr && m_stop->Stopped()) {
                m_why = Translated("the check was stopped");
            } else if (std::chrono::steady_clock::now() - m_last >= kQuiet) {
                m_why = Fill(Translated("GnuPG did nothing for %1 seconds"), {std::to_string(kQuiet.count())});
            } else {
                continue;
            }
            gpgme_cancel(m_ctx);
            return gpg_error(GPG_ERR_CANCELED);
        }
    }

    const std::string& Why() const { return m_why; }

private:
    gpgme_ctx_t m_ctx;
    VerificationStop* m_stop;
    std::chrono::steady_clock::time_point m_last = std::chrono::steady_clock::now();
    std::string m_why;
};

// A GPGME context on the keyring `home` ("" for the user's), offline: no
// keyserver, no WKD, whatever gpg.conf asks. Null when GnuPG cannot start.
gpgme_ctx_t OfflineContext(const std::string& home);

}  // namespace quorlin::check
