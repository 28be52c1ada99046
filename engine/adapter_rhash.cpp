#include <rhash.h>
#include <rhash_torrent.h>

#include <cryptopp/cryptlib.h>

#include <array>
#include <stdexcept>
#include <string>

#include "hash_adapters.h"
#include "hash_libraries.h"
#include "shared_library.h"

namespace quorlin {
namespace {

// The functions of librhash the adapter calls, opened on first use. The
// library is initialised once, before its first context.
struct RhashApi {
    RhashApi() : library(SonameOf(library::kRhash)) {
        decltype(&rhash_library_init) init;
        QUORLIN_BIND(library, init, rhash_library_init);
        QUORLIN_BIND(library, create, rhash_init);
        QUORLIN_BIND(library, update, rhash_update);
        QUORLIN_BIND(library, final, rhash_final);
        QUORLIN_BIND(library, reset, rhash_reset);
        QUORLIN_BIND(library, free, rhash_free);
        QUORLIN_BIND(library, digestSize, rhash_get_digest_size);
        QUORLIN_BIND(library, name, rhash_get_name);
        QUORLIN_BIND(library, addFile, rhash_torrent_add_file);
        QUORLIN_BIND(library, transmit, rhash_transmit);
        init();
    }
    SharedLibrary library;
    decltype(&rhash_init) create;
    decltype(&rhash_update) update;
    decltype(&rhash_final) final;
    decltype(&rhash_reset) reset;
    decltype(&rhash_free) free;
    decltype(&rhash_get_digest_size) digestSize;
    decltype(&rhash_get_name) name;
    decltype(&rhash_torrent_add_file) addFile;
    decltype(&rhash_transmit) transmit;
};

const RhashApi& Rhash() {
    static const RhashApi api;
    return api;
}

// One librhash algorithm behind HashTransformation, its digest in the byte
// order rhash prints it. BTIH is the info hash of a one-file torrent: the
// file's name and size are part of what it hashes, and its piece length
// follows from the size, so both are told before the first byte
// (NamedInputHash).
class RhashHash final : public CryptoPP::HashTransformation, public NamedInputHash {
public:
    explicit RhashHash(unsigned id) : m_id(id) {
        m_context = Rhash().create(id);
        if (m_context == nullptr) throw std::runtime_error("librhash has no such digest");
        m_size = static_cast<unsigned>(Rhash().digestSize(id));
        // Without a file, rhash's own way for a nameless stream.
        if (m_id == RHASH_BTIH) Rhash().addFile(m_context, m_name.c_str(), 0);
    }
    ~RhashHash() override { Rhash().free(m_context); }
    RhashHash(const RhashHash&) = delete;
    RhashHash& operator=(const RhashHash&) = delete;

    std::string AlgorithmName() const override { return Rhash().name(m_id); }
    unsigned int DigestSize() const override { return m_size; }

    void Update(const CryptoPP::byte* input, size_t length) override { Rhash().update(m_context, input, length); }

    void TruncatedFinal(CryptoPP::byte* digest, size_t size) override {
        ThrowIfInvalidTruncatedSize(size);
        std::array<unsigned char, 130> full{};  // rhash_final's largest
        Rhash().final(m_context, full.data());
        std::copy(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(size), digest);
        Restart();
    }

    void Restart() override {
        Rhash().reset(m_context);
        if (m_id == RHASH_BTIH) Rhash().addFile(m_context, m_name.c_str(), m_fileSize);
    }

    void SetInput(const std::string& name, std::uint64_t size) override {
        if (m_id != RHASH_BTIH) return;
        m_name = name;
        m_fileSize = size;
        Restart();
    }

private:
    unsigned m_id;
    rhash m_context = nullptr;
    unsigned m_size = 0;
    std::string m_name = "(stdin)";
    std::uint64_t m_fileSize = 0;
};

}  // namespace

HashPtr MakeRhashHash(unsigned id) { return std::make_unique<RhashHash>(id); }

std::string RhashVersion() {
    const auto version = static_cast<unsigned>(Rhash().transmit(RMSG_GET_LIBRHASH_VERSION, nullptr, 0, 0));
    return std::to_string(version >> 24) + "." + std::to_string((version >> 16) & 0xff) + "." +
           std::to_string((version >> 8) & 0xff);
}

}  // namespace quorlin
