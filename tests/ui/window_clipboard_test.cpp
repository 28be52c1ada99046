// The clipboard match and "Compare with Clipboard": a result computed from
// the chosen source that equals the digest on the clipboard is marked, and
// the mark never outlives the source, the result or the clipboard it came
// from. Expected digests are coreutils' (sha256sum, md5sum of "abc").
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTimer>

#include "recording_window.h"
#include "temp_dir.h"
#include "window_fixture.h"

namespace quorlin::testing {
namespace {

constexpr char kAbcSha256[] = "BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD";
constexpr char kAbcMd5[] = "900150983CD24FB0D6963F7D28E17F72";
constexpr char kAbcMd4[] = "A448017AAF21D8525FC10AE87AA6729D";  // RFC 1320
constexpr char kAbcRipemd128[] = "C14A12199C66E4BA84636B0F69144C77";  // the RIPEMD-128 authors' test vectors
// Adjacent literals join into one string, 96 and 32 characters here, which gives the 128 hex
// digits of a 512-bit digest.
constexpr char kAbcSha512[] =  // FIPS 180-2
    "DDAF35A193617ABACC417349AE20413112E6FA4E89A97EA20A9EEEE64B55D39A2192992A274FC1A836BA3C23A3FEEBBD"
    "454D4423643CE80E2A9AC94FA54CA49F";

class ClipboardMatch : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        QGuiApplication::clipboard()->clear();
        form->CheckBox(RowOf("MD5"))->setChecked(true);
        form->CheckBox(RowOf("SHA-256"))->setChecked(true);
        form->Memo1->setPlainText(QStringLiteral("abc"));
    }
    void Calculate() { form->Button1->click(); }
    void Copy(const QString& text) {
        QGuiApplication::clipboard()->setText(text);
        QCoreApplication::processEvents();
    }
    TEdit* Sha256() { return form->ResultField(RowOf("SHA-256")); }
    TEdit* Md5() { return form->ResultField(RowOf("MD5")); }
    // Whether the field says it matches (or with `words` kMismatchText, that
    // it does not): to a screen reader, in its tooltip, and tinted.
    static bool Marked(TEdit* field, const char* words = ui::kMatchText) {
        const bool said = field->accessibleDescription() == QLatin1String(words);
        EXPECT_EQ(said, field->toolTip().contains(QLatin1String(words)));
        const bool saysAny = field->accessibleDescription() == QLatin1String(ui::kMatchText) ||
                             field->accessibleDescription() == QLatin1String(ui::kMismatchText);
        EXPECT_EQ(saysAny, field->palette().color(QPalette::Base) != field->parentWidget()->palette().color(QPalette::Base))
            << "the tint goes with the words";
        // A mark inside the field too, for a reader of shapes, not colours:
        // the words at its end, with an icon.
        const QList<QAction*> marks = field->actions();
        const bool marked = std::any_of(marks.begin(), marks.end(), [&](QAction* a) {
            return a->toolTip() == field->accessibleDescription() && !a->icon().isNull();
        });
        EXPECT_EQ(saysAny, marked) << "the mark goes with the words";
        return said;
    }
    static bool Mismatched(TEdit* field) { return Marked(field, ui::kMismatchText); }
};

TEST_F(ClipboardMatch, MarksTheEqualDigestOfTheChosenSourceOnly) {
    // This is the only calculation in the test. Every later change of mark must therefore come
    // from the clipboard alone.
    Calculate();
    EXPECT_FALSE(Marked(Sha256())) << "empty clipboard";
    // This is the shape of a sha256sum line: lower case digits, two blanks, a name and a line end.
    // Neither the case nor the trailing name may prevent the match.
    Copy(QString::fromLatin1(kAbcSha256).toLower() + QStringLiteral("  abc.txt\n"));
    EXPECT_TRUE(Marked(Sha256()));
    EXPECT_FALSE(Marked(Md5()));
    EXPECT_TRUE(Sha256()->toolTip().contains(QLatin1String(kAbcSha256))) << "the whole digest stays in the tooltip";
    const QColor tint = Sha256()->palette().color(QPalette::Base);
    EXPECT_GT(tint.green(), tint.red());
    EXPECT_GT(tint.green(), tint.blue());

    Copy(QStringLiteral("something else"));
    EXPECT_FALSE(Marked(Sha256())) << "the clipboard changed";
    Copy(QString::fromLatin1(kAbcMd5));
    EXPECT_TRUE(Marked(Md5()));
    EXPECT_FALSE(Marked(Sha256()));
    // Screen readers get the digest as plain text, never the tooltip's markup.
    EXPECT_EQ(Sha256()->accessibleDescription(), QLatin1String(kAbcSha256));
}

