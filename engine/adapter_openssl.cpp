#include <openssl/evp.h>
#include <openssl/crypto.h>
#include <openssl/provider.h>

#include <cryptopp/cryptlib.h>

#include <algorithm>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>

#include "hash_adapters.h"
#include "hash_libraries.h"
#include "shared_library.h"

namespace quorlin {
namespace {

// The EVP functions the adapter calls, from libcrypto opened on first use.
struct OpenSslApi {
    OpenSslApi() : library(SonameOf(library::kOpenSsl)) {
        QUORLIN_BIND(library, fetch, EVP_MD_fetch);
        QUORLIN_BIND(library, newContext, OSSL_LIB_CTX_new);
        QUORLIN_BIND(library, loadProvider, OSSL_PROVIDER_load);
        QUORLIN_BIND(library, newDigest, EVP_MD_CTX_new);
        QUORLIN_BIND(library, freeDigest, EVP_MD_CTX_free);
        QUORLIN_BIND(library, name, EVP_MD_get0_name);
        QUORLIN_BIND(library, size, EVP_MD_get_size);
        QUORLIN_BIND(library, blockSize, EVP_MD_get_block_size);
        QUORLIN_BIND(library, init, EVP_DigestInit_ex2);
        QUORLIN_BIND(library, update, EVP_DigestUpdate);
        QUORLIN_BIND(library, final, EVP_DigestFinal_ex);
        QUORLIN_BIND(library, version, OpenSSL_version);
        QUORLIN_BIND(library, initialise, OPENSSL_init_crypto);
        // The system's openssl.cnf is not read: it chooses providers and
        // policies for TLS and keys, nothing a digest needs, and reading it
        // was most of a short run's time (default and legacy providers are
        // loaded here as they are needed).
        initialise(OPENSSL_INIT_NO_LOAD_CONFIG, nullptr);
    }
    SharedLibrary library;
    decltype(&EVP_MD_fetch) fetch;
    decltype(&OSSL_LIB_CTX_new) newContext;
    decltype(&OSSL_PROVIDER_load) loadProvider;
    decltype(&EVP_MD_CTX_new) newDigest;
    decltype(&EVP_MD_CTX_free) freeDigest;
    decltype(&EVP_MD_get0_name) name;
    decltype(&EVP_MD_get_size) size;
    decltype(&EVP_MD_get_block_size) blockSize;
    decltype(&EVP_DigestInit_ex2) init;
    decltype(&EVP_DigestUpdate) update;
    decltype(&EVP_DigestFinal_ex) final;
    decltype(&OpenSSL_version) version;
    decltype(&OPENSSL_init_crypto) initialise;
};

const OpenSslApi& OpenSsl() {
    static const OpenSslApi api;
    return api;
}

// Every EVP_MD is fetched once and kept for the program's life: fetching is a
// provider look-up, far dearer than hashing one block.
const EVP_MD* FetchDigest(const char* name) {
    static std::mutex lock;
    static std::map<std::string, EVP_MD*> fetched;
    static OSSL_LIB_CTX* legacy = nullptr;
    std::lock_guard guard(lock);
    if (auto it = fetched.find(name); it != fetched.end()) return it->second;
    EVP_MD* md = OpenSsl().fetch(nullptr, name, nullptr);
    if (md == nullptr) {
        if (legacy == nullptr) {
            legacy = OpenSsl().newContext();
            if (legacy == nullptr || OpenSsl().loadProvider(legacy, "legacy") == nullptr ||
                OpenSsl().loadProvider(legacy, "default") == nullptr)
                throw std::runtime_error("OpenSSL's legacy provider is not available");
        }
        md = OpenSsl().fetch(legacy, name, nullptr);
    }
    if (md == nullptr) throw std::runtime_error(std::string("OpenSSL has no digest ") + name);
    fetched.emplace(name, md);
    return md;
}

class OpenSslHash final : public CryptoPP::HashTransformation {
public:
    explicit OpenSslHash(const char* name) : m_md(FetchDigest(name)), m_ctx(OpenSsl().newDigest()) {
        if (m_ctx == nullptr) throw std::bad_alloc();
        Start();
    }
    ~OpenSslHash() override { OpenSsl().freeDigest(m_ctx); }
    OpenSslHash(const OpenSslHash&) = delete;
    OpenSslHash& operator=(const OpenSslHash&) = delete;

    std::string AlgorithmName() const override { return OpenSsl().name(m_md); }
    unsigned int DigestSize() const override { return static_cast<unsigned int>(OpenSsl().size(m_md)); }
    unsigned int OptimalBlockSize() const override { return static_cast<unsigned int>(OpenSsl().blockSize(m_md)); }

    void Update(const CryptoPP::byte* input, size_t length) override {
        if (OpenSsl().update(m_ctx, input, length) != 1) throw std::runtime_error("OpenSSL digest update failed");
    }

    void TruncatedFinal(CryptoPP::byte* digest, size_t size) override {
        ThrowIfInvalidTruncatedSize(size);
        unsigned char full[EVP_MAX_MD_SIZE];
        if (OpenSsl().final(m_ctx, full, nullptr) != 1) throw std::runtime_error("OpenSSL digest final failed");
        std::copy(full, full + size, digest);
        Start();
    }

    void Restart() override { Start(); }

private:
    void Start() {
        if (OpenSsl().init(m_ctx, m_md, nullptr) != 1) throw std::runtime_error("OpenSSL digest init failed");
    }

    const EVP_MD* m_md;
    EVP_MD_CTX* m_ctx;
};

}  // namespace

HashPtr MakeOpenSslHash(const char* name) { return std::make_unique<OpenSslHash>(name); }

std::string OpenSslVersion() { return OpenSsl().version(OPENSSL_VERSION); }

}  // namespace quorlin
