// The window on a real X server with a window manager (openbox), driven by
// real X events from xdotool: what only a real desktop shows. Frames come
// from the window manager, activation from a click, the chooser's folders
// from the file system.
#include <QDialogButtonBox>
#include <QFileSystemModel>
#include <QAbstractItemView>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>

#include "independent_tools.h"
#include "recording_window.h"
#include "temp_dir.h"
#include "window_fixture.h"

namespace quorlin::testing {
namespace {

QString RunTool(const QString& program, const QStringList& args) {
    QProcess process;
    process.start(program, args);
    EXPECT_TRUE(process.waitForFinished(10000)) << program.toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

void Xdotool(const QStringList& args) { RunTool(QStringLiteral("xdotool"), args); }

int Field(const QString& text, const char* label) {
    const auto match = QRegularExpression(QString::fromLatin1(label) + QStringLiteral(":\\s*(-?\\w+)")).match(text);
    return match.hasMatch() ? match.captured(1).toInt(nullptr, 0) : INT_MIN;
}

// The rectangle of the window manager's frame around the X window `id`, as
// the X server has it (the parent window openbox puts the client into).
QRect FrameOf(WId id) {
    const QString tree = RunTool(QStringLiteral("xwininfo"), {QStringLiteral("-id"), QString::number(id), QStringLiteral("-tree")});
    const auto parent = QRegularExpression(QStringLiteral("Parent window id: (0x[0-9a-f]+)")).match(tree);
    if (!parent.hasMatch()) return {};
    const QString info = RunTool(QStringLiteral("xwininfo"), {QStringLiteral("-id"), parent.captured(1)});
    return {Field(info, "Absolute upper-left X"), Field(info, "Absolute upper-left Y"), Field(info, "Width"),
            Field(info, "Height")};
}

// The frame once the window manager has put one around the window.
QRect SettledFrame(QWidget* w) {
    QRect frame;
    (void)QTest::qWaitFor([&] {
        frame = FrameOf(w->winId());
        return frame.isValid() && frame.size() != w->size() && frame.width() < 1280;
    });
    return frame;
}

// Real pointer events at a point of a widget.
void ClickAt(QWidget* w, QPoint local, int button = 1, int repeat = 1) {
    const QPoint at = w->mapToGlobal(local);
    // No --sync: it waits for ever when the pointer is already there.
    Xdotool({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()), QStringLiteral("sleep"),
             QStringLiteral("0.05"), QStringLiteral("click"), QStringLiteral("--repeat"), QString::number(repeat), QString::number(button)});
}
void ClickOn(QWidget* w, int button = 1) { ClickAt(w, w->rect().center(), button); }
void Key(const char* key) { Xdotool({QStringLiteral("key"), QString::fromLatin1(key)}); }

void Activate(QWidget* w) {
    Xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), QString::number(w->winId())});
    EXPECT_TRUE(QTest::qWaitForWindowActive(w));
}

class OnDesktop : public ::testing::Test {
protected:
    void SetUp() override {
        form = std::make_unique<ui::TForm1>();
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        frame = SettledFrame(form.get());
        Activate(form.get());
    }
    void Calculate() {
        form->Button1->click();
        QTest::qWait(50);
    }

    UnexpectedBoxWatchdog watchdog{20000};  // real X round trips are slower
    std::unique_ptr<ui::TForm1> form;
    QRect frame;
};

// 1280 x 1024 screen: the frame's corner at half the screen less half the
// outer size, and the run sees the same outer rectangle.
TEST_F(OnDesktop, WindowOpensCentredByItsFrame) {
    ASSERT_TRUE(frame.isValid());
    EXPECT_GT(frame.height(), form->height()) << "openbox draws a title bar";
    EXPECT_EQ(frame.topLeft(), QPoint(640 - frame.width() / 2, 512 - frame.height() / 2));
    const WindowRect outer = form->OuterRect();
    EXPECT_EQ(QRect(outer.left, outer.top, outer.width, outer.height), frame);
}

