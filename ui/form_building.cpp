// The window's form: its font, its controls with their captions, places and
// names, the tab order, the handlers bound to them, its place on the desktop,
// and what a result field shows beyond its text.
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
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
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

namespace {

// Whether a radio button's caption is wider than the room its style leaves
// beside the indicator.
bool CaptionCut(QRadioButton* radio) {
    QStyleOptionButton option;
    option.initFrom(radio);
    option.text = radio->text();
    const QRect room = radio->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, radio);
    return radio->fontMetrics().horizontalAdvance(radio->text()) > room.width();
}

}  // namespace

void TForm1::BuildControls() {
    MakeDescribedControls();
    SetInitialState();
    MakeResultRows();
    // Button1 and ProgressBar1 lie over the panel, which frames them.
    Panel1->lower();
}

// The controls of the form description, each at its place, with its
// caption in the user's language.
void TForm1::MakeDescribedControls() {
    std::map<std::string, QWidget*> byName;
    for (const ControlDescription& c : Controls()) {
        QWidget* parent = c.parent ? byName.at(c.parent) : this;
        // The captions in the user's language; the panel's, hidden under the
        // button and the bar, is its name.
        const QString caption = c.kind == ControlKind::Panel || *c.caption == '\0'
                                    ? QString::fromUtf8(c.caption)
                                    : QCoreApplication::translate("quorlin::ui::TForm1", c.caption);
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
    // A translated source caption longer than its room (Spanish "Archivo")
    // takes the check boxes' narrow indicator gap rather than being cut, and
    // the other source's with it, so that both captions stay aligned; captions
    // that fit, as the English ones do, keep the style's own gap.
    const std::initializer_list<QRadioButton*> sources{RadioButtonFile, RadioButtonString};
    if (std::any_of(sources.begin(), sources.end(), CaptionCut)) {
        for (QRadioButton* radio : sources) {
            radio->setStyleSheet(QStringLiteral("QRadioButton { spacing: 2px; }"));
            radio->setFont(font());  // kept through theme changes, as the check boxes' is
        }
    }
}

// The state the window opens in: the text source, the file inputs disabled;
// the logo, and the names screen readers say.
void TForm1::SetInitialState() {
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
    Image1->setAccessibleName(tr("Home page"));
    // Screen readers would otherwise name both inputs after their group box
    // ("Source file or text") and the bar not at all; no caption changes.
    EditInputFile->setAccessibleName(tr("File name"));
    Memo1->setAccessibleName(tr("Text"));
    ProgressBar1->setAccessibleName(tr("Progress"));
    OpenDialog1 = new TOpenDialog(this);
    OpenDialog1->setObjectName(QStringLiteral("OpenDialog1"));
    m_progress = std::make_unique<ToolkitProgressBar>(ProgressBar1);
}

// The sixteen result fields and their check boxes.
void TForm1::MakeResultRows() {
    // The result rows, in the window's row order, paired with catalogue rows
    // by caption: every catalogue row has one, and one only.
    for (const ResultRowDescription& r : ResultRows()) {
        const auto row = std::find_if(kCatalogue.begin(), kCatalogue.end(),
                                      [&](const AlgorithmRow& a) { return std::string_view(a.caption) == r.algorithm; });
        if (row == kCatalogue.end()) throw std::logic_error(std::string("no algorithm for ") + r.resultField);
        const std::size_t index = static_cast<std::size_t>(row - kCatalogue.begin());
        if (m_resultFields[index] != nullptr) throw std::logic_error(std::string("two result rows for ") + r.algorithm);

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
        m_checkedRows[index] = box->isChecked();
        connect(box, &QAbstractButton::toggled, this, [this, index](bool on) { m_checkedRows[index] = on; });
    }
    for (std::size_t i = 0; i < kAlgorithmCount; ++i)
        if (m_resultFields[i] == nullptr) throw std::logic_error(std::string("no window row for ") + kCatalogue[i].caption);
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

}  // namespace quorlin::ui
