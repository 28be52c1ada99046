// quorsum beside coreutils, run at test time on the same files: for MD5 and
// the SHA family every row must give the same standard output, the same
// standard error (program names aside) and the same exit status.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "shell.h"
#include "temp_dir.h"

namespace quorlin::testing {
namespace {

struct Outcome {
    std::string out, err;
    int status = -1;
};

std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string Replace(std::string text, const std::string& from, const std::string& to) {
    for (std::size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size()) text.replace(at, from.size(), to);
    return text;
}

// Files with the names that need care: a blank, a backslash, a newline, a
// quote; a folder; and lists written by coreutils itself.
class Workspace {
public:
    Workspace() {
        Put("abc", "abc");
        Put("empty", "");
        Put("a b", "blank");
        Put("back\\slash", "backslash");
        Put("new\nline", "newline");
        Put("it's", "quote");
        Put("changes", "before");
        std::filesystem::create_directory(m_dir.path() / "folder");
        Sh("sha256sum abc empty 'a b' > ok.sha256");
        Sh("sha256sum abc 'back\\slash' \"$(printf 'new\\nline')\" changes > mixed.sha256 && "
           "echo 'not a checksum line' >> mixed.sha256 && "
           "echo '0000000000000000000000000000000000000000000000000000000000000000  gone' >> mixed.sha256 && "
           "sha256sum --tag empty >> mixed.sha256 && echo after > changes");
        Sh("echo '0000000000000000000000000000000000000000000000000000000000000000  gone' > missing.sha256");
        Sh("printf 'junk\\n\\n# comment\\n' > junk.sha256");
        Sh("cat ok.sha256 junk.sha256 > okjunk.sha256");
        Sh("sha256sum abc empty | sed 's/$/\\r/' > crlf.sha256");
        Sh("sha256sum --tag abc 'a b' \"$(printf 'new\\nline')\" > tagged.sha256");
        Sh("sha256sum abc > stdin.sha256 && echo '0000000000000000000000000000000000000000000000000000000000000000  -' >> stdin.sha256");
        Sh("b2sum abc empty changes > mixed.b2 && echo 0000  gone >> mixed.b2 && echo again > changes");
        Sh("b2sum -l 256 abc empty > short.b2 && b2sum --tag -l 160 'a b' >> short.b2");
        // Good files with one missing, or one that is a folder, and no mismatch.
        Sh("cat ok.sha256 missing.sha256 > okgone.sha256");
        Sh("cp ok.sha256 okfolder.sha256 && sha256sum abc | sed 's/abc$/folder/' >> okfolder.sha256");
        // A name with a backslash, unescaped, beside the folder its Windows
        // reading names: the name as written is the file.
        Sh("mkdir back && echo other > back/slash && "
           "echo \"$(sha256sum < 'back\\slash' | cut -c1-64)  back\\slash\" > windows.sha256");
        // A tag whose length no BLAKE2b has.
        Sh("printf 'BLAKE2b-1024 (abc) = %0256d\\n' 0 > long.b2");
        // rhash's padded tag, which sha256sum takes for no checksum line.
        Sh("sha256sum --tag abc | sed 's/^SHA256 (/SHA256  (/' > padded.sha256 && sha256sum --tag empty >> padded.sha256");
        // A note that reads as an SFV line, which md5sum takes for none.
        Sh("md5sum abc > noted.md5 && echo 'Generated on host 12345678' >> noted.md5");
    }

