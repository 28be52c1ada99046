// quorsum weighs the implementations of an algorithm after a run large
// enough to repay it, keeps the result in the user's cache folder and uses
// it from then on; --version says which library each algorithm runs on.
// Whatever is chosen, kept, stale or broken, the digests are b2sum's.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "algorithm_catalogue.h"
#include "implementation_choice.h"
#include "needed_tools.h"
#include "shell.h"
#include "temp_dir.h"

namespace quorlin::testing {

QUORLIN_NEEDS_TOOLS("b2sum");
namespace {

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool Exists(const std::string& path) {
    struct stat info;
    return stat(path.c_str(), &info) == 0;
}

struct Fixture {
    TempDir dir;
    std::string root = dir.path().string();
    std::string home = root + "/home";
    std::string big = root + "/big";      // enough BLAKE2b to repay weighing its candidates
    std::string small = root + "/small";  // never enough
    std::string program = QuorsumUnderTest().substr(QuorsumUnderTest().rfind('/') + 1);
    std::string cache = home + "/.cache/quorlin/implementations-" + program;

    Fixture() {
        EXPECT_EQ(Shell("mkdir '" + home + "' && truncate -s 120M '" + big + "' && printf 'a changed byte' | dd of='" +
                        big + "' bs=1 seek=99999999 conv=notrunc 2>/dev/null && echo hello > '" + small + "'")
                      .status,
                  0);
    }
    // quorsum with this HOME and no XDG_CACHE_HOME, as a user starts it.
    std::string Run(const std::string& arguments) const {
        return Shell("env -u XDG_CACHE_HOME HOME='" + home + "' " + WatchedQuorsum(60) + " " + arguments).out;
    }
    std::string VersionLine(const char* caption) const {
        std::istringstream lines(Run("--version"));
        for (std::string line; std::getline(lines, line);)
            if (line.rfind(std::string("  ") + caption + " ", 0) == 0) return line;
        return "no line for " + std::string(caption);
    }
};

std::string Digest(const std::string& line) { return line.substr(0, line.find(' ')); }

std::string B2sum(const std::string& path, int bits = 512) {
    return Digest(Shell("b2sum -l " + std::to_string(bits) + " '" + path + "'").out);
}

// --version says "not yet weighed here" of every row that has more than one
// implementation to weigh, two included, and of no other, before anything
// was weighed.
TEST(QuorsumImplementations, EveryRowWithCandidatesIsNotYetWeighed) {
    Fixture f;
    for (const AlgorithmRow& row : kAlgorithms) {
        int candidates = 0;
        for (const Implementation& impl : Implementations()) candidates += std::string(impl.caption) == row.caption;
        const std::string line = f.VersionLine(row.caption);
        EXPECT_EQ(line.find("not yet weighed here") != std::string::npos, candidates > 1)
            << line << " (" << candidates << " implementations)";
    }
}

TEST(QuorsumImplementations, ALargeRunWeighsOnceAndKeepsTheResult) {
    Fixture f;
    EXPECT_NE(f.VersionLine("BLAKE2b").find("not yet weighed here"), std::string::npos) << f.VersionLine("BLAKE2b");

    EXPECT_EQ(Digest(f.Run("-a blake2b '" + f.small + "'")), B2sum(f.small));
    EXPECT_FALSE(Exists(f.cache)) << "a small run weighed";

    EXPECT_EQ(Digest(f.Run("-a blake2b '" + f.big + "'")), B2sum(f.big));
    ASSERT_TRUE(Exists(f.cache)) << "a large run did not keep its weighing";
    const std::string kept = ReadFile(f.cache);
    EXPECT_NE(kept.find("\nweighing\tBLAKE2b\t"), std::string::npos) << kept;
    EXPECT_EQ(kept.find("\nweighing\tBLAKE2s\t"), std::string::npos) << "an algorithm the run did not use was weighed";
    struct stat folder;
    ASSERT_EQ(stat((f.home + "/.cache/quorlin").c_str(), &folder), 0);
    EXPECT_EQ(folder.st_mode & 0777, 0700u);

    EXPECT_NE(f.VersionLine("BLAKE2b").find("the fastest here"), std::string::npos) << f.VersionLine("BLAKE2b");
    EXPECT_NE(f.VersionLine("BLAKE2s").find("not yet weighed here"), std::string::npos);
    // Weighed once: the next large run leaves the cache as it is.
    f.Run("-a blake2b '" + f.big + "'");
    EXPECT_EQ(ReadFile(f.cache), kept);

    // XDG_CACHE_HOME, when set, is the cache folder.
    const std::string xdg = f.root + "/xdg";
    Shell("XDG_CACHE_HOME='" + xdg + "' HOME='" + f.home + "' " + QuorsumUnderTest() + " -a sha256 '" + f.big + "'");
    EXPECT_TRUE(Exists(xdg + "/quorlin/implementations-" + f.program));
}

TEST(QuorsumImplementations, AKeptChoiceIsUsedAndAStaleOrBrokenOneIsNot) {
    Fixture f;
    f.Run("-a blake2b '" + f.big + "'");
    ASSERT_TRUE(Exists(f.cache));
    const std::string kept = ReadFile(f.cache);
    const std::regex weighing("weighing\tBLAKE2b\t[^\n]*");
    const auto fastest = [&](const std::string& line) { return std::regex_replace(kept, weighing, line); };
    struct Case {
        const char* what;
        std::string cache;
        const char* versionSays;  // in the BLAKE2b line
        bool whole = true;        // still a cache, only one that no longer holds
    } cases[] = {
        {"libb2 kept as the fastest",
         fastest("weighing\tBLAKE2b\tOpenSSL=0.5\tlibgcrypt=0.5\tlibb2=0.001\tCrypto++=0.5"), "libb2 ("},
        {"libb2's portable build kept as the fastest",
         fastest("weighing\tBLAKE2b\tOpenSSL=0.5\tlibb2 portable=0.001\tlibb2=0.5\tCrypto++=0.5"), "libb2 portable ("},
        {"Crypto++ kept as the fastest",
         fastest("weighing\tBLAKE2b\tOpenSSL=0.5\tlibgcrypt=0.5\tlibb2=0.5\tCrypto++=0.001"), "Crypto++"},
        {"libgcrypt kept as the fastest, OpenSSL failed",
         fastest("weighing\tBLAKE2b\tOpenSSL=failed\tlibgcrypt=0.001\tlibb2=0.5\tCrypto++=0.5"), "libgcrypt"},
        {"only OpenSSL kept, which makes 512 bits alone",
         fastest("weighing\tBLAKE2b\tOpenSSL=0.001"), "OpenSSL"},
        {"a library that has no BLAKE2b kept as the fastest",
         fastest("weighing\tBLAKE2b\tnettle=0.001\tQuorlin=0.001"), "not yet weighed here"},
        {"another processor", std::regex_replace(kept, std::regex("processor\t[^\n]*"), "processor\tanother one"),
         "not yet weighed here"},
        {"a library replaced since",
         std::regex_replace(kept, std::regex("(file\t[0-9]+\t[0-9]+\t)[0-9]+(\t[^\n]*libcrypto)"), "$0142$2"),
         "not yet weighed here"},
        {"a cache that is not one", "weighing\tBLAKE2b\tCrypto++=0.001\n", "not yet weighed here", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(c.cache, kept);
        // A stale cache must be refused for being stale, not for being unreadable.
        ASSERT_EQ(ParseChoiceCache(c.cache).has_value(), c.whole);
        std::ofstream(f.cache, std::ios::binary | std::ios::trunc) << c.cache;
        EXPECT_NE(f.VersionLine("BLAKE2b").find(c.versionSays), std::string::npos) << f.VersionLine("BLAKE2b");
        // Every length, whichever library makes it, is b2sum's: 8 and 64 bits
        // are lengths OpenSSL and libgcrypt cannot make.
        for (int bits : {512, 384, 256, 160, 64, 8})
            EXPECT_EQ(Digest(f.Run("-a blake2b -l " + std::to_string(bits) + " '" + f.small + "'")), B2sum(f.small, bits))
                << bits << " bits";
        EXPECT_EQ(Digest(f.Run("-a blake2b '" + f.big + "'")), B2sum(f.big));
    }
}

// A small input is hashed without opening a library where the program has
// the algorithm itself, so that the library is first opened on a worker,
// for a large file. When it cannot be used there, the program's own gives
// the digest; an algorithm only the library has fails with its reason, as
// it did before anything was hashed.
TEST(QuorsumImplementations, AHashLibraryThatCannotBeUsedGivesWayToTheProgramsOwn) {
    TempDir dir;
    const std::string small = dir.Write("small", "hello\n");
    const std::string large = dir.Write("large", std::string(std::size_t{3} << 20, 'L'));
    const std::string quorsum = "env LD_LIBRARY_PATH='" UNUSABLE_LIBRARIES "' " + WatchedQuorsum(60);
    for (const char* tool : {"md5sum", "sha1sum", "sha256sum", "sha512sum"}) {
        const std::string algorithm = std::string(tool).substr(0, std::string(tool).size() - 3);
        for (const std::string& file : {small, large}) {
            const auto run = Shell(quorsum + " -a " + algorithm + " '" + file + "' 2>&1");
            EXPECT_EQ(run.status, 0) << algorithm << " " << file << ": " << run.out;
            EXPECT_EQ(Digest(run.out), Digest(Shell(std::string(tool) + " '" + file + "'").out)) << algorithm << " " << file;
        }
    }
    const auto only = Shell(quorsum + " -a xxh64 '" + large + "' 2>&1");
    EXPECT_EQ(only.status, 1) << only.out;
    EXPECT_NE(only.out.find("libxxhash"), std::string::npos) << only.out;
}

TEST(QuorsumImplementations, ACacheThatIsNoFileHoldsNothingUp) {
    Fixture f;
    ASSERT_EQ(Shell("mkdir -p '" + f.home + "/.cache/quorlin' && mkfifo '" + f.cache + "'").status, 0);
    // A FIFO nobody writes to: opened blocking, the run would wait for ever
    // (the watchdog ends it with status 124).
    const ShellResult run =
        Shell("env -u XDG_CACHE_HOME HOME='" + f.home + "' " + WatchedQuorsum(20) + " -a blake2b '" + f.small + "'");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(Digest(run.out), B2sum(f.small));
}

TEST(QuorsumImplementations, ACacheThatCannotBeWrittenIsOnlyNotKept) {
    Fixture f;
    // HOME is a file: nothing can be made under it, not even by root.
    const std::string file = f.root + "/not-a-folder";
    ASSERT_EQ(Shell("touch '" + file + "'").status, 0);
    const ShellResult run =
        Shell("env -u XDG_CACHE_HOME HOME='" + file + "' " + WatchedQuorsum(60) + " -a blake2b '" + f.big + "' 2>&1");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, B2sum(f.big) + "  " + f.big + "\n");
}

}  // namespace
}  // namespace quorlin::testing
