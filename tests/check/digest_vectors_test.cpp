// Published test vectors for all sixteen algorithms, run through the engine's
// calculation run exactly as the window drives it. Each row names where its
// expected value was published; none comes from Crypto++.
#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <string>

#include <cryptopp/cryptlib.h>

#include "algorithm_catalogue.h"
#include "calculation_run.h"
#include "digest_text.h"
#include "independent_tools.h"
#include "published_vectors.h"
#include "recording_window.h"

namespace quorlin::testing {
namespace {

using check::RunCalculation;

class PublishedVector : public ::testing::TestWithParam<Vector> {};

TEST_P(PublishedVector, TextRunShowsThePublishedDigestInUppercase) {
    const Vector& v = GetParam();
    RecordingWindow window;
    window.memo = v.message;
    const std::size_t row = RowOf(v.caption);
    window.checked[row] = true;

    RunCalculation(window);

    EXPECT_EQ(window.results[row], Upper(v.expected)) << v.caption << " source: " << v.source;
    EXPECT_EQ(window.results[row].size(), 2 * kCatalogue[row].digestBytes);
}

std::string VectorName(const ::testing::TestParamInfo<Vector>& info) {
    std::string name = std::string(info.param.caption) + "_" + std::to_string(info.index);
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

// The same vectors for every library's implementation, not only the one the
// catalogue uses, with the row's display rule.
TEST_P(PublishedVector, EveryImplementationGivesThePublishedDigest) {
    const Vector& v = GetParam();
    const std::size_t row = RowOf(v.caption);
    int checked = 0;
    for (const Implementation& impl : Implementations()) {
        if (std::string(impl.caption) != v.caption) continue;
        auto hash = impl.create();
        hash->Update(reinterpret_cast<const CryptoPP::byte*>(v.message.data()), v.message.size());
        EXPECT_EQ(RowText(row, *hash), Upper(v.expected)) << v.caption << " by " << impl.library << ", source: " << v.source;
        ++checked;
    }
    EXPECT_GE(checked, 1) << v.caption;
}

INSTANTIATE_TEST_SUITE_P(AllAlgorithms, PublishedVector, ::testing::ValuesIn(kVectors), VectorName);

// quorsum's further algorithms: every listed implementation against the
// published vectors, shown with the algorithm's display rule.
class ExtraVector : public ::testing::TestWithParam<Vector> {};

TEST_P(ExtraVector, EveryImplementationGivesThePublishedDigest) {
    const Vector& v = GetParam();
    const AlgorithmRow* algorithm = nullptr;
    for (const AlgorithmRow& a : std::span(kAlgorithms).subspan(kAlgorithmCount))
        if (std::string(a.caption) == v.caption) algorithm = &a;
    ASSERT_NE(algorithm, nullptr) << v.caption;
    int checked = 0;
    for (const Implementation& impl : Implementations()) {
        if (std::string(impl.caption) != v.caption) continue;
        auto hash = impl.create();
        hash->Update(reinterpret_cast<const CryptoPP::byte*>(v.message.data()), v.message.size());
        std::string shown = DigestToHex(*hash);
        if (algorithm->displayRule == DisplayRule::ReverseBytePairs) shown = SwapHexByteOrder(shown);
        if (algorithm->displayRule == DisplayRule::Base32) shown = HexToBase32(shown, true);
        EXPECT_EQ(shown, Upper(v.expected)) << v.caption << " by " << impl.library << ", source: " << v.source;
        EXPECT_EQ(hash->DigestSize(), algorithm->digestBytes) << v.caption << " by " << impl.library;
        ++checked;
    }
    EXPECT_GE(checked, 1) << v.caption;
}

INSTANTIATE_TEST_SUITE_P(QuorsumAlgorithms, ExtraVector, ::testing::ValuesIn(kExtraVectors), VectorName);

// Every row has known answers: a published vector in the tables above, or,
// for cksum's and sum's sums (which have none), the peer tools that
// quorsum_vs_coreutils_test and check_json.py hold them to. A row added
// without either fails here, by name.
TEST(KnownAnswers, EveryRowHasSome) {
    // BTIH: BEP 3's info dictionary, in quorsum_rhash_algorithms_test.
    const std::string checkedByPeers[] = {"CRC (cksum)", "BSD sum", "SysV sum", "BTIH"};
    for (const AlgorithmRow& row : kAlgorithms) {
        const std::string caption = row.caption;
        bool known = std::find(std::begin(checkedByPeers), std::end(checkedByPeers), caption) != std::end(checkedByPeers);
        for (const Vector& v : kVectors) known |= caption == v.caption;
        for (const Vector& v : kExtraVectors) known |= caption == v.caption;
        EXPECT_TRUE(known) << caption << " has no published vector and no peer tool that checks it";
    }
}

// Tiger2 pads with 0x80 and gives 4441BE75... for the empty message; the shown
// value must be the original Tiger's.
TEST(TigerVariant, EmptyInputIsOriginalTigerNotTiger2) {
    RecordingWindow window;
    window.checked[RowOf("Tiger")] = true;
    RunCalculation(window);
    // Tiger's own value for "" (Tiger2's, with 0x80 padding, would be
    // 4441BE75F6018773C206C22745374B924AA8313FEF919F41).
    EXPECT_EQ(window.results[RowOf("Tiger")], "3293AC630C13F0245F92BBB1766E16167A4E58492DDE73F3");
}

}  // namespace
}  // namespace quorlin::testing
