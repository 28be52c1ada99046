#include <blake3.h>

#include <cryptopp/cryptlib.h>

#include <memory>

#include "hash_adapters.h"

namespace quorlin {
namespace {

// BLAKE3 in its plain hash mode. Its output is extendable: `bytes` of it are
// the digest, as b3sum --length gives them (the first 32 are the default
// digest).
class Blake3 final : public CryptoPP::HashTransformation {
public:
    explicit Blake3(unsigned bytes) : m_bytes(bytes) { Restart(); }

    void Update(const CryptoPP::byte* input, std::size_t length) override { blake3_hasher_update(&m_state, input, length); }
    unsigned int DigestSize() const override { return m_bytes; }
    void TruncatedFinal(CryptoPP::byte* digest, std::size_t size) override {
        ThrowIfInvalidTruncatedSize(size);
        blake3_hasher_finalize(&m_state, digest, size);
        Restart();
    }
    void Restart() override { blake3_hasher_init(&m_state); }
    std::string AlgorithmName() const override { return "BLAKE3"; }
    unsigned int OptimalBlockSize() const override { return BLAKE3_CHUNK_LEN; }

private:
    blake3_hasher m_state;
    unsigned m_bytes;
};

}  // namespace

HashPtr MakeBlake3(unsigned bytes) { return std::make_unique<Blake3>(bytes); }

}  // namespace quorlin
