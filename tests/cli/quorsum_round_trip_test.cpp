// Every form quorsum writes, read back by quorsum for names a folder can
// hold and a reader could mistake: intact, every name is OK; each file
// changed, every name FAILED; never a skipped or misread line. A name a
// form cannot hold (SFV has no escapes) is refused when written, not lost
// when read. And each peer reads quorsum's lines of its own form.
#include <gtest/gtest.h>

#include <string>

#include "needed_tools.h"
#include "shell.h"
#include "temp_dir.h"

namespace quorlin::testing {

QUORLIN_NEEDS_TOOLS("sha256sum", "b3sum", "b2sum", "xxhsum", "rhash");
namespace {

// The hostile names, as a bash array.
constexpr const char* kNames =
    "names=('two  blanks' 'trail ' ';semi' '#hash' '-dash' '*star' 'back\\slash' \"$(printf 'tab\\tname')\" "
    "\"$(printf 'cr\\rname')\" \"$(printf 'end\\r')\" \"$(printf 'nl\\nname')\" \"$(printf 'bad\\xffutf8')\" "
    "' lead' 'plain')";

// A command run by bash, which has arrays, rather than sh.
ShellResult Bash(const std::string& command) {
    std::string quoted = "'";
    for (char c : command) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return Shell("bash -c " + quoted + "'");
}

int Count(const std::string& text, const std::string& what) {
    int n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

TEST(QuorsumRoundTrip, EveryFormReadsBackWhatItWrote) {
    TempDir dir;
    const std::string in = "cd '" + dir.path().string() + "' && " + kNames + " && ";
    ASSERT_EQ(Bash(in + "for n in \"${names[@]}\"; do printf '%s' \"$n\" > \"$n\"; done").status, 0);
    struct Form {
        const char* options;
        int refused;  // names the form cannot hold, refused when written
    } forms[] = {
        {"", 0}, {"--tag", 0}, {"-b", 0}, {"--sfv", 5}, {"-a blake3", 0}, {"-a xxh64", 0},
        {"-a blake2b", 0}, {"-a tth", 0}, {"-a md5,sha1", 0}, {"-a xxh3", 0},
    };
    const std::string quorsum = QuorsumUnderTest();
    for (const Form& f : forms) {
        SCOPED_TRACE(f.options);
        const ShellResult made = Bash(in + quorsum + " " + f.options + " -- \"${names[@]}\" > list 2>err");
        EXPECT_EQ(made.status, f.refused ? 1 : 0);
        EXPECT_EQ(Count(Bash(in + "cat err").out, "cannot hold"), f.refused) << Bash(in + "cat err").out;
        const int written = 14 - f.refused;
        const bool several = std::string(f.options).find(',') != std::string::npos;
        const int lines = several ? 2 * written : written;
        ASSERT_EQ(std::stoi(Bash(in + "wc -l < list").out), lines) << Bash(in + "cat -A list").out;

        const ShellResult intact = Bash(in + quorsum + " -c list 2>&1");
        EXPECT_EQ(intact.status, 0) << intact.out;
        EXPECT_EQ(Count(intact.out, ": OK\n"), lines) << intact.out;
        EXPECT_EQ(intact.out.find("WARNING"), std::string::npos) << intact.out;

        Bash(in + "for n in \"${names[@]}\"; do printf x >> \"$n\"; done");
        const ShellResult changed = Bash(in + quorsum + " -c list 2>&1");
        EXPECT_EQ(changed.status, 1);
        EXPECT_EQ(Count(changed.out, ": FAILED\n"), lines) << changed.out;
        EXPECT_EQ(Count(changed.out, ": OK\n"), 0) << changed.out;
        EXPECT_EQ(changed.out.find("improperly formatted"), std::string::npos) << changed.out;
        Bash(in + "for n in \"${names[@]}\"; do printf '%s' \"$n\" > \"$n\"; done");
    }
}

// The peer reads quorsum's lines of its own form as it reads its own, a
// carriage return inside a name included (b3sum and xxhsum write it as it
// is, and b3sum refuses coreutils' "\r"); a changed file fails under both.
TEST(QuorsumRoundTrip, PeersReadTheirOwnForm) {
    TempDir dir;
    const std::string folder = "cd '" + dir.path().string() + "' && ";
    // rhash reads a backslash in an SFV name as a folder separator.
    const std::string names = "'two  blanks' \"$(printf 'cr\\rname')\" \"$(printf 'tab\\tname')\" plain";
    struct Peer {
        const char* options;
        const char* check;
        const char* more;  // names of its own
    } peers[] = {
        {"", "sha256sum -c list", "'back\\slash'"},    {"--tag", "sha256sum -c list", "'back\\slash'"},
        {"-a blake3", "b3sum -c list", "'back\\slash'"}, {"-a xxh64", "xxhsum -c list", "'back\\slash'"},
        {"-a blake2b", "b2sum -c list", "'back\\slash'"}, {"--sfv", "rhash -c list", ""},
    };
    for (const Peer& p : peers) {
        SCOPED_TRACE(p.options);
        const std::string in = folder + "names=(" + names + " " + p.more + ") && ";
        ASSERT_EQ(Bash(in + "for n in \"${names[@]}\"; do printf '%s' \"$n\" > \"$n\"; done").status, 0);
        ASSERT_EQ(Bash(in + QuorsumUnderTest() + " " + p.options + " -- \"${names[@]}\" > list").status, 0);
        // The peer's own lines of the same files, byte for byte, where it
        // writes this form.
        if (std::string(p.options) == "-a blake3") {
            EXPECT_EQ(Bash(in + "cat list").out, Bash(in + "b3sum -- \"${names[@]}\"").out);
        }
        if (std::string(p.options) == "-a xxh64") {
            EXPECT_EQ(Bash(in + "cat list").out, Bash(in + "xxhsum -H1 -- \"${names[@]}\"").out);
        }
        EXPECT_EQ(Bash(in + p.check + " >/dev/null 2>&1").status, 0);
        Bash(in + "printf x >> \"$(printf 'cr\\rname')\"");
        EXPECT_NE(Bash(in + p.check + " >/dev/null 2>&1").status, 0);
        EXPECT_EQ(Bash(in + QuorsumUnderTest() + " -c list >/dev/null 2>&1").status, 1);
        Bash(in + "printf '%s' \"$(printf 'cr\\rname')\" > \"$(printf 'cr\\rname')\"");
    }
}

}  // namespace
}  // namespace quorlin::testing

namespace quorlin::testing {
namespace {

// Standard input has one name in one run, in its lines and in --json: the
// name the peer of every algorithm gives it, or coreutils' "-" when they
// differ.
TEST(QuorsumRoundTrip, StandardInputHasOneName) {
    struct Case {
        const char* algorithms;
        const char* peer;  // prints the name the same way, or nullptr
        const char* name;
    } cases[] = {
        {"md5,crc32", nullptr, "-"},
        {"md5", "md5sum", "-"},
        {"ed2k,tth", nullptr, "(stdin)"},
        {"ed2k", "rhash --ed2k -", "(stdin)"},
        {"xxh64", "xxhsum -H1", "stdin"},
        {"xxh64,md5", nullptr, "-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.algorithms);
        const std::string lines = Shell("printf abc | " + QuorsumUnderTest() + " -a " + c.algorithms).out;
        const std::string json = Shell("printf abc | " + QuorsumUnderTest() + " --json -a " + c.algorithms).out;
        const std::string tagged = std::string(" (") + c.name + ") = ", plain = std::string("  ") + c.name + "\n";
        int names = 0;
        for (std::size_t at = 0; (at = lines.find('\n', at)) != std::string::npos; ++at) ++names;
        EXPECT_EQ(Count(lines, tagged) + Count(lines, plain), names) << lines;
        EXPECT_EQ(Count(json, std::string("\"name\":\"") + c.name + "\""), Count(json, "\"name\"")) << json;
        if (c.peer != nullptr) { EXPECT_EQ(lines, Shell(std::string("printf abc | ") + c.peer).out); }
    }
}

}  // namespace
}  // namespace quorlin::testing

namespace quorlin::testing {
namespace {

// rhash's links are lists: a magnet link or an ed2k link names a file and
// its digests, and quorsum -c checks every one of them, as rhash -c does;
// quorsum's own --magnet output too; and a base32 digest alone in FILE.tth
// or FILE.aich is FILE's.
TEST(QuorsumRoundTrip, LinksAndBase32DigestsAreLists) {
    TempDir dir;
    const std::string in = "cd '" + dir.path().string() + "' && ";
    ASSERT_EQ(Shell(in + "echo hello > 'a b.txt' && echo other > c && rhash --magnet 'a b.txt' > tth.magnet && "
                    "rhash --ed2k-link 'a b.txt' > link.ed2k && rhash --magnet --sha1 --md5 'a b.txt' c > sha1.magnet && " +
                    QuorsumUnderTest() + " --magnet -a sha1,md5,tth 'a b.txt' > ours.magnet && "
                    "rhash --tth c | cut -d' ' -f1 > c.tth && rhash --aich c | cut -d' ' -f1 > c.aich && "
                    "rhash --magnet --btih 'a b.txt' > btih.magnet")
                  .status,
              0);
    // While the files are intact: BTIH depends on the name as well as the
    // bytes, so a link of it alone names nothing quorsum checks and vouches
    // for nothing; nor does a link one of whose digests cannot be read,
    // whatever the others say.
    ASSERT_EQ(Shell(in + "sed 's/urn:sha1:[a-z0-9]*/urn:sha1:0123/' sha1.magnet > broken.magnet").status, 0);
    for (const char* list : {"btih.magnet", "broken.magnet"}) {
        SCOPED_TRACE(list);
        const ShellResult none = Shell(in + QuorsumUnderTest() + " -c " + list + " 2>&1");
        EXPECT_EQ(none.status, 1);
        EXPECT_EQ(none.out.find("OK"), std::string::npos) << none.out;
    }
    const char* lists[] = {"tth.magnet", "link.ed2k", "sha1.magnet", "ours.magnet", "c.tth", "c.aich"};
    for (const bool changed : {false, true}) {
        if (changed) { ASSERT_EQ(Shell(in + "echo x >> 'a b.txt' && echo x >> c").status, 0); }
        for (const char* list : lists) {
            SCOPED_TRACE(std::string(list) + (changed ? ", changed" : ", intact"));
            const int peer = Shell(in + "rhash -c " + list + " >/dev/null 2>&1").status;
            const ShellResult ours = Shell(in + QuorsumUnderTest() + " -c " + list + " 2>/dev/null");
            EXPECT_EQ(ours.status, changed ? 1 : 0) << ours.out;
            EXPECT_EQ(peer != 0, changed) << "rhash says otherwise";
            EXPECT_EQ(Count(ours.out, changed ? ": FAILED\n" : ": OK\n"), Count(ours.out, "\n")) << ours.out;
            EXPECT_GT(Count(ours.out, "\n"), 0);
        }
    }
}

}  // namespace
}  // namespace quorlin::testing
