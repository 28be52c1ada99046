// New List's choices: the ones last used proposed again, and the lines'
// words naming a tool only where that tool exists (no md2sum).
#include <gtest/gtest.h>

#include <QComboBox>
#include <QRegularExpression>

#include <cstdlib>
#include <string>

#include "algorithm_names.h"
#include "new_list_dialog.h"

namespace quorlin::testing {
namespace {

QComboBox* Combo(QWidget& dialog, const char* name) {
    for (QComboBox* combo : dialog.findChildren<QComboBox*>())
        if (combo->accessibleName() == QLatin1String(name)) return combo;
    return nullptr;
}

TEST(NewListDialog, ProposesTheChoicesLastUsed) {
    ui::NewListDialog dialog(QStringLiteral("/nowhere"));
    check::ListRequest last;
    last.folder = "/tmp/photos";
    last.row = *check::RowByName("md5");
    last.form = check::MadeForm::Bsd;
    dialog.Preset(last);
    const check::ListRequest proposed = dialog.Request();
    EXPECT_EQ(proposed.folder, last.folder);
    EXPECT_EQ(proposed.row, last.row);
    EXPECT_EQ(proposed.form, last.form);
    EXPECT_EQ(proposed.target, "/tmp/photos/MD5SUMS");
}

// Every algorithm's GNU lines: a tool named is one this system has.
TEST(NewListDialog, NamesOnlyToolsThatExist) {
    ui::NewListDialog dialog(QStringLiteral("/tmp"));
    QComboBox* algorithm = Combo(dialog, "Algorithm");
    QComboBox* lines = Combo(dialog, "Lines");
    ASSERT_NE(algorithm, nullptr);
    ASSERT_NE(lines, nullptr);
    int named = 0;
    for (int i = 0; i < algorithm->count(); ++i) {
        algorithm->setCurrentIndex(i);
        const QString gnu = lines->itemText(0);
        const QRegularExpressionMatch tool = QRegularExpression(QStringLiteral("as (\\S+) writes them")).match(gnu);
        if (!tool.hasMatch()) continue;
        ++named;
        const std::string name = tool.captured(1).toStdString();
        EXPECT_EQ(std::system(("command -v '" + name + "' >/dev/null 2>&1").c_str()), 0)
            << algorithm->itemText(i).toStdString() << ": \"" << gnu.toStdString() << "\" names a tool that is not there";
    }
    EXPECT_GE(named, 3) << "md5sum, sha256sum and the like are named";
}

}  // namespace
}  // namespace quorlin::testing
