#include <xxhash.h>

#include <cryptopp/cryptlib.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "hash_adapters.h"
#include "hash_libraries.h"
#include "shared_library.h"

namespace quorlin {
namespace {

// The streaming functions of libxxhash, opened on first use.
struct XxhashApi {
    XxhashApi() : library(SonameOf(library::kXxhash)) {
        QUORLIN_BIND(library, new32, XXH32_createState);
        QUORLIN_BIND(library, free32, XXH32_freeState);
        QUORLIN_BIND(library, reset32, XXH32_reset);
        QUORLIN_BIND(library, update32, XXH32_update);
        QUORLIN_BIND(library, digest32, XXH32_digest);
        QUORLIN_BIND(library, canonical32, XXH32_canonicalFromHash);
        QUORLIN_BIND(library, new64, XXH64_createState);
        QUORLIN_BIND(library, free64, XXH64_freeState);
        QUORLIN_BIND(library, reset64, XXH64_reset);
        QUORLIN_BIND(library, update64, XXH64_update);
        QUORLIN_BIND(library, digest64, XXH64_digest);
        QUORLIN_BIND(library, canonical64, XXH64_canonicalFromHash);
        QUORLIN_BIND(library, new3, XXH3_createState);
        QUORLIN_BIND(library, free3, XXH3_freeState);
        QUORLIN_BIND(library, reset3, XXH3_64bits_reset);
        // XXH3's updates that pick SSE2, AVX2 or AVX-512 at run time, where
        // the library has them (xxHash 0.8 built with its x86 dispatcher, as
        // Debian builds it): the plain ones use only what every x86-64 has.
        update3 = library.Find<decltype(&XXH3_64bits_update)>("XXH3_64bits_update_dispatch");
        if (update3 == nullptr) QUORLIN_BIND(library, update3, XXH3_64bits_update);
        QUORLIN_BIND(library, digest3, XXH3_64bits_digest);
        QUORLIN_BIND(library, reset128, XXH3_128bits_reset);
        update128 = library.Find<decltype(&XXH3_128bits_update)>("XXH3_128bits_update_dispatch");
        if (update128 == nullptr) QUORLIN_BIND(library, update128, XXH3_128bits_update);
        QUORLIN_BIND(library, digest128, XXH3_128bits_digest);
        QUORLIN_BIND(library, canonical128, XXH128_canonicalFromHash);
    }
    SharedLibrary library;
    decltype(&XXH32_createState) new32;
    decltype(&XXH32_freeState) free32;
    decltype(&XXH32_reset) reset32;
    decltype(&XXH32_update) update32;
    decltype(&XXH32_digest) digest32;
    decltype(&XXH32_canonicalFromHash) canonical32;
    decltype(&XXH64_createState) new64;
    decltype(&XXH64_freeState) free64;
    decltype(&XXH64_reset) reset64;
    decltype(&XXH64_update) update64;
    decltype(&XXH64_digest) digest64;
    decltype(&XXH64_canonicalFromHash) canonical64;
    decltype(&XXH3_createState) new3;
    decltype(&XXH3_freeState) free3;
    decltype(&XXH3_64bits_reset) reset3;
    decltype(&XXH3_64bits_update) update3;
    decltype(&XXH3_64bits_digest) digest3;
    decltype(&XXH3_128bits_reset) reset128;
    decltype(&XXH3_128bits_update) update128;
    decltype(&XXH3_128bits_digest) digest128;
    decltype(&XXH128_canonicalFromHash) canonical128;
};

const XxhashApi& Xxhash() {
    static const XxhashApi api;
    return api;
}

// One xxHash variant behind HashTransformation; the digest is the hash's
// canonical form (most significant byte first), as xxhsum prints it.
template <class Traits>
class XxHash final : public CryptoPP::HashTransformation {
public:
    XxHash() : m_state(Traits::Create()) {
        if (m_state == nullptr) throw std::bad_alloc();
        Restart();
    }
    ~XxHash() override { Traits::Free(m_state); }
    XxHash(const XxHash&) = delete;
    XxHash& operator=(const XxHash&) = delete;

