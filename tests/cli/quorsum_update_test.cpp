// quorsum --update: a list gets a line for each file of its folder it does
// not name, in its own form, its own lines kept byte for byte. The result is
// read by the tool that wrote the list (sha256sum, sha512sum, rhash), and the
// names added are those rhash -u adds to a copy of the same list.
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>

#include "needed_tools.h"
#include "shell.h"
#include "temp_dir.h"

namespace quorlin::testing {

QUORLIN_NEEDS_TOOLS("rhash", "b3sum", "setpriv");
namespace {

// The names a list holds, whatever its form (GNU, BSD, SFV), for comparing
// sets of names; ';' comments and rhash's headers aside.
std::set<std::string> NamesIn(const std::string& text) {
    std::set<std::string> names;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == ';') continue;
        if (const auto open = line.find(" ("); open != std::string::npos && line.find(") = ") != std::string::npos)
            names.insert(line.substr(open + 2, line.rfind(") = ") - open - 2));
        else if (const auto gap = line.find("  "); gap != std::string::npos)
            names.insert(line.substr(gap + 2));
        else
            names.insert(line.substr(0, line.rfind(' ')));
    }
    return names;
}

TEST(QuorsumUpdate, AddsWhatTheFolderHasInTheListsOwnForm) {
    struct Case {
        const char* what;
        const char* writer;      // writes the list from the first files
        const char* list;        // its path from the root
        const char* checker;     // reads the list, run in its folder
        const char* rhashFlags;  // for rhash -u on a copy
    } cases[] = {
        {"GNU lines", "sha256sum", "SHA256SUMS", "sha256sum -c --strict", "--sha256"},
        {"BSD lines", "sha512sum --tag", "SHA512SUMS", "sha512sum -c --strict", "--sha512 --bsd"},
        {"SFV", "rhash --sfv", "files.sfv", "rhash -c --skip-ok", "--sfv"},
        {"CRLF lines", "sha256sum", "CRLF.sha256", "sha256sum -c --strict", "--sha256"},
        {"a list in a subfolder", "sha256sum", "sub/SHA256SUMS", "sha256sum -c --strict", "--sha256"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const std::string root = dir.path().string();
        const std::string quorsum = QuorsumUnderTest();
        const std::string list = c.list;
        const std::string folder = root + "/" + (list.find('/') == std::string::npos ? "" : list.substr(0, list.find('/')));
        const std::string name = list.substr(list.find('/') == std::string::npos ? 0 : list.find('/') + 1);
        const std::string in = "cd '" + folder + "' && ";
        const bool sfv = std::string(c.writer).find("sfv") != std::string::npos;
        ASSERT_EQ(Shell("cd '" + root + "' && mkdir -p sub/deeper && echo one > first && echo two > 'with space' && "
                        "echo three > sub/deeper/'inner file' && echo four > sub/x && echo five > z" +
                        (sfv ? "" : " && echo six > 'back\\slash'"))
                      .status,
                  0);
        ASSERT_EQ(Shell(in + c.writer + " $(ls -p | grep -v / | head -n 1) > '" + name + "'").status, 0);
        if (std::string(c.what) == "CRLF lines") { ASSERT_EQ(Shell(in + "sed -i 's/$/\\r/' '" + name + "'").status, 0); }
        const std::string before = Shell(in + "cat '" + name + "'").out;
        ASSERT_EQ(Shell(in + "cp '" + name + "' rhash-copy").status, 0);
        // rhash fails on the name with a backslash it cannot open, and
        // updates its copy all the same.
        Shell(in + "rhash -r " + c.rhashFlags + " -u rhash-copy . > /dev/null 2>&1");

        const ShellResult added = Shell(in + quorsum + " --update '" + name + "'");
        EXPECT_EQ(added.status, 0) << added.out;
        const std::string after = Shell(in + "cat '" + name + "'").out;
        EXPECT_EQ(after.substr(0, before.size()), before) << "the list's own lines are kept byte for byte";
        // The names rhash adds, less the copy rhash wrote into and the list
        // itself, which each tool leaves out of its own list.
        std::set<std::string> rhashNames = NamesIn(Shell(in + "cat rhash-copy").out);
        rhashNames.erase("rhash-copy");
        rhashNames.erase(name);
        rhashNames.erase("./rhash-copy");
        std::set<std::string> ours = NamesIn(after);
        ours.erase("rhash-copy");
        std::set<std::string> plainRhash;
        for (std::string n : rhashNames) plainRhash.insert(n.rfind("./", 0) == 0 ? n.substr(2) : n);
        EXPECT_EQ(ours, plainRhash);
        const ShellResult check = Shell(in + c.checker + " '" + name + "' 2>&1");
        EXPECT_EQ(check.status, 0) << check.out;
        // A second run adds nothing and leaves the list as it is.
        EXPECT_EQ(Shell(in + quorsum + " --update '" + name + "'").out, "");
        EXPECT_EQ(Shell(in + "cat '" + name + "'").out, after);
        if (std::string(c.what) == "CRLF lines") { EXPECT_EQ(after.find("\n", before.size()) - 1, after.find("\r\n", before.size())); }
    }
}

// A list that cannot be written whole is left as it was: the temporary file
// hits the file size limit (a full disk's stand-in) and the list is unchanged.
TEST(QuorsumUpdate, AListThatCannotBeWrittenIsUnchanged) {
    TempDir dir;
    const std::string root = dir.path().string();
    const std::string in = "cd '" + root + "' && ";
    ASSERT_EQ(Shell(in + "echo a > a && sha256sum a > SHA256SUMS && head -c 100000 /dev/zero > big && "
                    "for i in $(seq 50); do echo $i > f$i; done")
                  .status,
              0);
    const std::string before = Shell(in + "cat SHA256SUMS").out;
    const ShellResult full = Shell(in + "trap '' XFSZ; prlimit --fsize=300 " + QuorsumUnderTest() + " --update SHA256SUMS 2>&1");
    EXPECT_EQ(full.status, 1);
    EXPECT_NE(full.out.find("SHA256SUMS: File too large"), std::string::npos) << full.out;
    EXPECT_EQ(Shell(in + "cat SHA256SUMS").out, before);
    EXPECT_EQ(Shell(in + "ls -A | grep -c quorlin-").out, "0\n") << "the temporary file is left behind";
}

// The list is added to in place: what it is to the file system (a link to
// the real list, another user's file, one of several hard links, a list
// its user may write in a folder they may not) stays as it was, and the
// lines are added to the file that holds them.
TEST(QuorsumUpdate, TheListStaysTheFileItWas) {
    const bool root = Shell("id -u").out == "0\n";
    if (!root) GTEST_SKIP() << "needs root, to make files of another user and run quorsum as that user";
    struct Case {
        const char* what;
        const char* setup;   // in the folder, after a b c and SHA256SUMS (listing a) are made
        const char* update;  // the command, {q} for quorsum
        const char* facts;   // a command whose output must not change
        const char* list;    // the file that must hold the new lines
    } cases[] = {
        {"a symbolic link to the real list", "mkdir ../store && mv SHA256SUMS ../store/ && ln -s ../store/SHA256SUMS .",
         "{q} --update SHA256SUMS", "readlink SHA256SUMS; stat -c '%i %h' ../store/SHA256SUMS", "../store/SHA256SUMS"},
        {"a hard link", "ln SHA256SUMS ../backup.sums", "{q} --update SHA256SUMS",
         "stat -c '%i %h %U %a' SHA256SUMS ../backup.sums", "../backup.sums"},
        {"another user's list, root updating it", "chown nobody:nogroup SHA256SUMS && chmod 600 SHA256SUMS",
         "{q} --update SHA256SUMS", "stat -c '%i %U %G %a' SHA256SUMS", "SHA256SUMS"},
        {"a writable list in a read-only folder", "chown -R nobody:nogroup . && chmod 555 .",
         "setpriv --reuid=nobody --regid=nogroup --clear-groups {q} --update SHA256SUMS",
         "stat -c '%i %U %a' SHA256SUMS .", "SHA256SUMS"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const std::string top = dir.path().string();
        const std::string in = "cd '" + top + "/photos' && ";
        ASSERT_EQ(Shell("cd '" + top + "' && chmod 755 . && mkdir photos && cd photos && echo a > a && echo b > b && "
                        "echo c > c && sha256sum a > SHA256SUMS && " + c.setup)
                      .status,
                  0);
        const std::string facts = Shell(in + c.facts).out;
        std::string update = c.update;
        update.replace(update.find("{q}"), 3, QuorsumUnderTest());
        const ShellResult run = Shell(in + update + " 2>&1");
        EXPECT_EQ(run.status, 0) << run.out;
        EXPECT_EQ(Shell(in + c.facts).out, facts);
        EXPECT_EQ(Shell(in + "cp " + c.list + " /tmp/held-$$ && sha256sum -c --strict /tmp/held-$$ | sort; "
                        "rm -f /tmp/held-$$").out,
                  "a: OK\nb: OK\nc: OK\n");
        EXPECT_EQ(Shell(in + "ls -A .. | grep -c quorlin-").out, "0\n");
        Shell("chmod -R u+w '" + top + "'");
    }
}

// A disk that fills up part-way through the new lines: the list is cut back
// to what it held, no part of a line left (a tmpfs of a few pages, in a
// mount namespace of the test's own).
TEST(QuorsumUpdate, AFullDiskLeavesNoPartOfALine) {
    TempDir dir;
    const std::string top = dir.path().string();
    if (Shell("unshare -m true 2>/dev/null").status != 0) GTEST_SKIP() << "no mount namespace can be made here";
    // Twenty names of 200 bytes give lines past the list's first page; the
    // disk is filled first, so the first write is short and the next fails.
    const ShellResult run = Shell(
        "unshare -m sh -c 'mount -t tmpfs -o size=256k tmpfs \"" + top + "\" && cd \"" + top + "\" && "
        "test \"$(stat -f -c %T .)\" = tmpfs && echo a > a && sha256sum a > SHA256SUMS && cp SHA256SUMS before && "
        "long=$(printf %0200d 0) && for i in $(seq 20); do echo $i > $long$i; done && "
        "(dd if=/dev/zero of=filler bs=4k count=64 2>/dev/null; true) && " + QuorsumUnderTest() +
        " --update SHA256SUMS 2>&1 > /dev/null; echo status $?; cmp SHA256SUMS before && echo unchanged; "
        "ls -A | grep -c quorlin-'");
    EXPECT_NE(run.out.find("status 1\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("SHA256SUMS: No space left on device"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("unchanged\n0\n"), std::string::npos) << run.out;
}

// The list named from its folder, from its parent and by its absolute path
// from the root: the same lines added, named from the list's folder, as
// rhash -u adds them run there; a new .sfv is made as rhash -u makes it.
TEST(QuorsumUpdate, FromAnyFolder) {
    struct Case {
        const char* list;        // in photos/
        const char* rhashFlags;  // rhash -u of a copy, in photos/
        const char* checker;     // reads the result, in photos/
    } lists[] = {
        {"SHA256SUMS", "--sha256", "sha256sum -c --strict"},
        {"new.sfv", "--sfv", "rhash -c --skip-ok"},
    };
    for (const Case& c : lists) {
        TempDir dir;
        const std::string top = dir.path().string();
        const std::string vantages[][2] = {{top + "/photos", c.list},
                                           {top, "photos/" + std::string(c.list)},
                                           {"/", top + "/photos/" + c.list}};
        for (const auto& [from, list] : vantages) {
            SCOPED_TRACE(from + " " + list);
            const std::string photos = "cd '" + top + "/photos' && ";
            ASSERT_EQ(Shell("cd '" + top + "' && rm -rf photos && mkdir -p photos/sub && cd photos && echo a > a && "
                            "echo b > sub/b && (test " + c.list + " = SHA256SUMS && sha256sum a > SHA256SUMS || true) && "
                            "echo decoy > ../a && echo c > c")
                          .status,
                      0);
            ASSERT_EQ(Shell(photos + "(cp " + c.list + " rhash-copy 2>/dev/null || true) && rhash -r " + c.rhashFlags +
                            " -u rhash-copy . > /dev/null 2>&1")
                          .status,
                      0);
            const ShellResult run = Shell("cd '" + from + "' && " + QuorsumUnderTest() + " --update '" + list + "' 2>&1");
            EXPECT_EQ(run.status, 0) << run.out;
            std::set<std::string> rhashNames;
            for (std::string n : NamesIn(Shell(photos + "cat rhash-copy").out))
                if (n != "rhash-copy" && n != "./rhash-copy" && n != c.list && n != std::string("./") + c.list)
                    rhashNames.insert(n.rfind("./", 0) == 0 ? n.substr(2) : n);
            std::set<std::string> ours = NamesIn(Shell(photos + "cat " + c.list).out);
            ours.erase("rhash-copy");
            EXPECT_EQ(ours, rhashNames);
            EXPECT_EQ(ours, (std::set<std::string>{"a", "c", "sub/b"}));
            const ShellResult check = Shell(photos + c.checker + " " + c.list + " 2>&1");
            EXPECT_EQ(check.status, 0) << check.out;
            if (std::string(c.list) == "new.sfv") {
                EXPECT_EQ(Shell(photos + "grep -cvE '^[^ ]+ [0-9A-F]{8}$' new.sfv").out, "0\n") << "SFV lines of CRC32";
            }
        }
    }
}

// A name listed as "./a" is the file a: no second line for it; --quiet
// adds without printing; --update is no check.
TEST(QuorsumUpdate, ListedNamesAndOptions) {
    TempDir dir;
    const std::string in = "cd '" + dir.path().string() + "' && ";
    ASSERT_EQ(Shell(in + "echo a > a && sha256sum ./a > SHA256SUMS && echo b > b").status, 0);
    const ShellResult quiet = Shell(in + QuorsumUnderTest() + " --update --quiet SHA256SUMS 2>&1");
    EXPECT_EQ(quiet.status, 0);
    EXPECT_EQ(quiet.out, "");
    EXPECT_EQ(Shell(in + "cut -c 67- SHA256SUMS").out, "./a\nb\n");
    const ShellResult check = Shell(in + QuorsumUnderTest() + " --update -c SHA256SUMS 2>&1");
    EXPECT_EQ(check.status, 1);
    EXPECT_EQ(check.out.rfind("quorsum: --update and --check cannot be used together\n", 0), 0u) << check.out;
    // SFV digests are written in uppercase, as rhash writes them.
    ASSERT_EQ(Shell(in + "rhash --sfv a > files.sfv && echo c > c").status, 0);
    ASSERT_EQ(Shell(in + QuorsumUnderTest() + " --update files.sfv >/dev/null").status, 0);
    EXPECT_EQ(Shell(in + "grep '^c ' files.sfv").out, Shell(in + "rhash --sfv c | grep '^c '").out);
}

// With several lists, each says what it was given, as rhash -u's
// "Updated: LIST", and --json's objects name their list.
TEST(QuorsumUpdate, SeveralListsSayWhichGotWhat) {
    TempDir dir;
    const std::string in = "cd '" + dir.path().string() + "' && ";
    ASSERT_EQ(Shell(in + "mkdir sub && echo a > a && sha256sum a > SHA256SUMS && echo b > sub/b && "
                    "(cd sub && md5sum b > MD5SUMS) && echo c > sub/c && echo d > d")
                  .status,
              0);
    const ShellResult run = Shell(in + QuorsumUnderTest() + " --update SHA256SUMS sub/MD5SUMS 2>&1 >/dev/null");
    EXPECT_EQ(run.out, "quorsum: SHA256SUMS: 4 lines added\nquorsum: sub/MD5SUMS: 1 line added\n");
    ASSERT_EQ(Shell(in + "echo e > e && echo f > sub/f").status, 0);
    const ShellResult json = Shell(in + QuorsumUnderTest() + " --json --update SHA256SUMS sub/MD5SUMS 2>&1");
    EXPECT_NE(json.out.find("\"name\":\"e\""), std::string::npos) << json.out;
    EXPECT_NE(json.out.find("\"list\":\"SHA256SUMS\""), std::string::npos) << json.out;
    EXPECT_NE(json.out.find("\"list\":\"sub/MD5SUMS\""), std::string::npos) << json.out;
    EXPECT_EQ(json.out.find("lines added"), std::string::npos) << json.out;
}

// Lists that cannot tell their algorithm are not touched without -a, and -a
// must agree with a list that can.
TEST(QuorsumUpdate, AlgorithmFromTheListOrFromA) {
    TempDir dir;
    const std::string root = dir.path().string();
    const std::string quorsum = QuorsumUnderTest();
    const std::string in = "cd '" + root + "' && ";
    ASSERT_EQ(Shell(in + "echo a > a && echo b > b && b3sum a > neutral && cp neutral gone && rm -f x && "
                    "sha256sum a > SHA256SUMS")
                  .status,
              0);
    // 64 digits in a list of no telling name: the listed file says BLAKE3.
    ASSERT_EQ(Shell(in + quorsum + " --update neutral").status, 0);
    EXPECT_EQ(Shell(in + "b3sum -c neutral").status, 0);
    // When no listed file is there to tell, -a must.
    ASSERT_EQ(Shell(in + "sed -i 's/  a$/  missing/' gone").status, 0);
    const ShellResult untold = Shell(in + quorsum + " --update gone 2>&1");
    EXPECT_EQ(untold.status, 1);
    EXPECT_NE(untold.out.find("gone: not updated: its digests of 64 hex digits may be of several algorithms"),
              std::string::npos)
        << untold.out;
    EXPECT_EQ(Shell(in + quorsum + " -a blake3 --update gone").status, 0);
    // From another folder the listed files are the list's folder's; a
    // missing or changed first file leaves the next ones to tell; a last line without its
    // newline gets one before the new lines.
    ASSERT_EQ(Shell(in + "mkdir photos && cd photos && echo p > p && b3sum p > neutral && "
                    "echo old > changed && { echo 0000000000000000000000000000000000000000000000000000000000000000  missing; "
                    "b3sum changed p; } > later && echo new > changed && "
                    "printf '%s' \"$(b3sum p)\" > unended && echo q > q")
                  .status,
              0);
    for (const char* list : {"neutral", "later", "unended"}) {
        SCOPED_TRACE(list);
        const ShellResult added = Shell(in + quorsum + " --update photos/" + list + " 2>&1");
        EXPECT_EQ(added.status, 0) << added.out;
        const ShellResult check = Shell(in + "cd photos && b3sum -c " + list + " 2>/dev/null");
        EXPECT_NE(check.out.find("p: OK\n"), std::string::npos) << check.out;
        EXPECT_NE(check.out.find("q: OK\n"), std::string::npos) << check.out;
        EXPECT_EQ(Shell(in + "grep -c '  q$' photos/" + list).out, "1\n");
    }
    // Digests of two lengths are no list of one algorithm: untouched.
    ASSERT_EQ(Shell(in + "cd photos && sha256sum p > mixed && md5sum q >> mixed && echo r > r").status, 0);
    const std::string mixed = Shell(in + "cat photos/mixed").out;
    const ShellResult refused = Shell(in + quorsum + " --update photos/mixed 2>&1");
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.out, "quorsum: photos/mixed: not updated: its digests are of more than one length\n");
    EXPECT_EQ(Shell(in + "cat photos/mixed").out, mixed);
    // -a that disagrees with the list's name or lines, or names several
    // algorithms: refused, the list untouched, never lines -c then fails.
    ASSERT_EQ(Shell(in + "echo n > n && printf '' > EMPTY.sha256 && sha256sum -b a > binary.sha256 && "
                    "sha1sum --tag a > tagged").status, 0);
    const struct {
        const char* args;
        const char* says;
    } refusals[] = {
        {"-a sha3-256 --update SHA256SUMS", "SHA256SUMS: not updated: its name says SHA-256, and -a chose SHA3-256"},
        {"-a md5 --update SHA256SUMS", "SHA256SUMS: not updated: its name says SHA-256, and -a chose MD5"},
        {"-a md5 --update EMPTY.sha256", "EMPTY.sha256: not updated: its name says SHA-256, and -a chose MD5"},
        {"-a sha256 --update tagged", "tagged: not updated: its lines are SHA1, which -a did not choose"},
        {"-a sha1,md5 --update n3.txt", "n3.txt: not updated: -a names several algorithms, and a list is kept in one"},
        {"-a sha1,md5 --update tagged", "tagged: not updated: -a names several algorithms, and a list is kept in one"},
    };
    for (const auto& r : refusals) {
        SCOPED_TRACE(r.args);
        const std::string before = Shell(in + "cat SHA256SUMS EMPTY.sha256 tagged; ls").out;
        const ShellResult refused = Shell(in + quorsum + " " + r.args + " 2>&1");
        EXPECT_EQ(refused.status, 1);
        EXPECT_EQ(refused.out, "quorsum: " + std::string(r.says) + "\n");
        EXPECT_EQ(Shell(in + "cat SHA256SUMS EMPTY.sha256 tagged; ls").out, before);
    }
    // Agreeing -a is taken; sha256sum -b's '*' is kept on the lines added.
    EXPECT_EQ(Shell(in + quorsum + " -a sha256 --update SHA256SUMS >/dev/null && sha256sum -c --strict SHA256SUMS "
                    ">/dev/null").status, 0);
    ASSERT_EQ(Shell(in + quorsum + " --update binary.sha256 > /dev/null").status, 0);
    EXPECT_EQ(Shell(in + "grep -c ' \\*n$' binary.sha256").out, "1\n");
    EXPECT_EQ(Shell(in + "sha256sum -c --strict binary.sha256 > /dev/null").status, 0);
}

// What is not a list that can be read whole is never rewritten: a folder of
// the list's name, standard input.
TEST(QuorsumUpdate, WhatCannotBeReadIsNotRewritten) {
    TempDir dir;
    const std::string in = "cd '" + dir.path().string() + "' && ";
    ASSERT_EQ(Shell(in + "mkdir SHA256SUMS && echo a > a").status, 0);
    const ShellResult folder = Shell(in + QuorsumUnderTest() + " --update SHA256SUMS 2>&1");
    EXPECT_EQ(folder.status, 1);
    EXPECT_EQ(folder.out, "quorsum: SHA256SUMS: not updated: not a regular file\n");
    EXPECT_TRUE(Shell(in + "test -d SHA256SUMS").status == 0);
    const ShellResult input = Shell(in + "echo | " + QuorsumUnderTest() + " --update - 2>&1");
    EXPECT_EQ(input.status, 1);
    EXPECT_EQ(input.out, "quorsum: -: not updated: standard input cannot be updated\n");
    EXPECT_EQ(Shell(in + "ls").out, "SHA256SUMS\na\n");
    // A text file given by mistake gets no lines.
    ASSERT_EQ(Shell(in + "printf 'shopping list\\nmilk\\n' > notes.txt").status, 0);
    const ShellResult notes = Shell(in + QuorsumUnderTest() + " --update notes.txt 2>&1");
    EXPECT_EQ(notes.status, 1);
    EXPECT_EQ(notes.out, "quorsum: notes.txt: not updated: it holds no checksum line\n");
    EXPECT_EQ(Shell(in + "cat notes.txt").out, "shopping list\nmilk\n");
}

}  // namespace
}  // namespace quorlin::testing
