// The main window in every shipped language: its captions translated, and
// each whole within its control's fixed rectangle, which the window's layout
// keeps whatever the language (a caption cut short hides a word the user must
// read to choose the source or start the calculation).
#include <QAbstractButton>
#include <QDir>
#include <QGroupBox>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTranslator>

#include <libintl.h>

#include <clocale>
#include <cstdlib>

#include "temp_dir.h"
#include "translation.h"
#include "window_fixture.h"
#include "window_translations.h"

namespace quorlin::testing {
namespace {

// The controls whose captions the window's translations change.
const char* const kCaptioned[] = {"GroupBox1", "RadioButtonFile", "RadioButtonString", "Button2", "Button1"};

// How many pixels a control's caption takes beyond the room its style gives
// the caption inside the control (0 or less: it is whole).
int Overflow(QWidget* control) {
    if (auto* box = qobject_cast<QGroupBox*>(control)) {
        QStyleOptionGroupBox option;
        option.initFrom(box);
        option.text = box->title();
        option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        option.lineWidth = 1;
        const QRect label = box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
        return label.right() + 1 - box->width();
    }
    auto* button = qobject_cast<QAbstractButton*>(control);
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const bool radio = qobject_cast<QRadioButton*>(button) != nullptr;
    const QRect room = button->style()->subElementRect(radio ? QStyle::SE_RadioButtonContents : QStyle::SE_PushButtonContents,
                                                      &option, button);
    QString shown = button->text();
    shown.remove(QLatin1Char('&'));
    return button->fontMetrics().horizontalAdvance(shown) - room.width();
}

QStringList ShippedLanguages() {
    return QDir(QStringLiteral(QUORLIN_TRANSLATIONS_DIR)).entryList({QStringLiteral("quorlin_*.qm")}, QDir::Files);
}

class WindowLanguages : public ::testing::Test {};

TEST_F(WindowLanguages, EveryLanguageIsShippedAndTranslatesEveryCaption) {
    const QStringList shipped = ShippedLanguages();
    for (const char* language : {"de", "es", "fr", "pt_BR"})
        EXPECT_TRUE(shipped.contains(QStringLiteral("quorlin_%1.qm").arg(QLatin1String(language)))) << language;
    // English first: the captions as they are without a translation.
    std::map<std::string, QString> english;
    {
        TForm1 form;
        for (const char* name : kCaptioned) {
            QWidget* control = form.findChild<QWidget*>(QLatin1String(name));
            ASSERT_NE(control, nullptr) << name;
            EXPECT_LE(Overflow(control), 0) << name << " is cut in English";
            english[name] = qobject_cast<QGroupBox*>(control) ? qobject_cast<QGroupBox*>(control)->title()
                                                               : qobject_cast<QAbstractButton*>(control)->text();
        }
    }
    EXPECT_EQ(english["Button1"], QStringLiteral("Calculate"));
    for (const QString& file : shipped) {
        SCOPED_TRACE(file.toStdString());
        QTranslator translator;
        ASSERT_TRUE(translator.load(file, QStringLiteral(QUORLIN_TRANSLATIONS_DIR)));
        QCoreApplication::installTranslator(&translator);
        TForm1 form;
        form.show();
        int translated = 0;
        for (const char* name : kCaptioned) {
            QWidget* control = form.findChild<QWidget*>(QLatin1String(name));
            ASSERT_NE(control, nullptr) << name;
            const QString caption = qobject_cast<QGroupBox*>(control) ? qobject_cast<QGroupBox*>(control)->title()
                                                                      : qobject_cast<QAbstractButton*>(control)->text();
            EXPECT_FALSE(caption.isEmpty()) << name;
            translated += caption != english[name];
            EXPECT_LE(Overflow(control), 0) << name << " \"" << caption.toStdString() << "\" is cut by " << Overflow(control)
                                            << " px";
        }
        // "Text" may stay "Text" (German); the others are words of the language.
        EXPECT_GE(translated, 4);
        QCoreApplication::removeTranslator(&translator);
    }
}

// The checking core's messages (a row's reason, who signed a list) reach
// the window as UTF-8 in a locale whose character set is not: German in
// de_DE.ISO-8859-1, made here with localedef in a folder of the test's own.
TEST_F(WindowLanguages, CoreMessagesAreUtf8InAnyLocale) {
    TempDir dir;
    const std::string locales = dir.path().string();
    if (std::system(("localedef -i de_DE -f ISO-8859-1 '" + locales + "/de_DE.ISO-8859-1' >/dev/null 2>&1").c_str()) !=
        0)
        GTEST_SKIP() << "localedef could not make de_DE.ISO-8859-1 (package locales)";
    setenv("LOCPATH", locales.c_str(), 1);
    setenv("LANGUAGE", "de", 1);
    const std::string before = std::setlocale(LC_ALL, nullptr);
    ASSERT_NE(std::setlocale(LC_ALL, "de_DE.ISO-8859-1"), nullptr);
    {
        ui::WindowTranslations translations(QLocale(QStringLiteral("de_DE")));
        // The catalogue the build made (a test program has no share folder
        // of its own beside it); the character set stays the window's.
        bindtextdomain(check::kMessageDomain, QUORLIN_MESSAGES_DIR);
        EXPECT_EQ(std::string(check::Translated("the check was stopped")), "die Pr\xc3\xbc" "fung wurde angehalten");
    }
    std::setlocale(LC_ALL, before.c_str());
    unsetenv("LANGUAGE");
    unsetenv("LOCPATH");
}

}  // namespace
}  // namespace quorlin::testing
