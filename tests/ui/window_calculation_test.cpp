// "Calculate" in the real window: typed text, ticked boxes, the error boxes
// of file mode, and the standard box for an exception escaping a handler.
#include <QCheckBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <algorithm>
#include <vector>

#include "independent_tools.h"
#include "temp_dir.h"
#include "quorlin_config.h"
#include "toolkit_application.h"
#include "toolkit_progress_bar.h"
#include "window_fixture.h"

namespace quorlin::testing {
namespace {

using WindowCalculation = WindowTest;

TEST_F(WindowCalculation, TypedTextAndTickedBoxesFillTheRightFields) {
    Click(Control("Memo1"));
    QTest::keyClicks(Control("Memo1"), QStringLiteral("a"));
    QTest::keyClick(Control("Memo1"), Qt::Key_Return);
    QTest::keyClicks(Control("Memo1"), QStringLiteral("b"));
    for (const char* box : {"CheckBoxMD5", "CheckBoxCRC32", "CheckBoxSHA256"}) Click(Control(box));
    Click(Control("Button1"));

    // The memo's text is hashed as 61 0D 0A 62.
    TempDir dir;
    const std::string file = dir.Write("crlf", "a\r\nb");
    EXPECT_EQ(Field("EditMD5")->text().toStdString(), CoreutilsDigest("md5sum", file));
    EXPECT_EQ(Field("EditSHA256")->text().toStdString(), CoreutilsDigest("sha256sum", file));
    EXPECT_EQ(Field("EditCRC32")->text().toStdString(), ZlibCrc32OfFile(file));
    EXPECT_TRUE(Field("EditSHA1")->text().isEmpty());
    EXPECT_EQ(Control<QProgressBar>("ProgressBar1")->value(), 2);
    EXPECT_EQ(Control<QProgressBar>("ProgressBar1")->maximum(), 2);
}

// While a file run holds the user's input the pointer shows it is busy; a
// box during the run, and the window after it, have the usual pointer.
TEST_F(WindowCalculation, PointerIsBusyWhileTheRunHoldsInput) {
    TempDir dir;
    const std::string file = dir.Write("slow.bin", std::string(16 << 20, 'q'));  // MD2: a run of many breaths
    form->DropFile(QString::fromStdString(file));
    Click(Control("CheckBoxMD2"));
    std::vector<Qt::CursorShape> seen;
    QTimer look;
    look.setInterval(5);
    QObject::connect(&look, &QTimer::timeout, [&] {
        const QCursor* cursor = QGuiApplication::overrideCursor();
        seen.push_back(cursor != nullptr ? cursor->shape() : Qt::ArrowCursor);
    });
    look.start();
    form->Button1->click();
    look.stop();
    ASSERT_FALSE(seen.empty()) << "the run let the toolkit breathe";
    EXPECT_EQ(std::count(seen.begin(), seen.end(), Qt::WaitCursor), static_cast<long>(seen.size()));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "the pointer is the usual one after the run";
    EXPECT_FALSE(Field("EditMD2")->text().isEmpty());
}

// The run reads the boxes before every block: one unticked while the run
// breathes is not published, the others are.
TEST_F(WindowCalculation, ABoxUntickedDuringTheRunIsNotPublished) {
    TempDir dir;
    const std::string file = dir.Write("slow.bin", std::string(16 << 20, 'q'));  // MD2: a run of many breaths
    form->DropFile(QString::fromStdString(file));
    for (const char* box : {"CheckBoxMD2", "CheckBoxMD5"}) Click(Control(box));
    bool unticked = false;
    QTimer untick;
    untick.setInterval(5);
    QObject::connect(&untick, &QTimer::timeout, [&] {
        if (unticked) return;
        Control<QCheckBox>("CheckBoxMD5")->setChecked(false);
        unticked = true;
    });
    untick.start();
    form->Button1->click();
    untick.stop();
    ASSERT_TRUE(unticked) << "the run let the toolkit breathe";
    EXPECT_TRUE(Field("EditMD5")->text().isEmpty());
    EXPECT_EQ(Field("EditMD2")->text().size(), 32);
}

TEST_F(WindowCalculation, FileModeMessagesOpenAtTheComputedPlace) {
    Click(Control("RadioButtonFile"));
    ASSERT_TRUE(Control<QRadioButton>("RadioButtonFile")->isChecked());
    form->move(100, 50);
    QTest::qWait(10);
    const QRect outer = form->frameGeometry();
    const QPoint expected(outer.left() + outer.width() / 2 - 100, outer.top() + outer.height() / 2 - 50);

    auto shown = CaptureMessageBox([&] { Click(Control("Button1")); });
    ASSERT_TRUE(shown.has_value());
    EXPECT_EQ(shown->text, QStringLiteral("Please enter filename!"));
    EXPECT_EQ(shown->title, QStringLiteral("Error"));
    EXPECT_EQ(shown->icon, QMessageBox::Critical);
    EXPECT_EQ(shown->topLeft, expected);

    Field("EditInputFile")->setText(QStringLiteral("/no/such/file"));
    shown = CaptureMessageBox([&] { Click(Control("Button1")); });
    ASSERT_TRUE(shown.has_value());
    EXPECT_EQ(shown->text, QStringLiteral("Failed opening file \"/no/such/file\"!"));
    EXPECT_EQ(shown->topLeft, expected);
    EXPECT_EQ(Control<QProgressBar>("ProgressBar1")->value(), 0);  // untouched
}

// File names reach the file system as UTF-8, and come back in the message
// unchanged.
TEST_F(WindowCalculation, NonAsciiFileNamesAreOpenedAndShownAsTyped) {
    TempDir dir;
    const std::string path = dir.Write("d\u00e9j\u00e0 vu \u2713.bin", "non-ascii name");
    Click(Control("RadioButtonFile"));
    Click(Control("CheckBoxSHA256"));
    Field("EditInputFile")->setText(QString::fromUtf8(path.c_str()));
    Click(Control("Button1"));
    EXPECT_EQ(Field("EditSHA256")->text().toStdString(), CoreutilsDigest("sha256sum", path));

    const QString missing = QString::fromUtf8((dir.path() / "\u00fcber.iso").string().c_str());
    Field("EditInputFile")->setText(missing);
    auto shown = CaptureMessageBox([&] { Click(Control("Button1")); });
    ASSERT_TRUE(shown.has_value());
    EXPECT_EQ(shown->text, QStringLiteral("Failed opening file \"") + missing + QStringLiteral("\"!"));
}

TEST_F(WindowCalculation, NegativePositionCentresTheBoxOnTheScreen) {
    std::optional<ShownBox> shown = CaptureMessageBox([&] { form->ShowErrorAt("x", -10, 40); });
    ASSERT_TRUE(shown.has_value());
    EXPECT_EQ(shown->topLeft.y(), 40);
    EXPECT_GT(shown->topLeft.x(), 0);
}

// An object whose event handler fails, as a handler of the window might.
class FailingHandler : public QObject {
public:
    explicit FailingHandler(bool standard) : m_standard(standard) {}
    bool event(QEvent* e) override {
        if (e->type() != QEvent::User) return QObject::event(e);
        if (m_standard) throw ui::ToolkitError("Progress out of range");
        throw 42;
    }

private:
    bool m_standard;
};

TEST_F(WindowCalculation, ExceptionInAHandlerIsShownAndTheWindowGoesOn) {
    auto* app = ui::Application();
    ASSERT_NE(app, nullptr);
    std::vector<std::pair<QString, QString>> boxes;
    app->exceptionBox = [&](const QString& title, const QString& text) { boxes.emplace_back(title, text); };

    FailingHandler standard(true), other(false);
    QEvent event(QEvent::User);
    QCoreApplication::sendEvent(&standard, &event);
    QCoreApplication::sendEvent(&other, &event);
    app->exceptionBox = nullptr;

    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0], std::make_pair(QStringLiteral(QUORLIN_TITLE), QStringLiteral("Progress out of range.")));
    EXPECT_EQ(boxes[1], std::make_pair(QStringLiteral(QUORLIN_TITLE), QString()));

