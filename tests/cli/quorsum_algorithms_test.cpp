// quorsum's sixteen algorithms against the published vectors (the engine's
// table) and, for the ones rhash also has, against rhash run at test time on
// random files; plus the choices a person makes on the command line: several
// algorithms, --all, --uppercase, -m, -r, and a checksum list in each format.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "algorithm_catalogue.h"
#include "algorithm_names.h"
#include "algorithm_table.h"
#include "independent_tools.h"
#include "line_attribution.h"
#include "needed_tools.h"
#include "published_vectors.h"
#include "shell.h"
#include "temp_dir.h"

namespace quorlin::testing {

QUORLIN_NEEDS_TOOLS("rhash", "xxhsum", "b3sum", "b2sum");
namespace {

using Result = ShellResult;

const std::string kQuorsum = QUORSUM_EXECUTABLE;

std::string Quorsum(const std::string& args) { return Shell(kQuorsum + " " + args).out; }

TEST(QuorsumAlgorithms, PublishedVectors) {
    TempDir dir;
    std::vector<const Vector*> all;
    for (const Vector& v : kVectors) all.push_back(&v);
    for (const Vector& v : kExtraVectors) all.push_back(&v);
    for (const Vector* vector : all) {
        const Vector& v = *vector;
        const std::string file = dir.Write("message", v.message);
        const std::string name(check::CliName(*check::RowByName(v.caption)));
        // xxhsum writes XXH3 only as a BSD line, and so does quorsum.
        const std::string line = name == "xxh3" ? "XXH3 (" + file + ") = " + Upper(v.expected) + "\n"
                                                : Upper(v.expected) + "  " + file + "\n";
        EXPECT_EQ(Quorsum("--uppercase -a " + name + " '" + file + "'"), line) << v.caption << ", source: " << v.source;
    }
}

TEST(QuorsumAlgorithms, SameAsRhash) {
    TempDir dir;
    std::mt19937 random(9);
    const char* shared[] = {"md4", "crc32", "tiger", "ripemd160", "whirlpool", "sha3-224", "sha3-256", "sha3-384",
                            "sha3-512", "blake2b", "blake2s", "crc32c"};
    for (std::size_t size : {0u, 1u, 1000u, 65537u, 300000u}) {
        std::string bytes(size, '\0');
        for (char& c : bytes) c = static_cast<char>(random());
        const std::string file = dir.Write("random" + std::to_string(size), bytes);
        for (const char* name : shared) {
            const Result rhash = Shell(std::string("rhash -p '%x{") + name + "}\\n' '" + file + "'");
            ASSERT_EQ(rhash.status, 0) << "rhash is needed: scripts/setup.sh installs it";
            EXPECT_EQ(Quorsum("-a " + std::string(name) + " '" + file + "'"), rhash.out.substr(0, rhash.out.size() - 1) + "  " + file + "\n")
                << name << " over " << size << " bytes";
        }
    }
    // Standard input is named as rhash names it, "(stdin)" (BLAKE2b's is
    // b2sum's "-"; CRC32's lines are SFV lines in rhash's default output).
    const std::string file = dir.Write("in", "standard input");
    for (const char* name : {"md4", "tiger", "ripemd160", "whirlpool", "sha3-256", "blake2s", "crc32c"})
        EXPECT_EQ(Shell(kQuorsum + " -a " + name + " < '" + file + "'").out,
                  Shell(std::string("rhash --") + name + " - < '" + file + "'").out)
            << name;
    EXPECT_EQ(Shell(kQuorsum + " -a blake2b < '" + file + "'").out, Shell("b2sum < '" + file + "'").out);
    EXPECT_EQ(Shell(kQuorsum + " --sfv < '" + file + "'").out,
              Shell("rhash --sfv - < '" + file + "' | grep -v '^;'").out);
}

// Several algorithms give BSD lines in catalogue order, whatever order -a
// names them in; --all gives sixteen; --uppercase is the window's style.
TEST(QuorsumAlgorithms, SeveralAlgorithmsMessagesAndCase) {
    EXPECT_EQ(Quorsum("-a sha1,MD5 -a crc-32 -m abc"),
              "MD5 ((message)) = 900150983cd24fb0d6963f7d28e17f72\n"  // RFC 1321
              "CRC32 ((message)) = 352441c2\n"                         // zlib: crc32("abc")
              "SHA1 ((message)) = a9993e364706816aba3e25717850c26c9cd0d89d\n");  // FIPS 180-2
    const std::string all = Quorsum("--all --uppercase -m ''");
    std::size_t lines = 0, at = 0;
    for (std::size_t row = 0; row < kAlgorithmCount; ++row) {
        const std::string start = std::string(check::BsdTag(row)) + " ((message)) = ";
        ASSERT_EQ(all.compare(at, start.size(), start), 0) << all;
        at = all.find('\n', at) + 1;
        ++lines;
    }
    EXPECT_EQ(lines, kAlgorithmCount);
    EXPECT_NE(all.find("ADLER32 ((message)) = 00000001\n"), std::string::npos);  // RFC 1950
    EXPECT_EQ(Quorsum("-m abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad  (message)\n");  // SHA-256 by default
}

// -r walks folders in sorted order; links to files inside are hashed, links
// to folders entered only when asked; a folder without -r is an error and the
// rest goes on.
TEST(QuorsumAlgorithms, RecursiveWalk) {
    TempDir dir;
    const std::string root = dir.path().string();
    std::filesystem::create_directories(dir.path() / "tree/b");
    dir.Write("tree/b/z", "z");
    dir.Write("tree/a", "a");
    dir.Write("tree/c", "c");
    std::filesystem::create_symlink(dir.path() / "tree/a", dir.path() / "tree/link");
    std::filesystem::create_directory_symlink(dir.path() / "tree/b", dir.path() / "tree/linked-folder");
    const std::string walked = Quorsum("-a md5 -r '" + root + "/tree'");
    EXPECT_EQ(walked, CoreutilsLine("md5sum", root + "/tree/a") + CoreutilsLine("md5sum", root + "/tree/b/z") +
                          CoreutilsLine("md5sum", root + "/tree/c") + CoreutilsLine("md5sum", root + "/tree/link"));
    const std::string followed = Quorsum("-a md5 -r --follow '" + root + "/tree'");
    EXPECT_NE(followed.find(root + "/tree/linked-folder/z\n"), std::string::npos);
    const Result folder = Shell(kQuorsum + " '" + root + "/tree' '" + root + "/tree/a' 2>&1");
    EXPECT_EQ(folder.status, 1);
    EXPECT_EQ(folder.out, "quorsum: " + root + "/tree: Is a directory\n" + Quorsum("'" + root + "/tree/a'"));
}

// Lists of every algorithm, written by quorsum in either format, check out
// without -a: a tag names the algorithm; a line without one is taken for the
// list name's algorithm alone, else its length's usual one, and the other
// algorithms of its length at least as strong are tried before it fails.
TEST(QuorsumAlgorithms, CheckingListsOfAnyAlgorithm) {
    TempDir dir;
    dir.Write("data.bin", "some bytes");
    const std::string root = dir.path().string();
    const auto in = [&root](const std::string& command) { return Shell("cd '" + root + "' && " + command + " 2>&1"); };
    in(kQuorsum + " --all data.bin > all.txt");
    std::string ok;
    for (std::size_t row = 0; row < kAlgorithmCount; ++row) ok += "data.bin: OK\n";
    const Result all = in(kQuorsum + " -c all.txt");
    EXPECT_EQ(all.status, 0);
    EXPECT_EQ(all.out, ok);

    // What a list whose lines all failed under every algorithm their length
    // allows says of the weaker ones it did not try: the candidates as the
    // rows give them (a row added to the table joins them), in the words
    // of the message.
    const auto names = [](const std::vector<std::size_t>& rows, bool options) {
        std::string text;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            text += i == 0 ? "" : i + 1 == rows.size() ? " or " : ", ";
            text += options ? "-a " + std::string(check::CliName(rows[i])) : std::string(check::Caption(rows[i]));
        }
        return text;
    };
    const auto byLength = [](std::size_t digits) { return check::Attribute(std::nullopt, digits, {}, std::nullopt); };
    const check::Attribution a32 = byLength(32), a64 = byLength(64);
    const auto tail = [](const std::vector<std::size_t>& rows) { return std::vector<std::size_t>(rows.begin() + 1, rows.end()); };
    const auto failedUnnamed = [&](std::size_t digits, const check::Attribution& a) {
        return "data.bin: FAILED\nquorsum: WARNING: 1 computed checksum did NOT match\nquorsum: list: 1 line of " +
               std::to_string(digits) + " hex digits does not match as " + names(a.rows, false) + "; not tried as " +
               names(a.weaker, false) + ", which are weaker: if the list holds one of them, name it with " +
               names(a.weaker, true) +
               (a.slow.empty() ? std::string()
                               : "; not tried as " + names(a.slow, false) + ", which " +
                                     (a.slow.size() == 1 ? "is" : "are") + " slow to compute: if the list holds " +
                                     (a.slow.size() == 1 ? "it" : "one of them") + ", name it with " +
                                     names(a.slow, true)) +
               "\n";
    };
    const auto taken = [&](std::size_t digits, const check::Attribution& a) {
        return "quorsum: list: 1: digests of " + std::to_string(digits) + " hex digits are taken as " +
               std::string(check::Caption(a.rows.front())) + ", then tried as " + names(tail(a.rows), false) +
               "; never as " + names(a.weaker, false) + ", which are weaker" +
               (a.slow.empty() ? std::string()
                               : "; not as " + names(a.slow, false) + ", which " + (a.slow.size() == 1 ? "is" : "are") +
                                     " slow to compute unless named") +
               "\ndata.bin: OK\n";
    };
    const std::string FAILED_UNNAMED_32 = failedUnnamed(32, a32), FAILED_UNNAMED_64 = failedUnnamed(64, a64);
    // The policy the rows must keep, whatever else joins them.
    EXPECT_EQ(check::Caption(a32.rows.front()), std::string("MD5"));
    EXPECT_EQ(check::Caption(a64.rows.front()), std::string("SHA-256"));
    for (const char* weaker : {"md2", "md4", "xxh128", "ed2k"})
        EXPECT_NE(std::find(a32.weaker.begin(), a32.weaker.end(), *check::RowByName(weaker)), a32.weaker.end()) << weaker;
    for (const char* weaker : {"ripemd256", "panama"})
        EXPECT_NE(std::find(a64.weaker.begin(), a64.weaker.end(), *check::RowByName(weaker)), a64.weaker.end()) << weaker;
    // A changed file of an unnamed MD5 list is not read again as Snefru,
    // which costs fourteen times MD5.
    EXPECT_NE(std::find(a32.slow.begin(), a32.slow.end(), *check::RowByName("snefru128")), a32.slow.end());
    struct Case {
        const char* algorithm;  // writes the list, untagged
        const char* list;       // the list's name
        const char* check;      // options of the check
        std::string out;
        int status;
    } cases[] = {
        {"tiger", "list", "", "data.bin: OK\n", 0},           // 48 digits: only Tiger
        {"sha256", "list", "", "data.bin: OK\n", 0},          // 64 digits: SHA-256 first
        {"sha3-256", "list", "", "data.bin: OK\n", 0},        // a later candidate, as strong
        {"blake2s", "list", "", "data.bin: OK\n", 0},
        {"ripemd160", "list", "", "data.bin: OK\n", 0},       // 40 digits: SHA-1, then RIPEMD-160
        {"ripemd128", "list", "", "data.bin: OK\n", 0},       // 32 digits: MD5, then RIPEMD-128
        {"panama", "PANAMASUMS", "", "data.bin: OK\n", 0},    // the list's name says
        {"md4", "MD4SUMS", "", "data.bin: OK\n", 0},
        {"adler32", "list", "", "data.bin: OK\n", 0},         // 8 digits: CRC32, then Adler32
        {"crc32c", "list", "", "data.bin: OK\n", 0},          // ... then CRC32C
        {"xxh3", "list", "", "data.bin: OK\n", 0},            // 16 digits: XXH64, then XXH3
        {"blake2b", "b2sums.txt", "", "data.bin: OK\n", 0},   // Arch Linux's BLAKE2b list
        // Weaker than the length's usual algorithm: never tried unless named.
        {"md4", "list", "", FAILED_UNNAMED_32, 1},
        {"md2", "list", "", FAILED_UNNAMED_32, 1},
        {"xxh128", "MD5SUMS", "", "data.bin: FAILED\nquorsum: WARNING: 1 computed checksum did NOT match\n", 1},
        {"xxh128", "list", "", FAILED_UNNAMED_32, 1},
        {"panama", "list", "", FAILED_UNNAMED_64, 1},
        // A list's name is the algorithm: nothing else is tried.
        {"whirlpool", "SHA512SUMS", "", "data.bin: FAILED\nquorsum: WARNING: 1 computed checksum did NOT match\n", 1},
        {"sha3-256", "SHA256SUMS", "", "data.bin: FAILED\nquorsum: WARNING: 1 computed checksum did NOT match\n", 1},
        {"md5", "SHA256SUMS", "-w", "quorsum: SHA256SUMS: 1: the list's name says SHA-256, which makes no digest of "
                                    "32 hex digits\nquorsum: WARNING: 1 line could not be checked\n", 1},
        {"panama", "list", "-a sha256", "data.bin: FAILED\nquorsum: WARNING: 1 computed checksum did NOT match\n", 1},
        {"sha3-256", "list", "-w", taken(64, a64), 0},
        {"blake3", "list", "", "data.bin: OK\n", 0},         // b3sum's lines: 64 digits, as strong as SHA-256
        {"blake3", "list", "-a sha256,blake3", "data.bin: OK\n", 0},  // the second of exactly two tried
        {"md5", "list", "-w", taken(32, a32), 0},
        // Slow to compute: tried only when named.
        {"snefru128", "list", "", FAILED_UNNAMED_32, 1},
        {"snefru128", "list", "-a snefru128", "data.bin: OK\n", 0},
    };
    for (const Case& c : cases) {
        in(kQuorsum + " -a " + c.algorithm + " data.bin > " + c.list);
        const Result run = in(kQuorsum + " -c " + c.check + " " + c.list);
        EXPECT_EQ(run.out, c.out) << c.algorithm << " in " << c.list << " " << c.check;
        EXPECT_EQ(run.status, c.status) << c.algorithm << " in " << c.list << " " << c.check;
    }

    // A digest that matches under no candidate fails once; the shared-length
    // message of -w is said once for the whole list, and what was compared
    // once at its end.
    in("printf '%064d  data.bin\\n%064d  data.bin\\n' 0 0 > zeros");
    const Result zeros = in(kQuorsum + " -c -w zeros");
    EXPECT_EQ(zeros.status, 1);
    // -w's line of the length (taken()'s, without its verdict), then the two
    // lines, then the end of failedUnnamed()'s words for two lines.
    std::string said = taken(64, a64);
    said.resize(said.size() - std::string("data.bin: OK\n").size());
    said.replace(0, std::string("quorsum: list: ").size(), "quorsum: zeros: ");
    std::string end = failedUnnamed(64, a64);
    end = end.substr(end.find("quorsum: list: 1 line of 64 hex digits does not match as "));
    end.replace(0, std::string("quorsum: list: 1 line of 64 hex digits does not match").size(),
                "quorsum: zeros: 2 lines of 64 hex digits do not match");
    EXPECT_EQ(zeros.out, said + "data.bin: FAILED\ndata.bin: FAILED\nquorsum: WARNING: 2 computed checksums did NOT match\n" +
                             end);
}

// The lists rhash writes read back: its SFV lists (the default output, CRC32)
// and its BSD lines with their padded tags and RMD160, for every algorithm it
// shares with quorsum; a changed file fails, as rhash -c says.
TEST(QuorsumAlgorithms, RhashListsReadBack) {
    TempDir dir;
    dir.Write("a b", "first");
    dir.Write("c", "second");
    const std::string root = dir.path().string();
    const auto in = [&root](const std::string& command) { return Shell("cd '" + root + "' && " + command + " 2>&1"); };
    const char* lists[] = {"rhash 'a b' c", "rhash --sfv 'a b' c",
                           "rhash --bsd --md5 --sha1 --sha224 --sha256 --sha384 --sha512 --md4 --crc32 --tiger "
                           "--ripemd160 --whirlpool 'a b' c"};
    for (const char* writer : lists) {
        ASSERT_EQ(in(std::string(writer) + " > list").status, 0) << writer;
        const Result ok = in(kQuorsum + " -c list");
        EXPECT_EQ(ok.status, 0) << writer << ":\n" << ok.out;
        EXPECT_NE(ok.out.find("a b: OK\n"), std::string::npos) << writer << ":\n" << ok.out;
        EXPECT_EQ(ok.out.find("FAILED"), std::string::npos) << writer << ":\n" << ok.out;
        in("printf d | dd of=c bs=1 seek=1500000 conv=notrunc status=none");
        const Result failed = in(kQuorsum + " -c list");
        EXPECT_EQ(failed.status, 1) << writer;
        EXPECT_NE(failed.out.find("c: FAILED\n"), std::string::npos) << writer << ":\n" << failed.out;
        EXPECT_EQ(in("rhash -c list").status, 1) << "rhash agrees: " << writer;
        in("echo second > c");
    }
}

// --sfv writes what rhash --sfv writes (less rhash's comment lines), and
// rhash reads it back; other algorithms are refused.
TEST(QuorsumAlgorithms, SfvWrittenAsRhashWritesIt) {
    TempDir dir;
    dir.Write("a b", "first");
    dir.Write("c", "");
    const std::string root = dir.path().string();
    const auto in = [&root](const std::string& command) { return Shell("cd '" + root + "' && " + command + " 2>&1"); };
    EXPECT_EQ(in(kQuorsum + " --sfv 'a b' c").out, in("rhash --sfv 'a b' c | grep -v '^;'").out);
    EXPECT_EQ(in(kQuorsum + " --sfv -a crc32 'a b' c").out, in("rhash --sfv 'a b' c | grep -v '^;'").out);
    in(kQuorsum + " --sfv 'a b' c > mine.sfv");
    EXPECT_EQ(in("rhash -c mine.sfv").status, 0);
    const Result refused = in(kQuorsum + " --sfv -a md5 c");
    EXPECT_EQ(refused.status, 1);
    EXPECT_NE(refused.out.find("--sfv option writes CRC32 alone"), std::string::npos) << refused.out;
    // SFV has no escapes: a backslash is written as it stands (rhash's own
    // line for a copy under a plain name, renamed), a newline is refused.
    in("cp c 'back\\slash' && cp c plain");
    EXPECT_EQ(in(kQuorsum + " --sfv 'back\\slash'").out,
              in("rhash --sfv plain | grep -v '^;' | sed 's/^plain/back\\\\slash/'").out);
    in("cp c \"$(printf 'new\\nline')\"");
    const Result newline = in(kQuorsum + " --sfv new*line");
    EXPECT_EQ(newline.status, 1);
    EXPECT_EQ(newline.out, "quorsum: 'new'$'\\n''line': an SFV line cannot hold a name with a newline\n");
    // The options given are the ones named.
    for (const auto& [given, named] : std::vector<std::pair<std::string, std::string>>{
             {"--every --sfv", "the --every option cannot be combined with --sfv"},
             {"--sfv --all", "the --sfv option cannot be combined with --all"},
             {"-a md5 --every", "the --algorithm option cannot be combined with --every"}}) {
        const Result misuse = in(kQuorsum + " " + given + " c");
        EXPECT_EQ(misuse.status, 1) << given;
        EXPECT_EQ(misuse.out.rfind("quorsum: " + named, 0), 0u) << given << ": " << misuse.out;
    }
}

// xxhsum 0.8.1 beside quorsum: the same lines for each variant (XXH3 only as
// a BSD line, as xxhsum writes it), each reads the other's lists (named for
// their algorithm: 32 digits under a neutral name are MD5's, which XXH128
// may not stand in for), and a changed file fails in both. "c" is larger
// than a small file: XXH3 and XXH128 read it on one thread, the others
// through the ring; its change is one byte in the middle.
TEST(QuorsumAlgorithms, BesideXxhsum) {
    TempDir dir;
    dir.Write("a b", "first");
    const std::size_t kLarge = 3 * (std::size_t{1} << 20) + 1;
    dir.Write("c", std::string(kLarge, 'c'));
    const std::string root = dir.path().string();
    const auto in = [&root](const std::string& command) { return Shell("cd '" + root + "' && " + command + " 2>/dev/null"); };
    const std::pair<const char*, const char*> variants[] = {{"0", "xxh32"}, {"1", "xxh64"}, {"2", "xxh128"}, {"3", "xxh3"}};
    for (const auto& [h, algorithm] : variants) {
        const std::string xxhsum = std::string("xxhsum -H") + h, quorsum = kQuorsum + " -a " + algorithm;
        ASSERT_EQ(in(xxhsum + " c").status, 0) << "xxhsum is needed: scripts/setup.sh installs it";
        EXPECT_EQ(in(quorsum + " 'a b' c").out, in(xxhsum + " 'a b' c").out) << algorithm;
        EXPECT_EQ(in(quorsum + " --tag 'a b' c").out, in(xxhsum + " --tag 'a b' c").out) << algorithm;
        const std::string theirs = std::string("theirs.") + algorithm;
        in(xxhsum + " 'a b' c > " + theirs + " && " + quorsum + " 'a b' c > ours");
        EXPECT_EQ(in(kQuorsum + " -c " + theirs).out, "a b: OK\nc: OK\n") << algorithm;
        EXPECT_EQ(in("xxhsum -c ours").status, 0) << algorithm;
        // xxhsum --little-endian --tag lines, read back; they fail once the
        // file changed.
        in(xxhsum + " --tag --little-endian 'a b' c > le");
        EXPECT_EQ(in(kQuorsum + " -c le").out, "a b: OK\nc: OK\n") << algorithm;
        // Standard input and a name with a backslash, as xxhsum writes them,
        // and read back by it.
        EXPECT_EQ(in(quorsum + " < c").out, in(xxhsum + " < c").out) << algorithm;
        in("cp c 'back\\slash'");
        EXPECT_EQ(in(quorsum + " 'back\\slash'").out, in(xxhsum + " 'back\\slash'").out) << algorithm;
        in(quorsum + " 'back\\slash' > ours");
        EXPECT_EQ(in("xxhsum -c ours").status, 0) << algorithm;
        EXPECT_EQ(in(quorsum + " -c ours").out, "back\\slash: OK\n") << algorithm;
        // A carriage return inside a name is written as xxhsum writes it,
        // raw; one at a name's end is escaped, since every reader would take
        // it for the line's end.
        in("cp c \"$(printf 'cr\\rname')\" && cp c \"$(printf 'end\\r')\"");
        EXPECT_EQ(in(quorsum + " \"$(printf 'cr\\rname')\"").out, in(xxhsum + " \"$(printf 'cr\\rname')\"").out)
            << algorithm;
        const std::string digest = in(xxhsum + " < c | awk '{ print $1 == \"XXH3\" ? $NF : $1 }'").out;
        EXPECT_EQ(in(quorsum + " \"$(printf 'end\\r')\"").out,
                  (h == std::string("3") ? "\\XXH3 (end\\r) = " + digest.substr(0, digest.size() - 1) + "\n"
                                         : "\\" + digest.substr(0, digest.size() - 1) + "  end\\r\n"))
            << algorithm;
        in("rm \"$(printf 'cr\\rname')\"");
        in("printf d | dd of=c bs=1 seek=1500000 conv=notrunc status=none");
        EXPECT_EQ(in(kQuorsum + " -c --status " + theirs).status, 1) << algorithm;
        EXPECT_EQ(in("xxhsum -c --status " + theirs).status, 1) << algorithm;
        EXPECT_EQ(in(kQuorsum + " -c --status le").status, 1) << algorithm;
        in("head -c " + std::to_string(kLarge) + " /dev/zero | tr '\\0' c > c");
    }
}

// A FIFO given by name is read as a stream, to its end.
TEST(QuorsumAlgorithms, FifoGivenByNameIsReadAsAStream) {
    TempDir dir;
    const std::string fifo = (dir.path() / "fifo").string();
    ASSERT_EQ(Shell("mkfifo '" + fifo + "'").status, 0);
    // Both ends under a watchdog: a quorsum that never opened the FIFO would
    // leave the writer, and one that never finished reading it the test,
    // waiting for ever.
    const Result run = Shell("(timeout 20 sh -c \"printf abc > '" + fifo + "'\" &) && " + WatchedQuorsum() + " -a md5 '" +
                             fifo + "'");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "900150983cd24fb0d6963f7d28e17f72  " + fifo + "\n");  // RFC 1321, "abc"
    // Named in a checksum list, it is read as a stream too, not taken for an
    // empty file nor waited on by a worker.
    const std::string list = dir.Write("list.md5", "900150983cd24fb0d6963f7d28e17f72  " + fifo + "\n");
    // The writer comes late: the reader must wait for it, whoever opens first.
    const Result check = Shell("(sleep 0.5; timeout 20 sh -c \"printf abc > '" + fifo + "'\" &) && " + WatchedQuorsum() +
                               " -c '" + list + "'");
    EXPECT_EQ(check.status, 0);
    EXPECT_EQ(check.out, fifo + ": OK\n");
}

// A file whose reading fails part-way is reported and gets no digest; the
// files around it are hashed as usual and the status is 1. Once for a small
// file, once for a large one of XXH3, which one worker reads whole.
TEST(QuorsumAlgorithms, ReadErrorPartWayPrintsNoDigest) {
    struct Case {
        const char* algorithm;
        const char* peer;  // prints the line quorsum prints
        std::size_t size;
        const char* failAfter;
    } cases[] = {{"md5", "md5sum", 300000, "100000"}, {"xxh3", "xxhsum -H3", 3 << 20, "2000000"}};
    for (const Case& c : cases) {
        TempDir dir;
        const std::string before = dir.Write("before", "1");
        const std::string failing = dir.Write("fails-part-way", std::string(c.size, 'x'));
        const std::string after = dir.Write("after", "2");
        const Result run = Shell(std::string("FAIL_READ_AFTER=") + c.failAfter + " LD_PRELOAD='" FAILING_READ_LIBRARY "' " +
                                 kQuorsum + " -a " + c.algorithm + " '" + before + "' '" + failing + "' '" + after +
                                 "' 2>&1");
        EXPECT_EQ(run.status, 1) << c.algorithm;
        const auto peer = [&](const std::string& file) {
            return Shell(std::string(c.peer) + " '" + file + "' 2>/dev/null").out;
        };
        EXPECT_EQ(run.out, peer(before) + "quorsum: " + failing + ": Input/output error\n" + peer(after)) << c.algorithm;
    }
}

}  // namespace
}  // namespace quorlin::testing
