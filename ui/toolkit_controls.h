// Qt widgets with the events and properties the window's handlers are bound
// to: OnEnter (focus gained), OnClick (left button released over the control
// after a press on it) and OnMouseActivate (any button pressed, before the
// control handles the press). Handlers take the sender and return nothing.
#pragma once

#include <QCheckBox>
#include <QElapsedTimer>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <functional>

class QMenu;

namespace quorlin::ui {

using Handler = std::function<void(QObject* sender)>;

// The edit field. Unlike a plain QLineEdit it can keep its selection visible
// when it loses the focus (HideSelection off), and AutoSelect decides whether
// focus gained other than by the mouse selects the whole text.
class TEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TEdit(QWidget* parent = nullptr);

    bool autoSelect() const { return m_autoSelect; }
    void setAutoSelect(bool on) { m_autoSelect = on; }
    bool hideSelection() const { return m_hideSelection; }
    void setHideSelection(bool on) { m_hideSelection = on; }

    Handler OnClick;
    Handler OnMouseActivate;  // called by the application before the press is dispatched
    // Adds the window's own entries to the field's standard context menu.
    std::function<void(QMenu* menu)> ExtendContextMenu;

    // Whether the field has the keyboard focus as a mouse press finds it. A
    // click on an inactive window reaches the field only after the window
    // manager has activated the window and Qt has given the focus back to the
    // field; that focus came with the click and does not count, as it would
    // not on a toolkit that reports the press before activating the window.
    bool HasFocusBeforePress() const;

    // Called by the application with the button of a press on this field,
    // before Qt moves the click focus; the focus it gives is then known to
    // come from that button.
    void BeginPress(Qt::MouseButton button);
    void EndPress();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    bool m_autoSelect = true;
    bool m_hideSelection = true;
    bool m_leftPressed = false;
    Qt::MouseButton m_pressing = Qt::NoButton;
    // Set when the focus came back with the window's activation.
    bool m_focusByActivation = false;
    QElapsedTimer m_activatedAt;
};

// A push button that Return and the keypad's Enter click when it has the
// focus, as Space does.
class TButton : public QPushButton {
    Q_OBJECT
public:
    using QPushButton::QPushButton;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

class TCheckBox : public QCheckBox {
    Q_OBJECT
public:
    using QCheckBox::QCheckBox;
    Handler OnEnter;

protected:
    void focusInEvent(QFocusEvent* event) override;
};

// Only the checked radio button of a group is a tab stop, so Tab lands on the
// selected source and arrow keys move the check mark.
class TRadioButton : public QRadioButton {
    Q_OBJECT
public:
    explicit TRadioButton(const QString& text, QWidget* parent = nullptr);
    Handler OnEnter;

protected:
    void focusInEvent(QFocusEvent* event) override;
};

// A raised panel that draws its caption in its centre.
class TPanel : public QFrame {
    Q_OBJECT
public:
    TPanel(const QString& caption, QWidget* parent = nullptr);
    QString caption() const { return m_caption; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_caption;
};

// A picture shown unscaled in the top-left corner, clickable.
class TImage : public QLabel {
    Q_OBJECT
public:
    explicit TImage(QWidget* parent = nullptr);
    Handler OnClick;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool m_leftPressed = false;
};

// Colours the control's background with a system colour role (the window
// background, QPalette::Base, or the button face, QPalette::Button).
void SetColor(QWidget* control, QPalette::ColorRole systemColour);

}  // namespace quorlin::ui

