#include "toolkit_controls.h"

#include <QContextMenuEvent>
#include <QCoreApplication>

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>

namespace quorlin::ui {
namespace {

bool ReleasedOver(QWidget* w, QMouseEvent* event, bool& pressed) {
    const bool click = pressed && event->button() == Qt::LeftButton && w->rect().contains(event->position().toPoint());
    if (event->button() == Qt::LeftButton) pressed = false;
    return click;
}

// Focus that comes back with the window's activation (or after a popup) is not
// the control being entered: the focus never left it within the window.
bool EntersControl(const QFocusEvent* event) {
    return event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason;
}

}  // namespace

// How long after the window's activation a press still counts as the click
// that activated it. The window manager hands the press on within
// milliseconds; a person who switched windows by keyboard takes far longer to
// reach the field with the mouse.
constexpr qint64 kActivationClickMs = 400;

TEdit::TEdit(QWidget* parent) : QLineEdit(parent) {}

bool TEdit::HasFocusBeforePress() const {
    if (!hasFocus()) return false;
    return !(m_focusByActivation && m_activatedAt.isValid() && m_activatedAt.elapsed() < kActivationClickMs);
}

void TEdit::BeginPress(Qt::MouseButton button) { m_pressing = button; }

void TEdit::EndPress() {
    m_pressing = Qt::NoButton;
    m_focusByActivation = false;  // the press that came with the activation is over
}

void TEdit::focusInEvent(QFocusEvent* event) {
    const int cursor = cursorPosition();
    const bool hadSelection = hasSelectedText();
    m_focusByActivation = event->reason() == Qt::ActiveWindowFocusReason;
    if (m_focusByActivation) m_activatedAt.start();
    QLineEdit::focusInEvent(event);  // selects all on Tab, Backtab and shortcuts
    // AutoSelect: every way of gaining the focus but a press of the left
    // button; a right press selects all, so the context menu can copy at once.
    const bool leftPress = event->reason() == Qt::MouseFocusReason && m_pressing == Qt::LeftButton;
    if (m_autoSelect) {
        if (!leftPress && EntersControl(event)) selectAll();
    } else if (!hadSelection && hasSelectedText()) {
        setCursorPosition(cursor);  // undo Qt's own select-all on Tab
    }
}

void TEdit::keyPressEvent(QKeyEvent* event) {
    m_focusByActivation = false;
    // Shift+F10 opens the context menu, as the Menu key does: most laptop
    // keyboards have no Menu key. Qt leaves it to the widget.
    if (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier) {
        const QPoint at = cursorRect().center();
        QContextMenuEvent menuEvent(QContextMenuEvent::Keyboard, at, mapToGlobal(at), event->modifiers());
        QCoreApplication::sendEvent(this, &menuEvent);
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void TEdit::focusOutEvent(QFocusEvent* event) {
    m_focusByActivation = false;
    if (m_hideSelection || !hasSelectedText()) {
        QLineEdit::focusOutEvent(event);
        return;
    }
    // QLineEdit drops the selection when it loses the focus; put it back,
    // with the caret at the same end.
    const int start = selectionStart();
    const int length = selectionLength();
    const bool caretAtStart = cursorPosition() == start;
    QLineEdit::focusOutEvent(event);
    if (caretAtStart) setSelection(start + length, -length);
    else setSelection(start, length);
}

void TEdit::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        // Only the left button places the caret; a middle press would drop
        // the selection a right or middle press has just made.
        event->accept();
        return;
    }
    m_leftPressed = true;
    QLineEdit::mousePressEvent(event);
}

void TEdit::mouseReleaseEvent(QMouseEvent* event) {
    QLineEdit::mouseReleaseEvent(event);  // the field finishes its own selection first
    if (ReleasedOver(this, event, m_leftPressed) && OnClick) OnClick(this);
}

// The standard menu (Copy, Select All...), as QLineEdit shows it, with the
// window's entries after it.
void TEdit::contextMenuEvent(QContextMenuEvent* event) {
    if (!ExtendContextMenu) {
        QLineEdit::contextMenuEvent(event);
        return;
    }
    QMenu* menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    ExtendContextMenu(menu);
    // Named for a screen reader as the field is; each item's shortcut is
    // its key binding, not part of its name ("&Copy\tCtrl+C" as Qt writes
    // the standard items): shown beside it all the same.
    menu->setAccessibleName(accessibleName());
    for (QAction* action : menu->actions()) {
        const qsizetype tab = action->text().indexOf(QLatin1Char('\t'));
        if (tab < 0) continue;
        const QKeySequence keys(action->text().mid(tab + 1));
        action->setText(action->text().left(tab));
        if (action->shortcut().isEmpty()) action->setShortcut(keys);
    }
    menu->popup(event->globalPos());
}

void TButton::keyPressEvent(QKeyEvent* event) {
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !event->isAutoRepeat()) {
        event->accept();
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

void TCheckBox::focusInEvent(QFocusEvent* event) {
    QCheckBox::focusInEvent(event);
    if (OnEnter && EntersControl(event)) OnEnter(this);
}

TRadioButton::TRadioButton(const QString& text, QWidget* parent) : QRadioButton(text, parent) {
    auto moveTabStop = [this](bool checked) { setFocusPolicy(checked ? Qt::StrongFocus : Qt::ClickFocus); };
    connect(this, &QAbstractButton::toggled, this, moveTabStop);
    moveTabStop(isChecked());
}

void TRadioButton::focusInEvent(QFocusEvent* event) {
    QRadioButton::focusInEvent(event);
    if (OnEnter && EntersControl(event)) OnEnter(this);
}

TPanel::TPanel(const QString& caption, QWidget* parent) : QFrame(parent), m_caption(caption) {
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
}

void TPanel::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.drawText(rect(), Qt::AlignCenter, m_caption);
}

TImage::TImage(QWidget* parent) : QLabel(parent) {
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setCursor(Qt::PointingHandCursor);
}

void TImage::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) m_leftPressed = true;
    QLabel::mousePressEvent(event);
}

void TImage::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    if (ReleasedOver(this, event, m_leftPressed) && OnClick) OnClick(this);
}

void SetColor(QWidget* control, QPalette::ColorRole systemColour) {
    QPalette palette = control->palette();
    palette.setColor(QPalette::Base, QApplication::palette().color(QPalette::Active, systemColour));
    control->setPalette(palette);
}

}  // namespace quorlin::ui