    std::string AlgorithmName() const override { return Traits::kName; }
    unsigned int DigestSize() const override { return Traits::kBytes; }

    void Update(const CryptoPP::byte* input, size_t length) override {
        if (Traits::Update(m_state, input, length) != XXH_OK) throw std::runtime_error("xxHash update failed");
    }

    void TruncatedFinal(CryptoPP::byte* digest, size_t size) override {
        ThrowIfInvalidTruncatedSize(size);
        CryptoPP::byte full[Traits::kBytes];
        Traits::Canonical(m_state, full);
        std::copy(full, full + size, digest);
        Restart();
    }

    void Restart() override {
        if (Traits::Reset(m_state) != XXH_OK) throw std::runtime_error("xxHash reset failed");
    }

private:
    typename Traits::State* m_state;
};

struct Xxh32 {
    using State = XXH32_state_t;
    static constexpr const char* kName = "XXH32";
    static constexpr unsigned kBytes = 4;
    static State* Create() { return Xxhash().new32(); }
    static void Free(State* s) { Xxhash().free32(s); }
    static XXH_errorcode Reset(State* s) { return Xxhash().reset32(s, 0); }
    static XXH_errorcode Update(State* s, const void* p, size_t n) { return Xxhash().update32(s, p, n); }
    static void Canonical(State* s, CryptoPP::byte* out) {
        XXH32_canonical_t c;
        Xxhash().canonical32(&c, Xxhash().digest32(s));
        std::copy(c.digest, c.digest + kBytes, out);
    }
};
struct Xxh64 {
    using State = XXH64_state_t;
    static constexpr const char* kName = "XXH64";
    static constexpr unsigned kBytes = 8;
    static State* Create() { return Xxhash().new64(); }
    static void Free(State* s) { Xxhash().free64(s); }
    static XXH_errorcode Reset(State* s) { return Xxhash().reset64(s, 0); }
    static XXH_errorcode Update(State* s, const void* p, size_t n) { return Xxhash().update64(s, p, n); }
    static void Canonical(State* s, CryptoPP::byte* out) {
        XXH64_canonical_t c;
        Xxhash().canonical64(&c, Xxhash().digest64(s));
        std::copy(c.digest, c.digest + kBytes, out);
    }
};
struct Xxh3 {
    using State = XXH3_state_t;
    static constexpr const char* kName = "XXH3";
    static constexpr unsigned kBytes = 8;
    static State* Create() { return Xxhash().new3(); }
    static void Free(State* s) { Xxhash().free3(s); }
    static XXH_errorcode Reset(State* s) { return Xxhash().reset3(s); }
    static XXH_errorcode Update(State* s, const void* p, size_t n) { return Xxhash().update3(s, p, n); }
    static void Canonical(State* s, CryptoPP::byte* out) {
        XXH64_canonical_t c;  // XXH3's 64 bits are written as XXH64's
        Xxhash().canonical64(&c, Xxhash().digest3(s));
        std::copy(c.digest, c.digest + kBytes, out);
    }
};
struct Xxh128 {
    using State = XXH3_state_t;
    static constexpr const char* kName = "XXH128";
    static constexpr unsigned kBytes = 16;
    static State* Create() { return Xxhash().new3(); }
    static void Free(State* s) { Xxhash().free3(s); }
    static XXH_errorcode Reset(State* s) { return Xxhash().reset128(s); }
    static XXH_errorcode Update(State* s, const void* p, size_t n) { return Xxhash().update128(s, p, n); }
    static void Canonical(State* s, CryptoPP::byte* out) {
        XXH128_canonical_t c;
        Xxhash().canonical128(&c, Xxhash().digest128(s));
        std::copy(c.digest, c.digest + kBytes, out);
    }
};

}  // namespace

HashPtr MakeXxh32() { return std::make_unique<XxHash<Xxh32>>(); }
HashPtr MakeXxh64() { return std::make_unique<XxHash<Xxh64>>(); }
HashPtr MakeXxh3() { return std::make_unique<XxHash<Xxh3>>(); }
HashPtr MakeXxh128() { return std::make_unique<XxHash<Xxh128>>(); }

}  // namespace quorlin
