// The window TForm1: its construction, files dropped or given, and the
// interface through which the calculation run reads and writes it.
#include "main_window.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QApplication>
#include <QDesktopServices>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGroupBox>
#include <QMenu>
#include <QMessageBox>
#include <QMetaMethod>
#include <QPlainTextEdit>

#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTextDocument>
#include <QUrl>

#include <algorithm>
#include <map>
#include <stdexcept>

#include "calculation_window.h"
#include "clipboard_digest.h"
#include "file_drop.h"
#include "form_description.h"
#include "message_boxes.h"
#include "quorlin_config.h"
#include "toolkit_application.h"
#include "window_placement.h"

namespace quorlin::ui {

TForm1* Form1 = nullptr;


std::string MemoBytes(const QPlainTextEdit& memo) {
    QString text = memo.document()->toRawText();
    text.replace(QChar::ParagraphSeparator, QStringLiteral("\r\n"));
    text.replace(QChar::LineSeparator, QStringLiteral("\r\n"));
    return text.toUtf8().toStdString();
}

TForm1::TForm1(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral(QUORLIN_TITLE " (" QUORLIN_HOST ")"));
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/quorlin/icons/quorlin-%1.png").arg(size), QSize(size, size));
    setWindowIcon(icon);
    setFont(WindowFont());
    QPalette face = palette();
    face.setColor(QPalette::Window, face.color(QPalette::Button));
    setPalette(face);
    setAutoFillBackground(true);
    setFixedSize(kClientWidth, kClientHeight);

    BuildControls();
    SetTabOrder();
    BindEvents();
    setAcceptDrops(true);
    for (QWidget* child : findChildren<QWidget*>())
        if (child->acceptDrops()) child->installEventFilter(this);
    BindClipboardMatch();
    // A name typed over a dropped one is the user's.
    connect(EditInputFile, &QLineEdit::textEdited, this, [this] { m_fileNameBytes.clear(); });
    Button1->setFocus();  // the first tab stop has the focus when the window opens
}

// --- Dropped files ------------------------------------------------------------

void TForm1::DropFile(const QString& path) { DropFileName(QFile::encodeName(path)); }

void TForm1::DropFileName(const QByteArray& name) {
    RadioButtonFile->setChecked(true);
    MD_OnCheckedFile(RadioButtonFile);
    m_fileNameShown = QFile::decodeName(name);
    m_fileNameBytes = name;
    EditInputFile->setText(m_fileNameShown);
}

namespace {
// Accepts a drag that carries a local file; anything else is refused.
template <class DragEvent>
bool AcceptFile(DragEvent* event) {
    if (!DroppedLocalPath(event->mimeData())) return false;
    event->acceptProposedAction();
    return true;
}
}  // namespace

// A run in progress takes no drop: its source is already read.
void TForm1::dragEnterEvent(QDragEnterEvent* event) {
    if (m_running || !AcceptFile(event)) event->ignore();
}

void TForm1::dragMoveEvent(QDragMoveEvent* event) {
    if (m_running || !AcceptFile(event)) event->ignore();
}

void TForm1::dropEvent(QDropEvent* event) {
    const auto path = DroppedLocalPathBytes(event->mimeData());
    if (m_running || !path) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    DropFileName(*path);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::DragEnter:
            if (m_running) return event->ignore(), true;
            return AcceptFile(static_cast<QDragEnterEvent*>(event));
        case QEvent::DragMove:
            if (m_running) return event->ignore(), true;
            return AcceptFile(static_cast<QDragMoveEvent*>(event));
        case QEvent::Drop:
            if (auto* drop = static_cast<QDropEvent*>(event); DroppedLocalPath(drop->mimeData())) {
                dropEvent(drop);
                return true;
            }
            return false;
        default:
            return QWidget::eventFilter(watched, event);
    }
}

// The whole digest, for a field too narrow to show it: fixed-width digits in
// lines of 64, nothing between them that a copy would carry.
// --- CalculationWindow ------------------------------------------------------

bool TForm1::IsTextSourceChecked() { return RadioButtonString->isChecked(); }
bool TForm1::IsFileSourceChecked() { return RadioButtonFile->isChecked(); }
std::string TForm1::MemoText() { return MemoBytes(*Memo1); }
std::string TForm1::InputFileName() {
    const QString text = EditInputFile->text();
    if (!m_fileNameBytes.isEmpty() && text == m_fileNameShown) return m_fileNameBytes.toStdString();
    return QFile::encodeName(text).toStdString();
}

std::bitset<kAlgorithmCount> TForm1::CheckedRows() { return m_checkedRows; }

void TForm1::SetResultText(std::size_t row, const std::string& text) {
    // Like a native edit control, a new text starts with the caret at its
    // beginning, so the digest's first digits are in view.
    m_resultFields[row]->setText(QString::fromStdString(text));
    m_resultFields[row]->setCursorPosition(0);
    m_resultFields[row]->setToolTip(DigestToolTip(QString::fromStdString(text)));
    m_resultFields[row]->setAccessibleDescription(DigestDescription(QString::fromStdString(text)));
    m_fromCurrentSource.set(row);
    m_marked[row] = ClipboardMark::None;
    UpdateClipboardMatch();
}

void TForm1::SetProgressPosition(int position) { m_progress->SetPosition(position); }
void TForm1::SetProgressMin(int minimum) { m_progress->SetMin(minimum); }
void TForm1::SetProgressMax(int maximum) { m_progress->SetMax(maximum); }
int TForm1::ProgressMax() { return m_progress->Max(); }
void TForm1::SetProgressStep(int step) { m_progress->SetStep(step); }
void TForm1::StepProgress() { m_progress->StepIt(); }

WindowRect TForm1::OuterRect() {
    const QRect r = frameGeometry();
    return {r.left(), r.top(), r.width(), r.height()};
}

std::string TForm1::WindowText(const char* english) {
    return QCoreApplication::translate("quorlin::ui::TForm1", english).toStdString();
}

void TForm1::ShowErrorAt(const std::string& text, int x, int y) {
    UserInputHoldSuspended boxTakesInput;
    ShowPositionedError(this, QFile::decodeName(QByteArray::fromStdString(text)), x, y);
}

}  // namespace quorlin::ui
