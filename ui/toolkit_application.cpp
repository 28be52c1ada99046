#include "toolkit_application.h"

#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>

#include <exception>

#include "message_boxes.h"
#include "accessible_roles.h"
#include "popup_accessibility.h"
#include "toolkit_controls.h"

namespace quorlin::ui {

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {
    ShowPopupsToScreenReaders();
    InstallAccessibleRoles();
}

TApplication* Application() { return qobject_cast<TApplication*>(QCoreApplication::instance()); }

int TApplication::Run(QWidget* mainForm) {
    mainForm->show();
    return exec();
}

void TApplication::ShowException(const QString& message) {
    const QString text = ExceptionBoxText(message);
    if (exceptionBox) {
        exceptionBox(Title, text);
        return;
    }
    QMessageBox box(QMessageBox::Critical, Title, text, QMessageBox::Ok, activeWindow());
    box.exec();
}

namespace {
// The events a window receives from the user's hands.
bool IsUserInput(QEvent::Type type) {
    switch (type) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TouchCancel:
        case QEvent::TabletPress:
        case QEvent::TabletMove:
        case QEvent::TabletRelease:
            return true;
        default:
            return false;
    }
}
}  // namespace

void TApplication::HoldUserInput() { ++m_holdDepth; }

void TApplication::ReleaseUserInput() {
    if (--m_holdDepth == 0 && !m_held.empty())
        // From the event loop, once the handler that held the input has returned.
        QTimer::singleShot(0, this, [this] { ReplayHeldInput(); });
}

// Hands the kept events on as they came, each as the window system would
// have (spontaneous, through notify). One of them may start a new hold (a
// click on "Calculate"): the rest then wait for its end.
void TApplication::ReplayHeldInput() {
    while (m_holdDepth == 0 && !m_held.empty()) {
        HeldEvent held = std::move(m_held.front());
        m_held.pop_front();
        if (!held.receiver) continue;
        m_replaying = held.event.get();
        notify(held.receiver, held.event.get());
        m_replaying = nullptr;
    }
}

// While input is held the pointer says so: clicks and keys wait. A box shown
// meanwhile takes input, and the pointer over it is the usual one.
UserInputHold::UserInputHold() {
    if (auto* app = Application()) app->HoldUserInput();
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}
UserInputHold::~UserInputHold() {
    QGuiApplication::restoreOverrideCursor();
    if (auto* app = Application()) app->ReleaseUserInput();
}
UserInputHoldSuspended::UserInputHoldSuspended() {
    if (auto* app = Application()) app->SuspendHold();
    QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
}
UserInputHoldSuspended::~UserInputHoldSuspended() {
    QGuiApplication::restoreOverrideCursor();
    if (auto* app = Application()) app->ResumeHold();
}

bool TApplication::notify(QObject* receiver, QEvent* event) {
    try {
        const QEvent::Type type = event->type();
        if (HoldingUserInput() && event != m_replaying) {
            // Input reaches a window first, before any widget sees it.
            if (receiver->isWindowType() && IsUserInput(type)) {
                m_held.push_back({receiver, std::unique_ptr<QEvent>(event->clone())});
                return true;
            }
            // A key's shortcut check runs as it arrives; no shortcut is taken
            // while the key waits.
            if (type == QEvent::ShortcutOverride) {
                event->ignore();
                return false;
            }
        }
        if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) {
            if (auto* edit = qobject_cast<TEdit*>(receiver)) {
                if (edit->OnMouseActivate) edit->OnMouseActivate(edit);
                edit->BeginPress(static_cast<QMouseEvent*>(event)->button());
                struct EndPress {
                    QPointer<TEdit> edit;
                    ~EndPress() {
                        if (edit) edit->EndPress();
                    }
                } end{edit};
                return QApplication::notify(receiver, event);
            }
        }
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        ShowException(QString::fromUtf8(e.what()));
    } catch (...) {
        ShowException(QString());
    }
    return false;
}

}  // namespace quorlin::ui
