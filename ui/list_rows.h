// The rows of the list window: one per line of the checksum list that is not
// a comment or blank, with the verdict the checking core gave it. A model
// over plain rows, so that a list of a hundred thousand lines opens at once
// and scrolls as fast as a short one.
#pragma once

#include <QAbstractTableModel>
#include <QSortFilterProxyModel>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "list_check.h"
#include "list_making.h"

namespace quorlin::ui {

struct ListRow {
    std::uintmax_t line = 0;  // in the list, from 1
    std::string name;         // as listed: its bytes
    std::string expected;     // as listed
    std::optional<std::size_t> row;  // the algorithm, once known
    bool done = false;               // false: waiting
    bool stopped = false;            // not done, and never will be: the run ended without it
    bool reading = false;            // not done: its file is the one being read
    std::string tag;                 // a tag no algorithm here has ("ED2K")
    bool made = false;               // a line of a list just made: listed, not verified
    bool unwritten = false;          // made, but the list was not written (stopped, or it failed)
    check::LineVerdict verdict;
};

// Whether a finished row is a problem: anything but OK (a missing file the
// user chose to ignore aside).
bool IsProblem(const ListRow& row);

// The status in words, as the Status column and a screen reader say it.
QString StatusText(const ListRow& row);

// A name as it is shown: UTF-8 as it stands, any other byte as \xNN.
QString ShownName(const std::string& bytes);

// Everything a row says, whole, in lines: its name, its status with the
// reason, the digests listed and computed. The row's tooltip and the line
// under the table, where the table's columns cut the name and the status.
QString RowDetail(const ListRow& row);

// The line quorsum -c prints for a row (without its newline); empty for the
// rows it prints none for.
std::string QuorsumLine(const ListRow& row);

// What quorsum -c LIST prints for these rows, on both its outputs, each
// line ended, in the core's words (VerdictWords): the verdict line, the
// message before it ("quorsum: NAME: No such file or directory"), or the
// message alone for a line that could not be checked; with `withEnd`, then
// what -c ends the list with ("quorsum: WARNING: ..."). A row of a list
// just made gives the line written for it. Bytes as they are: a name that
// is not UTF-8 stays as it is listed.
struct CopyContext {
    std::string list;                    // the list as messages name it
    std::optional<std::size_t> listRow;  // the algorithm the list's name names
    check::MadeForm form = check::MadeForm::Gnu;  // of a list just made
    const char* unvouched = "";          // why no line of it is vouched for (UnvouchedReason), if so
};
std::string CopiedText(const std::vector<const ListRow*>& rows, const CopyContext& context, bool withEnd);
// One row's.
std::string CopiedLines(const ListRow& row, const CopyContext& context);

class ListRowsModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { Name, Algorithm, Status, ColumnCount };

    explicit ListRowsModel(QObject* parent = nullptr) : QAbstractTableModel(parent) {}

    // The list's lines, all waiting.
    void Reset(std::vector<ListRow> rows);
    // Lines as the checker read them, waiting, after the rows there are.
    void Append(const std::vector<check::LineVerdict>& listed);
    // Verdicts, in the order of the list: each finds its row by line number.
    void Apply(const std::vector<check::LineVerdict>& verdicts);

    // The run ended: the rows still waiting (it was stopped, or the list
    // could not be read) are told as not checked.
    void MarkStopped();
    // The rows that come next are the lines of a list being made.
    void SetMaking(bool making) { m_making = making; }
    // A list being made was not written: none of its rows is listed.
    void MarkUnwritten();
    // The row of list line `line` waits again, to be checked once more;
    // false when there is no such row.
    bool Again(std::uintmax_t line);
    // The row being read: the first one still waiting.
    const ListRow* Reading() const;

    const std::vector<ListRow>& Rows() const { return m_rows; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    void MarkReading();

    std::vector<ListRow> m_rows;
    std::size_t m_next = 0;  // verdicts come in order: where the search for the next one starts
    std::size_t m_reading = 0;  // the first row still waiting: the file being read
    std::size_t m_marked = SIZE_MAX;  // the row marked as being read
    bool m_making = false;
};

// The order a column sorts by: names and algorithms by what they show,
// statuses by how much they matter (a failure first), the list's order
// between rows of one status.
inline constexpr int kSortRole = Qt::UserRole;

// "Show problems only".
class ProblemsFilter : public QSortFilterProxyModel {
    Q_OBJECT
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;
    void SetProblemsOnly(bool only);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    // Rows tied on the column sorted by keep the list's order.
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    bool m_only = false;
};

// Reads the list's lines as the checker will number them: every line that
// is not a comment or blank becomes a row. Nothing when it cannot be read.


}  // namespace quorlin::ui
