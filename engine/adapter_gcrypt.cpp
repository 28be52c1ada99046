#include <gcrypt.h>

#include <cryptopp/cryptlib.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "hash_adapters.h"

namespace quorlin {
namespace {

// libgcrypt must be told once that it is initialised; only hashing is used,
// so no secure memory is needed.
void InitialiseOnce() {
    static const bool done = [] {
        if (gcry_check_version(GCRYPT_VERSION) == nullptr) throw std::runtime_error("libgcrypt is too old");
        gcry_control(GCRYCTL_DISABLE_SECMEM, 0);
        gcry_control(GCRYCTL_INITIALIZATION_FINISHED, 0);
        return true;
    }();
    (void)done;
}

class GcryptHash final : public CryptoPP::HashTransformation {
public:
    explicit GcryptHash(int algorithm) : m_algorithm(algorithm) {
        InitialiseOnce();
        if (gcry_md_open(&m_handle, algorithm, 0) != 0) throw std::runtime_error("libgcrypt has no such digest");
        m_size = gcry_md_get_algo_dlen(algorithm);
    }
    ~GcryptHash() override { gcry_md_close(m_handle); }
    GcryptHash(const GcryptHash&) = delete;
    GcryptHash& operator=(const GcryptHash&) = delete;

    std::string AlgorithmName() const override { return gcry_md_algo_name(m_algorithm); }
    unsigned int DigestSize() const override { return m_size; }

    void Update(const CryptoPP::byte* input, size_t length) override { gcry_md_write(m_handle, input, length); }

    void TruncatedFinal(CryptoPP::byte* digest, size_t size) override {
        ThrowIfInvalidTruncatedSize(size);
        const unsigned char* full = gcry_md_read(m_handle, m_algorithm);  // finalises
        if (full == nullptr) throw std::runtime_error("libgcrypt digest final failed");
        std::copy(full, full + size, digest);
        gcry_md_reset(m_handle);
    }

    void Restart() override { gcry_md_reset(m_handle); }

private:
    int m_algorithm;
    gcry_md_hd_t m_handle = nullptr;
    unsigned int m_size = 0;
};

}  // namespace

HashPtr MakeGcryptHash(int algorithm) { return std::make_unique<GcryptHash>(algorithm); }

}  // namespace quorlin
