// How the window behaves in a person's hands: source switching, the file
// chooser, one-click selection of results, the logo link, and the whole path
// from choosing a file to a digest on the clipboard.
#include <QClipboard>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QFileSystemModel>
#include <QListView>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

#include "independent_tools.h"
#include "quorlin_config.h"
#include "temp_dir.h"
#include "window_fixture.h"

namespace quorlin::testing {
namespace {

using WindowBehaviour = WindowTest;

struct SourceState {
    bool memoEnabled, fileEnabled, chooseEnabled;
    QPalette::ColorRole memoColour, fileColour;
};

void ExpectSource(TForm1& form, const SourceState& s, const char* how) {
    const QPalette system = QApplication::palette();
    EXPECT_EQ(form.Memo1->isEnabled(), s.memoEnabled) << how;
    EXPECT_EQ(form.EditInputFile->isEnabled(), s.fileEnabled) << how;
    EXPECT_EQ(form.Button2->isEnabled(), s.chooseEnabled) << how;
    EXPECT_EQ(form.Memo1->palette().color(QPalette::Base), system.color(QPalette::Active, s.memoColour)) << how;
    EXPECT_EQ(form.EditInputFile->palette().color(QPalette::Base), system.color(QPalette::Active, s.fileColour)) << how;
}

const SourceState kFile{false, true, true, QPalette::Button, QPalette::Base};
const SourceState kText{true, false, false, QPalette::Base, QPalette::Button};

TEST_F(WindowBehaviour, RadioButtonsSwitchTheInputsByMouseAndKeyboardKeepingTexts) {
    form->Memo1->setPlainText(QStringLiteral("memo text"));
    form->EditInputFile->setText(QStringLiteral("/tmp/some file"));

    Click(form->RadioButtonFile);
    ExpectSource(*form, kFile, "click File");
    Click(form->RadioButtonString);
    ExpectSource(*form, kText, "click Text");

    // Arrow keys move the check mark and the focus between the two.
    QTest::keyClick(form->RadioButtonString, Qt::Key_Up);
    EXPECT_TRUE(form->RadioButtonFile->hasFocus());
    EXPECT_TRUE(form->RadioButtonFile->isChecked());
    ExpectSource(*form, kFile, "arrow up to File");
    QTest::keyClick(form->RadioButtonFile, Qt::Key_Down);
    EXPECT_TRUE(form->RadioButtonString->isChecked());
    ExpectSource(*form, kText, "arrow down to Text");

    // Tab reaches the checked one only, and entering it applies its source.
    QTest::keyClick(form->RadioButtonString, Qt::Key_Up);  // File checked
    form->findChild<QWidget*>("CheckBoxTiger")->setFocus(Qt::OtherFocusReason);
    form->Memo1->setEnabled(true);  // disturb the state so the handler must run again
    Tab();
    EXPECT_EQ(QApplication::focusWidget(), form->RadioButtonFile);
    ExpectSource(*form, kFile, "Tab onto File");

    EXPECT_EQ(form->Memo1->toPlainText(), QStringLiteral("memo text"));
    EXPECT_EQ(form->EditInputFile->text(), QStringLiteral("/tmp/some file"));
}

// Runs `inDialog` while the chooser that "Choose..." opened is on screen.
void WithChooser(TForm1& form, const std::function<void(ui::TOpenDialog&)>& inDialog) {
    bool ran = false;
    QTimer::singleShot(0, [&] {
        ui::TOpenDialog& dialog = *form.OpenDialog1;
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_TRUE(dialog.isModal());
        inDialog(dialog);
        ran = true;
    });
    QTest::mouseClick(form.Button2, Qt::LeftButton);
    EXPECT_TRUE(ran);
    EXPECT_FALSE(form.OpenDialog1->isVisible());
}

// Selects `path` in the dialog's list, as a click on it does.
void SelectInDialog(ui::TOpenDialog& dialog, const QString& path) {
    auto* view = dialog.findChild<QListView*>(QStringLiteral("listView"));
    auto* model = dialog.findChild<QFileSystemModel*>();
    ASSERT_TRUE(view && model);
    dialog.setDirectory(QFileInfo(path).absolutePath());
    ASSERT_TRUE(QTest::qWaitFor([&] { return model->index(path).isValid() && model->rowCount(model->index(QFileInfo(path).absolutePath())) > 0; }));
    view->selectionModel()->setCurrentIndex(model->index(path), QItemSelectionModel::ClearAndSelect);
}

TEST_F(WindowBehaviour, ChooserSelectionFollowsIntoTheFieldAndCancelKeepsIt) {
    TempDir dir;
    const QString first = QString::fromStdString(dir.Write("first.bin", "1"));
    const QString second = QString::fromStdString(dir.Write("second.bin", "2"));
    Click(form->RadioButtonFile);
    form->EditInputFile->setText(QStringLiteral("previous"));

    WithChooser(*form, [&](ui::TOpenDialog& dialog) {
        EXPECT_TRUE(dialog.FileName().isEmpty());  // the dialog's name was emptied...
        EXPECT_EQ(form->EditInputFile->text(), QStringLiteral("previous"));  // ...not the field
        SelectInDialog(dialog, first);
        EXPECT_EQ(form->EditInputFile->text(), first);
        SelectInDialog(dialog, second);
        EXPECT_EQ(form->EditInputFile->text(), second);
        // A name typed into the name box does not reach the field.
        auto* nameBox = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(nameBox, nullptr);
        nameBox->clear();
        QTest::keyClicks(nameBox, QStringLiteral("typed-name.bin"));
        EXPECT_EQ(form->EditInputFile->text(), second);
        dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click();
    });
    EXPECT_EQ(form->EditInputFile->text(), second);
}

TEST_F(WindowBehaviour, OneClickSelectsAWholeDigestAndASecondLeavesACaret) {
    for (const char* name : {"CheckBoxSHA1", "CheckBoxMD5", "CheckBoxSHA256"}) Click(Control(name));
    Click(form->Button1);
    Click(form->Memo1);
    TEdit* sha1 = Field("EditSHA1");

    Click(sha1);  // the memo had the focus
    EXPECT_TRUE(sha1->hasFocus());
    EXPECT_EQ(sha1->selectedText(), sha1->text());
    EXPECT_EQ(sha1->cursorPosition(), sha1->text().size());

    const QPoint at(60, sha1->height() / 2);
    Click(sha1, at);  // now focused: only a caret where the click landed
    EXPECT_FALSE(sha1->hasSelectedText());
    EXPECT_EQ(sha1->cursorPosition(), sha1->cursorPositionAt(at));

    // Clicking another field collapses the first field's selection.
    Click(Field("EditMD5"));
    EXPECT_EQ(Field("EditMD5")->selectedText(), Field("EditMD5")->text());
    Click(Field("EditSHA256"));
    EXPECT_FALSE(Field("EditMD5")->hasSelectedText());
    EXPECT_EQ(Field("EditSHA256")->selectedText(), Field("EditSHA256")->text());
}

TEST_F(WindowBehaviour, SelectionDraggedInTheFocusedFieldDoesNotSurvive) {
    Click(Control("CheckBoxSHA256"));
    Click(form->Button1);
    TEdit* field = Field("EditSHA256");
    Click(field);  // focus it (selects all)
    Click(field);  // caret only
    const int y = field->height() / 2;
    QTest::mousePress(field, Qt::LeftButton, {}, QPoint(20, y));
    QTest::mouseMove(field, QPoint(120, y));
    EXPECT_TRUE(field->hasSelectedText());  // the drag did select...
    QTest::mouseRelease(field, Qt::LeftButton, {}, QPoint(120, y));
    EXPECT_FALSE(field->hasSelectedText());  // ...until the button went up
}

TEST_F(WindowBehaviour, KeyboardFocusAndSelections) {
    for (const char* name : {"CheckBoxSHA1", "CheckBoxSHA224", "CheckBoxMD5"}) Click(Control(name));
    Click(form->Button1);

    // Tabbing onto another check box keeps a selection; tabbing into a result
    // field selects it whole without collapsing the other.
    Click(Field("EditSHA1"));
    Click(Control("CheckBoxSHA1"));  // focus moves to the box (toggling it)
    Click(Control("CheckBoxSHA1"));  // and back on
    EXPECT_EQ(Field("EditSHA1")->selectedText(), Field("EditSHA1")->text());
    Tab();
    EXPECT_TRUE(Field("EditSHA224")->hasFocus());
    EXPECT_EQ(Field("EditSHA224")->selectedText(), Field("EditSHA224")->text());
    EXPECT_EQ(Field("EditSHA1")->selectedText(), Field("EditSHA1")->text());

    // Tabbing onto the MD5 check box collapses every selection.
    form->Button1->setFocus(Qt::OtherFocusReason);
    Tab();
    EXPECT_TRUE(Control("CheckBoxMD5")->hasFocus());
    EXPECT_FALSE(Field("EditSHA1")->hasSelectedText());
    EXPECT_FALSE(Field("EditSHA224")->hasSelectedText());

    // EditMD5 does not select itself when tabbed into; SHA1 does.
    Tab();
    EXPECT_TRUE(Field("EditSHA1")->hasFocus());
    EXPECT_EQ(Field("EditSHA1")->selectedText(), Field("EditSHA1")->text());
    Tab();
    EXPECT_TRUE(Field("EditMD5")->hasFocus());
    EXPECT_FALSE(Field("EditMD5")->hasSelectedText());
}

class UrlCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl& url) { urls << url; }
};