// The forms download pages give a digest in mark the result; a digest said
// to be another algorithm's, or taken for one stronger than the result's,
// marks nothing.
TEST_F(ClipboardMatch, FormsOfPagesAndNamedAlgorithms) {
    form->CheckBox(RowOf("MD4"))->setChecked(true);
    form->CheckBox(RowOf("RIPEMD-128"))->setChecked(true);
    Calculate();
    TEdit* const md4 = form->ResultField(RowOf("MD4"));
    TEdit* const ripemd128 = form->ResultField(RowOf("RIPEMD-128"));
    QString md5Changed = QString::fromLatin1(kAbcMd5);
    md5Changed[5] = md5Changed[5] == QLatin1Char('0') ? QLatin1Char('1') : QLatin1Char('0');
    const QString sha = QString::fromLatin1(kAbcSha256).toLower();
    QString changed = sha;
    changed[40] = changed[40] == QLatin1Char('0') ? QLatin1Char('1') : QLatin1Char('0');
    const struct {
        const char* what;
        QString clipboard;
        TEdit* marked;      // nullptr: none
        TEdit* mismatched;  // said not to match; nullptr: none
    } rows[] = {
        {"SHA256: d", QStringLiteral("SHA256: ") + sha, Sha256(), nullptr},
        {"GitHub's sha256:d", QStringLiteral("sha256:") + sha, Sha256(), nullptr},
        {"a heading line above", QStringLiteral("SHA-256 checksum\n") + sha, Sha256(), nullptr},
        {"one blank before the name", sha + QStringLiteral(" abc.iso"), Sha256(), nullptr},
        {"quoted, with a full stop", QLatin1Char('"') + sha + QStringLiteral("\"."), Sha256(), nullptr},
        {"0x before it", QStringLiteral("0x") + sha, Sha256(), nullptr},
        {"named another algorithm of its length", QStringLiteral("SHA3-256: ") + sha, nullptr, nullptr},
        {"named SHA-1", QStringLiteral("SHA1 (abc) = ") + sha, nullptr, nullptr},
        {"an MD4 digest taken for MD5's", QString::fromLatin1(kAbcMd4), nullptr, Md5()},
        {"an MD4 digest said to be MD4's", QStringLiteral("MD4: ") + QLatin1String(kAbcMd4),
         md4, nullptr},
        {"one digit changed", changed, nullptr, Sha256()},
        {"one digit changed, named", QStringLiteral("SHA-256: ") + changed, nullptr, Sha256()},
        {"one digit changed, said to be SHA3-256's", QStringLiteral("SHA3-256: ") + changed, nullptr, nullptr},
        {"no digest", QStringLiteral("see the release notes"), nullptr, nullptr},
        // Unnamed, 32 digits that match nothing: only MD5, the algorithm
        // such digests are published for, is said to differ.
        {"32 digits matching nothing", md5Changed, nullptr, Md5()},
        // One result matches: none is said to differ.
        {"RIPEMD-128's digest, unnamed", QString::fromLatin1(kAbcRipemd128), ripemd128, nullptr},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        Copy(row.clipboard);
        for (TEdit* field : {Sha256(), Md5(), md4, ripemd128}) {
            EXPECT_EQ(Marked(field), field == row.marked) << field->objectName().toStdString();
            EXPECT_EQ(Mismatched(field), field == row.mismatched) << field->objectName().toStdString();
        }
    }
}

