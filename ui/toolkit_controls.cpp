#include "toolkit_controls.h"

#include <QApplication>
#include <QFocusEvent>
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

TEdit::TEdit(QWidget* parent) : QLineEdit(parent) {}

void TEdit::focusInEvent(QFocusEvent* event) {
    const int cursor = cursorPosition();
    const bool hadSelection = hasSelectedText();
    QLineEdit::focusInEvent(event);  // selects all on Tab, Backtab and shortcuts
    if (m_autoSelect) {
        if (event->reason() != Qt::MouseFocusReason && EntersControl(event)) selectAll();
    } else if (!hadSelection && hasSelectedText()) {
        setCursorPosition(cursor);  // undo Qt's own select-all on Tab
    }
}

void TEdit::focusOutEvent(QFocusEvent* event) {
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
    if (event->button() == Qt::LeftButton) m_leftPressed = true;
    QLineEdit::mousePressEvent(event);
}

void TEdit::mouseReleaseEvent(QMouseEvent* event) {
    QLineEdit::mouseReleaseEvent(event);  // the field finishes its own selection first
    if (ReleasedOver(this, event, m_leftPressed) && OnClick) OnClick(this);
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
