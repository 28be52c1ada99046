// How the window behaves in a person's hands: source switching, the file
// chooser, one-click selection of results, the logo link, and the whole path
// from choosing a file to a digest on the clipboard.
#include <QClipboard>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QFileSystemModel>
#include <QListView>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

#include "independent_tools.h"
#include "quorlin_config.h"
#include "recording_window.h"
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

// Entering a folder (a double-click on it) empties the dialog's selection;
// the field keeps the last selected item, here the folder itself. Opening the
// chooser again starts with an empty name box.
TEST_F(WindowBehaviour, ChooserNeverEmptiesTheFieldAndStartsWithAnEmptyName) {
    TempDir dir;
    const QString file = QString::fromStdString(dir.Write("picked.bin", "p"));
    const QString folder = QString::fromStdString((dir.path() / "sub").string());
    QDir().mkpath(folder);
    dir.Write("sub/inner.bin", "i");
    Click(form->RadioButtonFile);

    WithChooser(*form, [&](ui::TOpenDialog& dialog) {
        SelectInDialog(dialog, file);
        ASSERT_EQ(form->EditInputFile->text(), file);
        auto* view = dialog.findChild<QListView*>(QStringLiteral("listView"));
        auto* model = dialog.findChild<QFileSystemModel*>();
        const QRect item = view->visualRect(model->index(folder));
        ASSERT_TRUE(item.isValid());
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, item.center());
        EXPECT_EQ(form->EditInputFile->text(), folder);  // a selected folder is followed too
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, item.center());
        ASSERT_TRUE(QTest::qWaitFor([&] { return dialog.directory().absolutePath() == folder; }));
        EXPECT_EQ(form->EditInputFile->text(), folder);
        dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click();
    });
    EXPECT_EQ(form->EditInputFile->text(), folder);

    // A pick, then a typed name: neither may be offered when it opens again.
    WithChooser(*form, [&](ui::TOpenDialog& dialog) {
        SelectInDialog(dialog, file);
        dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click();
    });
    WithChooser(*form, [&](ui::TOpenDialog& dialog) {
        EXPECT_TRUE(dialog.FileName().isEmpty());
        auto* nameBox = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        EXPECT_TRUE(nameBox->text().isEmpty());
        QTest::keyClicks(nameBox, QStringLiteral("typed.bin"));
        dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click();
    });
    WithChooser(*form, [&](ui::TOpenDialog& dialog) {
        EXPECT_TRUE(dialog.FileName().isEmpty());
        EXPECT_TRUE(dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text().isEmpty());
        EXPECT_TRUE(dialog.selectedFiles().isEmpty() || dialog.selectedFiles().value(0) == dialog.directory().absolutePath());
        dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click();
    });
    EXPECT_EQ(form->EditInputFile->text(), file);
}

// The file need not exist: a typed name is accepted by OK, and (typed, not
// selected) does not reach the field.
TEST_F(WindowBehaviour, ChooserAcceptsATypedNameThatDoesNotExist) {
    TempDir dir;
    Click(form->RadioButtonFile);
    form->EditInputFile->setText(QStringLiteral("kept"));
    int result = -1;
    QTimer::singleShot(0, [&] {
        ui::TOpenDialog& dialog = *form->OpenDialog1;
        dialog.setDirectory(QString::fromStdString(dir.path().string()));
        auto* nameBox = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QTest::keyClicks(nameBox, QStringLiteral("not-yet-there.iso"));
        QTest::keyClick(nameBox, Qt::Key_Return);
    });
    QObject::connect(form->OpenDialog1, &QDialog::finished, form.get(), [&](int r) { result = r; });
    Click(form->Button2);
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(form->EditInputFile->text(), QStringLiteral("kept"));
}

