// Quorlin's entry: the application object, the main window and the message
// loop, and the last box for an exception nothing else caught.
#include <QMessageBox>

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <optional>
#include <string>

#include "quorlin_version.h"
#include "folder_walk.h"
#include "list_recognition.h"
#include "list_signature.h"
#include "list_window.h"
#include "main_window.h"
#include "quorlin_config.h"
#include "toolkit_application.h"
#include "window_translations.h"

using quorlin::ui::Form1;
using quorlin::ui::ListWindow;
using quorlin::ui::TApplication;
using quorlin::ui::TForm1;
using quorlin::ui::WindowTranslations;

namespace {

// The command line's texts in the user's language: its help and messages
// are read before any application object exists.
const WindowTranslations* g_translations = nullptr;
std::string Say(const char* english) {
    return (g_translations ? g_translations->Translate("main", english) : QString::fromUtf8(english)).toLocal8Bit().toStdString();
}

bool HaveDisplay() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && *value != '\0') return true;
    }
    return false;
}

constexpr char kHelp[] = QT_TRANSLATE_NOOP("main",
    "Usage: quorlin [FILE]\n"
    "  or:  quorlin --check LIST\n"
    "  or:  quorlin --make-list FOLDER\n"
    "Open the Quorlin window to compute checksums of a typed text or a file,\n"
    "to verify the files a checksum list names, or to make a list for a folder.\n"
    "\n"
    "With FILE, the window opens with the File source chosen and FILE in its\n"
    "field, as when the file is dropped on it; nothing is calculated until\n"
    "Calculate is pressed. Of several files, the first is taken. When FILE is\n"
    "a checksum list (SHA256SUMS, *.sha256, *.md5, b2sums.txt, *.sfv..., or a\n"
    "small file whose first lines are checksum lines), the list window opens\n"
    "instead and checks every file it names, from the list's folder.\n"
    "\n"
    "      --check LIST        check the files LIST names, whatever its name\n"
    "      --make-list FOLDER  make a checksum list for the files in FOLDER and\n"
    "                          its subfolders\n"
    "      --help     display this help and exit\n"
    "      --version  output version information and exit\n"
    "\n"
    "For checksums in a terminal, see quorsum(1).\n");

constexpr char kVersion[] = "quorlin (Quorlin) " QUORLIN_VERSION "\n";

// Standard output, checked as coreutils checks it: a full disk or a closed
// pipe is an error, not a silent success.
int Print(const std::string& text) {
    if (std::fputs(text.c_str(), stdout) < 0 || std::fflush(stdout) != 0 || std::ferror(stdout)) {
        std::fprintf(stderr, "quorlin: %s\n", Say(QT_TRANSLATE_NOOP("main", "write error")).c_str());
        return 1;
    }
    return 0;
}

struct CommandLine {
    std::optional<int> exitNow;  // --help, --version or a bad option answered
    std::optional<std::string> file;
    bool check = false;     // --check: the file is a checksum list, whatever its name
    bool makeList = false;  // --make-list: the file is a folder to make a list for
};

int Misuse(const std::string& text) {
    std::fprintf(stderr, "quorlin: %s\n%s\n", text.c_str(),
                 Say(QT_TRANSLATE_NOOP("main", "Try 'quorlin --help' for more information.")).c_str());
    return 2;
}