TEST_F(WindowBehaviour, LogoOpensTheConfiguredHomePage) {
    UrlCatcher catcher;
    const QString scheme = QUrl(QStringLiteral(QUORLIN_HOME_URL)).scheme();
    QDesktopServices::setUrlHandler(scheme, &catcher, "open");
    Click(form->Image1);
    QDesktopServices::unsetUrlHandler(scheme);
    ASSERT_EQ(catcher.urls.size(), 1);
    EXPECT_EQ(catcher.urls[0], QUrl(QStringLiteral(QUORLIN_HOME_URL)));
}

// The path a person takes: File, Choose..., pick, Cancel, tick SHA-256,
// Calculate, click the digest, Ctrl+C.
TEST_F(WindowBehaviour, ChosenFileDigestEndsUpOnTheClipboard) {
    TempDir dir;
    std::string bytes;
    for (int i = 0; i < 3000; ++i) bytes += static_cast<char>(i * 7);
    const QString file = QString::fromStdString(dir.Write("download.iso", bytes));

    Click(form->RadioButtonFile);
    WithChooser(*form, [&](ui::TOpenDialog& dialog) {
        SelectInDialog(dialog, file);
        dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click();
    });
    Click(Control("CheckBoxSHA256"));
    Click(form->Button1);
    TEdit* field = Field("EditSHA256");
    Click(field);
    QTest::keyClick(field, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), CoreutilsDigest("sha256sum", file.toStdString()));
    EXPECT_EQ(form->ProgressBar1->value(), form->ProgressBar1->maximum());
    EXPECT_EQ(form->ProgressBar1->maximum(), 3000 / 1024 + 2);
}

}  // namespace
}  // namespace quorlin::testing

#include "window_behaviour_test.moc"
