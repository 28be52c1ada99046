// Progress on standard error: its text, and when it is shown. quorsum runs
// with its progress delay cut to nothing (QUORLIN_TEST_PROGRESS_DELAY_MS), so
// a run is one that would show progress at once, and is given a terminal with
// script(1) where one is wanted; the input is held until the screen shows
// what the test waits for, never for a fixed time.
#include <gtest/gtest.h>

#include <libintl.h>
#include <sys/stat.h>

#include <clocale>

#include <string>

#include "independent_tools.h"
#include "progress.h"
#include "shell.h"
#include "temp_dir.h"
#include "translation.h"

namespace quorlin::testing {
namespace {

using cli::ProgressFigures;
using cli::ProgressText;

TEST(QuorsumProgress, Text) {
    constexpr std::uint64_t MiB = 1 << 20;
    struct Case {
        ProgressFigures figures;
        const char* expected;
    } cases[] = {
        // One file of known size: done, of, percentage, rate, time left.
        {{512 * MiB, 2048 * MiB, true, 0, 1, 2.0}, "quorsum: 512.0 MiB of 2.0 GiB (25%), 256.0 MiB/s, 0:06 left"},
        // Size not known (a stream, or a walk still going): no total, no time left.
        {{1536, 0, false, 0, 1, 0.5}, "quorsum: 1.5 KiB, 3.0 KiB/s"},
        // Many files: the count first.
        {{100 * MiB, 400 * MiB, true, 3, 10, 1.0, true}, "quorsum: 3 of 10 files, 100.0 MiB of 400.0 MiB (25%), 100.0 MiB/s, 0:03 left"},
        // A walk still listing folders: the count so far is a lower bound.
        {{100 * MiB, 400 * MiB, false, 3, 10, 1.0, false}, "quorsum: 3 of at least 10 files, 100.0 MiB, 100.0 MiB/s"},
        // Bytes below a KiB; hours left.
        {{1000, 0, false, 0, 1, 1.0}, "quorsum: 1000 B, 1000 B/s"},
        {{MiB, 10 * 1024 * MiB, true, 0, 1, 1.0}, "quorsum: 1.0 MiB of 10.0 GiB (0%), 1.0 MiB/s, 2:50:39 left"},
        // Nothing measured yet: no rate.
        {{0, 10 * MiB, true, 0, 1, 0.0}, "quorsum: 0 B of 10.0 MiB (0%)"},
        // All done: no time left.
        {{10 * MiB, 10 * MiB, true, 1, 1, 2.0}, "quorsum: 10.0 MiB of 10.0 MiB (100%), 5.0 MiB/s"},
    };
    for (const Case& c : cases) EXPECT_EQ(ProgressText(c.figures), c.expected);
}

// A person's line: in the user's language, with the language's decimal sign
// and units (French writes "Mio"), from the build's catalogues.
TEST(QuorsumProgress, TextInTheUsersLanguage) {
    constexpr std::uint64_t MiB = 1 << 20;
    bindtextdomain(check::kMessageDomain, QUORLIN_LOCALE_DIR);
    struct Case {
        const char* locale;
        const char* expected;
    } cases[] = {
        {"de_DE.UTF-8", "quorsum: 3 von 10 Dateien, 100,0 MiB von 400,0 MiB (25 %), 100,0 MiB/s, noch 0:03"},
        {"fr_FR.UTF-8", "quorsum: 3 sur 10 fichiers, 100,0 Mio sur 400,0 Mio (25 %), 100,0 Mio/s, reste 0:03"},
        {"pt_BR.UTF-8", "quorsum: 3 de 10 arquivos, 100,0 MiB de 400,0 MiB (25%), 100,0 MiB/s, faltam 0:03"},
    };
    for (const Case& c : cases)
        if (std::setlocale(LC_ALL, c.locale) == nullptr) {
            std::setlocale(LC_ALL, "C");
            GTEST_SKIP() << "the " << c.locale << " locale is not installed (package locales, scripts/setup.sh)";
        }
    for (const Case& c : cases) {
        std::setlocale(LC_ALL, c.locale);
        EXPECT_EQ(ProgressText({100 * MiB, 400 * MiB, true, 3, 10, 1.0, true}), c.expected) << c.locale;
    }
    std::setlocale(LC_ALL, "C");
    EXPECT_EQ(ProgressText({100 * MiB, 400 * MiB, true, 3, 10, 1.0, true}),
              "quorsum: 3 of 10 files, 100.0 MiB of 400.0 MiB (25%), 100.0 MiB/s, 0:03 left");
}

TEST(QuorsumProgress, CutToTheTerminalWidth) {
    struct Case {
        const char* text;
        unsigned columns;
        const char* expected;
    } cases[] = {
        {"quorsum: 1.0 MiB", 80, "quorsum: 1.0 MiB"},
        {"quorsum: 1.0 MiB", 17, "quorsum: 1.0 MiB"},  // one column to spare
        {"quorsum: 1.0 MiB", 16, "quorsum: 1.0 Mi"},   // would fill the last column
        {"quorsum: 1.0 MiB", 10, "quorsum: "},
        {"quorsum: 1.0 MiB", 0, "quorsum: 1.0 MiB"},   // width not known
    };
    for (const Case& c : cases) EXPECT_EQ(cli::FitToColumns(c.text, c.columns), c.expected) << c.columns;
}

// Every quorsum the tests start shows progress as soon as it may.
const bool kNoDelay = setenv("QUORLIN_TEST_PROGRESS_DELAY_MS", "0", 1) == 0;

// 1 MiB, then one more byte: at once, or once the screen shows the progress
// line with the megabyte (OnTerminalWaiting's wait_for_screen).
const std::string kInput = "(head -c 1048576 /dev/zero; printf x)";
std::string HeldInput(const std::string& shown = "quorsum: (.* )?1\\.0 MiB") {
    return "(head -c 1048576 /dev/zero; wait_for_screen '" + shown + "'; printf x)";
}
// For a run that must show no progress: the same input goes to a witness,
// a quorsum that shows its progress in a file of `dir`, and is held until
// the witness has drawn its line twice. Drawn lines are at most 200 ms
// apart, so by then the quorsum under test has had its turns to draw, as
// long as its input lasted.
std::string WitnessedInput(TempDir& dir) {
    const std::string witness = (dir.path() / "witness").string();
    return "mkfifo '" + witness + ".in'; " + QuorsumUnderTest() + " --progress -a md5 < '" + witness + ".in' 2>'" +
           witness + "' >/dev/null & (head -c 1048576 /dev/zero; wait_for_draws '" + witness +
           "' 2; printf x) | tee '" + witness + ".in'";
}
const std::string kErase = "\r\x1b[K";

std::string Digest() {
    const std::string out = CommandOutput(kInput + " | md5sum");
    return out.substr(0, 32);
}

// Runs `command` with a terminal for all of its output; returns what the
// terminal received.
std::string OnTerminal(const std::string& command) {
    return Shell("script -qec \"" + command + "\" /dev/null").out;
}

// Runs the shell script `body` with a terminal for all of its output, the
// terminal's record kept in $SCREEN as it comes, so that the script can wait
// for what the screen shows: `wait_for_screen REGEX [AFTER]` returns once a
// line of the screen (carriage returns taken as line ends) matches REGEX,
// after a line matching AFTER when given, or after 30 s. Returns what the
// terminal received.
std::string OnTerminalWaiting(TempDir& dir, const std::string& body) {
    const std::string record = (dir.path() / "screen").string();
    const std::string script = dir.Write("run.sh",
        "SCREEN='" + record + "'\n"
        "wait_for_screen() {\n"
        "  i=0\n"
        "  until tr '\\r' '\\n' < \"$SCREEN\" 2>/dev/null |\n"
        "        { if [ -n \"$2\" ]; then sed -n \"/$2/,\\$p\" | tail -n +2; else cat; fi; } | grep -Eq \"$1\"; do\n"
        "    i=$((i + 1)); [ $i -gt 600 ] && return; sleep 0.05\n"
        "  done\n"
        "}\n"
        "wait_for_draws() {  # FILE N: N progress lines drawn in FILE, or 30 s\n"
        "  i=0\n"
        "  until [ \"$(tr '\\r' '\\n' < \"$1\" 2>/dev/null | grep -c '^quorsum: ')\" -ge \"$2\" ]; do\n"
        "    i=$((i + 1)); [ $i -gt 600 ] && return; sleep 0.05\n"
        "  done\n"
        "}\n" + body + "\n");
    Shell("script -qfec 'sh " + script + "' '" + record + "' >/dev/null");
    // The record between script's own first and last lines.
    std::string screen = CommandOutput("cat '" + record + "'");
    screen.erase(0, screen.find('\n') + 1);
    if (const std::size_t done = screen.rfind("\nScript done on "); done != std::string::npos) screen.resize(done);
    return screen;
}

TEST(QuorsumProgress, ShownOnATerminalAndClearedBeforeTheResult) {
    ASSERT_TRUE(kNoDelay);
    TempDir dir;
    const std::string screen = OnTerminalWaiting(dir, HeldInput() + " | " + QuorsumUnderTest() + " -a md5");
    const std::size_t shown = screen.find("\rquorsum: 1.0 MiB, ");
    ASSERT_NE(shown, std::string::npos) << screen;
    EXPECT_NE(screen.find("/s\x1b[K", shown), std::string::npos) << screen;
    // The line is erased, then the result follows on a clean line.
    EXPECT_EQ(screen.substr(screen.rfind(kErase)), kErase + Digest() + "  -\r\n") << screen;
}

// A result that is ready while later work goes on is written at once, on a
// line of its own: the progress line is erased first and drawn again after.
// The FIFO is written once the screen shows the first result and the
// progress line after it, whenever that is.
TEST(QuorsumProgress, AResultPrintedMidRunStartsOnACleanLine) {
    TempDir dir;
    const std::string fifo = (dir.path() / "later").string();
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::string screen = OnTerminalWaiting(
        dir, "(wait_for_screen '^quorsum: ' '" + Digest() + "  -'; printf y > " + fifo + ") &\n" + HeldInput() + " | " +
                 QuorsumUnderTest() + " -a md5 - " + fifo + "\nwait");
    const std::string first = kErase + Digest() + "  -\r\n";
    const std::size_t at = screen.find(first);
    ASSERT_NE(at, std::string::npos) << screen;
    EXPECT_NE(screen.find("\rquorsum: ", at), std::string::npos) << "drawn again: " << screen;
    EXPECT_EQ(screen.substr(screen.rfind(kErase)), kErase + "415290769594460e2e485922904f345d  " + fifo + "\r\n")  // md5("y")
        << screen;
}

TEST(QuorsumProgress, NotShownWhenStandardErrorIsNoTerminal) {
    TempDir dir;
    const std::string err = (dir.path() / "err").string();
    OnTerminalWaiting(dir, WitnessedInput(dir) + " | " + QuorsumUnderTest() + " -a md5 2>'" + err + "' >/dev/null");
    EXPECT_EQ(CommandOutput("cat '" + err + "'"), "");
    EXPECT_NE(CommandOutput("cat '" + (dir.path() / "witness").string() + "'"), "") << "the witness drew nothing";
}

TEST(QuorsumProgress, OptionsOverrideTheTerminalTest) {
    TempDir dir;
    const std::string off = OnTerminalWaiting(dir, WitnessedInput(dir) + " | " + QuorsumUnderTest() + " --no-progress -a md5");
    EXPECT_EQ(off, Digest() + "  -\r\n");
    // The later of the two counts. Standard error is a file, which the
    // input waits on as it would on the screen.
    const std::string err = (dir.path() / "err").string();
    OnTerminalWaiting(dir, "SCREEN='" + err + "'\n" + HeldInput() + " | " + QuorsumUnderTest() +
                               " --no-progress --progress -a md5 2>'" + err + "' >/dev/null");
    const std::string on = CommandOutput("cat '" + err + "'");
    EXPECT_NE(on.find("\rquorsum: 1.0 MiB, "), std::string::npos) << on;
    ASSERT_GE(on.size(), kErase.size());
    EXPECT_EQ(on.substr(on.size() - kErase.size()), kErase);
}

TEST(QuorsumProgress, NotShownWhenOnlyStandardOutputIsATerminalOrTheRunIsShort) {
    TempDir dir;
    const std::string err = (dir.path() / "err").string();
    const std::string screen = OnTerminalWaiting(dir, WitnessedInput(dir) + " | " + QuorsumUnderTest() + " -a md5 2>" + err);
    EXPECT_EQ(screen, Digest() + "  -\r\n");
    EXPECT_EQ(CommandOutput("cat " + err), "");
    // A run shorter than the delay, the second it is outside the tests.
    const std::string file = dir.Write("small", "abc");
    EXPECT_EQ(OnTerminal("env -u QUORLIN_TEST_PROGRESS_DELAY_MS " + QuorsumUnderTest() + " -a md5 " + file),
              "900150983cd24fb0d6963f7d28e17f72  " + file + "\r\n");
}

// Standard input is the terminal and quorsum reads it: what the user types
// must not be written over, not even with --progress.
TEST(QuorsumProgress, NotShownWhileReadingWhatTheUserTypes) {
    for (const char* option : {"", "--progress"}) {
        const std::string screen =
            Shell("(printf 'abc\\n'; sleep 0.3; printf '\\004') | script -qec \"" + QuorsumUnderTest() +
                  " -a md5 " + option + "\" /dev/null")
                .out;
        EXPECT_EQ(screen, "abc\r\n0bee89b07a248e27c83fc3d5951213c1  -\r\n") << option;  // md5sum of "abc\n"
    }
}

// With --quiet nothing but messages is written, and each starts on an erased
// line, never at the end of the progress line.
TEST(QuorsumProgress, MessagesStartOnAnErasedLine) {
    TempDir dir;
    const std::string root = dir.path().string();
    ASSERT_EQ(mkfifo((dir.path() / "slow").c_str(), 0600), 0);
    dir.Write("list", CommandOutput(kInput + " | md5sum | sed 's/-$/slow/'") +
                          "00000000000000000000000000000000  gone\n");
    const std::string screen =
        OnTerminalWaiting(dir, "cd " + root + " && (" + HeldInput("quorsum: 1 of 2 files, 1.0 MiB") + " > slow &) && " +
                                   QuorsumUnderTest() + " -a md5 -c --quiet list");
    const std::size_t message = screen.find("quorsum: gone: No such file or directory");
    ASSERT_NE(message, std::string::npos) << screen;
    EXPECT_LT(screen.find("\rquorsum: 1 of 2 files, 1.0 MiB"), message) << "progress was shown first: " << screen;
    EXPECT_EQ(screen.substr(message - kErase.size(), kErase.size()), kErase) << screen;
}

// A signal that ends quorsum erases the progress line first; quorsum still
// dies of that signal (130 for Ctrl-C).
TEST(QuorsumProgress, ErasedWhenASignalEndsTheRun) {
    const std::string quorsum = QuorsumUnderTest();
    const std::string program = std::filesystem::path(quorsum).filename().string().substr(0, 15);
    for (const auto& [signal, status] : {std::pair{"INT", 130}, {"TERM", 143}, {"HUP", 129}}) {
        // The shell's own child, by its process name, is sent the signal.
        // The signal is sent once the progress line is on the screen; the
        // input ends only after that.
        TempDir dir;
        const std::string sent = (dir.path() / "sent").string();
        const std::string screen = OnTerminalWaiting(
            dir, "(wait_for_screen 'quorsum: 1.0 MiB'; pkill -" + std::string(signal) + " -P $$ -x " + program +
                     "; touch " + sent + ") &\n"
                     "(head -c 1048576 /dev/zero; i=0; until [ -e " + sent + " ] || [ $i -gt 600 ]; do sleep 0.05; "
                     "i=$((i + 1)); done) | " + quorsum + " -a md5\necho status $?");
        const std::size_t last = screen.rfind("\rquorsum: 1.0 MiB, ");
        ASSERT_NE(last, std::string::npos) << signal << ": progress was shown: " << screen;
        // Erased, then perhaps the shell's word on the signal, then the status.
        const std::string after = screen.substr(screen.find("\x1b[K", last) + 3);
        EXPECT_EQ(after.substr(0, kErase.size()), kErase) << signal << ": " << screen;
        const std::string end = "status " + std::to_string(status) + "\r\n";
        EXPECT_EQ(after.substr(after.size() - std::min(after.size(), end.size())), end) << signal << ": " << screen;
    }
}

// Standard input redirected from a file has a known size: total, share and
// time left are shown. Each read of the file waits (slow_read.c), so the run
// outlasts the progress line's delay whatever the processor.
TEST(QuorsumProgress, StandardInputFromAFileHasATotal) {
    TempDir dir;
    const std::string file = dir.Write("read-slowly", std::string(16 << 20, 'q'));
    const ShellResult run = Shell("LD_PRELOAD='" SLOW_READ_LIBRARY "' " + QuorsumUnderTest() + " --progress -a md5 - < " +
                                  file + " 2>&1 >/dev/null");
    EXPECT_NE(run.out.find(" of 16.0 MiB ("), std::string::npos) << run.out;
    EXPECT_NE(run.out.find(" left"), std::string::npos) << run.out;
}

}  // namespace
}  // namespace quorlin::testing
