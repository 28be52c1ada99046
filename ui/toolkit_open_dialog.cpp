#include "toolkit_open_dialog.h"

#include <QLineEdit>

namespace quorlin::ui {

TOpenDialog::TOpenDialog(QWidget* parent) : QFileDialog(parent) {
    setOption(QFileDialog::DontUseNativeDialog, true);
    // The file need not exist: a typed name is accepted as it stands.
    setFileMode(QFileDialog::AnyFile);
    setAcceptMode(QFileDialog::AcceptOpen);
    connect(this, &QFileDialog::currentChanged, this, [this](const QString& path) {
        // The selection became empty (a folder was entered, a place chosen in
        // the side bar): the last selected item stays the file name.
        if (path.isEmpty()) return;
        m_fileName = path;
        if (OnSelectionChange) OnSelectionChange(this);
    });
}

void TOpenDialog::SetFileName(const QString& name) {
    m_fileName = name;
    if (!name.isEmpty()) {
        selectFile(name);
        return;
    }
    // selectFile("") leaves the name box as it was; empty it, so an earlier
    // name is not offered again.
    if (auto* nameBox = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) nameBox->clear();
}

}  // namespace quorlin::ui
