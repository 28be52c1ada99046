// The clipboard match and "Compare with Clipboard": a result computed from
// the chosen source that equals the digest on the clipboard is marked, and
// the mark never outlives the source, the result or the clipboard it came
// from. Expected digests are coreutils' (sha256sum, md5sum of "abc").
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPlainTextEdit>

#include "recording_window.h"
#include "temp_dir.h"
#include "window_fixture.h"

namespace quorlin::testing {
namespace {

constexpr char kAbcSha256[] = "BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD";
constexpr char kAbcMd5[] = "900150983CD24FB0D6963F7D28E17F72";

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
    static bool Marked(TEdit* field) {
        const bool said = field->accessibleDescription() == QLatin1String(ui::kMatchText);
        EXPECT_EQ(said, field->toolTip().contains(QLatin1String(ui::kMatchText)));
        EXPECT_EQ(said, field->palette().color(QPalette::Base) != field->parentWidget()->palette().color(QPalette::Base))
            << "the tint goes with the words";
        return said;
    }
};

TEST_F(ClipboardMatch, MarksTheEqualDigestOfTheChosenSourceOnly) {
    Calculate();
    EXPECT_FALSE(Marked(Sha256())) << "empty clipboard";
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
             form->DropFile(file);
             Calculate();
             Copy(QString::fromLatin1(kAbcMd5));
             EXPECT_TRUE(Marked(Md5())) << "the dropped file's digest";
             QTest::keyClick(form->EditInputFile, Qt::Key_X);
         }},
    };
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        form->RadioButtonString->setChecked(true);
        form->MD_OnCheckedString(form->RadioButtonString);
        form->Memo1->setPlainText(QStringLiteral("abc"));
        Calculate();
        Copy(QString::fromLatin1(kAbcMd5));
        ASSERT_TRUE(Marked(Md5()));
        change();
        EXPECT_FALSE(Marked(Md5()));
        EXPECT_FALSE(Md5()->text().isEmpty()) << "the field keeps its digest";
    }
}

TEST_F(ClipboardMatch, TintKeepsTextReadableOnLightAndDarkPalettes) {
    const QPalette original = QApplication::palette();
    for (const QColor base : {QColor(Qt::white), QColor(0x23, 0x26, 0x2E)}) {
        QPalette palette = original;
        palette.setColor(QPalette::Base, base);
        palette.setColor(QPalette::Text, base.lightness() > 128 ? Qt::black : Qt::white);
        QApplication::setPalette(palette);
        Calculate();
        Copy(QString::fromLatin1(kAbcSha256));
        ASSERT_TRUE(Marked(Sha256()));
        const QPalette shown = Sha256()->palette();
        const double contrast = std::abs(shown.color(QPalette::Base).lightnessF() - shown.color(QPalette::Text).lightnessF());
        EXPECT_GT(contrast, 0.5) << base.name().toStdString();
        EXPECT_EQ(shown.color(QPalette::Base).lightness() > 128, base.lightness() > 128) << "light stays light, dark dark";
    }
    QApplication::setPalette(original);
}

// The context menu's entry: Copy and Select All as they were, then
// "Compare with Clipboard".
QAction* CompareAction(TEdit* field) {
    QContextMenuEvent event(QContextMenuEvent::Mouse, field->rect().center(), field->mapToGlobal(field->rect().center()));
    QCoreApplication::sendEvent(field, &event);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == nullptr) return nullptr;
    QAction* compare = nullptr;
    bool copy = false, selectAll = false;
    for (QAction* action : menu->actions()) {
        if (action->text() == QLatin1String("Compare with Clipboard")) compare = action;
        copy |= action->text().startsWith(QLatin1String("&Copy"));
        selectAll |= action->text().startsWith(QLatin1String("Select All"));
    }
    EXPECT_TRUE(copy && selectAll) << "the standard entries stay";
    return compare;
}

TEST_F(ClipboardMatch, CompareWithClipboardSaysWhetherAndWhere) {
    Calculate();
    struct Case {
        const char* what;
        QString clipboard;
        QMessageBox::Icon icon;
        QString verdict;
        QString marker;  // in the details
    } cases[] = {
        {"match", QString::fromLatin1(kAbcSha256).toLower(), QMessageBox::Information,
         QStringLiteral("SHA-256 matches the clipboard."), QString()},
        {"mismatch at digit 5", QStringLiteral("BA781xBF").replace(QLatin1Char('x'), QLatin1Char('7')) +
                                    QString::fromLatin1(kAbcSha256).mid(8),
         QMessageBox::Warning, QStringLiteral("SHA-256 does NOT match the clipboard."),
         QStringLiteral("           ") + QString(5, QLatin1Char(' ')) + QStringLiteral("^ first difference, digit 6")},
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
        EXPECT_TRUE(shown->details.contains(QStringLiteral("Result:    ") + QLatin1String(kAbcSha256)));
        EXPECT_TRUE(shown->details.contains(QStringLiteral("Clipboard: ") + c.clipboard.toUpper()));
        if (c.marker.isEmpty()) EXPECT_FALSE(shown->details.contains(QLatin1Char('^')));
        else EXPECT_TRUE(shown->details.contains(c.marker)) << shown->details.toStdString();
    }
    for (const QString& notADigest : {QStringLiteral("hello"), QString()}) {
        Copy(notADigest);
        QAction* compare = CompareAction(Sha256());
        ASSERT_NE(compare, nullptr);
        EXPECT_FALSE(compare->isEnabled()) << "clipboard without a digest";
        QApplication::activePopupWidget()->close();
    }
    Copy(QString::fromLatin1(kAbcSha256));
    QAction* compare = CompareAction(form->ResultField(RowOf("Tiger")));
    ASSERT_NE(compare, nullptr);
    EXPECT_FALSE(compare->isEnabled()) << "an empty field holds no digest";
    QApplication::activePopupWidget()->close();
}

}  // namespace
}  // namespace quorlin::testing
