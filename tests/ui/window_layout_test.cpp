// The built window against its layout: every control's place, caption, state
// and tab order as a user finds them right after start.
#include <QAccessible>
#include <QCheckBox>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

#include "quorlin_config.h"
#include "window_fixture.h"

namespace quorlin::testing {
namespace {

struct Expected {
    const char* name;
    const char* parent;
    QRect geometry;
    const char* caption;  // nullptr: the control has no caption to check
    bool enabled;
};

const Expected kLayout[] = {
    {"GroupBox1", "Form1", {8, 5, 379, 107}, "Source file or text", true},
    {"RadioButtonFile", "GroupBox1", {3, 21, 54, 19}, "File", true},
    {"RadioButtonString", "GroupBox1", {3, 47, 54, 18}, "Text", true},
    {"EditInputFile", "GroupBox1", {63, 19, 235, 21}, "", false},
    {"Button2", "GroupBox1", {304, 19, 71, 21}, "Choose...", false},
    {"Memo1", "GroupBox1", {63, 46, 312, 58}, "", true},
    {"Panel1", "Form1", {11, 526, 279, 41}, "Panel1", true},  // drawn under the progress bar
    {"Button1", "Form1", {15, 534, 81, 27}, "Calculate", true},
    {"ProgressBar1", "Form1", {105, 540, 176, 19}, nullptr, true},
    {"Image1", "Form1", {296, 531, 90, 31}, nullptr, true},
    {"EditMD5", "Form1", {8, 124, 282, 21}, "", true},
    {"EditMD2", "Form1", {8, 149, 282, 21}, "", true},
    {"EditMD4", "Form1", {8, 174, 282, 21}, "", true},
    {"EditCRC32", "Form1", {8, 199, 282, 21}, "", true},
    {"EditADLER32", "Form1", {8, 224, 282, 21}, "", true},
    {"EditSHA1", "Form1", {8, 249, 282, 21}, "", true},
    {"EditSHA224", "Form1", {8, 274, 282, 21}, "", true},
    {"EditSHA256", "Form1", {8, 299, 282, 21}, "", true},
    {"EditSHA384", "Form1", {8, 324, 282, 21}, "", true},
    {"EditSHA512", "Form1", {8, 349, 282, 21}, "", true},
    {"EditTiger", "Form1", {8, 374, 282, 21}, "", true},
    {"EditWHIRLPOOL", "Form1", {8, 399, 282, 21}, "", true},
    {"EditRIPEMD128", "Form1", {8, 424, 282, 21}, "", true},
    {"EditRIPEMD256", "Form1", {8, 449, 282, 21}, "", true},
    {"EditRIPEMD160", "Form1", {8, 474, 282, 21}, "", true},
    {"EditPANAMA", "Form1", {8, 499, 282, 21}, "", true},
    {"CheckBoxMD5", "Form1", {301, 127, 54, 16}, "MD5", true},
    {"CheckBoxMD2", "Form1", {301, 152, 54, 16}, "MD2", true},
    {"CheckBoxMD4", "Form1", {301, 177, 54, 16}, "MD4", true},
    {"CheckBoxCRC32", "Form1", {301, 202, 54, 16}, "CRC32", true},
    {"CheckBoxADLER32", "Form1", {301, 227, 61, 16}, "Adler32", true},
    {"CheckBoxSHA1", "Form1", {301, 252, 54, 16}, "SHA1", true},
    {"CheckBoxSHA224", "Form1", {301, 276, 61, 17}, "SHA-224", true},
    {"CheckBoxSHA256", "Form1", {301, 301, 61, 17}, "SHA-256", true},
    {"CheckBoxSHA384", "Form1", {301, 327, 61, 16}, "SHA-384", true},
    {"CheckBoxSHA512", "Form1", {301, 352, 61, 15}, "SHA-512", true},
    {"CheckBoxTiger", "Form1", {301, 377, 54, 15}, "Tiger", true},
    {"CheckBoxWHIRLPOOL", "Form1", {301, 402, 92, 15}, "WHIRLPOOL", true},
    {"CheckBoxRIPEMD128", "Form1", {301, 427, 84, 15}, "RIPEMD-128", true},
    {"CheckBoxRIPEMD256", "Form1", {301, 452, 84, 15}, "RIPEMD-256", true},
    {"CheckBoxRIPEMD160", "Form1", {301, 477, 84, 15}, "RIPEMD-160", true},
    {"CheckBoxPANAMA", "Form1", {301, 502, 84, 15}, "Panama (LE)", true},
};

QString CaptionOf(QWidget* w) {
    if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->text();
    if (auto* g = qobject_cast<QGroupBox*>(w)) return g->title();
    if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text();
    if (auto* m = qobject_cast<QPlainTextEdit*>(w)) return m->toPlainText();
    if (auto* p = qobject_cast<ui::TPanel*>(w)) return p->caption();
    return {};
}

using WindowLayout = WindowTest;

TEST_F(WindowLayout, EveryControlHasItsPlaceCaptionAndInitialState) {
    for (const Expected& e : kLayout) {
        QWidget* w = Control(e.name);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->parentWidget()->objectName(), e.parent) << e.name;
        EXPECT_EQ(w->geometry(), e.geometry) << e.name;
        if (e.caption) { EXPECT_EQ(CaptionOf(w), QString::fromUtf8(e.caption)) << e.name; }
        EXPECT_EQ(w->isEnabled(), e.enabled) << e.name;
        EXPECT_TRUE(w->isVisible()) << e.name;
        if (auto* box = qobject_cast<QCheckBox*>(w)) {
            EXPECT_FALSE(box->isChecked()) << e.name;
            // The caption must not be clipped by the box's fixed width.
            EXPECT_LE(box->sizeHint().width(), box->width()) << e.name;
        }
        if (auto* field = qobject_cast<TEdit*>(w); field && field->objectName() != "EditInputFile") {
            EXPECT_TRUE(field->isReadOnly()) << e.name;
            EXPECT_FALSE(field->hideSelection()) << e.name;
            EXPECT_EQ(field->autoSelect(), field->objectName() != "EditMD5") << e.name;
        }
    }
    EXPECT_TRUE(Control<QRadioButton>("RadioButtonString")->isChecked());
    EXPECT_FALSE(Control<QRadioButton>("RadioButtonFile")->isChecked());
    // Colours: the window and the disabled file field in the button face, the
    // memo and the result fields in the window colour.
    const QPalette system = QApplication::palette();
    const QColor face = system.color(QPalette::Active, QPalette::Button);
    const QColor window = system.color(QPalette::Active, QPalette::Base);
    ASSERT_NE(face, window);
    EXPECT_EQ(form->palette().color(QPalette::Window), face);
    EXPECT_EQ(Control("EditInputFile")->palette().color(QPalette::Base), face);
    EXPECT_EQ(Control("Memo1")->palette().color(QPalette::Base), window);
    for (std::size_t row = 0; row < kAlgorithmCount; ++row)
        EXPECT_EQ(form->ResultField(row)->palette().color(QPalette::Base), window) << row;
    auto* bar = Control<QProgressBar>("ProgressBar1");
    EXPECT_EQ(bar->minimum(), 0);
    EXPECT_EQ(bar->maximum(), 100);
    EXPECT_EQ(bar->value(), 0);
    EXPECT_EQ(Control<QLabel>("Image1")->pixmap().size(), QSize(88, 31));
    EXPECT_EQ(form->windowTitle(), QStringLiteral(QUORLIN_TITLE " (" QUORLIN_HOST ")"));
    EXPECT_FALSE(form->windowIcon().isNull());
}

// What a screen reader says for the inputs and the bar, through Qt's
// accessibility interface (what AT-SPI reads); their captions stay as they are.
TEST_F(WindowLayout, InputsAndBarHaveTheirOwnAccessibleNames) {
    const std::pair<const char*, const char*> cases[] = {
        {"EditInputFile", "File name"}, {"Memo1", "Text"}, {"ProgressBar1", "Progress"}, {"EditSHA256", "SHA-256"}};
    for (const auto& [name, spoken] : cases) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(Control(name));
        ASSERT_NE(accessible, nullptr) << name;
        EXPECT_EQ(accessible->text(QAccessible::Name), QString::fromUtf8(spoken)) << name;
    }
    EXPECT_EQ(form->GroupBox1->title(), QStringLiteral("Source file or text"));
}

