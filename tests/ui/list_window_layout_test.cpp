// The list window's Status column shows a reason whole: it widens for the
// longest one a run gives (up to half the table), instead of cutting it
// in its middle.
#include <gtest/gtest.h>

#include <QHeaderView>
#include <QSignalSpy>
#include <QStyle>
#include <QTableView>
#include <QTest>

#include "list_rows.h"
#include "list_window.h"
#include "temp_dir.h"

namespace quorlin::testing {
namespace {

TEST(ListWindowLayout, TheStatusColumnShowsEachReasonWhole) {
    TempDir dir;
    // A line of an algorithm the list's name rules out: the longest reason
    // of the run.
    dir.Write("a", "a");
    dir.Write("SHA256SUMS", "ca978112ca1bbdcafac231b39a23dc4da786eff8147c4e72b9807785afee48bb  a\n"
                            "0cc175b9c0f1b6a831c399e269772661  a\n");
    ui::ListWindow window;
    window.resize(1000, 500);
    window.show();
    QSignalSpy ended(&window, &ui::ListWindow::RunEnded);
    window.Check((dir.path() / "SHA256SUMS").string());
    ASSERT_TRUE(ended.wait(20000));
    auto* table = window.findChild<QTableView*>();
    ASSERT_NE(table, nullptr);
    int widest = 0;
    for (int row = 0; row < table->model()->rowCount(); ++row) {
        const QString status = table->model()->index(row, ui::ListRowsModel::Status).data().toString();
        widest = std::max(widest, table->fontMetrics().horizontalAdvance(status));
    }
    EXPECT_GT(widest, table->fontMetrics().horizontalAdvance(QStringLiteral("FAILED: the file has changed")))
        << "the case holds a reason longer than the column's first width";
    const int icon = table->style()->pixelMetric(QStyle::PM_SmallIconSize);
    EXPECT_GE(table->columnWidth(ui::ListRowsModel::Status), widest + icon);
}

}  // namespace
}  // namespace quorlin::testing
