// The window's handlers: Calculate, the chooser, the source switch, the
// whole-digest selection on a click, the logo.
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

#include "calculation_run.h"
#include "clipboard_digest.h"
#include "file_drop.h"
#include "form_description.h"
#include "message_boxes.h"
#include "quorlin_config.h"
#include "toolkit_application.h"
#include "window_placement.h"

namespace quorlin::ui {

// --- Handlers -----------------------------------------------------------------

// The run stays on the window's thread and takes no input: clicks and keys
// that come meanwhile are held by the application and handed on after it.
// So nothing can start a second run inside the first; the flag is a last
// guard. A close request ends the run at its next breath.
void TForm1::Button1Click(QObject*) {
    if (m_running) return;
    struct Running {
        TForm1& form;
        explicit Running(TForm1& f) : form(f) { form.m_running = true; form.m_closeRequested = false; }
        ~Running() { form.m_running = false; }
    } running(*this);
    bool abandoned = false;
    {
        UserInputHold hold;
        try {
            check::RunCalculation(*this);
        } catch (const RunAbandoned&) {
            abandoned = true;
        }
    }
    if (abandoned) {
        if (auto* app = Application()) app->DropHeldInput();
        m_running = false;
        close();
    }
}

void TForm1::HandlePendingEvents() {
    // Without the application's hold (another application object), the
    // toolkit's own filter keeps the input back.
    const auto flags = Application() != nullptr ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents;
    QCoreApplication::processEvents(flags);
    if (m_closeRequested) throw RunAbandoned();
}

void TForm1::closeEvent(QCloseEvent* event) {
    if (m_running) {
        // The run unwinds first; the window closes when it has.
        m_closeRequested = true;
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

void TForm1::Button2Click(QObject*) {
    OpenDialog1->SetFileName(QString());
    OpenDialog1->Execute();  // OK or Cancel: the field already follows the selection
}

void TForm1::OpenDialog1Close(QObject*) {
    m_fileNameBytes.clear();
    EditInputFile->setText(OpenDialog1->FileName());
}

void TForm1::MD_OnCheckedFile(QObject*) { EnableSource(true); }

void TForm1::MD_OnCheckedString(QObject*) { EnableSource(false); }

// Enables the inputs of one source and disables the other's: memo, file
// field, "Choose...", in that order, each enabled state before its colour.
void TForm1::EnableSource(bool file) {
    Memo1->setEnabled(!file);
    SetColor(Memo1, file ? QPalette::Button : QPalette::Base);
    EditInputFile->setEnabled(file);
    SetColor(EditInputFile, file ? QPalette::Base : QPalette::Button);
    Button2->setEnabled(file);
}

namespace {
// Exactly the edit field class; a derived class does not count.
TEdit* ExactEdit(QObject* sender) {
    return sender != nullptr && sender->metaObject() == &TEdit::staticMetaObject ? static_cast<TEdit*>(sender) : nullptr;
}
}  // namespace

void TForm1::EditActivate(QObject* Sender) {
    TEdit* edit = ExactEdit(Sender);
    if (edit == nullptr) return;
    PendingSelectAll = edit;
    if (edit->HasFocusBeforePress()) PendingSelectAll = nullptr;
}

void TForm1::EditClick(QObject* Sender) {
    ClearSel(Sender);
    if (ExactEdit(Sender) != nullptr && PendingSelectAll != nullptr) {
        PendingSelectAll->selectAll();
        PendingSelectAll = nullptr;
    }
}

void TForm1::ClearSel(QObject*) {
    for (TEdit* field : m_resultFields) {
        // Collapse to the selection's lower end (or keep the caret) and bring
        // the caret into view.
        const int lower = field->hasSelectedText() ? field->selectionStart() : field->cursorPosition();
        field->setCursorPosition(lower);
    }
}

void TForm1::Image1Click(QObject*) { QDesktopServices::openUrl(QUrl(QStringLiteral(QUORLIN_HOME_URL))); }

}  // namespace quorlin::ui
