// Which files a program opened on them takes for checksum lists: by name,
// and by their first lines whatever their name.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>

#include "algorithm_catalogue.h"
#include "algorithm_names.h"
#include "algorithm_table.h"
#include "independent_tools.h"
#include "list_recognition.h"
#include "needed_tools.h"

namespace quorlin::check {

QUORLIN_NEEDS_TOOLS("rhash", "b2sum");
namespace {

TEST(ListRecognition, Names) {
    struct Case {
        const char* name;
        bool list;
    } cases[] = {
        {"SHA256SUMS", true},           {"downloads/MD5SUMS", true},   {"sha256sums.txt", true},
        {"b2sums.txt", true},           {"Fedora-39-x86_64-CHECKSUM", true},
        {"debian.iso.sha256", true},    {"x.SHA512", true},            {"x.md5", true},
        {"x.sha1", true},               {"x.sha3-256", true},          {"x.b2", true},
        {"x.b3", true},                 {"x.xxh128", true},            {"x.xxh64", true},
        {"album.sfv", true},            {"x.md5sum", true},            {"x.sha256sum", true},
        {"x.ripemd160", true},          {"sha256sum.txt", true},       {"MD5SUM.txt", true},
        // Files that are not lists, though some end in an algorithm's letters.
        {"notes.txt", false},           {"photo.jpg", false},          {"x.sum", false},
        {"datasum.txt", false},         {"sum.txt", false},            {"crcsum.txt", false},
        {"x.crc", false},               {"x.bsd", false},              {"x.sysv", false},
        {"md5", false},                 {".sha256", false},            {"SHA256SUMS/inner.iso", false},
        {"summary", false},             {"x.iso", false},
    };
    for (const Case& c : cases) EXPECT_EQ(NamedLikeAList(c.name), c.list) << c.name;
}

// Every glob of the desktop's MIME type for lists names a file the program
// opens as a list, so "Verify with Quorlin" and a double click agree.
TEST(ListRecognition, TheDesktopsGlobsAreLists) {
    std::ifstream xml(QUORLIN_MIME_XML);
    const std::string text((std::istreambuf_iterator<char>(xml)), {});
    const std::regex glob("<glob pattern=\"([^\"]+)\"");
    int globs = 0;
    for (std::sregex_iterator it(text.begin(), text.end(), glob), end; it != end; ++it, ++globs) {
        std::string name = (*it)[1];
        ASSERT_EQ(name.front(), '*') << name;
        name.replace(0, 1, "download");
        EXPECT_TRUE(NamedLikeAList(name)) << name;
    }
    EXPECT_GT(globs, 0) << "no glob read from " << QUORLIN_MIME_XML;
}

// Every row's name is an ending the desktop knows for lists, so a row
// added without its glob fails here. Left out, with the reason: md2 (Quake
// II's model files end so) and cksum's and sum's sums, which make no lists.
TEST(ListRecognition, EveryRowHasItsGlob) {
    std::ifstream xml(QUORLIN_MIME_XML);
    const std::string text((std::istreambuf_iterator<char>(xml)), {});
    for (std::size_t row = 0; row < kRowCount; ++row) {
        const std::string name(CliName(row));
        if (IsSumRow(row)) continue;
        // Linux Mint's sha256sum.txt, for every algorithm.
        EXPECT_NE(text.find("<glob pattern=\"*" + name + "sum.txt\""), std::string::npos) << "no glob *" << name << "sum.txt";
        if (name == "md2") continue;
        EXPECT_NE(text.find("<glob pattern=\"*." + name + "\""), std::string::npos) << "no glob *." << name;
    }
}

// Contents written by the tools themselves under a neutral name.
TEST(ListRecognition, FirstLines) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("list_recognition_" + std::to_string(getpid()));
    fs::create_directories(dir);
    const std::string data = (dir / "data").string();
    std::ofstream(data) << "some bytes\n";
    struct Case {
        std::string command;  // writes the file "candidate"
        bool list;
    } cases[] = {
        {"sha256sum data", true},
        {"sha512sum --tag data", true},
        {"b2sum -l 128 data", true},
        {"(echo '# made today'; echo; md5sum data)", true},
        {"printf '\\357\\273\\277'; sha1sum data", true},  // a byte-order mark first
        // A byte-order mark is one only before the file's first line.
        {"(echo '# made today'; printf '\\357\\273\\277'; sha1sum data)", false},
        {"rhash --ed2k --bsd data", true},                // a checksum quorsum lacks is still a list
        {"rhash --sfv data | grep -v '^;'", false},       // SFV's form alone: only by name
        {"echo 'hello world'", false},
        {"echo 'deadbeef  looks like a line'", true},
        {"(sha256sum data; echo 'and then prose')", false},
        {"printf ''", false},
        {"head -c 2000000 /dev/zero | tr '\\0' a", false},  // too large to read
        // Signed lists: a clearsigned one (Fedora's CHECKSUM), signify's
        // SHA256.sig; a clearsigned letter is no list.
        {"(echo '-----BEGIN PGP SIGNED MESSAGE-----'; echo 'Hash: SHA256'; echo; sha256sum --tag data; "
         "echo '-----BEGIN PGP SIGNATURE-----'; echo; echo 'iHUEARYIAB0WIQ'; echo '-----END PGP SIGNATURE-----')", true},
        {"(echo '-----BEGIN PGP SIGNED MESSAGE-----'; echo 'Hash: SHA256'; echo; echo 'Dear all,')", false},
        {"(echo 'untrusted comment: verify with openbsd-75-base.pub'; echo 'RWQ='; sha256sum --tag data)", true},
    };
    for (const Case& c : cases) {
        testing::CommandOutput("cd '" + dir.string() + "' && " + c.command + " > candidate");
        EXPECT_EQ(LooksLikeAList((dir / "candidate").string()), c.list) << c.command;
    }
    EXPECT_FALSE(LooksLikeAList(dir.string())) << "a folder";
    EXPECT_FALSE(LooksLikeAList((dir / "absent").string()));
    fs::remove_all(dir);
}

}  // namespace
}  // namespace quorlin::check
