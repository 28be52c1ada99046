// Small inputs open no hash library where the program has the algorithm
// itself, until they add up to what opening it repays; the digests are the
// same either way. Each row is looked at before anything of this process
// has opened its chosen library.
#include <gtest/gtest.h>

#include <cryptopp/cryptlib.h>

#include <cstring>
#include <string>
#include <vector>

#include "algorithm_catalogue.h"
#include "chosen_implementations.h"
#include "digest_text.h"
#include "hash_libraries.h"
#include "shared_library.h"

namespace quorlin {
namespace {

std::string DigestOf(CryptoPP::HashTransformation& hash, const std::string& bytes) {
    hash.Update(reinterpret_cast<const CryptoPP::byte*>(bytes.data()), bytes.size());
    std::vector<CryptoPP::byte> digest(hash.DigestSize());
    hash.Final(digest.data());
    return BytesToHex(digest.data(), digest.size(), false);
}

bool HasLinkedImplementation(std::size_t row) {
    for (const Implementation& impl : Implementations())
        if (std::strcmp(impl.caption, kAlgorithms[row].caption) == 0)
            if (const HashLibrary* library = HashLibraryNamed(impl.library); library && library->soname == nullptr)
                return true;
    return false;
}

TEST(SmallInputs, OpenNoLibraryUntilTheyAddUpToWhatOpeningRepays) {
    std::size_t rowsSeen = 0;
    for (std::size_t row = 0; row < kRowCount; ++row) {
        const HashLibrary* library = HashLibraryNamed(ChosenFor(row).implementation->library);
        if (library == nullptr || library->soname == nullptr || !HasLinkedImplementation(row) ||
            IsOpen(library->soname))
            continue;
        SCOPED_TRACE(std::string(kAlgorithms[row].caption) + " on " + library->soname);
        ++rowsSeen;
        // RFC 1321's, FIPS 180's... vectors are held to every implementation
        // by implementations_test; here each small-input object is held to
        // the chosen one's digest, made last, once its library is open.
        std::vector<std::string> digests;
        std::uint64_t made = 0;
        for (; made + 1000 < kOpeningRepays; made += 1000) {
            const auto hash = CreateChosenForSmallInput(row, 1000);
            if (made == 0) digests.push_back(DigestOf(*hash, "abc"));
            ASSERT_FALSE(IsOpen(library->soname)) << "after " << made << " bytes";
        }
        const auto repaid = CreateChosenForSmallInput(row, 1000);
        digests.push_back(DigestOf(*repaid, "abc"));
        EXPECT_TRUE(IsOpen(library->soname));
        digests.push_back(DigestOf(*CreateChosen(row), "abc"));
        EXPECT_EQ(digests[0], digests[1]);
        EXPECT_EQ(digests[1], digests[2]);
    }
    // MD5 at least: OpenSSL's until weighed, and Crypto++'s in the program.
    EXPECT_GT(rowsSeen, 0u);
}

}  // namespace
}  // namespace quorlin
