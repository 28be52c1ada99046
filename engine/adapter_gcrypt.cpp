/*
 * Puts libgcrypt's digests behind Crypto++'s HashTransformation, chosen by libgcrypt's algorithm
 * number. The first call to Gcrypt() opens the library, binds its functions and finishes its
 * initialisation; a GcryptHash then holds one digest handle from construction to destruction.
 * Update feeds bytes into that handle, and TruncatedFinal reads the digest out of it and resets it
 * for the next message.
 */
#include <gcrypt.h>

#include <cryptopp/cryptlib.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "hash_adapters.h"
#include "hash_libraries.h"
#include "shared_library.h"

namespace quorlin {
namespace {

// The functions the adapter calls, from libgcrypt opened on first use. The
// library must be told once that it is initialised; only hashing is used, so
// no secure memory is needed.
struct GcryptApi {
    GcryptApi() : library(SonameOf(library::kGcrypt)) {
        decltype(&gcry_control) control;
        QUORLIN_BIND(library, checkVersion, gcry_check_version);
        QUORLIN_BIND(library, control, gcry_control);
        QUORLIN_BIND(library, open, gcry_md_open);
        QUORLIN_BIND(library, close, gcry_md_close);
        QUORLIN_BIND(library, write, gcry_md_write);
        QUORLIN_BIND(library, read, gcry_md_read);
        QUORLIN_BIND(library, reset, gcry_md_reset);
        QUORLIN_BIND(library, length, gcry_md_get_algo_dlen);
        QUORLIN_BIND(library, name, gcry_md_algo_name);
        // libgcrypt wants this call before its other functions, as it also sets the library up.
        // Given the header's version, it returns null when the loaded library is older, which
        // stops the mismatch before a handle is opened.
        if (checkVersion(GCRYPT_VERSION) == nullptr) throw std::runtime_error("libgcrypt is too old");
        // Secure memory has to be switched off before initialisation is declared finished.
        control(GCRYCTL_DISABLE_SECMEM, 0);
        control(GCRYCTL_INITIALIZATION_FINISHED, 0);
    }
    SharedLibrary library;
    decltype(&gcry_check_version) checkVersion;
    decltype(&gcry_md_open) open;
    decltype(&gcry_md_close) close;
    decltype(&gcry_md_write) write;
    decltype(&gcry_md_read) read;
    decltype(&gcry_md_reset) reset;
    decltype(&gcry_md_get_algo_dlen) length;
    decltype(&gcry_md_algo_name) name;

};

const GcryptApi& Gcrypt() {
    static const GcryptApi api;
    return api;
}

class GcryptHash final : public CryptoPP::HashTransformation {
public:
    explicit GcryptHash(int algorithm) : m_algorithm(algorithm) {
        if (Gcrypt().open(&m_handle, algorithm, 0) != 0) throw std::runtime_error("libgcrypt has no such digest");
        m_size = Gcrypt().length(algorithm);
    }
    ~GcryptHash() override { Gcrypt().close(m_handle); }
    // A copied object would close the same handle a second time.
    GcryptHash(const GcryptHash&) = delete;
    GcryptHash& operator=(const GcryptHash&) = delete;

    std::string AlgorithmName() const override { return Gcrypt().name(m_algorithm); }
    unsigned int DigestSize() const override { return m_size; }

    void Update(const CryptoPP::byte* input, size_t length) override { Gcrypt().write(m_handle, input, length); }

    void TruncatedFinal(CryptoPP::byte* digest, size_t size) override {
        ThrowIfInvalidTruncatedSize(size);
        const unsigned char* full = Gcrypt().read(m_handle, m_algorithm);  // finalises
        if (full == nullptr) throw std::runtime_error("libgcrypt digest final failed");
        // The digest lies in memory owned by the handle, so it is copied out before the reset
        // clears it.
        std::copy(full, full + size, digest);
        Gcrypt().reset(m_handle);
    }

    void Restart() override { Gcrypt().reset(m_handle); }

private:
    int m_algorithm;
    gcry_md_hd_t m_handle = nullptr;
    unsigned int m_size = 0;
};

}  // namespace

HashPtr MakeGcryptHash(int algorithm) { return std::make_unique<GcryptHash>(algorithm); }

// Given null, the check compares nothing and returns the loaded library's version text.
std::string GcryptVersion() { return Gcrypt().checkVersion(nullptr); }

}  // namespace quorlin
