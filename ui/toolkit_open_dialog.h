// The file chooser behind "Choose...".
#pragma once

#include <QFileDialog>

#include "toolkit_controls.h"

namespace quorlin::ui {

// Qt's own file dialog. FileName follows the item selected in the dialog while
// it is open: every change of the current item sets it and calls
// OnSelectionChange. A name typed into the name box does not change it.
class TOpenDialog : public QFileDialog {
    Q_OBJECT
public:
    explicit TOpenDialog(QWidget* parent = nullptr);
    QString FileName() const { return m_fileName; }
    void SetFileName(const QString& name);
    // Opens the dialog modally; the result is the dialog's own.
    int Execute() { return exec(); }
    Handler OnSelectionChange;

private:
    QString m_fileName;
};

}  // namespace quorlin::ui
