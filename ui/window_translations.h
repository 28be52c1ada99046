// The window in the user's language: Quorlin's own translations
// (share/quorlin/translations/quorlin_LANG.qm beside the program's folder,
// made by lrelease from translations/*.ts), Qt's own for its standard
// buttons and dialogs (qtbase_LANG.qm from Qt's translation folder), and the
// checking core's messages from the "quorsum" gettext catalogue.
#pragma once

#include <QLocale>
#include <QString>
#include <QTranslator>

namespace quorlin::ui {

class WindowTranslations {
public:
    // Loads what there is for `locale`'s languages; a language without a
    // translation leaves every text in English.
    explicit WindowTranslations(const QLocale& locale = QLocale::system());

    // Hands the loaded translations to the application, once it exists.
    void Install();

    // `text` of `context` in the user's language, before any application
    // exists (the command line's help and messages).
    QString Translate(const char* context, const char* text) const;

    // The folder the program's own translations are read from.
    static QString Folder();

private:
    QTranslator m_own;
    QTranslator m_qt;
    bool m_ownLoaded = false;
    bool m_qtLoaded = false;
};

}  // namespace quorlin::ui
