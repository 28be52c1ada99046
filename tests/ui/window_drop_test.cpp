// Files dropped onto the window: one local file or folder selects the File
// source and fills the field, whatever control it lands on; anything else is
// refused and changes nothing, except that the memo still takes dropped text
// as any text box does.
#include <QDropEvent>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QUrl>

#include "independent_tools.h"
#include "recording_window.h"
#include "temp_dir.h"
#include "window_fixture.h"

namespace quorlin::testing {
namespace {

using WindowDrop = WindowTest;

struct Payload {
    const char* what;
    std::function<void(QMimeData&, const QString& file, const QString& folder)> fill;
    bool accepted;
    bool folderExpected;  // the field gets the folder rather than the file
};

const Payload kPayloads[] = {
    {"one file", [](QMimeData& m, const QString& f, const QString&) { m.setUrls({QUrl::fromLocalFile(f)}); }, true, false},
    {"a folder", [](QMimeData& m, const QString&, const QString& d) { m.setUrls({QUrl::fromLocalFile(d)}); }, true, true},
    {"two files", [](QMimeData& m, const QString& f, const QString& d) {
         m.setUrls({QUrl::fromLocalFile(f), QUrl::fromLocalFile(d)});
     }, true, false},
    {"a web address", [](QMimeData& m, const QString&, const QString&) {
         m.setUrls({QUrl(QStringLiteral("https://example.org/file.iso"))});
     }, false, false},
    {"plain text", [](QMimeData& m, const QString& f, const QString&) { m.setText(f); }, false, false},
};

// Drags `data` onto `target`, moves it there and drops it at its centre, as
// the platform delivers the events; returns whether the drop was accepted.
bool DragAndDrop(QWidget* target, QMimeData* data) {
    const QPointF at = QPointF(target->rect().center());
    // As the platform delivers them: refused until a handler accepts.
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    enter.setAccepted(false);
    QApplication::sendEvent(target, &enter);
    if (!enter.isAccepted()) return false;
    // The platform goes on asking while the drag moves over the control: a
    // refusal here makes the drop impossible.
    QDragMoveEvent move(at.toPoint(), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    move.setAccepted(false);
    QApplication::sendEvent(target, &move);
    if (!move.isAccepted()) return false;
    QDropEvent drop(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    drop.setAccepted(false);
    QApplication::sendEvent(target, &drop);
    return drop.isAccepted();
}

TEST_F(WindowDrop, PayloadsOnEveryKindOfControl) {
    TempDir dir;
    const QString file = QString::fromStdString(dir.Write("download.iso", "iso"));
    const QString folder = QString::fromStdString(dir.path().string());
    for (const char* targetName : {"Form1", "Memo1", "EditSHA256", "GroupBox1"}) {
        for (const Payload& p : kPayloads) {
            form = std::make_unique<TForm1>();
            form->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
            form->Memo1->setPlainText(QStringLiteral("typed text"));
            form->EditInputFile->setText(QStringLiteral("earlier"));
            QWidget* target = QString::fromLatin1(targetName) == "Form1" ? form.get() : Control(targetName);
            if (auto* memo = qobject_cast<QPlainTextEdit*>(target)) target = memo->viewport();
            QMimeData data;
            p.fill(data, file, folder);
            const std::string what = std::string(p.what) + " on " + targetName;

            const bool memoTakesText = !p.accepted && target == form->Memo1->viewport();
            EXPECT_EQ(DragAndDrop(target, &data), p.accepted || memoTakesText) << what;
            const bool file_source = p.accepted;
            EXPECT_EQ(form->RadioButtonFile->isChecked(), file_source) << what;
            EXPECT_EQ(form->RadioButtonString->isChecked(), !file_source) << what;
            EXPECT_EQ(form->EditInputFile->isEnabled(), file_source) << what;
            EXPECT_EQ(form->Button2->isEnabled(), file_source) << what;
            EXPECT_EQ(form->Memo1->isEnabled(), !file_source) << what;
            const QPalette system = QApplication::palette();
            EXPECT_EQ(form->EditInputFile->palette().color(QPalette::Base),
                      system.color(QPalette::Active, file_source ? QPalette::Base : QPalette::Button)) << what;
            EXPECT_EQ(form->EditInputFile->text(), p.accepted ? (p.folderExpected ? folder : file) : QStringLiteral("earlier"))
                << what;
            if (memoTakesText) EXPECT_NE(form->Memo1->toPlainText(), QStringLiteral("typed text")) << what;
            else EXPECT_EQ(form->Memo1->toPlainText(), QStringLiteral("typed text")) << what;  // nothing inserted
            EXPECT_TRUE(form->ResultField(0)->text().isEmpty()) << what;                   // nothing calculated
        }
    }
}

// A name that is not UTF-8 (Latin-1 "été"): the field shows replacement
// characters, but the run opens the exact bytes, as sha256sum does, until
// the user edits the field.
TEST_F(WindowDrop, NameThatIsNotUtf8IsOpenedByItsBytes) {
    TempDir dir;
    const std::string path = dir.Write("\xE9t\xE9.bin", "latin-1 named");
    QByteArray address = "file://" + QByteArray::fromStdString(path).toPercentEncoding("/");
    QMimeData data;
    data.setData(QStringLiteral("text/uri-list"), address + "\r\n");
    ASSERT_TRUE(DragAndDrop(form.get(), &data));
    form->CheckBox(RowOf("MD5"))->setChecked(true);
    form->Button1->click();
    EXPECT_EQ(form->ResultField(RowOf("MD5"))->text().toStdString(), CoreutilsDigest("md5sum", path));

    // Edited: the field's text is the name now, and it names no file.
    form->EditInputFile->setFocus();
    QTest::keyClick(form->EditInputFile, Qt::Key_End);
    QTest::keyClick(form->EditInputFile, Qt::Key_Backspace);
    QTest::keyClicks(form->EditInputFile, QStringLiteral("n"));
    const auto shown = CaptureMessageBox([&] { form->Button1->click(); });
    ASSERT_TRUE(shown);
    EXPECT_TRUE(shown->text.startsWith(QStringLiteral("Failed opening file")));
}

}  // namespace
}  // namespace quorlin::testing