// Return and the keypad's Enter click the focused button, as Space does; the
// window opens with the focus on "Calculate".
TEST_F(WindowBehaviour, ReturnAndEnterClickTheFocusedButton) {
    ASSERT_TRUE(form->Button1->hasFocus());
    form->CheckBox(RowOf("SHA-256"))->setChecked(true);
    QTest::keyClick(form->Button1, Qt::Key_Return);
    EXPECT_EQ(Field("EditSHA256")->text(), QStringLiteral("E3B0C44298FC1C149AFBF4C8996FB92427AE41E4649B934CA495991B7852B855"));  // FIPS 180-2, empty message

    form->CheckBox(RowOf("MD5"))->setChecked(true);
    QTest::keyClick(form->Button1, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(Field("EditMD5")->text(), QStringLiteral("D41D8CD98F00B204E9800998ECF8427E"));  // RFC 1321

    Click(form->RadioButtonFile);
    form->Button2->setFocus(Qt::TabFocusReason);
    bool opened = false;
    QTimer::singleShot(0, [&] {
        opened = form->OpenDialog1->isVisible();
        form->OpenDialog1->reject();
    });
    QTest::keyClick(form->Button2, Qt::Key_Return);
    EXPECT_TRUE(opened);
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

// A right or middle press that focuses a result field selects its whole
// text, so the context menu's Copy works at once; only the left button
// places a caret. EditMD5 selects nothing on focus.
TEST_F(WindowBehaviour, RightOrMiddlePressSelectsTheWholeDigest) {
    form->CheckBox(RowOf("SHA1"))->setChecked(true);
    form->CheckBox(RowOf("MD5"))->setChecked(true);
    Click(form->Button1);
    struct Case {
        const char* field;
        Qt::MouseButton button;
        bool selectsAll;
    } cases[] = {
        {"EditSHA1", Qt::RightButton, true},
        {"EditSHA1", Qt::MiddleButton, true},
        {"EditMD5", Qt::RightButton, false},
    };
    for (const Case& c : cases) {
        Click(form->Memo1);
        TEdit* field = Field(c.field);
        // Through the window, as the platform delivers a press: that path
        // also raises the context menu.
        const QPoint at = field->mapTo(form.get(), QPoint(60, field->height() / 2));
        QTest::mousePress(form->windowHandle(), c.button, {}, at);
        QTest::mouseRelease(form->windowHandle(), c.button, {}, at);
        QTest::qWait(20);
        bool copyEnabled = false;
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            for (QAction* action : menu->actions())
                if (action->text().contains(QStringLiteral("Copy"))) copyEnabled = action->isEnabled();
            menu->close();
        } else {
            EXPECT_NE(c.button, Qt::RightButton) << "no context menu";
        }
        EXPECT_TRUE(field->hasFocus()) << c.field << " " << c.button;
        EXPECT_EQ(field->hasSelectedText() && field->selectedText() == field->text(), c.selectsAll) << c.field << " " << c.button;
        if (c.button == Qt::RightButton) { EXPECT_EQ(copyEnabled, c.selectsAll) << c.field; }
    }
}

// A click that activates the window finds the field without the focus it
// gets back with the activation, so the whole digest is selected; once the
// window is active, a click on the focused field leaves a caret.
TEST_F(WindowBehaviour, ClickThatActivatesTheWindowSelectsTheFocusedField) {
    form->CheckBox(RowOf("SHA-256"))->setChecked(true);
    Click(form->Button1);
    TEdit* field = Field("EditSHA256");
    Click(field);
    Click(field, QPoint(40, field->height() / 2));
    ASSERT_FALSE(field->hasSelectedText());

    QWidget other;
    other.setGeometry(0, 0, 100, 100);
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    form->activateWindow();  // the window manager activates on the press...
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    ASSERT_TRUE(field->hasFocus());
    Click(field, QPoint(40, field->height() / 2));  // ...and hands the press on
    EXPECT_EQ(field->selectedText(), field->text());

    QTest::qWait(450);
    Click(field, QPoint(40, field->height() / 2));
    EXPECT_FALSE(field->hasSelectedText());

    // Activated again: the activating click selects all, and a quick second
    // click (the field focused by the first) leaves a caret.
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    Click(field, QPoint(40, field->height() / 2));
    EXPECT_EQ(field->selectedText(), field->text());
    QTest::qWait(60);
    Click(field, QPoint(40, field->height() / 2));
    EXPECT_FALSE(field->hasSelectedText());
}

// Hovering a result shows its whole digest: fixed-width, in lines of 64
// digits, with nothing between the digits that a copy would carry.
TEST_F(WindowBehaviour, ToolTipHoldsTheWholeDigest) {
    for (const char* name : {"CheckBoxSHA512", "CheckBoxMD5"}) Click(Control(name));
    Click(form->Memo1);
    QTest::keyClicks(form->Memo1, QStringLiteral("abc"));
    Click(form->Button1);
    const QString sha512 = Field("EditSHA512")->text();
    ASSERT_EQ(sha512.size(), 128);
    EXPECT_EQ(Field("EditSHA512")->toolTip(), "<p style=\"font-family: monospace; white-space: pre\">" + sha512.left(64) +
                                                  "<br>" + sha512.mid(64) + "</p>");
    EXPECT_EQ(Field("EditMD5")->toolTip(),
              QStringLiteral("<p style=\"font-family: monospace; white-space: pre\">900150983CD24FB0D6963F7D28E17F72</p>"));  // RFC 1321
    EXPECT_EQ(Field("EditSHA256")->toolTip(), QString());  // nothing calculated there
}

// A digest longer than its field is shown from its start after a
// calculation, not scrolled to its end.
TEST_F(WindowBehaviour, LongDigestsShowTheirStartAfterACalculation) {
    for (const char* name : {"CheckBoxSHA512", "CheckBoxWHIRLPOOL"}) Click(Control(name));
    Click(form->Memo1);
    QTest::keyClicks(form->Memo1, QStringLiteral("abc"));
    Click(form->Button1);
    for (const char* name : {"EditSHA512", "EditWHIRLPOOL"}) {
        TEdit* field = Field(name);
        ASSERT_EQ(field->text().size(), 128) << name;
        EXPECT_EQ(field->cursorPosition(), 0) << name;
        EXPECT_FALSE(field->hasSelectedText()) << name;
    }
}

// ClearSel collapses each selection to its lower end, whichever end the
// caret was at.
TEST_F(WindowBehaviour, ClearSelLeavesTheCaretAtTheSelectionsStart) {
    form->CheckBox(RowOf("SHA-512"))->setChecked(true);
    form->CheckBox(RowOf("Tiger"))->setChecked(true);
    Click(form->Button1);
    TEdit* forward = Field("EditSHA512");
    TEdit* backward = Field("EditTiger");
    forward->setSelection(5, 10);    // caret at 15
    backward->setSelection(30, -20);  // caret at 10
    form->ClearSel(form->Button1);
    EXPECT_FALSE(forward->hasSelectedText());
    EXPECT_EQ(forward->cursorPosition(), 5);
    EXPECT_FALSE(backward->hasSelectedText());
    EXPECT_EQ(backward->cursorPosition(), 10);
}

// A class derived from the result fields' does not count as one.
class DerivedEdit : public ui::TEdit {
    Q_OBJECT
public:
    using TEdit::TEdit;
};

TEST_F(WindowBehaviour, OnlyExactResultFieldsArmTheWholeSelection) {
    DerivedEdit derived(form.get());
    derived.setText(QStringLiteral("derived"));
    form->EditActivate(&derived);
    EXPECT_EQ(form->PendingSelectAll, nullptr);
    form->EditActivate(form->EditInputFile);  // a TEdit: armed
    EXPECT_EQ(form->PendingSelectAll, form->EditInputFile);
    form->EditClick(&derived);  // not consumed by another class
    EXPECT_EQ(form->PendingSelectAll, form->EditInputFile);
    EXPECT_FALSE(derived.hasSelectedText());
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