TEST_F(WindowLayout, ClientAreaIsFixedAt395By576) {
    EXPECT_EQ(form->size(), QSize(395, 576));
    EXPECT_EQ(form->minimumSize(), QSize(395, 576));
    EXPECT_EQ(form->maximumSize(), QSize(395, 576));
    form->resize(600, 800);
    EXPECT_EQ(form->size(), QSize(395, 576));
}

TEST_F(WindowLayout, FontCellIsAtMostThirteenPixelsEverywhere) {
    const QFontMetrics metrics(form->font());
    EXPECT_LE(metrics.height(), 13);
    EXPECT_GE(metrics.height(), 11);
    for (const Expected& e : kLayout) EXPECT_EQ(Control(e.name)->font(), form->font()) << e.name;
}

// From start, Tab visits the enabled tab stops by tab number, entering the
// source group at its place; only the checked radio button is a stop.
// A desktop theme switched while the window runs (a new application font,
// palette and style, as qt6ct sends them) leaves every caption in the
// window's font and unclipped.
TEST_F(WindowLayout, CaptionsKeepTheWindowFontThroughThemeChanges) {
    const QFont appFont = QApplication::font();
    const QPalette appPalette = QApplication::palette();
    const QString appStyle = QApplication::style()->name();
    QFont big(appFont);
    big.setPixelSize(18);
    QApplication::setFont(big);
    QPalette dark = appPalette;
    dark.setColor(QPalette::Window, QColor(0x20, 0x20, 0x20));
    QApplication::setPalette(dark);
    QApplication::setStyle(QStringLiteral("Fusion"));
    QCoreApplication::processEvents();
    for (std::size_t row = 0; row < kAlgorithmCount; ++row) {
        QCheckBox* box = form->CheckBox(row);
        SCOPED_TRACE(box->text().toStdString());
        EXPECT_EQ(box->font().pixelSize(), form->font().pixelSize());
        EXPECT_LE(box->sizeHint().width(), box->width()) << "caption clipped";
    }
    QApplication::setFont(appFont);
    QApplication::setPalette(appPalette);
    QApplication::setStyle(appStyle);
}

