// The built quorlin started as its own process on Xvfb with openbox, driven
// by real X events and watched from outside, as a user meets it: its
// command line, the right click on a result, and a long run that stays
// alive to the desktop.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <regex>
#include <thread>

#include "independent_tools.h"
#include "real_program.h"
#include "temp_dir.h"

namespace quorlin::testing {
namespace {

using namespace std::chrono_literals;

// Fails the test when the program shows a box the test did not expect;
// the process is killed afterwards in any case, so nothing hangs.
class RealProgram : public ::testing::Test {
protected:
    void TearDown() override {
        if (quorlin && !quorlin->WaitForExit(0ms)) {
            for (const std::string& title : quorlin->OtherWindows()) ADD_FAILURE() << "unexpected window: " << title;
        }
        quorlin.reset();
    }
    void Start(const std::vector<std::string>& args = {}) { quorlin = std::make_unique<RealQuorlin>(args); }
    void Click(At at, int button = 1) { quorlin->Click(at.x, at.y, button); }
    // The whole digest of a result field, copied as a user copies it: one
    // click selects it, Ctrl+C.
    std::string CopiedDigest(int fieldTop) {
        SetClipboardText("nothing yet");
        Click({150, 200});  // the memo or the file field's group: away from the fields
        Click(FieldAt(fieldTop));
        quorlin->Keys("ctrl+c");
        return ClipboardText();
    }
    std::unique_ptr<RealQuorlin> quorlin;
};

// What a file manager's "Open With" does: quorlin FILE. The file is chosen
// as by a drop (its digest, not the memo's, is computed), the field holds

// With no display to open on, quorlin says so and fails, so a script or a
// file manager's action that ran it does not take a list as checked.
TEST(QuorlinWithoutADisplay, FailsWithAMessage) {
    TempDir dir;
    dir.Write("SHA256SUMS", "");
    for (const std::string args : {"--check SHA256SUMS", "SHA256SUMS", "", "--make-list ."}) {
        SCOPED_TRACE(args);
        const std::string run = Shell("cd '" + dir.path().string() + "' && env -u DISPLAY -u WAYLAND_DISPLAY -u "
                                      "QT_QPA_PLATFORM " QUORLIN_EXECUTABLE " " + args + " 2>&1; echo \"status $?\"");
        EXPECT_NE(run.find("no display"), std::string::npos) << run;
        EXPECT_NE(run.find("status 1"), std::string::npos) << run;
    }
}

// the path, and nothing is calculated before "Calculate".
TEST_F(RealProgram, FileOnTheCommandLineIsChosenAsADropChoosesIt) {
    TempDir dir;
    struct Case {
        const char* what;
        std::string name;
    } cases[] = {
        {"spaces and brackets", "my download (1).iso"},
        {"not UTF-8", std::string("latin1-\xE9t\xE9.bin")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = dir.Write(c.name, "contents of " + std::string(c.what));
        Start({path});
        // The memo is disabled: typing there changes nothing.
        Click(kMemo);
        quorlin->Type("typed");
        Click(CheckBoxAt(kMd5Top));
        EXPECT_EQ(CopiedDigest(kMd5Top), "nothing yet") << "an empty field: nothing calculated before Calculate";
        Click(kCalculate);
        EXPECT_EQ(CopiedDigest(kMd5Top), CoreutilsDigest("md5sum", path));
        if (c.name.find('\xE9') == std::string::npos) {
            Click(kFileField);
            quorlin->Keys("ctrl+a ctrl+c");
            EXPECT_EQ(ClipboardText(), path);
        }
        TearDown();
    }
}

TEST_F(RealProgram, MissingFileIsTakenAsTypedAndCalculateSaysSo) {
    Start({"/no/such/file", "/second/is/ignored"});
    Click(CheckBoxAt(kMd5Top));
    Click(kCalculate);
    std::vector<std::string> boxes;
    for (int i = 0; i < 50 && boxes.empty(); ++i, std::this_thread::sleep_for(100ms)) boxes = quorlin->OtherWindows();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "Error");
    quorlin->Keys("Return");
    for (int i = 0; i < 100 && !boxes.empty(); ++i, std::this_thread::sleep_for(100ms)) boxes = quorlin->OtherWindows();
    EXPECT_TRUE(boxes.empty()) << "the error box is still open 10 s after Return";
}

// The right click after a calculation, as the running program shows it:
// SHA1's field selects its whole digest on the right press and the menu's
// Copy copies it. MD5's field does not (its AutoSelect is off): its menu's
// Copy is disabled, Select All and Ctrl+C copy the digest. The digests of
// "abc" are the published ones (FIPS 180 for SHA-1, RFC 1321 for MD5).
TEST_F(RealProgram, RightClickOnAResultAfterACalculation) {
    Start();
    Click(CheckBoxAt(kMd5Top));
    Click(CheckBoxAt(kSha1Top));
    Click(kMemo);
    quorlin->Type("abc");
    Click(kCalculate);
    SetClipboardText("nothing yet");
    Click(FieldAt(kSha1Top), 3);
    quorlin->Keys("c");  // the menu's "&Copy"
    EXPECT_EQ(ClipboardText(), "A9993E364706816ABA3E25717850C26C9CD0D89D");

    SetClipboardText("nothing yet");
    Click(FieldAt(kMd5Top), 3);
    quorlin->Keys("c");
    EXPECT_EQ(ClipboardText(), "nothing yet") << "Copy is disabled without a selection";
    quorlin->Keys("Escape ctrl+a ctrl+c");
    EXPECT_EQ(ClipboardText(), "900150983CD24FB0D6963F7D28E17F72");
}

// A file that keeps MD2 busy for seconds. Sparse: no disk is written.
std::string SlowFile(TempDir& dir, long long bytes = 96ll << 20) {
    const std::string path = dir.Write("long-run.bin", "");
    const int fd = ::open(path.c_str(), O_WRONLY);
    EXPECT_EQ(::ftruncate(fd, bytes), 0);
    ::close(fd);
    return path;
}

bool Differ(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b) { return a != b; }

// During a long run the window repaints and answers the window manager, but
// takes no input until the run ends; then the input it held takes effect.
TEST_F(RealProgram, LongRunStaysAliveAndHoldsInputUntilItEnds) {
    TempDir dir;
    Start({SlowFile(dir)});
    Click(CheckBoxAt(kMd2Top));
    ASSERT_TRUE(quorlin->x.Ping(quorlin->window(), 1000ms)) << "no answer to _NET_WM_PING before the run";
    const auto md5Box = quorlin->x.Pixels(quorlin->window(), 301, 127, 16, 16);
    const auto md2FieldBefore = quorlin->x.Pixels(quorlin->window(), 12, kMd2Top + 4, 200, 12);
    // The progress bar (ProgressBar1 at 105, 540) moves once the run is under way.
    const auto bar = [&] { return quorlin->x.Pixels(quorlin->window(), 107, 545, 170, 8); };
    const auto barBefore = bar();
    Click(kCalculate);
    const auto runStart = Clock::now();
    while (bar() == barBefore && Clock::now() - runStart < 10s) std::this_thread::sleep_for(50ms);
    ASSERT_NE(bar(), barBefore) << "the progress bar never moved";

    const auto answer = quorlin->x.Ping(quorlin->window(), 1000ms);
    EXPECT_TRUE(answer) << "no answer to _NET_WM_PING within a second mid-run";
    EXPECT_LT(answer->count(), 1000);

    // Another window passes over it: its image must not stay behind.
    const auto [left, top] = quorlin->x.Origin(quorlin->window());
    quorlin->x.CoverBriefly(left + 10, top + 130, 260, 120);
    const auto repainted = [&] {
        const auto covered = quorlin->x.Pixels(quorlin->window(), 10, 130, 260, 120);
        return std::count(covered.begin(), covered.end(), 0xFF0000u) == 0;
    };
    const auto coverStart = Clock::now();
    while (!repainted() && Clock::now() - coverStart < 10s) std::this_thread::sleep_for(50ms);
    EXPECT_TRUE(repainted()) << "the covered part was not repainted";

    // A click mid-run waits for the end. The window's answer to a ping sent
    // after it says the click has been through its event loop.
    Click(CheckBoxAt(kMd5Top));
    ASSERT_TRUE(quorlin->x.Ping(quorlin->window(), 1000ms)) << "no answer to _NET_WM_PING after the click";
    EXPECT_FALSE(Differ(quorlin->x.Pixels(quorlin->window(), 301, 127, 16, 16), md5Box)) << "ticked mid-run";
    EXPECT_FALSE(Differ(quorlin->x.Pixels(quorlin->window(), 12, kMd2Top + 4, 200, 12), md2FieldBefore))
        << "the run had already ended: make the file larger";

    const auto start = Clock::now();
    while (!Differ(quorlin->x.Pixels(quorlin->window(), 12, kMd2Top + 4, 200, 12), md2FieldBefore) &&
           Clock::now() - start < 90s)
        std::this_thread::sleep_for(100ms);
    const auto ended = Clock::now();
    while (!Differ(quorlin->x.Pixels(quorlin->window(), 301, 127, 16, 16), md5Box) && Clock::now() - ended < 10s)
        std::this_thread::sleep_for(50ms);
    EXPECT_TRUE(Differ(quorlin->x.Pixels(quorlin->window(), 301, 127, 16, 16), md5Box))
        << "the click held during the run did not take effect after it";
}

// The close button mid-run: the run is abandoned and the program ends at
// once, long before the run over 1 GiB with MD2 (a minute and more) would
// have ended.
TEST_F(RealProgram, CloseDuringALongRunEndsTheProgramAtOnce) {
    TempDir dir;
    Start({SlowFile(dir, 1ll << 30)});
    Click(CheckBoxAt(kMd2Top));
    Click(kCalculate);
    // Mid-run: the window answers the window manager between its breaths.
    ASSERT_TRUE(quorlin->x.Ping(quorlin->window(), 10000ms)) << "no answer to _NET_WM_PING mid-run";
    quorlin->x.RequestClose(quorlin->window());
    const auto status = quorlin->WaitForExit(20000ms);
    ASSERT_TRUE(status) << "still running 20 s after the close request";
    EXPECT_EQ(*status, 0);
}

// The list window checking a file of a terabyte (sparse: nothing is
// written): it answers the window manager while the pool reads, and its
// close button ends the program at once, the read abandoned.
TEST_F(RealProgram, ListWindowAnswersMidRunAndClosesAtOnce) {
    TempDir dir;
    SlowFile(dir, 1ll << 40);
    const std::string list = dir.Write("SHA256SUMS", std::string(64, '0') + "  long-run.bin\n");
    Start({list});
    // The list's name, with the run's progress in front while it runs.
    EXPECT_TRUE(std::regex_match(quorlin->x.Title(quorlin->window()), std::regex(R"(^(\d+% - )?SHA256SUMS - Quorlin$)")))
        << quorlin->x.Title(quorlin->window());
    ASSERT_TRUE(quorlin->x.Ping(quorlin->window(), 10000ms)) << "no answer to _NET_WM_PING mid-run";
    quorlin->x.RequestClose(quorlin->window());
    const auto status = quorlin->WaitForExit(20000ms);
    ASSERT_TRUE(status) << "still running 20 s after the close request";
    EXPECT_EQ(*status, 0);
}

}  // namespace
}  // namespace quorlin::testing
