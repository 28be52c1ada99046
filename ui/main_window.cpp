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

TForm1* Form1 = nullptr;


QFont WindowFont() {
    // Tahoma's narrow captions fit the layout's check boxes; Liberation Sans
    // (Arial's metrics) comes closest where Tahoma is absent.
    QString family = QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    for (const char* candidate : {"Tahoma", "Liberation Sans", "Arial"}) {
        if (QFontDatabase::hasFamily(QString::fromLatin1(candidate))) {
            family = QString::fromLatin1(candidate);
            break;
        }
    }
    QFont font(family);
    font.setStyleHint(QFont::SansSerif);
    int pixels = 13;
    for (; pixels > 6; --pixels) {
        font.setPixelSize(pixels);
        if (QFontMetrics(font).height() <= 13) break;
    }
    return font;
}

std::string MemoBytes(const QPlainTextEdit& memo) {
    QString text = memo.document()->toRawText();
    text.replace(QChar::ParagraphSeparator, QStringLiteral("\r\n"));
    text.replace(QChar::LineSeparator, QStringLiteral("\r\n"));
    return text.toUtf8().toStdString();
}

TForm1::TForm1(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Quorlin 1.2 (" QUORLIN_HOST ")"));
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
    // The clipboard match follows the clipboard, the results and the source.
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, &TForm1::ReadClipboard);
    connect(RadioButtonFile, &QAbstractButton::toggled, this, &TForm1::SourceChanged);
    connect(Memo1, &QPlainTextEdit::textChanged, this, &TForm1::SourceChanged);
    connect(EditInputFile, &QLineEdit::textChanged, this, &TForm1::SourceChanged);
    for (std::size_t row = 0; row < kAlgorithmCount; ++row) {
        m_resultFields[row]->ExtendContextMenu = [this, row](QMenu* menu) {
            menu->addSeparator();
            QAction* compare = menu->addAction(QStringLiteral("Compare with Clipboard"));
            // Offered whenever there is something to compare: a clipboard
            // without a digest is told so, with what it holds.
            compare->setEnabled(DigestInText(m_resultFields[row]->text().toStdString()) &&
                                !QGuiApplication::clipboard()->text().trimmed().isEmpty());
            // Once the menu has closed.
            connect(compare, &QAction::triggered, this, [this, row] { CompareWithClipboard(row); }, Qt::QueuedConnection);
        };
    }
    ReadClipboard();
    // A name typed over a dropped one is the user's.
    connect(EditInputFile, &QLineEdit::textEdited, this, [this] { m_fileNameBytes.clear(); });
    Button1->setFocus();  // the first tab stop has the focus when the window opens
}