// On a 2x screen (QT_SCALE_FACTOR=2 in its own test run) the logo is drawn
// from its 2x image, not upscaled; the window offers every icon size.
TEST_F(WindowLayout, SharpLogoAndIconsOnA2xScreen) {
    const QList<QSize> sizes = form->windowIcon().availableSizes();
    for (const int size : {16, 32, 48, 64, 128, 256}) EXPECT_TRUE(sizes.contains(QSize(size, size))) << size;
    const QPixmap logo = form->Image1->pixmap();
    EXPECT_EQ(logo.deviceIndependentSize().toSize(), QSize(88, 31));
    if (form->devicePixelRatio() >= 2) {
        EXPECT_EQ(logo.devicePixelRatio(), 2.0);
        EXPECT_EQ(logo.size(), QSize(176, 62));
    }
}

TEST_F(WindowLayout, TabOrderFromStart) {
    const char* expected[] = {
        "Button1", "CheckBoxMD5", "EditSHA1", "EditMD5", "CheckBoxSHA1", "EditSHA224", "CheckBoxSHA224",
        "EditSHA256", "CheckBoxSHA256", "EditSHA384", "CheckBoxSHA384", "EditSHA512", "CheckBoxSHA512",
        "EditTiger", "CheckBoxTiger", "RadioButtonString", "Memo1", "EditWHIRLPOOL", "EditRIPEMD128",
        "EditRIPEMD256", "EditRIPEMD160", "CheckBoxWHIRLPOOL", "CheckBoxRIPEMD128", "CheckBoxRIPEMD256",
        "CheckBoxRIPEMD160", "EditMD2", "EditMD4", "EditCRC32", "CheckBoxMD2", "CheckBoxMD4", "CheckBoxCRC32",
        "EditADLER32", "CheckBoxADLER32", "EditPANAMA", "CheckBoxPANAMA", "Button1",
    };
    EXPECT_EQ(QApplication::focusWidget()->objectName(), expected[0]);
    for (std::size_t i = 1; i < std::size(expected); ++i) {
        Tab();
        EXPECT_EQ(QApplication::focusWidget()->objectName(), expected[i]) << "after " << i << " tabs";
    }
}

TEST_F(WindowLayout, WindowOpensCentredOnTheDesktop) {
    const QRect desk = form->screen()->virtualGeometry();
    const QRect outer = form->frameGeometry();
    EXPECT_EQ(outer.left(), std::max(desk.left(), desk.left() + desk.width() / 2 - outer.width() / 2));
    EXPECT_EQ(outer.top(), std::max(desk.top(), desk.top() + desk.height() / 2 - outer.height() / 2));
}

}  // namespace
}  // namespace quorlin::testing
