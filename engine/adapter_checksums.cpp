#include <isa-l/crc.h>
#include <isa-l/igzip_lib.h>
#include <zlib.h>

#include <cryptopp/cryptlib.h>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include <algorithm>
#include <limits>
#include <string>

#include "hash_adapters.h"
#include "hash_libraries.h"
#include "shared_library.h"

namespace quorlin {
namespace {

// The checksum functions, from ISA-L and zlib opened on first use.
struct IsalApi {
    IsalApi() : library(SonameOf(library::kIsal)) {
        QUORLIN_BIND(library, crc32, crc32_gzip_refl);
        QUORLIN_BIND(library, crc32Normal, crc32_ieee);
        QUORLIN_BIND(library, crc32c, crc32_iscsi);
        QUORLIN_BIND(library, adler32, isal_adler32);
    }
    SharedLibrary library;
    decltype(&crc32_gzip_refl) crc32;
    decltype(&crc32_ieee) crc32Normal;
    decltype(&crc32_iscsi) crc32c;
    decltype(&isal_adler32) adler32;
};
const IsalApi& Isal() {
    static const IsalApi api;
    return api;
}

struct ZlibApi {
    ZlibApi() : library(SonameOf(library::kZlib)) {
        crc32 = library.Get<decltype(&::crc32)>("crc32");
        adler32 = library.Get<decltype(&::adler32)>("adler32");
    }
    SharedLibrary library;
    decltype(&::crc32) crc32;
    decltype(&::adler32) adler32;
};
const ZlibApi& Zlib() {
    static const ZlibApi api;
    return api;
}

// A 32-bit checksum kept as a running value by a function of the form
// value = f(value, bytes, length), like zlib's crc32 and adler32.
template <class Traits>
class Checksum32 final : public CryptoPP::HashTransformation {
public:
    std::string AlgorithmName() const override { return Traits::kName; }
    unsigned int DigestSize() const override { return 4; }

    void Update(const CryptoPP::byte* input, size_t length) override { m_value = Traits::Add(m_value, input, length); }

    void TruncatedFinal(CryptoPP::byte* digest, size_t size) override {
        ThrowIfInvalidTruncatedSize(size);
        CryptoPP::byte bytes[4];
        Traits::Write(m_value, bytes);
        std::copy(bytes, bytes + size, digest);
        m_value = Traits::kStart;
    }

    void Restart() override { m_value = Traits::kStart; }

private:
    std::uint32_t m_value = Traits::kStart;
};

void LeastSignificantFirst(std::uint32_t v, CryptoPP::byte* out) {
    for (int i = 0; i < 4; ++i) out[i] = static_cast<CryptoPP::byte>(v >> (8 * i));
}
void MostSignificantFirst(std::uint32_t v, CryptoPP::byte* out) {
    for (int i = 0; i < 4; ++i) out[i] = static_cast<CryptoPP::byte>(v >> (24 - 8 * i));
}

// zlib takes lengths as uInt: feed very long inputs in pieces.
template <class Fn>
std::uint32_t InPieces(Fn fn, std::uint32_t value, const CryptoPP::byte* input, size_t length) {
    constexpr size_t kMost = std::numeric_limits<uInt>::max();
    while (length > kMost) {
        value = static_cast<std::uint32_t>(fn(value, input, static_cast<uInt>(kMost)));
        input += kMost;
        length -= kMost;
    }
    return static_cast<std::uint32_t>(fn(value, input, static_cast<uInt>(length)));
}

struct IsalCrc32 {
    static constexpr const char* kName = "CRC32 (ISA-L)";
    static constexpr std::uint32_t kStart = 0;
    static std::uint32_t Add(std::uint32_t v, const CryptoPP::byte* p, size_t n) { return Isal().crc32(v, p, n); }
    static void Write(std::uint32_t v, CryptoPP::byte* out) { LeastSignificantFirst(v, out); }
};
// CRC-32C (Castagnoli). ISA-L's crc32_iscsi neither complements its input
// nor its output, and takes an int length.
struct IsalCrc32c {
    static constexpr const char* kName = "CRC32C (ISA-L)";
    static constexpr std::uint32_t kStart = 0;
    static std::uint32_t Add(std::uint32_t v, const CryptoPP::byte* p, size_t n) {
        std::uint32_t r = ~v;
        constexpr size_t kMost = 1u << 30;
        for (size_t at = 0; at < n; at += kMost) {
            const size_t part = std::min(kMost, n - at);
            r = Isal().crc32c(const_cast<unsigned char*>(p + at), static_cast<int>(part), r);
        }
        return ~r;
    }
    static void Write(std::uint32_t v, CryptoPP::byte* out) { LeastSignificantFirst(v, out); }
};
struct ZlibCrc32 {
    static constexpr const char* kName = "CRC32 (zlib)";
    static constexpr std::uint32_t kStart = 0;
    static std::uint32_t Add(std::uint32_t v, const CryptoPP::byte* p, size_t n) {
        return InPieces(Zlib().crc32, v, p, n);
    }
    static void Write(std::uint32_t v, CryptoPP::byte* out) { LeastSignificantFirst(v, out); }
};
struct IsalAdler32 {
    static constexpr const char* kName = "Adler32 (ISA-L)";
    static constexpr std::uint32_t kStart = 1;
    static std::uint32_t Add(std::uint32_t v, const CryptoPP::byte* p, size_t n) { return Isal().adler32(v, p, n); }
    static void Write(std::uint32_t v, CryptoPP::byte* out) { MostSignificantFirst(v, out); }
};
struct ZlibAdler32 {
    static constexpr const char* kName = "Adler32 (zlib)";
    static constexpr std::uint32_t kStart = 1;
    static std::uint32_t Add(std::uint32_t v, const CryptoPP::byte* p, size_t n) {
        return InPieces(Zlib().adler32, v, p, n);
    }
    static void Write(std::uint32_t v, CryptoPP::byte* out) { MostSignificantFirst(v, out); }
};

// The sums cksum and sum print: a 32-bit checksum and the input's length,
// written as 4 bytes of the checksum then 8 of the length, most significant
// first, for the caller to print in cksum's or sum's own format.
template <class Traits>
class LengthAndSum final : public CryptoPP::HashTransformation {
public:
    std::string AlgorithmName() const override { return Traits::kName; }
    unsigned int DigestSize() const override { return 12; }

