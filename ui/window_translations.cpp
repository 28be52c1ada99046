#include "window_translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>

#include "translation.h"

namespace quorlin::ui {

QString WindowTranslations::Folder() {
    const std::string share = check::ShareFolder();
    if (share.empty()) return {};
    return QDir::cleanPath(QString::fromStdString(share) + QStringLiteral("/quorlin/translations"));
}

WindowTranslations::WindowTranslations(const QLocale& locale) {
    m_ownLoaded = m_own.load(locale, QStringLiteral("quorlin"), QStringLiteral("_"), Folder());
    // Qt's own only with Quorlin's: a window half in one language and half
    // in another is worse than one in English.
    if (m_ownLoaded)
        m_qtLoaded = m_qt.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                               QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    // The checking core's reasons reach the window as UTF-8, whatever the
    // locale's character set.
    check::BindMessageCatalogue("UTF-8");
}

void WindowTranslations::Install() {
    if (m_qtLoaded) QCoreApplication::installTranslator(&m_qt);
    if (m_ownLoaded) QCoreApplication::installTranslator(&m_own);
}

QString WindowTranslations::Translate(const char* context, const char* text) const {
    if (m_ownLoaded) {
        const QString translated = m_own.translate(context, text);
        if (!translated.isEmpty()) return translated;
    }
    return QString::fromUtf8(text);
}

}  // namespace quorlin::ui
