// rhash's own algorithms (ED2K, TTH, AICH, BTIH, GOST, HAS-160, EDON-R,
// Snefru), the lists rhash writes of them in each of its forms, and magnet
// links: each against rhash run at test time on the same files. Sizes are
// chosen around the block sizes that matter: ED2K's and AICH's 9,728,000
// bytes, TTH's 1024-byte leaves, BTIH's pieces.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "algorithm_catalogue.h"
#include "needed_tools.h"
#include "shell.h"
#include "temp_dir.h"

namespace quorlin::testing {

QUORLIN_NEEDS_TOOLS("rhash");
namespace {

const std::string kQuorsum = QUORSUM_EXECUTABLE;

// The rows only librhash computes, as quorsum's -a name and rhash's option
// (rhash names them as -a does: --ed2k, --gost12-256, ...).
std::vector<std::pair<std::string, std::string>> RhashOnlyAlgorithms() {
    std::vector<std::pair<std::string, std::string>> rows;
    for (const AlgorithmRow& row : kAlgorithms) {
        const auto implementations = Implementations();
        const bool rhashOnly =
            std::all_of(implementations.begin(), implementations.end(), [&](const Implementation& i) {
                return std::string_view(i.caption) != row.caption || std::string_view(i.library) == "librhash";
            });
        if (rhashOnly && row.rhashId != 0) rows.emplace_back(row.cliName, std::string("--") + row.cliName);
    }
    return rows;
}
const std::vector<std::pair<std::string, std::string>> kRhashAlgorithms = RhashOnlyAlgorithms();

std::string RandomBytes(std::size_t size, unsigned seed) {
    std::mt19937 random(seed);
    std::string bytes(size, '\0');
    for (char& c : bytes) c = static_cast<char>(random());
    return bytes;
}

class RhashAlgorithms : public ::testing::Test {
protected:
    ShellResult In(const std::string& command) const {
        return Shell("cd '" + m_dir.path().string() + "' && " + command);
    }
    TempDir m_dir;
};

// Every digest as rhash prints it by default (TTH and AICH in base32), of
// files by name and of standard input.
TEST_F(RhashAlgorithms, EveryDigestEqualsRhashs) {
    const std::size_t sizes[] = {0, 5, 1024 * 1024 + 7, 9728000 + 4097};
    std::vector<std::string> files;
    for (std::size_t size : sizes) {
        files.push_back("f" + std::to_string(size));
        m_dir.Write(files.back(), RandomBytes(size, static_cast<unsigned>(size)));
    }
    ASSERT_FALSE(kRhashAlgorithms.empty()) << "no row is librhash's alone";
    for (const auto& [name, option] : kRhashAlgorithms) {
        for (const std::string& file : files) {
            const ShellResult rhash = In(std::string("rhash ") + option + " " + file);
            ASSERT_EQ(rhash.status, 0) << option << " " << file;
            EXPECT_EQ(In(kQuorsum + " -a " + name + " " + file).out, rhash.out) << name << " of " << file;
            EXPECT_EQ(In(kQuorsum + " --uppercase -a " + name + " " + file).out,
                      In(std::string("rhash --uppercase ") + option + " " + file).out)
                << name << " of " << file << ", uppercase";
        }
        const std::string& large = files.back();
        EXPECT_EQ(In(kQuorsum + " -a " + name + " < " + large).out,
                  In(std::string("rhash ") + option + " - < " + large).out)
            << name << " of standard input";
        EXPECT_EQ(In("cat " + large + " | " + kQuorsum + " -a " + name).out,
                  In("cat " + large + " | rhash " + option + " -").out)
            << name << " of a pipe";
    }
}

// BTIH hashes a one-file torrent's description: the same bytes under
// another name give another digest, each as rhash gives it; folders do not
// count, only the file's own name.
TEST_F(RhashAlgorithms, BtihDependsOnTheNameAsRhashs) {
    const std::string bytes = RandomBytes(300000, 3);
    m_dir.Write("one.iso", bytes);
    m_dir.Write("two.iso", bytes);
    ASSERT_EQ(In("mkdir sub && cp one.iso sub/").status, 0);
    const std::string one = In(kQuorsum + " -a btih one.iso").out, two = In(kQuorsum + " -a btih two.iso").out;
    EXPECT_EQ(one, In("rhash --btih one.iso").out);
    EXPECT_EQ(two, In("rhash --btih two.iso").out);
    EXPECT_NE(one.substr(0, 40), two.substr(0, 40));
    EXPECT_EQ(In(kQuorsum + " -a btih sub/one.iso").out.substr(0, 40), one.substr(0, 40));
    // -m's text is named "(message)", as rhash -m names it.
    EXPECT_EQ(In(kQuorsum + " -a btih -m 'some text'").out, In("rhash --btih -m 'some text'").out);
    // Read by the pool's every path: small files, several at once, -r.
    EXPECT_EQ(In(kQuorsum + " -j 2 -a btih one.iso two.iso sub/one.iso").out,
              In("rhash --btih one.iso two.iso sub/one.iso").out);
}

// Known answers that owe nothing to librhash. BTIH is the SHA-1 of BEP 3's
// info dictionary (bep3_info_hash.py, on Python's hashlib), in pieces of
// 16 KiB as rhash cuts files of these sizes; AICH of a file of one 180 KiB
// block is that block's SHA-1 (coreutils' sha1sum), in base32 (base32).
TEST_F(RhashAlgorithms, BtihAndAichAsTheirDefinitionsGiveThem) {
    const std::size_t sizes[] = {0, 5, 16384, 16385, 184320, 1000000};
    for (std::size_t size : sizes) {
        const std::string name = "file of " + std::to_string(size) + ".bin";
        m_dir.Write(name, RandomBytes(size, static_cast<unsigned>(size) + 11));
        const std::string quoted = "'" + name + "'";
        EXPECT_EQ(In(kQuorsum + " -a btih " + quoted).out.substr(0, 40),
                  In("python3 '" BEP3_INFO_HASH "' " + quoted + " 16384").out.substr(0, 40))
            << "BTIH of " << size << " bytes";
        if (size > 184320) continue;
        EXPECT_EQ(In(kQuorsum + " -a aich " + quoted).out.substr(0, 32),
                  In("sha1sum < " + quoted + " | cut -c1-40 | tr a-f A-F | basenc --base16 -d | base32 | tr A-Z a-z").out.substr(0, 32))
            << "AICH of " << size << " bytes";
    }
}

// rhash --bsd --all: every one of its 31 algorithms checked as itself; a
// changed file fails under every one, as rhash -c says.
TEST_F(RhashAlgorithms, AllOfRhashsAlgorithmsChecked) {
    m_dir.Write("a", "abc");
    m_dir.Write("big", RandomBytes(9728000 + 11, 7));
    ASSERT_EQ(In("rhash --bsd --all a big > all.bsd").status, 0);
    const ShellResult ok = In(kQuorsum + " -c all.bsd 2>&1");
    EXPECT_EQ(ok.status, 0) << ok.out;
    std::string expected;
    for (int i = 0; i < 31; ++i) expected += "a: OK\n";
    for (int i = 0; i < 31; ++i) expected += "big: OK\n";
    EXPECT_EQ(ok.out, expected);
    ASSERT_EQ(In("printf x | dd of=big bs=1 seek=9728005 conv=notrunc status=none").status, 0);
    const ShellResult failed = In(kQuorsum + " -c all.bsd 2>/dev/null");
    EXPECT_EQ(failed.status, 1);
    expected.clear();
    for (int i = 0; i < 31; ++i) expected += "a: OK\n";
    for (int i = 0; i < 31; ++i) expected += "big: FAILED\n";
    EXPECT_EQ(failed.out, expected);
    EXPECT_EQ(In("rhash -c all.bsd >/dev/null 2>&1").status, 1) << "rhash agrees";
}

// The other forms rhash writes, read without -a: its default line of
// several algorithms (no tags), --simple, SFV with further columns and its
// header, base32 columns, a lone TTH line. Intact: OK, as rhash -c says;
// one byte changed: FAILED, as rhash -c says.
TEST_F(RhashAlgorithms, ListsInEachFormRhashWrites) {
    const char* writers[] = {
        "rhash --md5 --sha1 --ed2k",           // NAME  MD5  SHA1  ED2K
        "rhash --md5 --ed2k --snefru128",      // three columns of 32 digits, told apart by their order
        "rhash --simple --md5 --sha1",         // MD5  SHA1  NAME
        "rhash --sfv --crc32 --md5",           // ; header, then NAME CRC32 MD5
        "rhash --tth --aich --crc32",          // NAME  CRC32  TTH  AICH, in base32
        "rhash --tth",                         // TTH  NAME
        "rhash --bsd --tth --aich --hex",      // TTH (NAME) = HEX
        "rhash --bsd --btih --gost12-256 --has160 --base32",  // every digest in base32
    };
    for (const char* writer : writers) {
        m_dir.Write("a b", "first file");
        m_dir.Write("c", RandomBytes(200000, 5));
        ASSERT_EQ(In(std::string(writer) + " 'a b' c > list").status, 0) << writer;
        ASSERT_EQ(In("rhash -c list >/dev/null 2>&1").status, 0) << "rhash reads its own: " << writer;
        const ShellResult ok = In(kQuorsum + " -c list 2>&1");
        EXPECT_EQ(ok.status, 0) << writer << ":\n" << ok.out;
        EXPECT_EQ(ok.out.find("FAILED"), std::string::npos) << writer << ":\n" << ok.out;
        EXPECT_NE(ok.out.find("a b: OK\n"), std::string::npos) << writer << ":\n" << ok.out;
        EXPECT_NE(ok.out.find("c: OK\n"), std::string::npos) << writer << ":\n" << ok.out;
        ASSERT_EQ(In("printf x | dd of=c bs=1 seek=150000 conv=notrunc status=none").status, 0);
        const ShellResult failed = In(kQuorsum + " -c list 2>/dev/null");
        EXPECT_EQ(failed.status, 1) << writer;
        EXPECT_NE(failed.out.find("c: FAILED\n"), std::string::npos) << writer << ":\n" << failed.out;
        EXPECT_EQ(failed.out.find("c: OK\n"), std::string::npos) << writer << ":\n" << failed.out;
        EXPECT_EQ(In("rhash -c list >/dev/null 2>&1").status, 1) << "rhash agrees: " << writer;
    }
}

// A name whose last word looks like a digest ("backup 20231231" in an SFV
// list) is still that file's name when the file is there; rhash's columns
// are read when their file is.
TEST_F(RhashAlgorithms, NamesThatEndInDigits) {
    m_dir.Write("backup 20231231", "december");
    m_dir.Write("backup", "another file");
    ASSERT_EQ(In("rhash --sfv 'backup 20231231' > a.sfv").status, 0);
    ASSERT_EQ(In("rhash -c a.sfv >/dev/null 2>&1").status, 0);
    const ShellResult sfv = In(kQuorsum + " -c a.sfv 2>&1");
    EXPECT_EQ(sfv.status, 0) << sfv.out;
    EXPECT_EQ(sfv.out, "backup 20231231: OK\n");
    ASSERT_EQ(In("rhash --sfv --crc32 --crc32c backup > b.sfv").status, 0);
    const ShellResult columns = In(kQuorsum + " -c b.sfv 2>&1");
    EXPECT_EQ(columns.status, 0) << columns.out;
    EXPECT_EQ(columns.out, "backup: OK\n");
}

// --audit of a list of rhash's columns: a listed file found under another
// name is MOVED, found by the digest of the column's usual algorithm.
TEST_F(RhashAlgorithms, AuditOfAColumnList) {
    m_dir.Write("a", "one");
    m_dir.Write("b", "two");
    ASSERT_EQ(In("rhash --md5 --sha1 --ed2k a b > SUMS && mv a a2").status, 0);
    const ShellResult audit = In(kQuorsum + " --audit SUMS 2>&1");
    EXPECT_EQ(audit.status, 1);
    EXPECT_EQ(audit.out, "b: OK\na: MOVED to a2\nquorsum: WARNING: 1 moved\n");
}

// Columns that match only as algorithms weaker than the usual one of their
// length vouch for nothing stronger: rhash -c calls "NAME  MD4  ED2K" OK,
// quorsum says it could not be checked unless -a names them.
TEST_F(RhashAlgorithms, WeakColumnsAloneAreNotTrusted) {
    m_dir.Write("f", "data");
    ASSERT_EQ(In("rhash --md4 --ed2k f > list").status, 0);
    const ShellResult unnamed = In(kQuorsum + " -c list 2>&1");
    EXPECT_EQ(unnamed.status, 1);
    EXPECT_EQ(unnamed.out, "quorsum: list: 1: could not be checked: matches only as MD4 and ED2K, weaker than the "
                           "usual algorithms of its lengths; name them with -a md4,ed2k\n"
                           "quorsum: WARNING: 1 line could not be checked\n");
    const ShellResult named = In(kQuorsum + " -c -a md4,ed2k list 2>&1");
    EXPECT_EQ(named.status, 0) << named.out;
    EXPECT_EQ(named.out, "f: OK\n");
}

// quorsum's own lines of these algorithms, BSD and GNU, read by rhash -c.
TEST_F(RhashAlgorithms, QuorsumsLinesReadByRhash) {
    m_dir.Write("a b", "first file");
    m_dir.Write("c", RandomBytes(9728000 + 3, 9));
    std::string all;
    for (const auto& [name, option] : kRhashAlgorithms) all += std::string(all.empty() ? "" : ",") + name;
    ASSERT_EQ(In(kQuorsum + " --tag -a " + all + " 'a b' c > mine.bsd").status, 0);
    const ShellResult read = In("rhash -c mine.bsd 2>&1");
    EXPECT_EQ(read.status, 0) << read.out;
    for (const char* name : {"tth", "aich", "gost12-512"}) {
        ASSERT_EQ(In(kQuorsum + " -a " + name + " 'a b' c > mine." + name).status, 0);
        EXPECT_EQ(In(std::string("rhash -c mine.") + name + " 2>&1").status, 0) << name;
    }
    ASSERT_EQ(In("printf x | dd of=c bs=1 seek=9728001 conv=notrunc status=none").status, 0);
    EXPECT_EQ(In("rhash -c mine.bsd >/dev/null 2>&1").status, 1);
}

// Magnet links, field for field as rhash --magnet writes them: its default
// fields, every algorithm it has a URN for (SHA-1 in base32), names that
// need escaping, standard input, --uppercase.
TEST_F(RhashAlgorithms, MagnetLinksAsRhashWritesThem) {
    ASSERT_EQ(In("mkdir -p 'sub dir'").status, 0);
    m_dir.Write("sub dir/é f+~&=.txt", "magnet");
    m_dir.Write("big", RandomBytes(9728000 + 5, 11));
    const std::string everyUrn =
        "crc32,md4,md5,sha1,tiger,tth,btih,ed2k,aich,whirlpool,ripemd160,gost94,gost94-cryptopro,has160,gost12-256,"
        "gost12-512,sha224,sha256,sha384,sha512,edonr256,edonr512,sha3-224,sha3-256,sha3-384,sha3-512,crc32c,"
        "snefru128,snefru256,blake2s,blake2b";
    struct Case {
        std::string quorsum, rhash;
    } cases[] = {
        {"--magnet 'sub dir/é f+~&=.txt' big", "rhash --magnet 'sub dir/é f+~&=.txt' big"},
        {"--magnet -a " + everyUrn + " 'sub dir/é f+~&=.txt'", "rhash --magnet --all 'sub dir/é f+~&=.txt'"},
        {"--magnet -a sha1,btih,md5 big", "rhash --magnet --sha1 --btih --md5 big"},
        {"--magnet --uppercase -a sha1,tth 'sub dir/é f+~&=.txt'",
         "rhash --magnet --uppercase --sha1 --tth 'sub dir/é f+~&=.txt'"},
        {"--magnet < big", "rhash --magnet - < big"},
    };
    const auto fields = [](const std::string& link) {
        std::vector<std::string> out;
        std::size_t start = 0;
        for (std::size_t amp; (amp = link.find('&', start)) != std::string::npos; start = amp + 1)
            out.push_back(link.substr(start, amp - start));
        out.push_back(link.substr(start));
        return out;
    };
    for (const Case& c : cases) {
        const ShellResult mine = In(kQuorsum + " " + c.quorsum), theirs = In(c.rhash);
        ASSERT_EQ(theirs.status, 0) << c.rhash;
        EXPECT_EQ(mine.status, 0) << c.quorsum;
        EXPECT_EQ(fields(mine.out), fields(theirs.out)) << c.quorsum;
    }
    const ShellResult refused = In(kQuorsum + " --magnet -a md2 big 2>&1");
    EXPECT_EQ(refused.status, 1);
    EXPECT_NE(refused.out.find("a magnet link has no field for MD2"), std::string::npos) << refused.out;
}

}  // namespace
}  // namespace quorlin::testing
