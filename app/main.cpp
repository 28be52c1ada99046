// Quorlin's entry: the application object, the main window and the message
// loop, and the last box for an exception nothing else caught.
#include <QMessageBox>

#include <cstdio>
#include <cstdlib>
#include <exception>

#include "main_window.h"
#include "quorlin_config.h"
#include "toolkit_application.h"

using quorlin::ui::Form1;
using quorlin::ui::TApplication;
using quorlin::ui::TForm1;

namespace {

bool HaveDisplay() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && *value != '\0') return true;
    }
    return false;
}

}  // namespace

int main(int, char** argv) {
    if (!HaveDisplay()) {
        std::fputs("quorlin: no display to open the window on (DISPLAY and WAYLAND_DISPLAY are unset).\n", stderr);
        return 0;
    }
    // Wayland lets no program place its window or its message boxes, so the
    // centring and the positioned error box would be lost. Where XWayland
    // offers an X server, the window runs on it, unless the user chose a
    // platform.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM") && qEnvironmentVariableIsSet("WAYLAND_DISPLAY") &&
        !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    // The command line is not read: Qt sees only the program's name.
    int argc = 1;
    char* args[] = {argv[0], nullptr};
    TApplication application(argc, args);
    QApplication::setApplicationName(QStringLiteral("Quorlin"));
    QApplication::setApplicationVersion(QStringLiteral("1.2.0.0"));
    QApplication::setOrganizationDomain(QStringLiteral(QUORLIN_HOST));
    QApplication::setDesktopFileName(QStringLiteral(QUORLIN_APP_ID));
    try {
        application.Title = QStringLiteral("Quorlin 1.2");
        Form1 = new TForm1;
        application.Run(Form1);  // shows the window; returns when it closes
    } catch (const std::exception& e) {
        application.ShowException(QString::fromUtf8(e.what()));
    } catch (...) {
        application.ShowException(QString());
    }
    delete Form1;
    Form1 = nullptr;
    return 0;
}