    // The window still calculates.
    Click(Control("CheckBoxMD5"));
    Click(Control("Button1"));
    EXPECT_EQ(Field("EditMD5")->text(), QStringLiteral("D41D8CD98F00B204E9800998ECF8427E"));  // RFC 1321
}

// A run that the toolkit stops half-way (here a range the progress bar
// rejects) ends in the standard box; what it had set stays, and the next
// click calculates normally.
TEST_F(WindowCalculation, ToolkitErrorDuringARunIsShownAndTheButtonStillWorks) {
    auto* app = ui::Application();
    std::vector<QString> texts;
    app->exceptionBox = [&](const QString&, const QString& text) { texts.push_back(text); };
    Click(Control("CheckBoxMD5"));
    form->ProgressBar1->setRange(5, 100);  // a maximum of 2 now lies below the minimum
    Click(form->Button1);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0], QStringLiteral("TProgressBar property out of range."));
    EXPECT_TRUE(Field("EditMD5")->text().isEmpty());  // abandoned before publishing

    form->ProgressBar1->setRange(0, 100);
    Click(form->Button1);
    app->exceptionBox = nullptr;
    EXPECT_EQ(texts.size(), 1u);
    EXPECT_EQ(Field("EditMD5")->text(), QStringLiteral("D41D8CD98F00B204E9800998ECF8427E"));  // RFC 1321
}

}  // namespace
}  // namespace quorlin::testing
