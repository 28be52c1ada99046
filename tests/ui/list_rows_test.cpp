// The list window's rows: names shown as a user can read them whatever their
// bytes, the lines Copy gives (quorsum -c's, compared with sha256sum -c's
// own), and the problems filter.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTranslator>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <tuple>
#include <utility>

#include "independent_tools.h"
#include "list_rows.h"

namespace quorlin::ui {
namespace {

using check::LineStatus;

TEST(ListRows, NamesAreShownReadably) {
    struct Case {
        std::string bytes;
        QString shown;
    } cases[] = {
        {"plain.iso", QStringLiteral("plain.iso")},
        {"caf\xC3\xA9 menu.pdf", QString::fromUtf8("caf\xC3\xA9 menu.pdf")},
        {"latin1-caf\xE9.txt", QStringLiteral("latin1-caf\\xE9.txt")},       // not UTF-8: its byte
        {"cut\xC3", QStringLiteral("cut\\xC3")},                             // a sequence cut short
        {"over\xC0\xAFlong", QStringLiteral("over\\xC0\\xAFlong")},          // an overlong '/'
        {"new\nline", QStringLiteral("new\\x0Aline")},                       // a control character
        {"\xF0\x9F\x93\x80 disc", QString::fromUtf8("\xF0\x9F\x93\x80 disc")},  // four bytes
    };
    for (const Case& c : cases) EXPECT_EQ(ShownName(c.bytes), c.shown) << c.bytes;
}

ListRow Done(const std::string& name, LineStatus status, int error = 0, bool ignored = false) {
    ListRow row;
    row.name = name;
    row.done = true;
    row.verdict.name = name;
    row.verdict.status = status;
    row.verdict.error = error;
    row.verdict.ignored = ignored;
    return row;
}

// Copy gives the lines sha256sum -c prints for the same verdicts.
TEST(ListRows, CopiedLinesAreCoreutilsOwn) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("list_rows_" + std::to_string(getpid()));
    fs::create_directories(dir);
    for (const char* name : {"intact", "changed", "gone", "a\\b"}) std::ofstream(dir / name) << name;
    testing::CommandOutput("cd '" + dir.string() + "' && sha256sum intact changed gone 'a\\b' > SUMS && "
                           "echo x >> changed && rm gone");
    const std::string coreutils = [&] {
        std::FILE* pipe = popen(("cd '" + dir.string() + "' && sha256sum -c SUMS 2>/dev/null").c_str(), "r");
        std::string out;
        char buffer[256];
        while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
        pclose(pipe);
        return out;
    }();
    const ListRow rows[] = {Done("intact", LineStatus::Ok), Done("changed", LineStatus::Failed),
                            Done("gone", LineStatus::Missing, ENOENT), Done("a\\b", LineStatus::Ok)};
    std::string copied;
    for (const ListRow& row : rows) copied += QuorsumLine(row) + "\n";
    EXPECT_EQ(copied, coreutils);
    fs::remove_all(dir);

