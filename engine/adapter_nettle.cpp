#include <nettle/nettle-meta.h>

#include <cryptopp/cryptlib.h>

#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>

#include "hash_adapters.h"
#include "hash_libraries.h"
#include "shared_library.h"

namespace quorlin {
namespace {

const SharedLibrary& Nettle() {
    static const SharedLibrary library(SonameOf(library::kNettle));
    return library;
}

const nettle_hash* FindNettleHash(const char* name) {
    const auto hashes = Nettle().Get<decltype(&nettle_get_hashes)>("nettle_get_hashes");
    for (const nettle_hash* const* h = hashes(); *h != nullptr; ++h)
        if (std::strcmp((*h)->name, name) == 0) return *h;
    // MD2 and MD4 are not in nettle's list of hashes, only exported by name.
    if (std::strcmp(name, "md2") == 0) return Nettle().Get<const nettle_hash*>("nettle_md2");
    if (std::strcmp(name, "md4") == 0) return Nettle().Get<const nettle_hash*>("nettle_md4");
    throw std::runtime_error(std::string("nettle has no hash ") + name);
}

class NettleHash final : public CryptoPP::HashTransformation {
public:
    explicit NettleHash(const char* name)
        : m_hash(FindNettleHash(name)), m_context(new std::max_align_t[(m_hash->context_size + sizeof(std::max_align_t) - 1) / sizeof(std::max_align_t)]) {
        m_hash->init(m_context.get());
    }

    std::string AlgorithmName() const override { return m_hash->name; }
    unsigned int DigestSize() const override { return m_hash->digest_size; }
    unsigned int OptimalBlockSize() const override { return m_hash->block_size; }

    void Update(const CryptoPP::byte* input, size_t length) override { m_hash->update(m_context.get(), length, input); }

    // nettle's digest function restarts the context itself.
    void TruncatedFinal(CryptoPP::byte* digest, size_t size) override {
        ThrowIfInvalidTruncatedSize(size);
        m_hash->digest(m_context.get(), size, digest);
    }

    void Restart() override { m_hash->init(m_context.get()); }

private:
    const nettle_hash* m_hash;
    std::unique_ptr<std::max_align_t[]> m_context;
};

}  // namespace

HashPtr MakeNettleHash(const char* name) { return std::make_unique<NettleHash>(name); }

}  // namespace quorlin
