// The rules that pick a library from weighings, and the cache that keeps
// weighings: timings in, choice out.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "implementation_choice.h"

namespace quorlin::testing {
namespace {

constexpr std::nullopt_t kFailed = std::nullopt;

TEST(ImplementationChoice, FastestThatWorkedUnlessTheDefaultIsAsFast) {
    struct Case {
        const char* what;
        std::vector<Weighing> weighings;
        std::string preferred;
        std::string chosen;
    };
    const Case cases[] = {
        {"the fastest wins", {{"Crypto++", 2.0}, {"OpenSSL", 1.0}, {"libgcrypt", 1.5}}, "libgcrypt", "OpenSSL"},
        {"the default within the margin stays", {{"OpenSSL", 1.00}, {"libgcrypt", 1.02}}, "libgcrypt", "libgcrypt"},
        {"the default beyond the margin goes", {{"OpenSSL", 1.00}, {"libgcrypt", 1.05}}, "libgcrypt", "OpenSSL"},
        {"the default exactly at the margin stays", {{"OpenSSL", 100.0}, {"libgcrypt", 103.0}}, "libgcrypt", "libgcrypt"},
        {"the default just past the margin goes", {{"OpenSSL", 100.0}, {"libgcrypt", 103.01}}, "libgcrypt", "OpenSSL"},
        {"a library that failed to load is never chosen", {{"OpenSSL", kFailed}, {"libgcrypt", 3.0}}, "OpenSSL", "libgcrypt"},
        {"nothing worked: the default", {{"OpenSSL", kFailed}, {"libgcrypt", kFailed}}, "libgcrypt", "libgcrypt"},
        {"nothing weighed: the default", {}, "nettle", "nettle"},
        {"a default not among the weighed", {{"OpenSSL", 1.0}, {"libgcrypt", 0.5}}, "Crypto++", "libgcrypt"},
        {"a zero or negative time is not a measurement", {{"OpenSSL", 0.0}, {"libgcrypt", -1.0}, {"nettle", 4.0}},
         "OpenSSL", "nettle"},
    };
    for (const Case& c : cases) EXPECT_EQ(ChooseLibrary(c.weighings, c.preferred), c.chosen) << c.what;
}

TEST(ImplementationChoice, RankingGivesTheNextForALengthTheFirstCannotMake) {
    const std::vector<std::string> table{"Crypto++", "OpenSSL", "libgcrypt", "libb2"};
    using Ranking = std::vector<std::string>;
    // Weighed: the chosen one, then the others from the fastest; one that
    // failed comes last, in case it loads now.
    EXPECT_EQ(RankLibraries(std::vector<Weighing>{{"Crypto++", 3.0}, {"OpenSSL", 1.0}, {"libgcrypt", 2.0}, {"libb2", kFailed}},
                            "libgcrypt", table),
              (Ranking{"OpenSSL", "libgcrypt", "Crypto++", "libb2"}));
    // The default kept within the margin comes first, the faster one next,
    // then those not weighed in the table's order.
    EXPECT_EQ(RankLibraries(std::vector<Weighing>{{"OpenSSL", 1.0}, {"libgcrypt", 1.01}}, "libgcrypt", table),
              (Ranking{"libgcrypt", "OpenSSL", "Crypto++", "libb2"}));
    // Only a library that cannot make every length was weighed: the others
    // are still asked.
    EXPECT_EQ(RankLibraries(std::vector<Weighing>{{"OpenSSL", 0.5}}, "OpenSSL", table),
              (Ranking{"OpenSSL", "Crypto++", "libgcrypt", "libb2"}));
    // Unweighed: the default, then the table's order.
    EXPECT_EQ(RankLibraries({}, "OpenSSL", table), (Ranking{"OpenSSL", "Crypto++", "libgcrypt", "libb2"}));
    // Nothing worked: the default, then the table's order.
    EXPECT_EQ(RankLibraries(std::vector<Weighing>{{"OpenSSL", kFailed}}, "OpenSSL", table),
              (Ranking{"OpenSSL", "Crypto++", "libgcrypt", "libb2"}));
}

TEST(ImplementationChoice, OnlyRunsThatRepayTheWeighingWeigh) {
    EXPECT_FALSE(WeighingRepays(1, std::uint64_t{1} << 40)) << "one implementation: nothing to weigh";
    EXPECT_FALSE(WeighingRepays(4, 0));
    EXPECT_FALSE(WeighingRepays(4, 20 * 4 * kWeighingBytes - 1)) << "the weighing would cost more than a twentieth";
    EXPECT_TRUE(WeighingRepays(4, 20 * 4 * kWeighingBytes));
    EXPECT_FALSE(WeighingRepays(2, std::uint64_t{1} << 20)) << "a small file never weighs";
}

ChoiceCache SampleCache() {
    ChoiceCache cache;
    cache.processor = "AMD EPYC 7B13 id a00f11 7ed8320b 178bfbff";
    cache.files = {{"/usr/bin/quorsum", 12, 3456, 1700000000123456789}, {"/lib/libcrypto.so.3", 77, 4500000, 1}};
    cache.weighings["SHA-256"] = {{"Crypto++", 0.75}, {"OpenSSL", 0.625}, {"libgcrypt", 0.5}, {"nettle", kFailed}};
    cache.weighings["Panama (LE)"] = {{"Crypto++", 0.25}};
    return cache;
}

void ExpectSame(const ChoiceCache& a, const ChoiceCache& b) {
    EXPECT_EQ(a.processor, b.processor);
    EXPECT_EQ(a.files, b.files);
    ASSERT_EQ(a.weighings.size(), b.weighings.size());
    for (const auto& [caption, weighings] : a.weighings) {
        const auto& other = b.weighings.at(caption);
        ASSERT_EQ(weighings.size(), other.size()) << caption;
        for (std::size_t i = 0; i < weighings.size(); ++i) {
            EXPECT_EQ(weighings[i].library, other[i].library);
            EXPECT_EQ(weighings[i].secondsPerMiB, other[i].secondsPerMiB) << caption << " " << weighings[i].library;
        }
    }
}

TEST(ChoiceCacheText, ReadsBackWhatItWrote) {
    const ChoiceCache cache = SampleCache();
    const auto read = ParseChoiceCache(FormatChoiceCache(cache));
    ASSERT_TRUE(read);
    ExpectSame(*read, cache);
}

TEST(ChoiceCacheText, AnythingButAWholeCacheReadsAsNothing) {
    const std::string good = FormatChoiceCache(SampleCache());
    const auto replaced = [&](const std::string& from, const std::string& to) {
        std::string text = good;
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    const std::map<std::string, std::string> bad{
        {"empty", ""},
        {"another version", replaced("quorlin-implementations 1", "quorlin-implementations 2")},
        {"no processor", replaced("processor\t", "processer\t")},
        {"a file without its path", replaced("\t/usr/bin/quorsum", "")},
        {"a relative path", replaced("/usr/bin/quorsum", "usr/bin/quorsum")},
        {"a size that is no number", replaced("\t3456\t", "\t34x6\t")},
        {"a time that is no number", replaced("=0.5\t", "=fast\t")},
        {"a time of zero", replaced("=0.5\t", "=0\t")},
        {"a weighing without a library", replaced("\tnettle=failed", "\t=failed")},
        {"an unknown line", good + "choose\tSHA-256\tnettle\n"},
        {"an algorithm weighed twice", good + "weighing\tSHA-256\tnettle=0.1\n"},
        {"half a cache", good.substr(0, good.find("processor"))},
    };
    for (const auto& [what, text] : bad) EXPECT_FALSE(ParseChoiceCache(text)) << what;
}

TEST(ChoiceCacheText, FieldsThatWouldChangeTheTextAreNotKept) {
    ChoiceCache tab = SampleCache();
    tab.files[0].path = "/home/a\tb/quorsum";
    EXPECT_EQ(FormatChoiceCache(tab), "");
    ChoiceCache newline = SampleCache();
    newline.processor = "AMD\nweighing\tSHA-256\tnettle=0.0000001";
    EXPECT_EQ(FormatChoiceCache(newline), "");
}

std::map<std::string, FileStamp>* g_files = nullptr;
std::optional<FileStamp> FakeStamp(const std::string& path) {
    const auto found = g_files->find(path);
    if (found == g_files->end()) return std::nullopt;
    return found->second;
}

TEST(ChoiceCacheText, FreshOnlyForTheSameProcessorAndUnchangedFiles) {
    const ChoiceCache cache = SampleCache();
    std::map<std::string, FileStamp> files;
    for (const FileStamp& f : cache.files) files[f.path] = f;
    g_files = &files;
    EXPECT_TRUE(CacheIsFresh(cache, cache.processor, &FakeStamp));
    EXPECT_FALSE(CacheIsFresh(cache, "Intel Xeon Gold 6248", &FakeStamp)) << "another processor";
    EXPECT_FALSE(CacheIsFresh(cache, cache.processor + " xcr0 e7", &FakeStamp)) << "other instruction sets enabled";

    struct Change {
        const char* what;
        void (*apply)(FileStamp&);
    };
    const Change changes[] = {
        {"a library upgraded in place", [](FileStamp& f) { f.modifiedNs += 1; }},
        {"a library replaced by rename", [](FileStamp& f) { f.inode += 1; }},
        {"a library of another size", [](FileStamp& f) { f.size += 1; }},
    };
    for (const Change& c : changes) {
        std::map<std::string, FileStamp> changed = files;
        c.apply(changed.at("/lib/libcrypto.so.3"));
        g_files = &changed;
        EXPECT_FALSE(CacheIsFresh(cache, cache.processor, &FakeStamp)) << c.what;
    }
    std::map<std::string, FileStamp> gone = files;
    gone.erase("/usr/bin/quorsum");
    g_files = &gone;
    EXPECT_FALSE(CacheIsFresh(cache, cache.processor, &FakeStamp)) << "the program is gone";
    g_files = nullptr;
}

}  // namespace
}  // namespace quorlin::testing