    Outcome Run(const std::string& command, const std::string& input = "") const {
        std::ofstream(m_dir.path() / ".stdin", std::ios::binary) << input;
        const std::string full = "cd '" + m_dir.path().string() + "' && (" + command + ") < .stdin > .out 2> .err";
        const int raw = std::system(full.c_str());
        return {ReadAll(m_dir.path() / ".out"), ReadAll(m_dir.path() / ".err"), WIFEXITED(raw) ? WEXITSTATUS(raw) : -1};
    }

private:
    void Put(const std::string& name, const std::string& bytes) { m_dir.Write(name, bytes); }
    void Sh(const std::string& command) const { ASSERT_EQ(Run(command).status, 0) << command; }
    TempDir m_dir;
};

struct Row {
    const char* tool;     // the coreutils program
    const char* algorithm;  // quorsum's -a for it
    std::string args;     // the same for both
    std::string input = "";
    std::string environment = "";  // set for both programs, e.g. the locale
};

// Names of files that do not exist, with every kind of byte a message must
// quote: shell characters, a colon, controls, invalid UTF-8, a C1 control, a
// single quote before an escape.
const std::string kQuotedNames =
    "'a:b' '#a' a# '{' '$x' 'a?' \"it's\" \"it's!\" \"$(printf 'x\\377y')\" \"$(printf 'x\\302\\205y')\" "
    "\"$(printf 'a\\tb')\" \"$(printf '\\nb')\" \"$(printf 'a\\177')\" \"$(printf \"a'\\001\")\" "
    "\"$(printf 'x\\303\\251y')\" \"$(printf \"a'\\303\\251\")\" ";

const std::string kOddNames = "abc empty 'a b' 'back\\slash' \"$(printf 'new\\nline')\" \"it's\" ";

TEST(QuorsumBesideCoreutils, SameOutputErrorsAndStatus) {
    Workspace ws;
    const Row rows[] = {
        // Printing
        {"sha256sum", "sha256", kOddNames + "nosuch folder"},
        {"sha256sum", "sha256", "--tag " + kOddNames},
        {"sha256sum", "sha256", "-z " + kOddNames},
        {"sha256sum", "sha256", "-b abc 'a b'"},
        {"sha256sum", "sha256", "", "from standard input"},
        {"sha256sum", "sha256", "- abc", "dash is standard input"},
        {"md5sum", "md5", kOddNames},
        {"md5sum", "md5", "--tag " + kOddNames},
        {"sha1sum", "sha1", kOddNames},
        {"sha1sum", "sha1", "--tag abc"},
        {"sha224sum", "sha224", "--tag " + kOddNames},
        {"sha384sum", "sha384", kOddNames},
        {"sha512sum", "sha512", "--tag abc empty"},
        {"b2sum", "blake2b", kOddNames},
        {"b2sum", "blake2b", "--tag abc empty"},
        {"b2sum", "blake2b", "-c mixed.b2"},
        {"b2sum", "blake2b", "-l 256 " + kOddNames},
        {"b2sum", "blake2b", "--tag -l 160 abc empty"},
        {"b2sum", "blake2b", "-l 8 abc"},
        {"b2sum", "blake2b", "-l 0 abc"},  // the default length
        {"b2sum", "blake2b", "--tag -l 0 abc"},
        {"b2sum", "blake2b", "-c short.b2"},
        {"b2sum", "blake2b", "-l 256 -c short.b2"},
        // Checking
        {"sha256sum", "sha256", "-c ok.sha256"},
        {"sha256sum", "sha256", "-c mixed.sha256"},
        {"sha256sum", "sha256", "-c --quiet mixed.sha256"},
        {"sha256sum", "sha256", "--quiet -c ok.sha256"},
        {"sha256sum", "sha256", "-c --status mixed.sha256"},
        {"sha256sum", "sha256", "-c --status ok.sha256"},
        {"sha256sum", "sha256", "-c --warn mixed.sha256"},
        {"sha256sum", "sha256", "-c --strict mixed.sha256"},
        {"sha256sum", "sha256", "-c --strict ok.sha256 junk.sha256"},
        {"sha256sum", "sha256", "-c okjunk.sha256"},
        {"sha256sum", "sha256", "-c --strict okjunk.sha256"},
        {"sha256sum", "sha256", "-c --ignore-missing mixed.sha256"},
        {"sha256sum", "sha256", "-c --ignore-missing missing.sha256"},
        {"sha256sum", "sha256", "-c missing.sha256"},
        {"sha256sum", "sha256", "-c junk.sha256"},
        {"sha256sum", "sha256", "-c nosuch.sha256 ok.sha256"},
        {"sha256sum", "sha256", "-c crlf.sha256"},
        {"sha256sum", "sha256", "-c tagged.sha256"},
        {"sha256sum", "sha256", "-c", "standard input as the list"},
        {"sha256sum", "sha256", "-c - < stdin.sha256"},
        {"sha256sum", "sha256", "-c folder"},
        {"sha256sum", "sha256", "-c okgone.sha256"},
        {"sha256sum", "sha256", "-c okfolder.sha256"},
        {"md5sum", "md5", "-c noted.md5"},
        {"sha256sum", "sha256", "-c padded.sha256"},
        {"sha256sum", "sha256", "-c windows.sha256"},
        {"b2sum", "blake2b", "-c long.b2"},
        {"md5sum", "md5", "-c --strict noted.md5"},
        {"sha256sum", "sha256", "-c --ignore-missing okfolder.sha256"},
        {"sha256sum", "sha256", "-c --ignore-missing okgone.sha256"},
        // The last of --status, --warn and --quiet wins.
        {"sha256sum", "sha256", "-c --status --warn mixed.sha256"},
        {"sha256sum", "sha256", "-c --warn --status mixed.sha256"},
        {"sha256sum", "sha256", "-c --status --quiet mixed.sha256"},
        {"sha256sum", "sha256", "-c --quiet -w mixed.sha256"},
        {"sha256sum", "sha256", "-c -w --quiet mixed.sha256"},
        // Long options by a unique prefix, as getopt takes them.
        {"sha256sum", "sha256", "-c --stat mixed.sha256"},
        {"sha256sum", "sha256", "-c --ignore mixed.sha256"},
        {"sha256sum", "sha256", "--ta abc"},
        // Names in messages, quoted for a shell, in UTF-8 and in the C locale.
        {"sha256sum", "sha256", kQuotedNames},
        {"sha256sum", "sha256", kQuotedNames, "", "LC_ALL=C "},
        {"sha256sum", "sha256", "-c --ignore-missing " + kQuotedNames},
        // Misuse
        {"sha256sum", "sha256", "--status abc"},
        {"sha256sum", "sha256", "--quiet abc"},
        {"sha256sum", "sha256", "--strict abc"},
        {"sha256sum", "sha256", "-w abc"},
        {"sha256sum", "sha256", "--ignore-missing abc"},
        {"sha256sum", "sha256", "--tag -c ok.sha256"},
        {"sha256sum", "sha256", "-z -c ok.sha256"},
        {"sha256sum", "sha256", "--no-such-option"},
        {"sha256sum", "sha256", "--st -c ok.sha256"},
        {"sha256sum", "sha256", "--check=yes ok.sha256"},
        {"sha256sum", "sha256", "--nope=1 abc"},
        {"sha256sum", "sha256", "-5 abc"},
        {"sha256sum", "sha256", "-cx ok.sha256"},
        // Output that cannot be written.
        {"sha256sum", "sha256", "abc > /dev/full"},
        {"sha256sum", "sha256", "--help > /dev/full"},
        {"sha256sum", "sha256", "--version > /dev/full"},
    };
    const std::string quorsum = QUORSUM_EXECUTABLE;
    for (const Row& row : rows) {
        // A row's standard input, when it has one, is the bytes of its text
        // (the "-c - < list" row brings its own redirection).
        Outcome expected = ws.Run(row.environment + row.tool + " " + row.args, row.input);
        Outcome actual = ws.Run(row.environment + quorsum + " -a " + row.algorithm + " " + row.args, row.input);
        expected.err = Replace(Replace(expected.err, std::string(row.tool) + ":", "quorsum:"),
                               "'" + std::string(row.tool) + " --help'", "'quorsum --help'");
        const std::string what = row.environment + row.tool + " " + row.args;
        EXPECT_EQ(actual.out, expected.out) << what;
        EXPECT_EQ(actual.err, expected.err) << what;
        EXPECT_EQ(actual.status, expected.status) << what;
    }
}

// The lists each coreutils tool writes are checked without -a, by their
// conventional names and by names that say nothing, with a file missing and
// one changed: the same output, messages and status as the tool that wrote
// them.
TEST(QuorsumBesideCoreutils, ListsCheckedWithoutNamingTheAlgorithm) {
    Workspace ws;
    const std::pair<const char*, const char*> tools[] = {{"md5sum", "MD5SUMS"},       {"sha1sum", "SHA1SUMS"},
                                                        {"sha224sum", "SHA224SUMS"}, {"sha256sum", "SHA256SUMS"},
                                                        {"sha384sum", "SHA384SUMS"}, {"sha512sum", "SHA512SUMS"}};
    const std::string quorsum = QUORSUM_EXECUTABLE;
    for (const auto& [tool, conventional] : tools) {
        for (const std::string& list : {std::string(conventional), std::string("checksums.txt")}) {
            ASSERT_EQ(ws.Run(std::string(tool) + " abc empty 'a b' it\\'s > " + list + " && echo before > drifts && echo x > gone-soon && " + tool +
                             " drifts gone-soon >> " + list + " && rm gone-soon && echo after > drifts")
                          .status,
                      0);
            for (const char* options : {"", "--quiet ", "--status ", "--ignore-missing "}) {
                Outcome expected = ws.Run(std::string(tool) + " -c " + options + list);
                const Outcome actual = ws.Run(quorsum + " -c " + options + list);
                expected.err = Replace(expected.err, std::string(tool) + ":", "quorsum:");
                EXPECT_EQ(actual.out, expected.out) << tool << " -c " << options << list;
                EXPECT_EQ(actual.err, expected.err) << tool << " -c " << options << list;
                EXPECT_EQ(actual.status, expected.status) << tool << " -c " << options << list;
            }
        }
    }
}

// cksum's CRC and sum's BSD and System V sums, printed as cksum, sum -r and
// sum -s print them, over files of 0 to 5000 bytes (sum's block counts round
// up), standard input with and without "-", and odd names.
TEST(QuorsumBesideCoreutils, SumsAsCksumAndSumPrintThem) {
    Workspace ws;
    ASSERT_EQ(ws.Run("head -c 5000 /dev/urandom > big && head -c 1024 /dev/urandom > kib && head -c 1025 /dev/urandom > "
                     "kib1 && head -c 70000 /dev/urandom > many && head -c 8421634 /dev/zero | tr '\\0' '\\377' > ff")
                  .status,
              0);
    const std::string quorsum = QUORSUM_EXECUTABLE;
    // ff: 0xFF bytes enough for the System V sum's first fold to carry
    // into bit 16, which only its second fold takes back.
    const std::string files = "abc empty big kib kib1 many ff 'a b' 'back\\slash'";
    const std::pair<const char*, const char*> tools[] = {
        {"crc", "cksum"}, {"crc", "cksum -a crc"}, {"bsd", "sum -r"}, {"bsd", "cksum -a bsd"},
        {"sysv", "sum -s"}, {"sysv", "cksum -a sysv"}};
    for (const auto& [algorithm, tool] : tools) {
        for (const std::string& args : {files, std::string(""), std::string("- abc")}) {
            const Outcome expected = ws.Run(std::string(tool) + " " + args, "from standard input");
            const Outcome actual = ws.Run(quorsum + " -a " + algorithm + " " + args, "from standard input");
            EXPECT_EQ(actual.out, expected.out) << tool << " " << args;
            EXPECT_EQ(actual.status, expected.status) << tool << " " << args;
        }
    }
    // Alone, and not checked.
    EXPECT_EQ(ws.Run(quorsum + " -a crc,md5 abc").status, 1);
    const Outcome check = ws.Run(quorsum + " -a crc -c ok.sha256");
    EXPECT_EQ(check.status, 1);
    EXPECT_EQ(check.err, "quorsum: --check is not supported with --algorithm={bsd,sysv,crc}\n"
                         "Try 'quorsum --help' for more information.\n");
}

// Every line quorsum writes with --tag, or with several algorithms, is read
// back by the coreutils tool of its algorithm: the tags are exactly theirs.
TEST(QuorsumBesideCoreutils, TaggedLinesReadBackByTheirTools) {
    TempDir dir;
    const std::string root = dir.path().string();
    dir.Write("abc", "abc");
    const std::string quorsum = QUORSUM_EXECUTABLE;
    const std::pair<const char*, const char*> tools[] = {{"md5", "md5sum"},       {"sha1", "sha1sum"},
                                                        {"sha224", "sha224sum"}, {"sha256", "sha256sum"},
                                                        {"sha384", "sha384sum"}, {"sha512", "sha512sum"},
                                                        {"blake2b", "b2sum"},      {"blake2b", "cksum -a blake2b"},
                                                        {"sm3", "cksum -a sm3"},   {"sha256", "cksum -a sha256"},
                                                        {"md5", "cksum -a md5"}};
    for (const auto& [algorithm, tool] : tools) {
        const ShellResult back = Shell("cd '" + root + "' && " + quorsum + " --tag -a " + algorithm + " abc | " + tool + " -c --strict - 2>&1");
        EXPECT_EQ(back.status, 0) << tool << ": " << back.out;
        EXPECT_EQ(back.out, "abc: OK\n") << tool;
    }
    // Two algorithms: a BSD line each, which each tool picks out of the pair.
    const std::string both = Shell("cd '" + root + "' && " + quorsum + " -a sha256,md5 abc").out;
    EXPECT_EQ(both, Shell("cd '" + root + "' && md5sum --tag abc && sha256sum --tag abc").out);
    for (const char* tool : {"md5sum", "sha256sum"})
        EXPECT_EQ(Shell("cd '" + root + "' && printf '%s' '" + both + "' | " + tool + " -c - 2>/dev/null").out, "abc: OK\n") << tool;
}

// -m hashes its text alone: a file beside it is a misuse, not ignored.
TEST(QuorsumBesideCoreutils, MessageWithAFileIsAMisuse) {
    const ShellResult run = Shell(std::string(QUORSUM_EXECUTABLE) + " -m abc /etc/hostname 2>&1");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "quorsum: a --message cannot be read together with files\nTry 'quorsum --help' for more information.\n");
}

}  // namespace
}  // namespace quorlin::testing
