// Every implementation of every algorithm, whichever library it comes from,
// against the others: the same random bytes cut at awkward places (and
// starting at an unaligned address) must give the digest another library
// computes from them in one piece. An algorithm that only one library has is
// held to its own one-piece digest (and to the published vectors elsewhere).
#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <string>
#include <vector>

#include <cryptopp/cryptlib.h>

#include "algorithm_catalogue.h"
#include "chosen_implementations.h"
#include "digest_text.h"
#include "hash_libraries.h"
#include "independent_tools.h"
#include "needed_tools.h"
#include "temp_dir.h"

namespace quorlin::testing {

namespace {

std::vector<unsigned char> RandomBytes(std::size_t size) {
    std::mt19937 random(20261215);
    std::vector<unsigned char> bytes(size);
    for (auto& b : bytes) b = static_cast<unsigned char>(random());
    return bytes;
}

std::string Hex(CryptoPP::HashTransformation& hash) { return DigestToHex(hash); }

// Update sizes cycled through, an empty update among them.
const std::size_t kCuts[] = {1, 3, 63, 64, 65, 0, 127, 1023, 1024, 1025, 4097};

std::string InPieces(const Implementation& impl, const unsigned char* data, std::size_t size) {
    auto hash = impl.create();
    std::size_t at = 0;
    for (std::size_t i = 0; at < size; ++i) {
        const std::size_t n = std::min(kCuts[i % std::size(kCuts)], size - at);
        hash->Update(data + at, n);
        at += n;
    }
    return Hex(*hash);
}

std::string WholeWith(const Implementation& impl, const unsigned char* data, std::size_t size) {
    auto hash = impl.create();
    hash->Update(data, size);
    return Hex(*hash);
}

TEST(Implementations, EveryCatalogueRowUsesOneOfTheListedImplementations) {
    for (const AlgorithmRow& row : kCatalogue) {
        bool listed = false;
        for (const Implementation& impl : Implementations())
            listed |= impl.create == row.create && std::string(impl.library) == row.library &&
                      std::string(impl.caption) == row.caption;
        EXPECT_TRUE(listed) << row.caption;
        EXPECT_EQ(row.create()->DigestSize(), row.digestBytes) << row.caption;
    }
}

// Every implementation's library has its row, and each library opened at run
// time loads by its row's soname and tells a version.
TEST(Implementations, EveryLibraryHasItsRow) {
    for (const Implementation& impl : Implementations()) {
        const HashLibrary* library = HashLibraryNamed(impl.library);
        ASSERT_NE(library, nullptr) << impl.caption << " by " << impl.library << ": no row in hash_libraries.def";
        if (library->soname != nullptr) { EXPECT_NE(std::string(library->soname), "") << impl.library; }
        impl.create()->Update(reinterpret_cast<const CryptoPP::byte*>("x"), 1);
        EXPECT_EQ(VersionOfLibrary(*library).rfind(impl.library, 0), 0u) << VersionOfLibrary(*library);
        EXPECT_GT(VersionOfLibrary(*library).size(), std::string(impl.library).size()) << impl.library << " told no version";
    }
}

// Fed in pieces of every awkward size, each implementation gives another
// library's one-piece digest of the same bytes. An algorithm only one library
// has (the rhash rows, xxHash, BLAKE3, the sums) is held to its own one-piece
// digest: that catches a fault in the pieces alone, and the digest itself is
// held to published vectors (digest_vectors_test) and to peer tools
// (EveryLengthIsThePeerToolsDigest, the cli tests' coreutils, b3sum, rhash).
TEST(Implementations, CutsAndLibrariesDoNotChangeTheDigest) {
    const std::vector<unsigned char> buffer = RandomBytes(20001);
    const unsigned char* data = buffer.data() + 1;  // an unaligned start
    for (const std::size_t size : {std::size_t{0}, std::size_t{1}, std::size_t{1024}, std::size_t{20000}}) {
        for (const Implementation& impl : Implementations()) {
            // The reference: another library's one-piece digest where there is one.
            const Implementation* reference = &impl;
            for (const Implementation& other : Implementations())
                if (std::string(other.caption) == impl.caption && std::string(other.library) != impl.library)
                    reference = &other;
            const std::string expected = WholeWith(*reference, data, size);
            EXPECT_EQ(InPieces(impl, data, size), expected)
                << impl.caption << " by " << impl.library << " against "
                << (reference == &impl ? std::string("itself in one piece") : reference->library) << ", " << size << " bytes";
        }
    }
}

// Final restarts the hash, as DigestToHex relies on: the same input after it
// gives the same digest.
TEST(Implementations, FinalRestarts) {
    const std::vector<unsigned char> data = RandomBytes(3000);
    for (const Implementation& impl : Implementations()) {
        auto hash = impl.create();
        hash->Update(data.data(), 100);
        Hex(*hash);
        hash->Update(data.data(), data.size());
        const std::string again = Hex(*hash);
        EXPECT_EQ(again, WholeWith(impl, data.data(), data.size())) << impl.caption << " by " << impl.library;
    }
}

// Every length of the rows of any length, from every library that makes it
// and from the choice the programs use, against b2sum -l and b3sum --length
// run on the same bytes.
TEST(Implementations, EveryLengthIsThePeerToolsDigest) {
    if (const std::string missing = MissingTool({"b2sum", "b3sum"}); !missing.empty())
        GTEST_SKIP() << "needs " << missing << ", which is not installed: scripts/setup.sh test installs it";
    TempDir dir;
    const std::vector<unsigned char> data = RandomBytes(3000);
    const std::string path = (dir.path() / "data").string();
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(data.data()),
                                                static_cast<std::streamsize>(data.size()));
    for (std::size_t row = 0; row < kRowCount; ++row) {
        if (!kAlgorithms[row].anyLength) continue;
        const std::string caption = kAlgorithms[row].caption;
        for (unsigned bytes = 1; bytes <= 64; ++bytes) {
            const std::string tool = caption == "BLAKE2b" ? "b2sum -l " + std::to_string(8 * bytes)
                                                          : "b3sum --no-names --length " + std::to_string(bytes);
            const std::string out = CommandOutput(tool + " '" + path + "'");
            const std::string expected = Upper(out.substr(0, out.find_first_of(" \n")));
            int makers = 0;
            for (const Implementation& impl : Implementations()) {
                if (caption != impl.caption || impl.createLength == nullptr) continue;
                auto hash = impl.createLength(bytes);
                if (!hash) continue;
                ++makers;
                hash->Update(data.data(), data.size());
                EXPECT_EQ(Hex(*hash), expected) << caption << "-" << 8 * bytes << " by " << impl.library;
            }
            EXPECT_GT(makers, 0) << "no library makes " << caption << "-" << 8 * bytes;
            auto chosen = CreateChosenLength(row, bytes);
            chosen->Update(data.data(), data.size());
            EXPECT_EQ(Hex(*chosen), expected) << caption << "-" << 8 * bytes << " as the programs make it";
        }
    }
}

}  // namespace
}  // namespace quorlin::testing
