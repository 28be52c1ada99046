#include "toolkit_application.h"

#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>

#include <exception>

#include "message_boxes.h"
#include "toolkit_controls.h"

namespace quorlin::ui {

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {}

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

bool TApplication::notify(QObject* receiver, QEvent* event) {
    try {
        const QEvent::Type type = event->type();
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