// --help and --version anywhere, "--" before a name that starts with "-";
// the first name is the file, the others are ignored.
CommandLine ReadCommandLine(int argc, char** argv) {
    CommandLine line;
    bool options = true;
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        if (options && std::strcmp(arg, "--") == 0) {
            options = false;
        } else if (options && std::strcmp(arg, "--help") == 0) {
            line.exitNow = Print(Say(kHelp));
            return line;
        } else if (options && std::strcmp(arg, "--version") == 0) {
            line.exitNow = Print(kVersion);
            return line;
        } else if (options && (std::strcmp(arg, "--check") == 0 || std::strcmp(arg, "--make-list") == 0)) {
            (arg[2] == 'c' ? line.check : line.makeList) = true;
        } else if (options && arg[0] == '-' && arg[1] != '\0') {
            std::string text = Say(QT_TRANSLATE_NOOP("main", "unrecognized option '%1'"));
            text.replace(text.find("%1"), 2, arg);
            line.exitNow = Misuse(text);
            return line;
        } else if (!line.file) {
            line.file = arg;
        }
    }
    if (line.check && line.makeList)
        line.exitNow = Misuse(Say(QT_TRANSLATE_NOOP("main", "--check and --make-list cannot be used together")));
    else if ((line.check || line.makeList) && !line.file)
        line.exitNow = Misuse(line.check ? Say(QT_TRANSLATE_NOOP("main", "--check needs a checksum list"))
                                         : Say(QT_TRANSLATE_NOOP("main", "--make-list needs a folder")));
    return line;
}

// The list window for a checksum list: by the user's word, by the list's
// name, or by its first lines.
bool IsList(const CommandLine& line) {
    if (line.check) return true;
    if (!line.file) return false;
    return quorlin::check::NamedLikeAList(*line.file) || quorlin::check::LooksLikeAList(*line.file) ||
           quorlin::check::TargetOfSignature(*line.file).has_value();
}

// `quorlin FOLDER`: the folder's SHA256SUMS checked when it has one, else
// a list made for it, never a folder hashed as a file.
void ForAFolder(CommandLine& line) {
    struct stat info {};
    if (line.check || line.makeList || !line.file || stat(line.file->c_str(), &info) != 0 || !S_ISDIR(info.st_mode))
        return;
    const std::string list = quorlin::check::Joined(*line.file, "SHA256SUMS");
    if (stat(list.c_str(), &info) == 0 && S_ISREG(info.st_mode)) {
        line.file = list;
        line.check = true;
    } else {
        line.makeList = true;
    }
}

}  // namespace

int main(int argc, char** argv) {
    WindowTranslations translations;
    g_translations = &translations;
    CommandLine commandLine = ReadCommandLine(argc, argv);
    if (commandLine.exitNow) return *commandLine.exitNow;
    ForAFolder(commandLine);
    if (!HaveDisplay()) {
        // Nothing was shown, let alone checked: a failure, for a script or a
        // file manager's action that ran it.
        std::fprintf(stderr, "quorlin: %s\n",
                     Say(QT_TRANSLATE_NOOP("main", "no display to open the window on (DISPLAY and WAYLAND_DISPLAY are unset).")).c_str());
        return 1;
    }
    // Wayland lets no program place its window or its message boxes, so the
    // centring and the positioned error box would be lost. Where XWayland
    // offers an X server, the window runs on it, unless the user chose a
    // platform.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM") && qEnvironmentVariableIsSet("WAYLAND_DISPLAY") &&
        !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    // Qt sees only the program's name: a file named like one of its options
    // (-style, -display) is still a file.
    int qtArgc = 1;
    char* args[] = {argv[0], nullptr};
    TApplication application(qtArgc, args);
    translations.Install();
    QApplication::setApplicationName(QStringLiteral("Quorlin"));
    QApplication::setApplicationVersion(QStringLiteral(QUORLIN_VERSION));
    QApplication::setOrganizationDomain(QStringLiteral(QUORLIN_HOST));
    QApplication::setDesktopFileName(QStringLiteral(QUORLIN_APP_ID));
    try {
        application.Title = QStringLiteral(QUORLIN_TITLE);
        if (commandLine.makeList || IsList(commandLine)) {
            ListWindow lists;
            if (commandLine.makeList) {
                // Asked first: cancelled, nothing opens.
                if (!lists.MakeListFor(*commandLine.file)) return 0;
            } else {
                lists.Check(*commandLine.file);
            }
            application.Run(&lists);
            return 0;
        }
        Form1 = new TForm1;
        if (commandLine.file) Form1->DropFileName(QByteArray::fromStdString(*commandLine.file));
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
