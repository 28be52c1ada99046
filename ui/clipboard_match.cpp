// The clipboard match and "Compare with Clipboard": a result computed from
// the source now chosen whose digest equals the one the user copied is
// tinted and says so; the compare box shows where two digests differ.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMessageBox>
#include <QLocale>
#include <QPlainTextEdit>
#include <QStyle>

#include "clipboard_digest.h"
#include "main_window.h"

namespace quorlin::ui {

// The digest on the clipboard is read by the checking core.
using namespace ::quorlin::check;

// The clipboard match follows the clipboard, the results and the source;
// each result field's menu offers the comparison.
void TForm1::BindClipboardMatch() {
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, &TForm1::ReadClipboard);
    connect(RadioButtonFile, &QAbstractButton::toggled, this, &TForm1::SourceChanged);
    connect(Memo1, &QPlainTextEdit::textChanged, this, &TForm1::SourceChanged);
    connect(EditInputFile, &QLineEdit::textChanged, this, &TForm1::SourceChanged);
    for (std::size_t row = 0; row < kAlgorithmCount; ++row) {
        m_resultFields[row]->ExtendContextMenu = [this, row](QMenu* menu) {
            menu->addSeparator();
            QAction* compare = menu->addAction(tr("Compare with Clipboard"));
            // Offered whenever there is something to compare: a clipboard
            // without a digest is told so, with what it holds.
            compare->setEnabled(DigestInText(m_resultFields[row]->text().toStdString()) &&
                                !QGuiApplication::clipboard()->text().trimmed().isEmpty());
            // Once the menu has closed.
            connect(compare, &QAction::triggered, this, [this, row] { CompareWithClipboard(row); }, Qt::QueuedConnection);
        };
    }
    ReadClipboard();
}

// Any change of the source makes every result a digest of something else:
// it keeps its text, but may no longer match.
void TForm1::SourceChanged() {
    m_fromCurrentSource.reset();
    UpdateClipboardMatch();
}

// Read once per change of the clipboard, not per result: on X11 every read
// asks the program that owns the clipboard for its text.
void TForm1::ReadClipboard() {
    const QClipboard* clipboard = QGuiApplication::clipboard();
    // What the user copied out of this window is no published digest.
    m_clipboardText = clipboard->ownsClipboard() ? std::string() : clipboard->text().toStdString();
    m_clipboardReading.reset();
    UpdateClipboardMatch();
}

// The digest on the clipboard for the file now chosen (of a whole list, its
// line), read again only when the clipboard or the file changed.
const ClipboardReading& TForm1::ClipboardNow() {
    const std::string file = IsFileSourceChecked() ? InputFileName() : std::string();
    if (!m_clipboardReading || file != m_clipboardReadFor) {
        m_clipboardReading = ReadClipboardText(m_clipboardText, file);
        m_clipboardReadFor = file;
    }
    return *m_clipboardReading;
}

void TForm1::UpdateClipboardMatch() {
    const std::optional<CopiedDigest>& copied = ClipboardNow().found;
    std::array<bool, kAlgorithmCount> matches{};
    bool any = false;
    for (std::size_t row = 0; row < kAlgorithmCount; ++row) {
        matches[row] = copied && m_fromCurrentSource[row] && MayMarkRow(row, *copied) &&
                       m_resultFields[row]->text().compare(QString::fromStdString(copied->digest), Qt::CaseInsensitive) == 0;
        any = any || matches[row];
    }
    for (std::size_t row = 0; row < kAlgorithmCount; ++row) {
        // A result that differs is told so only where the clipboard's digest
        // is meant for it, and only when no result matches it: a digest
        // that matches SHA3-256 is no reason to call SHA-256 wrong.
        const QString text = m_resultFields[row]->text();
        const bool differs = !any && copied && m_fromCurrentSource[row] && MayMarkMismatch(row, *copied) &&
                             DigestInText(text.toStdString()) == std::optional<std::string>(text.toUpper().toStdString()) &&
                             text.compare(QString::fromStdString(copied->digest), Qt::CaseInsensitive) != 0;
        MarkMatch(row, matches[row] ? ClipboardMark::Match : differs ? ClipboardMark::Mismatch : ClipboardMark::None);
    }
}

namespace {
// A tint that keeps the field's own text readable: three tenths of `hue`
// over the field's background, light on a light palette and dark on a dark
// one.
QColor Tint(const QColor& base, const QColor& hue) {
    auto mix = [](int a, int b) { return (a * 7 + b * 3) / 10; };
    return QColor(mix(base.red(), hue.red()), mix(base.green(), hue.green()), mix(base.blue(), hue.blue()));
}
}  // namespace

