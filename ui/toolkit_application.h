// The application object: title, main window, message loop, and the last
// place where an exception escaping an event handler is shown to the user.
#pragma once

#include <QApplication>
#include <QString>

#include <QPointer>

#include <deque>
#include <functional>
#include <memory>

namespace quorlin::ui {

class TApplication : public QApplication {
    Q_OBJECT
public:
    TApplication(int& argc, char** argv);

    // Caption of the standard exception box. Window titles are the windows'
    // own captions; the title is not appended to them.
    QString Title;

    // Shows the main window and runs the message loop until it closes.
    int Run(QWidget* mainForm);

    // Modal box captioned with Title, error icon, OK, showing `message` with
    // the "." rule applied. Tests replace it to observe what would be shown.
    void ShowException(const QString& message);
    std::function<void(const QString& title, const QString& text)> exceptionBox;

    // Dispatches every event. A mouse press reaches a result field's
    // OnMouseActivate before anything else sees it (Qt moves the click focus
    // inside the base class), and an exception thrown by a handler is shown
    // here so the message loop carries on.
    bool notify(QObject* receiver, QEvent* event) override;

    // While held, the user's input to the application's windows (pointer,
    // wheel, keys, touch) is kept back, in order, and handed on once the
    // last hold ends, as a busy program's input waits for it. Everything
    // else (painting, the window manager's messages, timers) is delivered.
    // Holds nest; a modal box shown during a hold suspends it.
    void HoldUserInput();
    void ReleaseUserInput();
    void SuspendHold() { ++m_suspended; }
    void ResumeHold() { --m_suspended; }
    bool HoldingUserInput() const { return m_holdDepth > 0 && m_suspended == 0; }
    // Forgets the input kept back (the window is closing).
    void DropHeldInput() { m_held.clear(); }

private:
    void ReplayHeldInput();

    struct HeldEvent {
        QPointer<QObject> receiver;
        std::unique_ptr<QEvent> event;
    };
    int m_holdDepth = 0;
    int m_suspended = 0;
    std::deque<HeldEvent> m_held;
    const QEvent* m_replaying = nullptr;
};

// Holds the user's input for a scope; Suspended lifts the hold for a scope
// inside it (a modal box needs its input).
class UserInputHold {
public:
    UserInputHold();
    ~UserInputHold();
    UserInputHold(const UserInputHold&) = delete;
    UserInputHold& operator=(const UserInputHold&) = delete;
};
class UserInputHoldSuspended {
public:
    UserInputHoldSuspended();
    ~UserInputHoldSuspended();
    UserInputHoldSuspended(const UserInputHoldSuspended&) = delete;
    UserInputHoldSuspended& operator=(const UserInputHoldSuspended&) = delete;
};

TApplication* Application();

}  // namespace quorlin::ui
