// The application object: title, main window, message loop, and the last
// place where an exception escaping an event handler is shown to the user.
#pragma once

#include <QApplication>
#include <QString>

#include <functional>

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
};

TApplication* Application();

}  // namespace quorlin::ui
