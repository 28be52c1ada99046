// The toolkit behaviour the window relies on, one table per rule.
#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QProgressBar>
#include <QTest>

#include "main_window.h"
#include "message_boxes.h"
#include "toolkit_progress_bar.h"

namespace quorlin::ui {
namespace {

TEST(ExceptionBoxText, AppendsAFullStopAfterCharactersAboveIt) {
    const std::pair<QString, QString> cases[] = {
        {"", ""},
        {"Disk full", "Disk full."},
        {"Done.", "Done."},
        {"Really?", "Really?."},  // '?' is above '.'
        {"Stop!", "Stop!"},       // '!' is below '.'
        {"a-", "a-"},             // '-' is below '.'
        {"path /", "path /."},    // '/' is just above '.'
    };
    for (const auto& [message, text] : cases) EXPECT_EQ(ExceptionBoxText(message), text) << message.toStdString();
}

TEST(PlaceBox, NegativeCoordinateCentresTheBoxAlongThatAxisOnly) {
    struct Case {
        int x, y;
        BoxOrigin expected;
    } cases[] = {
        {201, 305, {201, 305}},
        {0, 0, {0, 0}},
        {-1, 305, {(1920 - 300) / 2, 305}},
        {201, -50, {201, (1080 - 120) / 2}},
        {-99, -1, {(1920 - 300) / 2, (1080 - 120) / 2}},
    };
    for (const auto& c : cases) {
        const BoxOrigin at = PlaceBox(c.x, c.y, 300, 120, 0, 0, 1920, 1080);
        EXPECT_EQ(at.x, c.expected.x) << c.x << "," << c.y;
        EXPECT_EQ(at.y, c.expected.y) << c.x << "," << c.y;
    }
}

TEST(ToolkitProgressBar, ClampsPositionsAndRejectsInvertedRanges) {
    QProgressBar widget;
    widget.setRange(0, 100);
    widget.setValue(0);
    ToolkitProgressBar bar(&widget);

    bar.SetPosition(2);  // the text run: position, max, min, step
    bar.SetMax(2);
    bar.SetMin(1);
    bar.SetStep(1);
    EXPECT_EQ(widget.value(), 2);
    EXPECT_EQ(widget.minimum(), 1);
    EXPECT_EQ(bar.Max(), 2);

    bar.SetPosition(0);  // below the minimum: clamped, not ignored
    EXPECT_EQ(widget.value(), 1);
    bar.SetPosition(50);
    EXPECT_EQ(widget.value(), 2);

    EXPECT_THROW(bar.SetMax(0), ToolkitError);  // below the minimum
    EXPECT_EQ(bar.Max(), 2);
    EXPECT_THROW(bar.SetMin(3), ToolkitError);  // above the maximum
    EXPECT_EQ(widget.minimum(), 1);

    bar.SetMax(4);
    bar.SetPosition(1);
    for (int i = 0; i < 5; ++i) bar.StepIt();  // stops at the maximum
    EXPECT_EQ(widget.value(), 4);
    bar.SetMax(3);  // shrinking the range pulls the position in
    EXPECT_EQ(widget.value(), 3);
}

// Small steps are gathered, but the shown position never trails the true one
// by a pixel's worth of the bar or more, and the ends are always shown exactly.
TEST(ToolkitProgressBar, GatheredStepsStayWithinAPixelAndEndExactly) {
    QProgressBar widget;
    widget.resize(176, 19);  // the window's bar
    ToolkitProgressBar bar(&widget);
    bar.SetPosition(0);
    bar.SetMax(100002);
    bar.SetMin(1);
    bar.SetStep(1);
    int repaints = 0;
    QObject::connect(&widget, &QProgressBar::valueChanged, [&] { ++repaints; });
    for (int i = 1; i <= 100001; ++i) {
        bar.StepIt();
        ASSERT_EQ(bar.Position(), 1 + i);
        ASSERT_LT((bar.Position() - widget.value()) * 176, 100002 - 1) << i;
    }
    EXPECT_EQ(widget.value(), 100002);
    EXPECT_LE(repaints, 177);
    bar.SetMax(200000);  // a range change shows the gathered position first
    EXPECT_EQ(widget.value(), 100002);
}

// Lines typed into the memo are joined with CR LF; wrapping adds nothing.
TEST(MemoBytes, TypedLinesAreJoinedWithCrLfAsUtf8) {
    QPlainTextEdit memo;
    memo.setFixedWidth(60);
    memo.show();
    QTest::keyClicks(&memo, QStringLiteral("a"));
    QTest::keyClick(&memo, Qt::Key_Return);
    QTest::keyClicks(&memo, QStringLiteral("b "));
    memo.insertPlainText(QStringLiteral("\u00e9\u00a0"));  // pasted: e acute, no-break space
    QTest::keyClicks(&memo, QStringLiteral("a long line that wraps several times"));
    EXPECT_EQ(MemoBytes(memo), "a\r\nb \xc3\xa9\xc2\xa0" "a long line that wraps several times");
    memo.setPlainText(QStringLiteral("x\ny\n"));
    EXPECT_EQ(MemoBytes(memo), "x\r\ny\r\n");
}

}  // namespace
}  // namespace quorlin::ui