// A whole list on the clipboard: the line of the chosen file counts.
TEST_F(ClipboardMatch, TheChosenFilesLineOfAList) {
    TempDir dir;
    const QString file = QString::fromStdString(dir.Write("abc.txt", "abc"));
    form->DropFile(file);
    Calculate();
    // The wanted line stands between two others whose digests are also 64 digits long, so taking
    // simply the first or the last digest of the list would fail.
    Copy(QString(64, QLatin1Char('0')) + QStringLiteral("  first.iso\n") + QString::fromLatin1(kAbcSha256).toLower() +
         QStringLiteral("  abc.txt\n") + QString(64, QLatin1Char('1')) + QStringLiteral("  last.iso\n"));
    EXPECT_TRUE(Marked(Sha256()));
    // The key alters the file name without a new calculation. The field still holds the digest of
    // abc.txt, which is no longer the file named as the source.
    QTest::keyClick(form->EditInputFile, Qt::Key_X);  // now another file's name
    EXPECT_FALSE(Marked(Sha256()));
}

// The fields keep their digests when the source changes, but a digest of
// the previous source never shows as matching.
TEST_F(ClipboardMatch, MarkGoesWhenTheSourceChanges) {
    TempDir dir;
    const QString file = QString::fromStdString(dir.Write("abc.txt", "abc"));
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"memo edited", [&] { form->Memo1->appendPlainText(QStringLiteral("d")); }},
        {"radio switched", [&] { Click(form->RadioButtonFile); }},
        {"file dropped", [&] { form->DropFile(file); }},
        {"file field typed", [&] {
             // The loop has set up a match for the memo, and dropping a file ends it. The match is
             // built again from the file, so that the key press below is what removes it.
             form->DropFile(file);
             Calculate();
             Copy(QString::fromLatin1(kAbcMd5));
             EXPECT_TRUE(Marked(Md5())) << "the dropped file's digest";
             QTest::keyClick(form->EditInputFile, Qt::Key_X);
         }},
    };
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        // Earlier rounds leave file mode on or extra text in the memo, so each round restores the
        // source. setChecked emits toggled but not clicked, which is why MD_OnCheckedString is
        // called directly.
        form->RadioButtonString->setChecked(true);
        form->MD_OnCheckedString(form->RadioButtonString);
        form->Memo1->setPlainText(QStringLiteral("abc"));
        Calculate();
        Copy(QString::fromLatin1(kAbcMd5));
        // Without a mark beforehand, the check after the change would pass without proving
        // anything.
        ASSERT_TRUE(Marked(Md5()));
        change();
        EXPECT_FALSE(Marked(Md5()));
        // An emptied field would be unmarked as well, so this separates losing the mark from
        // losing the digest.
        EXPECT_FALSE(Md5()->text().isEmpty()) << "the field keeps its digest";
    }
}

TEST_F(ClipboardMatch, TintKeepsTextReadableOnLightAndDarkPalettes) {
    const QPalette original = QApplication::palette();
    // White has lightness 255 and gets black text. The dark colour has a lightness of about 40,
    // below the limit of 128, and gets white text.
    for (const QColor base : {QColor(Qt::white), QColor(0x23, 0x26, 0x2E)}) {
        QPalette palette = original;
        palette.setColor(QPalette::Base, base);
        palette.setColor(QPalette::Text, base.lightness() > 128 ? Qt::black : Qt::white);
        QApplication::setPalette(palette);
        Calculate();
        Copy(QString::fromLatin1(kAbcSha256));
        ASSERT_TRUE(Marked(Sha256()));
        const QPalette shown = Sha256()->palette();
        // lightnessF runs from 0 to 1. With white text at 1.0, the tinted base must stay below
        // 0.5; with black text at 0, it must stay above 0.5.
        const double contrast = std::abs(shown.color(QPalette::Base).lightnessF() - shown.color(QPalette::Text).lightnessF());
        EXPECT_GT(contrast, 0.5) << base.name().toStdString();
        // A tint that swapped both base and text would still pass the contrast check, so the side
        // of the middle is compared separately.
        EXPECT_EQ(shown.color(QPalette::Base).lightness() > 128, base.lightness() > 128) << "light stays light, dark dark";
    }
    QApplication::setPalette(original);
}

