#include <openssl/evp.h>
#include <openssl/provider.h>

#include <cryptopp/cryptlib.h>

#include <algorithm>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>

#include "hash_adapters.h"

namespace quorlin {
namespace {

// Every EVP_MD is fetched once and kept for the program's life: fetching is a
// provider look-up, far dearer than hashing one block.
const EVP_MD* FetchDigest(const char* name) {
    static std::mutex lock;
    static std::map<std::string, EVP_MD*> fetched;
    static OSSL_LIB_CTX* legacy = nullptr;
    std::lock_guard guard(lock);
    if (auto it = fetched.find(name); it != fetched.end()) return it->second;
    EVP_MD* md = EVP_MD_fetch(nullptr, name, nullptr);
    if (md == nullptr) {
        if (legacy == nullptr) {
            legacy = OSSL_LIB_CTX_new();
            if (legacy == nullptr || OSSL_PROVIDER_load(legacy, "legacy") == nullptr ||
                OSSL_PROVIDER_load(legacy, "default") == nullptr)
                throw std::runtime_error("OpenSSL's legacy provider is not available");
        }
        md = EVP_MD_fetch(legacy, name, nullptr);
    }
    if (md == nullptr) throw std::runtime_error(std::string("OpenSSL has no digest ") + name);
    fetched.emplace(name, md);
    return md;
}

class OpenSslHash final : public CryptoPP::HashTransformation {
public:
    explicit OpenSslHash(const char* name) : m_md(FetchDigest(name)), m_ctx(EVP_MD_CTX_new()) {
        if (m_ctx == nullptr) throw std::bad_alloc();
        Start();
    }
    ~OpenSslHash() override { EVP_MD_CTX_free(m_ctx); }
    OpenSslHash(const OpenSslHash&) = delete;
    OpenSslHash& operator=(const OpenSslHash&) = delete;

    std::string AlgorithmName() const override { return EVP_MD_get0_name(m_md); }
    unsigned int DigestSize() const override { return static_cast<unsigned int>(EVP_MD_get_size(m_md)); }
    unsigned int OptimalBlockSize() const override { return static_cast<unsigned int>(EVP_MD_get_block_size(m_md)); }

    void Update(const CryptoPP::byte* input, size_t length) override {
        if (EVP_DigestUpdate(m_ctx, input, length) != 1) throw std::runtime_error("OpenSSL digest update failed");
    }

    void TruncatedFinal(CryptoPP::byte* digest, size_t size) override {
        ThrowIfInvalidTruncatedSize(size);
        unsigned char full[EVP_MAX_MD_SIZE];
        if (EVP_DigestFinal_ex(m_ctx, full, nullptr) != 1) throw std::runtime_error("OpenSSL digest final failed");
        std::copy(full, full + size, digest);
        Start();
    }

    void Restart() override { Start(); }

private:
    void Start() {
        if (EVP_DigestInit_ex2(m_ctx, m_md, nullptr) != 1) throw std::runtime_error("OpenSSL digest init failed");
    }

    const EVP_MD* m_md;
    EVP_MD_CTX* m_ctx;
};

}  // namespace

HashPtr MakeOpenSslHash(const char* name) { return std::make_unique<OpenSslHash>(name); }

}  // namespace quorlin