    EXPECT_EQ(QuorsumLine(Done("x", LineStatus::Missing, ENOENT, true)), "") << "an ignored missing file";
    EXPECT_EQ(QuorsumLine(Done("x", LineStatus::Misformatted)), "");
    EXPECT_EQ(QuorsumLine(ListRow{}), "") << "a row still waiting";
}

// What the table's columns cut is said whole by the row's detail and
// tooltip: a long name, the status with its reason, both digests.
TEST(ListRows, TheDetailSaysTheRowWhole) {
    const std::string name = std::string(100, 'n') + ".iso";
    ListRow row = Done(name, LineStatus::Unreadable, ENOENT);
    row.expected = "ab12";
    const QString detail = RowDetail(row);
    EXPECT_TRUE(detail.contains(QString::fromStdString(name))) << detail.toStdString();
    EXPECT_TRUE(detail.contains(StatusText(row))) << detail.toStdString();
    EXPECT_TRUE(StatusText(row).contains(QString::fromLocal8Bit(std::strerror(ENOENT))));
    EXPECT_TRUE(detail.contains(QStringLiteral("AB12"))) << "both digests in the window's case";
    row = Done(name, LineStatus::Failed);
    row.verdict.computed = "cd34";
    EXPECT_TRUE(RowDetail(row).contains(QStringLiteral("CD34")));
    ListRowsModel model;
    model.Reset({row});
    EXPECT_EQ(model.data(model.index(0, ListRowsModel::Name), Qt::ToolTipRole).toString(), RowDetail(row));
}

// The expected and computed digests line up under each other, in English
// and in German ("Erwartet:", "Berechnet:"), for the eye to compare.
TEST(ListRows, TheDigestsLineUpInEveryLanguage) {
    ListRow row = Done("a.iso", LineStatus::Failed);
    row.expected = "ab12";
    row.verdict.computed = "cd34";
    const auto columns = [](const QString& detail) {
        const QStringList lines = detail.split(QLatin1Char('\n'));
        return std::make_pair(lines.value(2).indexOf(QLatin1String("AB12")), lines.value(3).indexOf(QLatin1String("CD34")));
    };
    auto [expected, computed] = columns(RowDetail(row));
    EXPECT_GT(expected, 0);
    EXPECT_EQ(expected, computed) << "in English";
    QTranslator german;
    ASSERT_TRUE(german.load(QStringLiteral("quorlin_de"), QStringLiteral(QUORLIN_TRANSLATIONS_DIR)));
    QCoreApplication::installTranslator(&german);
    const QString detail = RowDetail(row);
    std::tie(expected, computed) = columns(detail);
    QCoreApplication::removeTranslator(&german);
    EXPECT_TRUE(detail.contains(QLatin1String("Berechnet"))) << detail.toStdString();
    EXPECT_GT(expected, 0);
    EXPECT_EQ(expected, computed) << detail.toStdString();
}

// Sorted by status either way, rows of one status keep the list's order.
TEST(ListRows, TiesKeepTheListsOrder) {
    std::vector<ListRow> rows;
    const LineStatus statuses[] = {LineStatus::Ok, LineStatus::Failed, LineStatus::Ok, LineStatus::Missing,
                                   LineStatus::Ok, LineStatus::Failed, LineStatus::Ok};
    for (std::size_t i = 0; i < std::size(statuses); ++i) {
        rows.push_back(Done("f" + std::to_string(i), statuses[i]));
        rows.back().line = i + 1;
    }
    ListRowsModel model;
    model.Reset(rows);
    ProblemsFilter filter;
    filter.setSourceModel(&model);
    filter.setSortRole(kSortRole);
    for (const Qt::SortOrder order : {Qt::AscendingOrder, Qt::DescendingOrder}) {
        filter.sort(ListRowsModel::Status, order);
        std::vector<std::string> ok, failed;
        for (int r = 0; r < filter.rowCount(); ++r) {
            const std::string name = filter.index(r, ListRowsModel::Name).data().toString().toStdString();
            const QString status = filter.index(r, ListRowsModel::Status).data().toString();
            if (status == QLatin1String("OK")) ok.push_back(name);
            else if (status.startsWith(QLatin1String("FAILED"))) failed.push_back(name);
        }
        EXPECT_EQ(ok, (std::vector<std::string>{"f0", "f2", "f4", "f6"})) << order;
        EXPECT_EQ(failed, (std::vector<std::string>{"f1", "f5"})) << order;
    }
}

// A list just made says its lines are listed, not OK, and why a file is
// not in it.
TEST(ListRows, AMadeListSaysListed) {
    ListRow listed = Done("a", LineStatus::Ok);
    listed.made = true;
    EXPECT_EQ(StatusText(listed), QStringLiteral("Listed"));
    ListRow left = Done("new\nline", LineStatus::Unreadable);
    left.made = true;
    left.verdict.reason = "an SFV line cannot hold a name with a newline";
    EXPECT_EQ(StatusText(left), QStringLiteral("Not listed: an SFV line cannot hold a name with a newline"));
    ListRow unreadable = Done("b", LineStatus::Unreadable, EACCES);
    unreadable.made = true;
    EXPECT_TRUE(StatusText(unreadable).startsWith(QStringLiteral("Unreadable: ")));
}

TEST(ListRows, ProblemsOnlyHidesWhatIsOk) {
    ListRowsModel model;
    std::vector<ListRow> rows{Done("ok", LineStatus::Ok), Done("bad", LineStatus::Failed),
                              Done("ignored", LineStatus::Missing, ENOENT, true), ListRow{},
                              Done("odd", LineStatus::Unchecked)};
    model.Reset(rows);
    ProblemsFilter filter;
    filter.setSourceModel(&model);
    EXPECT_EQ(filter.rowCount(), 5);
    filter.SetProblemsOnly(true);
    ASSERT_EQ(filter.rowCount(), 2);
    EXPECT_EQ(filter.index(0, ListRowsModel::Name).data().toString(), QStringLiteral("bad"));
    EXPECT_EQ(filter.index(1, ListRowsModel::Name).data().toString(), QStringLiteral("odd"));
    // A verdict arriving shows its row at once.
    check::LineVerdict late;
    late.line = 0;
    late.status = LineStatus::Failed;
    model.Reset({ListRow{}});
    model.Apply({late});
    EXPECT_EQ(filter.rowCount(), 1);
}

}  // namespace
}  // namespace quorlin::ui