// The context menu's entry: Copy and Select All as they were, then
// "Compare with Clipboard".
QAction* CompareAction(TEdit* field) {
    // The event is sent straight to the field, and the menu is then looked up as the active popup.
    // It is left open on return: the action belongs to it, so callers use the action first and
    // close the menu afterwards.
    QContextMenuEvent event(QContextMenuEvent::Mouse, field->rect().center(), field->mapToGlobal(field->rect().center()));
    QCoreApplication::sendEvent(field, &event);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == nullptr) return nullptr;
    QAction* compare = nullptr;
    bool copy = false, selectAll = false;
    for (QAction* action : menu->actions()) {
        // The added entry is compared whole. The standard ones are matched by their beginning,
        // since their text may go on with a shortcut.
        if (action->text() == QLatin1String("Compare with Clipboard")) compare = action;
        copy |= action->text().startsWith(QLatin1String("&Copy"));
        selectAll |= action->text().startsWith(QLatin1String("Select All"));
    }
    EXPECT_TRUE(copy && selectAll) << "the standard entries stay";
    return compare;
}

TEST_F(ClipboardMatch, CompareWithClipboardSaysWhetherAndWhere) {
    Calculate();
    const QString sha = QString::fromLatin1(kAbcSha256);
    struct Case {
        const char* what;
        QString clipboard;
        QMessageBox::Icon icon;
        QString verdict;
        QStringList details;  // each in the details
    } cases[] = {
        {"match", sha.toLower(), QMessageBox::Information, QStringLiteral("SHA-256 matches the clipboard."),
         {QStringLiteral("BA7816BF 8F01CFEA 414140DE 5DAE2223\nB00361A3 96177A9C B410FF61 F20015AD")}},
        {"mismatch at digit 6", sha.left(5) + QLatin1Char('0') + sha.mid(6), QMessageBox::Warning,
         QStringLiteral("SHA-256 does NOT match the clipboard."),
         {QStringLiteral("First difference: digit 6 of 64."),
          QStringLiteral("BA781<b><u><span style=\"background-color:#ffc8c8\">6</span></u></b>BF"),
          QStringLiteral("BA781<b><u><span style=\"background-color:#ffc8c8\">0</span></u></b>BF")}},
        {"text without a digest", QStringLiteral("hello"), QMessageBox::Warning,
         QStringLiteral("The clipboard holds no digest."), {QStringLiteral("It holds: hello")}},
        {"another algorithm named", QStringLiteral("SHA1: ") + sha, QMessageBox::Warning,
         QStringLiteral("SHA-256 is not the algorithm the clipboard names."),
         {QStringLiteral("The clipboard says its digest is SHA1; this result is SHA-256.")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Copy(c.clipboard);
        QAction* compare = CompareAction(Sha256());
        ASSERT_NE(compare, nullptr);
        EXPECT_TRUE(compare->isEnabled());
        const auto shown = CaptureMessageBox([&] {
            compare->trigger();
            QApplication::activePopupWidget()->close();
            QTest::qWait(100);  // the box opens once the menu has closed
        });
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->icon, c.icon);
        EXPECT_EQ(shown->text, c.verdict);
        for (const QString& part : c.details) EXPECT_TRUE(shown->details.contains(part)) << shown->details.toStdString();
        if (c.icon == QMessageBox::Information) { EXPECT_FALSE(shown->details.contains(QStringLiteral("First difference"))); }
    }
    Copy(QString());
    QAction* compare = CompareAction(Sha256());
    ASSERT_NE(compare, nullptr);
    EXPECT_FALSE(compare->isEnabled()) << "an empty clipboard";
    QApplication::activePopupWidget()->close();
    Copy(sha);
    compare = CompareAction(form->ResultField(RowOf("Tiger")));
    ASSERT_NE(compare, nullptr);
    EXPECT_FALSE(compare->isEnabled()) << "an empty field holds no digest";
    QApplication::activePopupWidget()->close();
}

// Shift+F10 opens a result's menu, as the Menu key does.
TEST_F(ClipboardMatch, ShiftF10OpensTheMenu) {
    Calculate();
    Sha256()->setFocus();
    QTest::keyClick(Sha256(), Qt::Key_F10, Qt::ShiftModifier);
    QMenu* menu = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())); }));
    bool compare = false, copy = false;
    for (QAction* action : menu->actions()) {
        compare |= action->text() == QLatin1String("Compare with Clipboard");
        // A screen reader gets each item's name alone, and its shortcut as
        // its key binding: no "\tCtrl+C" in the name.
        EXPECT_FALSE(action->text().contains(QLatin1Char('\t'))) << action->text().toStdString();
        if (action->text().remove(QLatin1Char('&')) == QLatin1String("Copy")) {
            copy = true;
            EXPECT_EQ(action->shortcut(), QKeySequence(QKeySequence::Copy));
        }
    }
    EXPECT_TRUE(compare);
    EXPECT_TRUE(copy);
    EXPECT_EQ(menu->accessibleName(), Sha256()->accessibleName()) << "the menu is named for its field";
    menu->close();
}

