/*
 * Offers BLAKE2b and BLAKE2s from libb2 as Crypto++ hashes, each in the build libb2 picks for the
 * processor and in its portable C build. Libb2() holds the function pointers, and four small
 * structs of static calls each select a state type, a longest digest and three of those pointers.
 * Libb2Hash takes one of the structs as its template argument, so the choice of build is made at
 * compile time. Its state is initialised on construction and again after a digest is taken.
 */
#include <blake2.h>

#include <cryptopp/cryptlib.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "hash_adapters.h"
#include "hash_libraries.h"
#include "shared_library.h"

namespace quorlin {
namespace {

// libb2, the BLAKE2 authors' own library, opened on first use.
//
// Debian builds it "fat": the names of its header pick one of its SIMD builds
// (SSE2 to AVX, XOP) for the processor, and each build is also exported under
// its own suffix. On recent x86-64 processors the portable C build (`_ref`)
// is about twice as fast as every SIMD one (1.1 GB/s against 0.5 for
// BLAKE2b), so it is a candidate of its own. A libb2 built without the
// suffixed names simply lacks that candidate.
struct Libb2Api {
    Libb2Api() : library(SonameOf(library::kLibb2)) {
        QUORLIN_BIND(library, initB, blake2b_init);
        QUORLIN_BIND(library, updateB, blake2b_update);
        QUORLIN_BIND(library, finalB, blake2b_final);
        QUORLIN_BIND(library, initS, blake2s_init);
        QUORLIN_BIND(library, updateS, blake2s_update);
        QUORLIN_BIND(library, finalS, blake2s_final);
        // The suffixed names are looked up by string and given the types of the plain functions,
        // whose signatures they share. They are optional, so a pointer here may be null, and
        // Present() has to be asked before one is called.
        initBPortable = library.Find<decltype(&blake2b_init)>("blake2b_init_ref");
        updateBPortable = library.Find<decltype(&blake2b_update)>("blake2b_update_ref");
        finalBPortable = library.Find<decltype(&blake2b_final)>("blake2b_final_ref");
        initSPortable = library.Find<decltype(&blake2s_init)>("blake2s_init_ref");
        updateSPortable = library.Find<decltype(&blake2s_update)>("blake2s_update_ref");
        finalSPortable = library.Find<decltype(&blake2s_final)>("blake2s_final_ref");
    }
    SharedLibrary library;
    decltype(&blake2b_init) initB;
    decltype(&blake2b_update) updateB;
    decltype(&blake2b_final) finalB;
    decltype(&blake2s_init) initS;
    decltype(&blake2s_update) updateS;
    decltype(&blake2s_final) finalS;
    decltype(&blake2b_init) initBPortable;
    decltype(&blake2b_update) updateBPortable;
    decltype(&blake2b_final) finalBPortable;
    decltype(&blake2s_init) initSPortable;
    decltype(&blake2s_update) updateSPortable;
    decltype(&blake2s_final) finalSPortable;
};

const Libb2Api& Libb2() {
    static const Libb2Api api;
    return api;
}

// The digest length is a parameter of BLAKE2 (b2sum -l), set when the state
// starts.
struct Blake2bCalls {
    using State = blake2b_state;
    static constexpr unsigned kLongest = BLAKE2B_OUTBYTES;
    static constexpr const char* kName = "BLAKE2b (libb2)";
    static int Init(State* s, size_t n) { return Libb2().initB(s, n); }
    static int Update(State* s, const uint8_t* p, size_t n) { return Libb2().updateB(s, p, n); }
    static int Final(State* s, uint8_t* out, size_t n) { return Libb2().finalB(s, out, n); }
};
struct Blake2sCalls {
    using State = blake2s_state;
    static constexpr unsigned kLongest = BLAKE2S_OUTBYTES;
    static constexpr const char* kName = "BLAKE2s (libb2)";
    static int Init(State* s, size_t n) { return Libb2().initS(s, n); }
    static int Update(State* s, const uint8_t* p, size_t n) { return Libb2().updateS(s, p, n); }
    static int Final(State* s, uint8_t* out, size_t n) { return Libb2().finalS(s, out, n); }
};
// State and kLongest come from the base; the name and the three calls hide the base's. Nothing is
// virtual: the hiding works because Libb2Hash names the struct itself as Calls.
struct PortableBlake2bCalls : Blake2bCalls {
    static constexpr const char* kName = "BLAKE2b (libb2, portable C)";
    // All three are required, since a message needs each of them and one state should stay with
    // one build from start to finish.
    static bool Present() { return Libb2().initBPortable && Libb2().updateBPortable && Libb2().finalBPortable; }
    static int Init(State* s, size_t n) { return Libb2().initBPortable(s, n); }
    static int Update(State* s, const uint8_t* p, size_t n) { return Libb2().updateBPortable(s, p, n); }
    static int Final(State* s, uint8_t* out, size_t n) { return Libb2().finalBPortable(s, out, n); }
};
struct PortableBlake2sCalls : Blake2sCalls {
    static constexpr const char* kName = "BLAKE2s (libb2, portable C)";
    static bool Present() { return Libb2().initSPortable && Libb2().updateSPortable && Libb2().finalSPortable; }
    static int Init(State* s, size_t n) { return Libb2().initSPortable(s, n); }
    static int Update(State* s, const uint8_t* p, size_t n) { return Libb2().updateSPortable(s, p, n); }
    static int Final(State* s, uint8_t* out, size_t n) { return Libb2().finalSPortable(s, out, n); }
};

template <class Calls>
class Libb2Hash final : public CryptoPP::HashTransformation {
public:
    explicit Libb2Hash(unsigned bytes) : m_bytes(bytes) {
        // The length is checked before it reaches libb2: BLAKE2b takes 1 to 64 bytes and BLAKE2s 1
        // to 32, so 0 or 65 throws here.
        if (bytes == 0 || bytes > Calls::kLongest) throw std::invalid_argument("no BLAKE2 digest of that length");
        // Just the portable structs have Present(); for the others the condition is false and the
        // check is not compiled at all. It must come before Restart(), which would otherwise call
        // through a null pointer.
        if constexpr (requires { Calls::Present(); }) {
            if (!Calls::Present()) throw std::runtime_error("this libb2 has no portable C build");
        }
        Restart();
    }
    std::string AlgorithmName() const override { return Calls::kName; }
    unsigned int DigestSize() const override { return m_bytes; }
    void Update(const CryptoPP::byte* input, size_t length) override {
        if (Calls::Update(&m_state, input, length) != 0) throw std::runtime_error("libb2 could not hash");
    }
    void TruncatedFinal(CryptoPP::byte* digest, size_t size) override {
        ThrowIfInvalidTruncatedSize(size);
        CryptoPP::byte whole[Calls::kLongest];
        // Finishing uses the full m_bytes the state was started with, not `size`, because BLAKE2
        // mixes the digest length into its result. Asking a 32-byte hash for 20 bytes thus gives
        // the first 20 of the 32-byte digest, which differs from a BLAKE2 digest made with length
        // 20.
        if (Calls::Final(&m_state, whole, m_bytes) != 0) throw std::runtime_error("libb2 could not finish");
        std::copy(whole, whole + size, digest);
        Restart();
    }
    void Restart() override {
        // Runs for each new message, so m_bytes must be set before the constructor calls it.
        if (Calls::Init(&m_state, m_bytes) != 0) throw std::runtime_error("libb2 could not start");
    }

private:
    // Held by value, so there is no handle to free and no destructor is needed.
    typename Calls::State m_state;
    unsigned m_bytes;
};

}  // namespace

HashPtr MakeLibb2Blake2b(unsigned bytes) { return std::make_unique<Libb2Hash<Blake2bCalls>>(bytes); }
HashPtr MakeLibb2Blake2s() { return std::make_unique<Libb2Hash<Blake2sCalls>>(BLAKE2S_OUTBYTES); }
HashPtr MakeLibb2PortableBlake2b(unsigned bytes) { return std::make_unique<Libb2Hash<PortableBlake2bCalls>>(bytes); }
HashPtr MakeLibb2PortableBlake2s() {
    return std::make_unique<Libb2Hash<PortableBlake2sCalls>>(BLAKE2S_OUTBYTES);
}

}  // namespace quorlin
