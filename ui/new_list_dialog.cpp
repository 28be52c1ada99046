#include "new_list_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include "algorithm_catalogue.h"
#include "algorithm_names.h"
#include "algorithm_table.h"

namespace quorlin::ui {

namespace {

// Every algorithm quorsum makes lists with, SHA-256 first: the one
// download pages publish.
std::vector<std::size_t> ListAlgorithms() {
    std::vector<std::size_t> rows{*check::RowByName("sha256")};
    for (std::size_t row = 0; row < kRowCount; ++row)
        if (!check::IsSumRow(row) && row != rows.front()) rows.push_back(row);
    return rows;
}

}  // namespace

QString ProposedListName(std::size_t row, check::MadeForm form, const QString& folder) {
    if (form == check::MadeForm::Sfv) {
        const QString base = QFileInfo(QDir::cleanPath(folder)).fileName();
        return (base.isEmpty() ? QStringLiteral("checksums") : base) + QStringLiteral(".sfv");
    }
    return QString::fromUtf8(check::CliName(row).data(), static_cast<qsizetype>(check::CliName(row).size())).toUpper() +
           QStringLiteral("SUMS");
}

NewListDialog::NewListDialog(const QString& folder, QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("New Checksum List"));
    auto* form = new QFormLayout;

    // A path field with its label (whose mnemonic moves to the field) and
    // its Browse button, named for a screen reader by what they show. The
    // button is never the default: Return in the field means Create.
    const auto pathRow = [form](const QString& label, QLineEdit* field, const QString& name, const QString& browseName) {
        field->setAccessibleName(name);
        auto* caption = new QLabel(label);
        caption->setBuddy(field);
        auto* browse = new QPushButton(tr("Browse..."));
        browse->setAccessibleName(browseName);
        browse->setAutoDefault(false);
        auto* row = new QHBoxLayout;
        row->addWidget(field, 1);
        row->addWidget(browse);
        form->addRow(caption, row);
        return browse;
    };
    m_folder = new QLineEdit(folder);
    QPushButton* browseFolder = pathRow(tr("&Folder:"), m_folder, tr("Folder"), tr("Browse... for the folder"));

    m_algorithm = new QComboBox;
    m_algorithm->setAccessibleName(tr("Algorithm"));
    for (std::size_t row : ListAlgorithms()) m_algorithm->addItem(QString::fromUtf8(check::Caption(row)), QVariant::fromValue(row));
    form->addRow(tr("&Algorithm:"), m_algorithm);

    m_form = new QComboBox;
    m_form->setAccessibleName(tr("Lines"));
    form->addRow(tr("&Lines:"), m_form);

    m_file = new QLineEdit;
    QPushButton* browseFile = pathRow(tr("List f&ile:"), m_file, tr("List file"), tr("Browse... for the list file"));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel);
    QPushButton* create = buttons->addButton(tr("&Create"), QDialogButtonBox::AcceptRole);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    // Made the default once it is the dialog's: Return in any field means
    // Create (set earlier, the dialog never learns of it, and Return went to
    // another button).
    create->setDefault(true);
    buttons->button(QDialogButtonBox::Cancel)->setAutoDefault(false);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(browseFolder, &QPushButton::clicked, this, &NewListDialog::ChooseFolder);
    connect(browseFile, &QPushButton::clicked, this, &NewListDialog::ChooseFile);
    connect(m_algorithm, &QComboBox::currentIndexChanged, this, [this] {
        UpdateForms();
        ProposeFile();
    });
    connect(m_form, &QComboBox::currentIndexChanged, this, &NewListDialog::ProposeFile);
    connect(m_folder, &QLineEdit::textEdited, this, &NewListDialog::ProposeFile);
    UpdateForms();
    ProposeFile();
    resize(560, sizeHint().height());
}

void NewListDialog::Preset(const check::ListRequest& request) {
    m_folder->setText(QString::fromLocal8Bit(request.folder.c_str()));
    const int algorithm = m_algorithm->findData(QVariant::fromValue(request.row));
    if (algorithm >= 0) m_algorithm->setCurrentIndex(algorithm);
    UpdateForms();
    const int form = m_form->findData(static_cast<int>(request.form));
    if (form >= 0) m_form->setCurrentIndex(form);
    ProposeFile();
}

// GNU lines as sha256sum writes them, BSD lines as --tag writes them, and
// SFV for CRC32, the form its lists take.
void NewListDialog::UpdateForms() {
    const auto row = m_algorithm->currentData().value<std::size_t>();
    const auto previous = m_form->currentData();
    m_form->blockSignals(true);
    m_form->clear();
    // The tool named only where there is one: md5sum, sha256sum, b2sum,
    // b3sum; no md2sum or panamasum.
    const std::string tool = check::PeerTool(row);
    if (check::RowOf(row).lineForm != LineForm::BsdOnly)
        m_form->addItem(!tool.empty() ? tr("GNU lines, as %1 writes them").arg(QString::fromStdString(tool))
                                      : tr("GNU lines: digest  name"),
                        static_cast<int>(check::MadeForm::Gnu));
    m_form->addItem(tr("BSD lines: %1 (name) = digest").arg(QString::fromUtf8(check::BsdTag(row).data())),
                    static_cast<int>(check::MadeForm::Bsd));
    if (row == check::SfvRow()) m_form->addItem(tr("SFV"), static_cast<int>(check::MadeForm::Sfv));
    const int again = m_form->findData(previous);
    m_form->setCurrentIndex(again >= 0 ? again : 0);
    m_form->blockSignals(false);
}

void NewListDialog::ProposeFile() {
    const check::ListRequest request = Request();
    const QString name = ProposedListName(request.row, request.form, m_folder->text());
    const QString current = m_file->text();
    // Proposed anew while the user has not chosen a file of their own.
    if (current.isEmpty() || current == m_proposed) {
        m_proposed = QDir(m_folder->text()).filePath(name);
        m_file->setText(m_proposed);
    }
}

void NewListDialog::ChooseFolder() {
    const QString folder = QFileDialog::getExistingDirectory(this, tr("Folder to List"), m_folder->text());
    if (folder.isEmpty()) return;
    m_folder->setText(folder);
    ProposeFile();
}

void NewListDialog::ChooseFile() {
    // Replacing is asked about once, on Create.
    const QString file = QFileDialog::getSaveFileName(this, tr("Save the List As"), m_file->text(), QString(), nullptr,
                                                      QFileDialog::DontConfirmOverwrite);
    if (!file.isEmpty()) m_file->setText(file);
}

check::ListRequest NewListDialog::Request() const {
    check::ListRequest request;
    request.folder = QDir::cleanPath(m_folder->text()).toStdString();
    request.row = m_algorithm->currentData().value<std::size_t>();
    request.form = static_cast<check::MadeForm>(m_form->currentData().toInt());
    request.target = m_file->text().toStdString();
    return request;
}

void NewListDialog::accept() {
    const QFileInfo folder(m_folder->text());
    if (m_folder->text().isEmpty() || !folder.isDir()) {
        QMessageBox::warning(this, windowTitle(), tr("\"%1\" is not a folder.").arg(m_folder->text()));
        return;
    }
    const QFileInfo file(m_file->text());
    if (m_file->text().isEmpty() || file.isDir()) {
        QMessageBox::warning(this, windowTitle(), tr("Choose the file the list is written to."));
        return;
    }
    if (file.exists() &&
        QMessageBox::question(this, windowTitle(),
                              tr("A file named \"%1\" already exists. Do you want to replace it?").arg(file.fileName()),
                              QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
        return;
    QDialog::accept();
}

}  // namespace quorlin::ui