void TForm1::BuildControls() {
    std::map<std::string, QWidget*> byName;
    for (const ControlDescription& c : Controls()) {
        QWidget* parent = c.parent ? byName.at(c.parent) : this;
        const QString caption = QString::fromUtf8(c.caption);
        QWidget* w = nullptr;
        switch (c.kind) {
            case ControlKind::GroupBox: w = GroupBox1 = new QGroupBox(caption, parent); break;
            case ControlKind::RadioButton: w = new TRadioButton(caption, parent); break;
            case ControlKind::Edit: w = new TEdit(parent); break;
            case ControlKind::Button: w = new TButton(caption, parent); break;
            case ControlKind::Memo: w = Memo1 = new QPlainTextEdit(parent); break;
            case ControlKind::Panel: w = Panel1 = new TPanel(caption, parent); break;
            case ControlKind::ProgressBar: w = ProgressBar1 = new QProgressBar(parent); break;
            case ControlKind::Image: w = Image1 = new TImage(parent); break;
        }
        w->setObjectName(QString::fromUtf8(c.name));
        w->setGeometry(c.left, c.top, c.width, c.height);
        byName[c.name] = w;
    }
    RadioButtonFile = static_cast<TRadioButton*>(byName.at("RadioButtonFile"));
    RadioButtonString = static_cast<TRadioButton*>(byName.at("RadioButtonString"));
    EditInputFile = static_cast<TEdit*>(byName.at("EditInputFile"));
    Button1 = static_cast<TButton*>(byName.at("Button1"));
    Button2 = static_cast<TButton*>(byName.at("Button2"));

    // Initial state: the text source, the file inputs disabled.
    RadioButtonString->setChecked(true);
    EditInputFile->setEnabled(false);
    SetColor(EditInputFile, QPalette::Button);
    Button2->setEnabled(false);
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setTabChangesFocus(true);
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(false);
    // The 2x image on a 2x screen: drawn for it, not the 1x one upscaled.
    QPixmap logo;
    if (qApp->devicePixelRatio() > 1.0 && logo.load(QStringLiteral(":/quorlin/logo@2x.png"))) logo.setDevicePixelRatio(2.0);
    else logo.load(QStringLiteral(":/quorlin/logo.png"));
    Image1->setPixmap(logo);
    Image1->setToolTip(QStringLiteral(QUORLIN_HOME_URL));
    Image1->setAccessibleName(QStringLiteral("Home page"));
    // Screen readers would otherwise name both inputs after their group box
    // ("Source file or text") and the bar not at all; no caption changes.
    EditInputFile->setAccessibleName(QStringLiteral("File name"));
    Memo1->setAccessibleName(QStringLiteral("Text"));
    ProgressBar1->setAccessibleName(QStringLiteral("Progress"));
    OpenDialog1 = new TOpenDialog(this);
    OpenDialog1->setObjectName(QStringLiteral("OpenDialog1"));
    m_progress = std::make_unique<ToolkitProgressBar>(ProgressBar1);

    // The result rows, in the window's row order, paired with catalogue rows by name.
    for (const ResultRowDescription& r : ResultRows()) {
        const auto row = std::find_if(kCatalogue.begin(), kCatalogue.end(), [&](const AlgorithmRow& a) {
            return std::string_view(a.resultFieldName) == r.resultField && std::string_view(a.checkBoxName) == r.checkBox;
        });
        if (row == kCatalogue.end()) throw std::logic_error(std::string("no algorithm for ") + r.resultField);
        const std::size_t index = static_cast<std::size_t>(row - kCatalogue.begin());

        auto* field = new TEdit(this);
        field->setObjectName(QString::fromUtf8(r.resultField));
        field->setGeometry(kResultFieldLeft, r.fieldTop, kResultFieldWidth, kResultFieldHeight);
        field->setReadOnly(true);
        field->setHideSelection(false);
        field->setAutoSelect(r.autoSelect);
        field->setAccessibleName(QString::fromUtf8(row->caption));
        auto* box = new TCheckBox(QString::fromUtf8(row->caption), this);
        box->setObjectName(QString::fromUtf8(r.checkBox));
        box->setGeometry(kCheckBoxLeft, r.boxTop, r.boxWidth, r.boxHeight);
        // The captions were sized for a narrow indicator gap; keep them unclipped.
        box->setStyleSheet(QStringLiteral("QCheckBox { spacing: 2px; } QCheckBox::indicator { width: 13px; height: 13px; }"));
        // A style sheet's widget takes the application's font when the
        // desktop's theme changes; the window's font, set on the box itself,
        // stays.
        box->setFont(font());
        m_resultFields[index] = field;
        m_checkBoxes[index] = box;
    }
    for (std::size_t i = 0; i < kAlgorithmCount; ++i)
        if (m_resultFields[i] == nullptr) throw std::logic_error(std::string("no window row for ") + kCatalogue[i].caption);
    // Button1 and ProgressBar1 lie over the panel, which frames them.
    Panel1->lower();
}

// Tab visits the window's controls by tab number, entering GroupBox1 at its
// own number and visiting its children by theirs.
void TForm1::SetTabOrder() {
    std::vector<std::pair<int, QWidget*>> window, group;
    for (const ControlDescription& c : Controls()) {
        if (c.tab < 0) continue;
        auto* w = findChild<QWidget*>(QString::fromUtf8(c.name));
        (c.parent ? group : window).emplace_back(c.tab, w);
    }
    for (const ResultRowDescription& r : ResultRows()) {
        window.emplace_back(r.fieldTab, findChild<QWidget*>(QString::fromUtf8(r.resultField)));
        window.emplace_back(r.boxTab, findChild<QWidget*>(QString::fromUtf8(r.checkBox)));
    }
    std::sort(window.begin(), window.end(), [](auto& a, auto& b) { return a.first < b.first; });
    std::sort(group.begin(), group.end(), [](auto& a, auto& b) { return a.first < b.first; });
    std::vector<QWidget*> chain;
    for (const auto& [tab, w] : window) {
        if (w == GroupBox1) {
            for (const auto& [childTab, child] : group) chain.push_back(child);
        } else {
            chain.push_back(w);
        }
    }
    for (std::size_t i = 1; i < chain.size(); ++i) QWidget::setTabOrder(chain[i - 1], chain[i]);
}

