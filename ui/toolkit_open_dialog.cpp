#include "toolkit_open_dialog.h"

namespace quorlin::ui {

TOpenDialog::TOpenDialog(QWidget* parent) : QFileDialog(parent) {
    setOption(QFileDialog::DontUseNativeDialog, true);
    setFileMode(QFileDialog::ExistingFile);
    setAcceptMode(QFileDialog::AcceptOpen);
    connect(this, &QFileDialog::currentChanged, this, [this](const QString& path) {
        m_fileName = path;
        if (OnSelectionChange) OnSelectionChange(this);
    });
}

void TOpenDialog::SetFileName(const QString& name) {
    m_fileName = name;
    selectFile(name);
}

}  // namespace quorlin::ui
