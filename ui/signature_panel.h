// The list window's signature panel: who signed the list, in words and a
// colour, above the table; and the keys the user may import to know it, from
// a file or, when asked, from a keyserver.
#pragma once

#include <QMessageBox>
#include <QStringList>
#include <QWidget>

#include <memory>
#include <optional>
#include <string>

#include "key_lookup.h"
#include "list_signature.h"

class QLabel;
class QPushButton;

namespace quorlin::ui {

class SignaturePanel : public QWidget {
    Q_OBJECT
public:
    explicit SignaturePanel(QWidget* parent = nullptr);

    // The list's signatures as the core verified them; the panel is shown.
    // Returns the words a screen reader is told at once: the verdict's first
    // line when it refutes the list, else nothing.
    QString Show(const check::SignedList& signedList);
    // No list, or a new run: nothing shown, no signatures known.
    void Clear();
    // The signatures last shown, once verified.
    const std::optional<check::SignedList>& Signed() const { return m_signed; }
    // The verdict's first line, when the panel is shown.
    QString FirstLine() const;
    // Ends a keyserver lookup under way; its answer is then dropped.
    void StopLookup();

signals:
    // A key was imported: the list is to be checked again.
    void KeyImported();

private:
    void ImportKey();
    void FindKeyOnline();
    void OfferFoundKey(const check::FoundKey& found);
    // Asks whether to import the keys `shown`; true on the import button.
    bool Ask(QMessageBox::Icon icon, const QString& title, const QString& question, const QStringList& shown,
             const QString& importCaption);
    // Tells a key that could not be imported, or the window that one was.
    void Imported(const QString& title, bool imported, const std::string& error);

    QLabel* m_signature = nullptr;  // who signed the list
    QLabel* m_icon = nullptr;       // the banner's severity, which its colour shows, in words too
    QPushButton* m_importKey = nullptr;
    QPushButton* m_findKey = nullptr;  // only the user's press reaches the network
    std::shared_ptr<check::VerificationStop> m_lookupStop;
    std::optional<check::SignedList> m_signed;
};

}  // namespace quorlin::ui