void TForm1::MarkMatch(std::size_t row, ClipboardMark mark) {
    TEdit* field = m_resultFields[row];
    const QString tip = DigestToolTip(field->text());
    if (mark != ClipboardMark::None) {
        const bool match = mark == ClipboardMark::Match;
        const QColor hue = match ? QColor(0x2E, 0xCC, 0x40) : QColor(0xE0, 0x30, 0x30);
        const QString said = tr(match ? kMatchText : kMismatchText);
        QPalette tinted = palette();
        for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            tinted.setColor(group, QPalette::Base, Tint(palette().color(group, QPalette::Base), hue));
        field->setPalette(tinted);
        field->setToolTip(tip + QStringLiteral("<p>") + said + QStringLiteral("</p>"));
        field->setAccessibleDescription(said);
        if (m_markIcons[row] == nullptr) {
            m_markIcons[row] = new QAction(field);
            field->addAction(m_markIcons[row], QLineEdit::TrailingPosition);
        }
        m_markIcons[row]->setIcon(style()->standardIcon(match ? QStyle::SP_DialogApplyButton : QStyle::SP_MessageBoxCritical));
        m_markIcons[row]->setText(said);
        m_markIcons[row]->setToolTip(said);
    } else if (m_marked[row] != ClipboardMark::None) {
        field->setPalette(QPalette());  // back to the window's colours
        field->setToolTip(tip);
        field->setAccessibleDescription(DigestDescription(field->text()));
        if (m_markIcons[row] != nullptr) {
            field->removeAction(m_markIcons[row]);
            delete m_markIcons[row];
            m_markIcons[row] = nullptr;
        }
    }
    m_marked[row] = mark;
}

void TForm1::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // A new palette (a theme switched) gets a tint of its own.
    if (event->type() == QEvent::PaletteChange) {
        for (std::size_t row = 0; row < kAlgorithmCount; ++row)
            if (m_marked[row] != ClipboardMark::None) MarkMatch(row, m_marked[row]);
    }
}

namespace {

constexpr int kGroup = 8;           // digits
constexpr int kGroupsPerLine = 4;   // 32 digits a line: a 128-digit digest in four

// A digest in lines of groups, each digit that differs from `other` marked
// (bold, underlined and tinted, so that it shows without colour too).
QString Grouped(const QString& digest, const QString& other) {
    QString out;
    for (qsizetype i = 0; i < digest.size(); ++i) {
        if (i > 0 && i % (kGroup * kGroupsPerLine) == 0) out += QLatin1Char('\n');
        else if (i > 0 && i % kGroup == 0) out += QLatin1Char(' ');
        const QChar digit = digest[i].toUpper();
        const bool differs = i >= other.size() || digit != other[i].toUpper();
        out += differs ? QStringLiteral("<b><u><span style=\"background-color:#ffc8c8\">%1</span></u></b>").arg(digit)
                       : QString(digit);
    }
    return out;
}

}  // namespace

QString ComparisonDetails(const QString& result, const QString& clipboard) {
    const auto diff = FirstDifference(result.toStdString(), clipboard.toStdString());
    QString text = QStringLiteral("<p>%1</p><pre style=\"font-family: monospace\">").arg(TForm1::tr("Result:")) +
                   Grouped(result, clipboard) +
                   QStringLiteral("</pre><p>%1</p><pre style=\"font-family: monospace\">").arg(TForm1::tr("Clipboard:")) +
                   Grouped(clipboard, result) + QStringLiteral("</pre>");
    if (diff) {
        text += QStringLiteral("<p>%1</p>")
                    .arg(TForm1::tr("First difference: digit %1 of %2.")
                             .arg(QLocale().toString(static_cast<qlonglong>(*diff + 1)))
                             .arg(QLocale().toString(static_cast<qlonglong>(std::max(result.size(), clipboard.size())))));
    }
    return text;
}

void TForm1::CompareWithClipboard(std::size_t row) {
    const QString result = m_resultFields[row]->text();
    if (!DigestInText(result.toStdString())) return;
    // Read afresh: the user asks about the clipboard as it is now, even a
    // digest copied out of this window.
    const std::string text = QGuiApplication::clipboard()->text().toStdString();
    const ClipboardReading copied = ReadClipboardText(text, IsFileSourceChecked() ? InputFileName() : std::string());
    const QString name = QString::fromUtf8(kCatalogue[row].caption);
    if (!copied.found) {
        QMessageBox box(QMessageBox::Warning, tr("Compare with Clipboard"), tr("The clipboard holds no digest."),
                        QMessageBox::Ok, this);
        box.setInformativeText(tr("It holds: %1").arg(QString::fromStdString(copied.instead).toHtmlEscaped()));
        box.exec();
        return;
    }
    const QString clipboard = QString::fromStdString(copied.found->digest);
    const bool same = !FirstDifference(result.toStdString(), copied.found->digest);
    QString details = ComparisonDetails(result, clipboard);
    // A digest said to be of another algorithm is no match for this one,
    // whatever its digits.
    const bool otherAlgorithm = !copied.found->algorithm.empty() &&
                                copied.found->algorithm != NormalisedAlgorithmName(kCatalogue[row].caption);
    if (otherAlgorithm) {
        details = QStringLiteral("<p>%1</p>")
                      .arg(tr("The clipboard says its digest is %1; this result is %2.")
                               .arg(QString::fromStdString(copied.found->algorithm).toUpper(), name)) +
                  details;
    }
    const QString verdict = otherAlgorithm ? tr("%1 is not the algorithm the clipboard names.").arg(name)
                            : same         ? tr("%1 matches the clipboard.").arg(name)
                                           : tr("%1 does NOT match the clipboard.").arg(name);
    QMessageBox box(same && !otherAlgorithm ? QMessageBox::Information : QMessageBox::Warning,
                    tr("Compare with Clipboard"), verdict, QMessageBox::Ok, this);
    box.setInformativeText(details);
    box.exec();
}

}  // namespace quorlin::ui
