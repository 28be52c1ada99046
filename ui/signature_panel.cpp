#include "signature_panel.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>
#include <thread>

#include "known_signers.h"

namespace quorlin::ui {

namespace {

// A fingerprint's groups joined by no-break spaces: wrapped as one word.
QString Unbroken(const std::string& grouped) {
    return QString::fromStdString(grouped).replace(QLatin1Char(' '), QChar(0x00A0));
}

// The keys about to be trusted, shown whole before anything is imported:
// each one's user IDs and fingerprint.
QStringList KeysShown(const std::vector<check::KeyInFile>& keys) {
    QStringList shown;
    for (const check::KeyInFile& key : keys) {
        for (const std::string& uid : key.userIds) shown << QString::fromStdString(uid);
        shown << SignaturePanel::tr("Fingerprint: %1").arg(Unbroken(check::GroupedFingerprint(key.fingerprint))) << QString();
    }
    return shown;
}

// The publisher whose key the list's signatures ought to be by, if any.
const check::KnownSigner* Expected(const std::optional<check::SignedList>& signedList) {
    if (signedList)
        for (const check::SignatureVerdict& v : signedList->verdicts)
            if (v.expected) return v.expected;
    return nullptr;
}

// Whose key it is, as far as its fingerprint tells: a user ID may say
// anything. `package`: name the Debian package that ships it.
QString Whose(const check::KnownSigner* publisher, const check::KnownSigner* expected, bool package) {
    if (publisher && package && !publisher->package.empty())
        return SignaturePanel::tr("This is %1, as Debian's %2 package ships it.")
            .arg(QString::fromStdString(check::TheKeyOf(*publisher)), QString::fromStdString(publisher->package));
    if (publisher) return SignaturePanel::tr("This is %1.").arg(QString::fromStdString(check::TheKeyOf(*publisher)));
    if (expected)
        return SignaturePanel::tr("This is not %1, whatever its name says.").arg(QString::fromStdString(check::AKeyOf(*expected)));
    return SignaturePanel::tr("This is no key of a publisher Quorlin knows.");
}

}  // namespace

SignaturePanel::SignaturePanel(QWidget* parent) : QWidget(parent) {
    // Who signed the list, in words a screen reader reads, coloured; shown
    // before the files are read.
    m_signature = new QLabel;
    m_signature->setAccessibleDescription(tr("Signature"));
    m_signature->setTextFormat(Qt::PlainText);
    m_signature->setWordWrap(true);
    m_signature->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_signature->setFocusPolicy(Qt::StrongFocus);
    m_icon = new QLabel;
    m_icon->setAccessibleDescription(tr("Signature verdict"));
    m_importKey = new QPushButton(tr("&Import Key..."));
    m_importKey->setToolTip(tr("Add the signer's public key, from a file, to your keyring, and check the list again"));
    m_findKey = new QPushButton(tr("Find Key &Online..."));
    m_findKey->setToolTip(tr("Ask the keyserver for the signer's key by the fingerprint the signature names; nothing "
                             "else is sent, and nothing is imported before you say so"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_icon, 0, Qt::AlignTop);
    row->addWidget(m_signature, 1);
    auto* keyButtons = new QVBoxLayout;
    keyButtons->addWidget(m_importKey);
    keyButtons->addWidget(m_findKey);
    keyButtons->addStretch();
    row->addLayout(keyButtons);
    connect(m_importKey, &QPushButton::clicked, this, &SignaturePanel::ImportKey);
    connect(m_findKey, &QPushButton::clicked, this, &SignaturePanel::FindKeyOnline);
    Clear();
}

void SignaturePanel::Clear() {
    m_signed.reset();
    m_icon->hide();
    m_signature->hide();
    m_importKey->hide();
    m_findKey->hide();
    hide();
}

QString SignaturePanel::FirstLine() const {
    return m_signature->isVisible() ? m_signature->text().section(QLatin1Char('\n'), 0, 0) : QString();
}

void SignaturePanel::StopLookup() {
    if (m_lookupStop) m_lookupStop->Stop();
}

QString SignaturePanel::Show(const check::SignedList& signedList) {
    using check::SignatureStatus;
    m_signed = signedList;
    QStringList lines;
    // Which verdicts refute a list is the core's to say.
    const bool refuted = signedList.Refuted(), good = signedList.Vouched();
    bool unknown = false;
    for (const check::SignatureVerdict& v : signedList.verdicts) {
        const QString signer = QString::fromStdString(v.signer);
        // Never wrapped inside: its groups stay on one line.
        const QString key = Unbroken(v.format == check::SignatureFormat::OpenPgp ? check::GroupedFingerprint(v.fingerprint)
                                                                                 : v.fingerprint);
        switch (v.status) {
        case SignatureStatus::Good:
            if (v.publisher != nullptr && v.publisher == v.expected)
                lines << tr("Signed by %1 (%2), %3")
                             .arg(QString::fromStdString(v.publisher->publisher), signer.isEmpty() ? key : signer,
                                  QString::fromStdString(check::TheKeyOf(*v.publisher)));
            else
                lines << tr("Signed by %1").arg(signer.isEmpty() ? key : signer);
            lines << tr("Key: %1").arg(key);
            if (!v.trustedComment.empty())
                lines << tr("Its trusted comment: %1").arg(QString::fromStdString(v.trustedComment));
            if (v.keyExpiredAt)
                lines << tr("The key expired on %1, after the list was signed")
                             .arg(QLocale().toString(QDateTime::fromSecsSinceEpoch(*v.keyExpiredAt).date(), QLocale::LongFormat));
            break;
        case SignatureStatus::Bad:
            lines << tr("BAD signature: the list or its signature was changed after it was signed");
            break;
        case SignatureStatus::UnknownKey:
            unknown = true;
            lines << tr("Signed by a key you do not have: %1").arg(key)
                  << tr("Import the signer's public key, from a file its makers publish, to know who signed the list.");
            break;
        case SignatureStatus::OtherSigner:
            lines << tr("Signed by %1, which is not %2")
                         .arg(signer.isEmpty() ? key : signer, QString::fromStdString(check::AKeyOf(*v.expected)))
                  << tr("Key: %1").arg(key);
            break;
        case SignatureStatus::Revoked:
            lines << tr("Signed with a revoked key: %1").arg(signer.isEmpty() ? key : signer);
            break;
        case SignatureStatus::Distrusted:
            lines << tr("Signed with a key you disabled or trust never: %1").arg(signer.isEmpty() ? key : signer);
            break;
        case SignatureStatus::Expired:
            lines << tr("The signature has expired: %1").arg(signer.isEmpty() ? key : signer);
            break;
        case SignatureStatus::Unreadable:
            lines << tr("The signature could not be checked: %1").arg(QString::fromStdString(v.reason));
            break;
        }
    }
    if (signedList.verdicts.empty()) lines << tr("The list is not signed");
    m_signature->setText(lines.join(QLatin1Char('\n')));
    // Dark enough to read on a light base, bright enough on a dark one.
    const bool dark = palette().color(QPalette::Window).lightness() < 128;
    const char* colour = refuted ? (dark ? "#ff8080" : "#b00000")
                         : good  ? (dark ? "#7fd47f" : "#1a6b1a")
                         : signedList.verdicts.empty() ? nullptr
                                                       : (dark ? "#f0c060" : "#8a5a00");
    m_signature->setStyleSheet(colour ? QStringLiteral("color: %1").arg(QLatin1String(colour)) : QString());
    const QStyle::StandardPixmap icon = refuted ? QStyle::SP_MessageBoxCritical
                                        : good  ? QStyle::SP_DialogApplyButton
                                                : QStyle::SP_MessageBoxInformation;
    m_icon->setPixmap(style()->standardIcon(icon).pixmap(m_signature->fontMetrics().height() * 2));
    m_icon->setAccessibleName(refuted ? tr("Not to be trusted")
                                       : good  ? tr("Good signature")
                                       : signedList.verdicts.empty() ? tr("Not signed")
                                                                     : tr("Proves nothing yet"));
    m_icon->show();
    m_signature->show();
    show();
    m_importKey->setVisible(unknown);
    m_findKey->setVisible(std::any_of(signedList.verdicts.begin(), signedList.verdicts.end(), check::MayFindOnline));
    m_findKey->setEnabled(!m_lookupStop);
    return refuted ? lines.value(0) : QString();
}

void SignaturePanel::ImportKey() {
    // From the home folder: a key file lying beside the list may be the
    // forger's as well as the list.
    const QString file = QFileDialog::getOpenFileName(this, tr("The Signer's Public Key"), QDir::homePath(),
                                                      tr("Public keys (*.asc *.gpg *.key *.pub *.pgp);;All files (*)"));
    if (file.isEmpty()) return;
    const std::string path = file.toLocal8Bit().toStdString();
    const std::vector<check::KeyInFile> keys = check::KeysInFile(path);
    if (keys.empty()) {
        QMessageBox::warning(this, tr("Import Key"), tr("%1 holds no public key.").arg(QFileInfo(file).fileName()));
        return;
    }
    // What is about to be trusted, shown whole before anything is imported.
    QStringList shown = KeysShown(keys);
    bool signer = false;
    const check::KnownSigner* publisher = nullptr;
    for (const check::KeyInFile& key : keys) {
        if (!publisher) publisher = check::PublisherOfKey(key);
        if (m_signed)
            for (const check::SignatureVerdict& v : m_signed->verdicts)
                signer = signer || (v.status == check::SignatureStatus::UnknownKey && check::MadeBy(v, key));
    }
    shown.prepend(QString());
    shown.prepend(Whose(publisher, Expected(m_signed), true));
    // A key that made none of the signatures is not what the user looked
    // for: said so, and imported only when asked again.
    if (!Ask(signer ? QMessageBox::Question : QMessageBox::Warning, tr("Import Key"),
             signer ? tr("Import this key into your keyring, and trust it to say who signed lists?")
                    : tr("This key did not sign the list. Import it all the same?"),
             shown, signer ? tr("&Import") : tr("&Import Anyway")))
        return;
    std::string error;
    Imported(tr("Import Key"), check::ImportKeys(path, error), error);
}

void SignaturePanel::FindKeyOnline() {
    if (!m_signed || m_lookupStop) return;
    const auto verdict = std::find_if(m_signed->verdicts.begin(), m_signed->verdicts.end(), check::MayFindOnline);
    if (verdict == m_signed->verdicts.end()) return;
    // Asked off the window's thread: a keyserver may take its time. The
    // answer comes back through the application, which outlives the window.
    m_lookupStop = std::make_shared<check::VerificationStop>();
    m_findKey->setEnabled(false);
    QPointer<SignaturePanel> window(this);
    std::thread([window, stop = m_lookupStop, fingerprint = verdict->fingerprint] {
        check::FoundKey found = check::FindKeyOnline(fingerprint, "", stop.get());
        QMetaObject::invokeMethod(qApp, [window, found = std::move(found)] {
            if (window) window->OfferFoundKey(found);
        }, Qt::QueuedConnection);
    }).detach();
}

void SignaturePanel::OfferFoundKey(const check::FoundKey& found) {
    const bool stopped = m_lookupStop && m_lookupStop->Stopped();
    m_lookupStop.reset();
    m_findKey->setEnabled(true);
    if (stopped) return;
    const QString server = QString::fromStdString(found.keyserver);
    QStringList shown = KeysShown(found.keys);
    if (found.armored.empty()) {
        QMessageBox box(QMessageBox::Warning, tr("Find Key Online"),
                        tr("No key to import: %1").arg(QString::fromStdString(found.error)), QMessageBox::Ok, this);
        box.setInformativeText(shown.join(QLatin1Char('\n')).trimmed());
        box.exec();
        return;
    }
    shown.prepend(QString());
    shown.prepend(Whose(check::PublisherOfKey(found.keys.front()), Expected(m_signed), false));
    if (!Ask(QMessageBox::Question, tr("Find Key Online"),
             tr("%1 has the key that made the list's signature. Import it into your keyring, and trust it to say who "
                "signed lists?")
                 .arg(server),
             shown, tr("&Import")))
        return;
    std::string error;
    Imported(tr("Find Key Online"), check::ImportFoundKey(found, error), error);
}

bool SignaturePanel::Ask(QMessageBox::Icon icon, const QString& title, const QString& question,
                         const QStringList& shown, const QString& importCaption) {
    // Cancel is the default: a key is trusted only on a deliberate yes.
    QMessageBox box(icon, title, question, QMessageBox::NoButton, this);
    box.setInformativeText(shown.join(QLatin1Char('\n')).trimmed());
    QPushButton* import = box.addButton(importCaption, QMessageBox::AcceptRole);
    box.addButton(QMessageBox::Cancel);
    box.setDefaultButton(QMessageBox::Cancel);
    box.exec();
    return box.clickedButton() == import;
}

void SignaturePanel::Imported(const QString& title, bool imported, const std::string& error) {
    if (!imported) {
        QMessageBox::warning(this, title, tr("The key could not be imported: %1").arg(QString::fromStdString(error)));
        return;
    }
    emit KeyImported();
}

}  // namespace quorlin::ui
