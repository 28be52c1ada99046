// "New List": which folder, which algorithm, which form of line, and which
// file the list is written to. Asks before replacing a file.
#pragma once

#include <QDialog>

#include <optional>
#include <string>

#include "list_making.h"

class QComboBox;
class QLineEdit;

namespace quorlin::ui {

class NewListDialog : public QDialog {
    Q_OBJECT
public:
    explicit NewListDialog(const QString& folder, QWidget* parent = nullptr);

    // What the user chose, once accepted.
    check::ListRequest Request() const;
    // The choices of a list made before: its folder, algorithm and lines;
    // the file is proposed anew for them.
    void Preset(const check::ListRequest& request);

    void accept() override;

private:
    void ProposeFile();
    void ChooseFolder();
    void ChooseFile();
    void UpdateForms();

    QLineEdit* m_folder = nullptr;
    QComboBox* m_algorithm = nullptr;
    QComboBox* m_form = nullptr;
    QLineEdit* m_file = nullptr;
    QString m_proposed;  // the file name last proposed: replaced while the user has not typed another
};

// The file name proposed for a list: "SHA256SUMS", "MD5SUMS", or the
// folder's name with ".sfv" for an SFV list.
QString ProposedListName(std::size_t row, check::MadeForm form, const QString& folder);

}  // namespace quorlin::ui