// A 128-digit digest is shown whole in the compare box, nothing cut off, on
// the screen: with the window's font, with a 16 pt desktop font, and (in the
// _2x run of this test) on a screen scaled by 2.
TEST_F(ClipboardMatch, CompareBoxShowsLongDigestsWhole) {
    form->CheckBox(RowOf("SHA-512"))->setChecked(true);
    Calculate();
    TEdit* field = form->ResultField(RowOf("SHA-512"));
    ASSERT_EQ(field->text(), QLatin1String(kAbcSha512));
    const QFont original = QApplication::font();
    // 0 means that the application font stays as it is; 16 is set as a point size before the box
    // is opened.
    for (const int points : {0, 16}) {
        SCOPED_TRACE(points);
        if (points > 0) {
            QFont big = original;
            big.setPointSize(points);
            QApplication::setFont(big);
        }
        // Index 100 is the fifth digit of the last 32, where 454D4423 becomes 454D0423. The box
        // must therefore report digit 101.
        Copy(QString::fromLatin1(kAbcSha512).replace(100, 1, QLatin1Char('0')));
        std::optional<QRect> boxRect, screenRect;
        bool labelsWhole = true;
        QString shownText;
        QTimer poll;
        poll.setInterval(10);
        // The box is measured from a timer because it opens only after the menu has closed, and a
        // timer still fires while a modal box runs an event loop of its own.
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // boxRect doubles as the flag for being done: once it is set, later ticks return at
            // once and the box is measured a single time.
            if (box == nullptr || boxRect) return;
            // Outstanding show and layout events are handled first, so that the sizes read below
            // are the final ones.
            QCoreApplication::processEvents();
            boxRect = box->frameGeometry();
            screenRect = box->screen()->availableGeometry();
            for (QLabel* label : box->findChildren<QLabel*>()) {
                if (!label->isVisible() || label->text().isEmpty()) continue;
                // A label narrower or lower than its text needs cuts it off.
                const QSize need = label->sizeHint();
                // The height is judged at the width the label really has, because wrapped text
                // needs more lines in a narrower label.
                labelsWhole &= label->width() >= need.width() && label->height() >= label->heightForWidth(label->width());
                // A label may be large enough itself and still be clipped by the edge of the box,
                // so its rectangle is also checked in the box's coordinates.
                labelsWhole &= box->rect().contains(QRect(label->mapTo(box, QPoint(0, 0)), label->size()));
                shownText += label->text();
            }
            box->button(QMessageBox::Ok)->click();
        });
        poll.start();
        QAction* compare = CompareAction(field);
        ASSERT_NE(compare, nullptr);
        compare->trigger();
        QApplication::activePopupWidget()->close();
        // boxRect and screenRect are set in the same tick, so passing this wait also makes it
        // valid to dereference screenRect below.
        ASSERT_TRUE(QTest::qWaitFor([&] { return boxRect.has_value(); }, 5000));
        poll.stop();
        EXPECT_TRUE(labelsWhole);
        EXPECT_TRUE(screenRect->contains(*boxRect)) << "the box lies on the screen";
        // All 128 digits of both, in groups.
        QString digits = shownText;
        // The differing digit is wrapped in tags that split its group of eight. With the tags
        // removed, the result's last line reads 454D4423 again and can be searched as plain text.
        digits.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
        EXPECT_TRUE(digits.contains(QStringLiteral("DDAF35A1 93617ABA CC417349 AE204131")));
        EXPECT_TRUE(digits.contains(QStringLiteral("454D4423 643CE80E 2A9AC94F A54CA49F")));
        EXPECT_TRUE(digits.contains(QStringLiteral("First difference: digit 101 of 128.")));
    }
    QApplication::setFont(original);
}

}  // namespace
}  // namespace quorlin::testing