TEST_F(OnDesktop, ErrorBoxFrameOpensAtTheComputedPlace) {
    ClickOn(form->RadioButtonFile);
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->RadioButtonFile->isChecked(); }));
    QRect boxFrame;
    QString text;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible()) return;
        boxFrame = SettledFrame(box);
        text = box->text();
        box->accept();
    });
    poll.start(50);
    ClickOn(form->Button1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !text.isEmpty(); }));
    EXPECT_EQ(text, QStringLiteral("Please enter filename!"));
    EXPECT_EQ(boxFrame.topLeft(),
              QPoint(frame.left() + frame.width() / 2 - 100, frame.top() + frame.height() / 2 - 50));
}

TEST_F(OnDesktop, RightClickSelectsTheWholeDigestForCopy) {
    form->CheckBox(RowOf("SHA-256"))->setChecked(true);
    Calculate();
    ui::TEdit* field = form->ResultField(RowOf("SHA-256"));
    ClickAt(field, {40, field->height() / 2}, 3);
    QMenu* menu = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())); }));
    EXPECT_TRUE(field->hasFocus());
    EXPECT_EQ(field->selectedText(), field->text());
    bool copy = false;
    for (QAction* action : menu->actions())
        if (action->text().contains(QStringLiteral("Copy"))) copy = action->isEnabled();
    EXPECT_TRUE(copy);
    Key("Escape");
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activePopupWidget() == nullptr; }));
}

// Shift+F10, a real key press on a keyboard without a Menu key, opens the
// result's menu with Compare with Clipboard.
TEST_F(OnDesktop, ShiftF10OpensAResultsMenu) {
    form->CheckBox(RowOf("SHA-256"))->setChecked(true);
    Calculate();
    ui::TEdit* field = form->ResultField(RowOf("SHA-256"));
    field->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return field->hasFocus(); }));
    Key("shift+F10");
    QMenu* menu = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())); }));
    bool compare = false;
    for (QAction* action : menu->actions()) compare |= action->text() == QLatin1String("Compare with Clipboard");
    EXPECT_TRUE(compare);
    Key("Escape");
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activePopupWidget() == nullptr; }));
}

// The clipboard set by another program (xclip) marks the matching result;
// the same digest copied out of the window itself marks nothing.
TEST_F(OnDesktop, ClipboardOfAnotherProgramMarksTheMatchingResult) {
    form->CheckBox(RowOf("SHA-256"))->setChecked(true);
    form->Memo1->setPlainText(QStringLiteral("abc"));
    Calculate();
    ui::TEdit* field = form->ResultField(RowOf("SHA-256"));
    auto xclip = [](const QString& text) {
        RunTool(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("printf %s \"$0\" | xclip -i -selection clipboard"), text});
    };
    auto marked = [&] { return field->accessibleDescription() == QLatin1String(ui::kMatchText); };
    xclip(QStringLiteral("ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad  abc.txt"));
    EXPECT_TRUE(QTest::qWaitFor(marked, 5000)) << "xclip's digest did not mark the field";
    EXPECT_TRUE(field->toolTip().contains(QLatin1String(ui::kMatchText)));
    xclip(QStringLiteral("another text"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !marked(); }, 5000)) << "the mark stayed after the clipboard changed";
    field->selectAll();
    field->copy();
    // The clipboard holds the copy once its change has come back through
    // the X server and been read: the window has judged it by then.
    EXPECT_TRUE(QTest::qWaitFor([&] { return QGuiApplication::clipboard()->text() == field->text(); }, 5000));
    QCoreApplication::processEvents();
    EXPECT_FALSE(marked()) << "Quorlin's own copy marked the field";
}