    void Update(const CryptoPP::byte* input, size_t length) override {
        m_state = Traits::Add(m_state, input, length);
        m_length += length;
    }

    void TruncatedFinal(CryptoPP::byte* digest, size_t size) override {
        ThrowIfInvalidTruncatedSize(size);
        CryptoPP::byte bytes[12];
        MostSignificantFirst(Traits::Finish(m_state, m_length), bytes);
        for (int i = 0; i < 8; ++i) bytes[4 + i] = static_cast<CryptoPP::byte>(m_length >> (56 - 8 * i));
        std::copy(bytes, bytes + size, digest);
        Restart();
    }

    void Restart() override {
        m_state = 0;
        m_length = 0;
    }

private:
    std::uint64_t m_state = 0;
    std::uint64_t m_length = 0;
};

// POSIX cksum: CRC-32 with 0x04C11DB7, most significant bit first, from 0,
// over the bytes and then the length (least significant byte first, as few
// bytes as it takes), complemented. ISA-L's crc32_ieee complements its input
// and output: the running remainder goes through it complemented.
struct CksumCrc {
    static constexpr const char* kName = "CRC (cksum)";
    static std::uint64_t Add(std::uint64_t r, const CryptoPP::byte* p, size_t n) {
        return ~Isal().crc32Normal(~static_cast<std::uint32_t>(r), p, n) & 0xffffffffu;
    }
    static std::uint32_t Finish(std::uint64_t r, std::uint64_t length) {
        CryptoPP::byte bytes[8];
        size_t n = 0;
        for (; length != 0; length >>= 8) bytes[n++] = static_cast<CryptoPP::byte>(length);
        return ~static_cast<std::uint32_t>(Add(r, bytes, n));
    }
};

// sum -r (BSD): a 16-bit checksum rotated right by one bit before each byte
// is added.
struct BsdSum {
    static constexpr const char* kName = "BSD sum";
    static std::uint64_t Add(std::uint64_t s, const CryptoPP::byte* p, size_t n) {
        for (size_t i = 0; i < n; ++i) s = (((s >> 1) + ((s & 1) << 15)) + p[i]) & 0xffff;
        return s;
    }
    static std::uint32_t Finish(std::uint64_t s, std::uint64_t) { return static_cast<std::uint32_t>(s); }
};

// sum -s (System V): the bytes summed, folded twice to 16 bits. Sixteen
// bytes at a time with SSE2's sum of absolute differences from zero (every
// x86-64 processor has it), four sums side by side so that no addition
// waits for the one before; 64-bit lanes cannot overflow on any real input.
struct SysvSum {
    static constexpr const char* kName = "SysV sum";
    static std::uint64_t Add(std::uint64_t s, const CryptoPP::byte* p, size_t n) {
#ifdef __SSE2__
        const __m128i zero = _mm_setzero_si128();
        __m128i sums[4] = {zero, zero, zero, zero};
        const auto load = [&](size_t at) {
            return _mm_sad_epu8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + at)), zero);
        };
        size_t i = 0;
        for (; i + 64 <= n; i += 64)
            for (int k = 0; k < 4; ++k) sums[k] = _mm_add_epi64(sums[k], load(i + 16 * static_cast<size_t>(k)));
        for (; i + 16 <= n; i += 16) sums[0] = _mm_add_epi64(sums[0], load(i));
        const __m128i total = _mm_add_epi64(_mm_add_epi64(sums[0], sums[1]), _mm_add_epi64(sums[2], sums[3]));
        s += static_cast<std::uint64_t>(_mm_cvtsi128_si64(total)) +
             static_cast<std::uint64_t>(_mm_cvtsi128_si64(_mm_unpackhi_epi64(total, total)));
        p += i;
        n -= i;
#endif
        for (size_t i = 0; i < n; ++i) s += p[i];
        return s;
    }
    static std::uint32_t Finish(std::uint64_t s, std::uint64_t) {
        const std::uint64_t r = (s & 0xffff) + ((s & 0xffffffff) >> 16);
        return static_cast<std::uint32_t>((r & 0xffff) + (r >> 16));
    }
};

}  // namespace

HashPtr MakeCksumCrc() { return std::make_unique<LengthAndSum<CksumCrc>>(); }
HashPtr MakeBsdSum() { return std::make_unique<LengthAndSum<BsdSum>>(); }
HashPtr MakeSysvSum() { return std::make_unique<LengthAndSum<SysvSum>>(); }

HashPtr MakeIsalCrc32c() { return std::make_unique<Checksum32<IsalCrc32c>>(); }
HashPtr MakeIsalCrc32() { return std::make_unique<Checksum32<IsalCrc32>>(); }
HashPtr MakeZlibCrc32() { return std::make_unique<Checksum32<ZlibCrc32>>(); }
HashPtr MakeIsalAdler32() { return std::make_unique<Checksum32<IsalAdler32>>(); }
HashPtr MakeZlibAdler32() { return std::make_unique<Checksum32<ZlibAdler32>>(); }

}  // namespace quorlin