void TForm1::BindEvents() {
    for (const EventBinding& b : EventBindings()) {
        const QByteArray signature = QByteArray(b.handler) + "(QObject*)";
        const int index = metaObject()->indexOfMethod(signature.constData());
        if (index < 0) throw std::logic_error(std::string("no handler named ") + b.handler);
        const QMetaMethod method = metaObject()->method(index);
        Handler handler = [this, method](QObject* sender) {
            method.invoke(this, Qt::DirectConnection, Q_ARG(QObject*, sender));
        };
        QObject* control = findChild<QObject*>(QString::fromUtf8(b.control));
        if (control == nullptr) throw std::logic_error(std::string("no control named ") + b.control);
        switch (b.event) {
            case Event::OnClick:
                if (auto* button = qobject_cast<QPushButton*>(control))
                    connect(button, &QPushButton::clicked, this, [handler, button] { handler(button); });
                else if (auto* edit = qobject_cast<TEdit*>(control)) edit->OnClick = handler;
                else if (auto* image = qobject_cast<TImage*>(control)) image->OnClick = handler;
                break;
            case Event::OnEnter:
                if (auto* radio = qobject_cast<TRadioButton*>(control)) radio->OnEnter = handler;
                else if (auto* box = qobject_cast<TCheckBox*>(control)) box->OnEnter = handler;
                break;
            case Event::OnMouseActivate:
                qobject_cast<TEdit*>(control)->OnMouseActivate = handler;
                break;
            case Event::OnSelectionChange:
                qobject_cast<TOpenDialog*>(control)->OnSelectionChange = handler;
                break;
        }
    }
}

void TForm1::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!m_placed) {  // placed once, before the window is first mapped
        CentreOnDesktop();
        m_placed = true;
    }
}

// Centred by the outer size, frame included. Before the window is mapped only
// the window manager knows the frame, so it is asked.
void TForm1::CentreOnDesktop() {
    winId();  // the native window the window manager is asked about
    const QMargins frame = ExpectedFrame(this);
    PlaceFrameAt(this, CentredOrigin(DesktopGeometry(), size().grownBy(frame)), frame);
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
QString DigestDescription(const QString& digest) {
    QStringList lines;
    for (qsizetype at = 0; at < digest.size(); at += 64) lines << digest.mid(at, 64);
    return lines.join(QLatin1Char('\n'));
}

QString DigestToolTip(const QString& digest) {
    if (digest.isEmpty()) return {};
    QStringList lines;
    for (qsizetype at = 0; at < digest.size(); at += 64) lines << digest.mid(at, 64);
    return QStringLiteral("<p style=\"font-family: monospace; white-space: pre\">") + lines.join(QStringLiteral("<br>")) +
           QStringLiteral("</p>");
}

// --- CalculationWindow ------------------------------------------------------

bool TForm1::IsTextSourceChecked() { return RadioButtonString->isChecked(); }
bool TForm1::IsFileSourceChecked() { return RadioButtonFile->isChecked(); }
std::string TForm1::MemoText() { return MemoBytes(*Memo1); }
std::string TForm1::InputFileName() {
    const QString text = EditInputFile->text();
    if (!m_fileNameBytes.isEmpty() && text == m_fileNameShown) return m_fileNameBytes.toStdString();
    return QFile::encodeName(text).toStdString();
}

std::bitset<kAlgorithmCount> TForm1::CheckedRows() {
    std::bitset<kAlgorithmCount> rows;
    for (std::size_t i = 0; i < kAlgorithmCount; ++i) rows[i] = m_checkBoxes[i]->isChecked();
    return rows;
}

void TForm1::SetResultText(std::size_t row, const std::string& text) {
    // Like a native edit control, a new text starts with the caret at its
    // beginning, so the digest's first digits are in view.
    m_resultFields[row]->setText(QString::fromStdString(text));
    m_resultFields[row]->setCursorPosition(0);
    m_resultFields[row]->setToolTip(DigestToolTip(QString::fromStdString(text)));
    m_resultFields[row]->setAccessibleDescription(DigestDescription(QString::fromStdString(text)));
    m_fromCurrentSource.set(row);
    m_marked.reset(row);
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

void TForm1::ShowErrorAt(const std::string& text, int x, int y) {
    UserInputHoldSuspended boxTakesInput;
    ShowPositionedError(this, QFile::decodeName(QByteArray::fromStdString(text)), x, y);
}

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
            RunCalculation(*this);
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