// Back from another window with one click on the field that had the focus:
// the whole digest is selected. A second click leaves a caret.
TEST_F(OnDesktop, ClickThatActivatesTheWindowSelectsTheWholeDigest) {
    form->CheckBox(RowOf("SHA1"))->setChecked(true);
    Calculate();
    ui::TEdit* field = form->ResultField(RowOf("SHA1"));
    ClickOn(field);
    ClickAt(field, {30, field->height() / 2});
    ASSERT_TRUE(QTest::qWaitFor([&] { return field->hasFocus() && !field->hasSelectedText(); }));

    // Another program's window takes the activation.
    QProcess other;
    other.start(QStringLiteral(QUORLIN_EXECUTABLE), {});
    ASSERT_TRUE(other.waitForStarted());
    QString id;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        id = RunTool(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--all"), QStringLiteral("--pid"),
                                               QString::number(other.processId()), QStringLiteral("--onlyvisible"), QStringLiteral("--name"), QStringLiteral("Quorlin")})
                 .section(QLatin1Char('\n'), 0, 0);
        return !id.isEmpty();
    }));
    // It opens centred too, over this window: move it aside.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        Xdotool({QStringLiteral("windowmove"), id, QStringLiteral("0"), QStringLiteral("30")});
        QTest::qWait(50);
        const QRect aside = FrameOf(id.toULongLong());
        return aside.isValid() && aside.right() < frame.left();
    }));
    Xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), id});
    ASSERT_TRUE(QTest::qWaitFor([&] { return !form->isActiveWindow(); }));

    ClickAt(field, {30, field->height() / 2});
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->isActiveWindow(); }));
    // The selection comes with the click's release, after the activation.
    EXPECT_TRUE(QTest::qWaitFor([&] { return field->selectedText() == field->text(); }));

    // A second click, apart from the first by more than a double click's time.
    QTest::qWait(QApplication::doubleClickInterval() + 100);
    ClickAt(field, {30, field->height() / 2});
    EXPECT_TRUE(QTest::qWaitFor([&] { return !field->hasSelectedText(); }));
    other.kill();
    other.waitForFinished();
}

TEST_F(OnDesktop, ReturnAndKeypadEnterOnCalculate) {
    ASSERT_TRUE(form->Button1->hasFocus());
    form->CheckBox(RowOf("MD5"))->setChecked(true);
    Key("Return");
    // RFC 1321, empty message
    EXPECT_TRUE(QTest::qWaitFor([&] { return form->ResultField(RowOf("MD5"))->text() == "D41D8CD98F00B204E9800998ECF8427E"; }));
    form->CheckBox(RowOf("SHA1"))->setChecked(true);
    Key("KP_Enter");
    // FIPS 180-2 / NIST CAVP, empty message
    EXPECT_TRUE(QTest::qWaitFor([&] { return form->ResultField(RowOf("SHA1"))->text() == "DA39A3EE5E6B4B0D3255BFEF95601890AFD80709"; }));
}

// In the chooser: a click on a file, then a double-click that enters a
// folder. The field follows both selections and keeps the folder's path when
// entering it empties the selection; Cancel keeps it too.
TEST_F(OnDesktop, ChooserKeepsTheFieldWhenEnteringAFolder) {
    TempDir dir;
    const QString file = QString::fromStdString(dir.Write("download.iso", "iso"));
    const QString folder = QString::fromStdString((dir.path() / "older").string());
    QDir().mkpath(folder);
    ClickOn(form->RadioButtonFile);
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->Button2->isEnabled(); }));
    form->OpenDialog1->setDirectory(QString::fromStdString(dir.path().string()));

    bool done = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        ui::TOpenDialog& dialog = *form->OpenDialog1;
        if (QApplication::activeModalWidget() != &dialog || !dialog.isVisible()) return;
        poll.stop();
        SettledFrame(&dialog);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        // The list or the detail view, whichever the user's settings show.
        QAbstractItemView* view = nullptr;
        for (auto* candidate : dialog.findChildren<QAbstractItemView*>())
            if (candidate->isVisible() && (candidate->objectName() == "listView" || candidate->objectName() == "treeView"))
                view = candidate;
        ASSERT_NE(view, nullptr);
        auto* model = dialog.findChild<QFileSystemModel*>();
        ASSERT_TRUE(QTest::qWaitFor([&] { return view->visualRect(model->index(folder)).isValid() && view->visualRect(model->index(file)).isValid(); }));
        ClickAt(view->viewport(), view->visualRect(model->index(file)).center());
        EXPECT_TRUE(QTest::qWaitFor([&] { return form->EditInputFile->text() == file; }));
        ClickAt(view->viewport(), view->visualRect(model->index(folder)).center(), 1, 2);
        EXPECT_TRUE(QTest::qWaitFor([&] { return dialog.directory().absolutePath() == folder; }));
        QTest::qWait(100);
        EXPECT_EQ(form->EditInputFile->text(), folder);
        ClickOn(dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel));
        done = true;
    });
    poll.start(50);
    ClickOn(form->Button2);
    ASSERT_TRUE(QTest::qWaitFor([&] { return done && !form->OpenDialog1->isVisible(); }));
    EXPECT_EQ(form->EditInputFile->text(), folder);
}

}  // namespace
}  // namespace quorlin::testing
