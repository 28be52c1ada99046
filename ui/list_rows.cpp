#include "list_rows.h"

#include <QApplication>
#include <QColor>
#include <QIcon>
#include <QPalette>
#include <QStringList>
#include <QStyle>

#include <cstring>
#include <fstream>
#include <map>

#include "algorithm_names.h"
#include "algorithm_table.h"
#include "check_line.h"
#include "line_attribution.h"
#include "name_quoting.h"
#include "output_line.h"
#include "translation.h"
#include "verdict_words.h"

namespace quorlin::ui {

using check::LineStatus;
using check::UncheckedWhy;

bool IsProblem(const ListRow& row) {
    if (!row.done) return false;
    if (row.verdict.status == LineStatus::Ok) return false;
    return !(row.verdict.status == LineStatus::Missing && row.verdict.ignored);
}

namespace {

QString Reason(const check::LineVerdict& v) {
    switch (v.why) {
    case UncheckedWhy::UnknownTag:
        return ListRowsModel::tr("Quorlin has no %1").arg(QString::fromStdString(v.tag));
    case UncheckedWhy::NoneOfThisLength:
        return ListRowsModel::tr("no algorithm it may be makes a digest of %1 hex digits").arg(v.expected.size());
    case UncheckedWhy::NotSigned: return ListRowsModel::tr("not covered by the signature");
    case UncheckedWhy::NoGoodSignature: return ListRowsModel::tr("no good signature vouches for it");
    case UncheckedWhy::NotVouched: return ListRowsModel::tr("the list's signature does not vouch for it");
    case UncheckedWhy::OnlyWeaker: {
        QStringList captions;
        for (std::size_t row : v.compared) captions << QString::fromUtf8(check::Caption(row));
        return ListRowsModel::tr("matches only as %1, weaker than the usual algorithms of its lengths")
            .arg(captions.join(QStringLiteral(", ")));
    }
    case UncheckedWhy::None: break;
    }
    return {};
}

// "A, B or C" of the rows' captions.
QString Captions(const std::vector<std::size_t>& rows) {
    QStringList captions;
    for (std::size_t row : rows) captions << QString::fromUtf8(check::Caption(row));
    if (captions.size() < 2) return captions.join(QString());
    const QString last = captions.takeLast();
    return ListRowsModel::tr("%1 or %2").arg(captions.join(QStringLiteral(", ")), last);
}

// A line whose algorithm nothing named, that matched under none its length
// allows: it may still be intact under a weaker one only a name allows.
QString UnnamedFailure(const check::LineVerdict& v) {
    QString text = ListRowsModel::tr("FAILED: does not match as %1").arg(Captions(v.compared));
    if (!v.notTried.empty())
        text += ListRowsModel::tr("; not tried as %1, which are weaker: a list named after its algorithm "
                                  "(such as SUMS.%2) is checked with it")
                    .arg(Captions(v.notTried), QString::fromUtf8(check::CliName(v.notTried.back()).data(), static_cast<qsizetype>(check::CliName(v.notTried.back()).size())));
    if (!v.slow.empty())
        text += ListRowsModel::tr("; not tried as %1, which are slow to compute: a list named after its algorithm "
                                  "(such as SUMS.%2) is checked with it")
                    .arg(Captions(v.slow), QString::fromUtf8(check::CliName(v.slow.back()).data(), static_cast<qsizetype>(check::CliName(v.slow.back()).size())));
    return text;
}

// Failures first, then what could not be read or checked, then what passed,
// then what has no verdict yet.
int StatusRank(const ListRow& row) {
    if (!row.done || row.unwritten) return 6;
    switch (row.verdict.status) {
    case LineStatus::Failed: return 0;
    case LineStatus::Missing: return row.verdict.ignored ? 4 : 1;
    case LineStatus::Unreadable: return 2;
    case LineStatus::Unchecked:
    case LineStatus::Misformatted: return 3;
    case LineStatus::Ok: return 5;
    }
    return 6;
}

}  // namespace

QString StatusText(const ListRow& row) {
    if (row.made && row.unwritten) return ListRowsModel::tr("Not listed");
    if (!row.done && row.reading) return row.made ? ListRowsModel::tr("Reading") : ListRowsModel::tr("Checking");
    if (!row.done) return row.stopped ? ListRowsModel::tr("Not checked") : ListRowsModel::tr("Waiting");
    const check::LineVerdict& v = row.verdict;
    // A list just made: its lines were written, nothing was verified.
    if (row.made && v.status == LineStatus::Ok) return ListRowsModel::tr("Listed");
    if (row.made && v.error == 0) return ListRowsModel::tr("Not listed: %1").arg(QString::fromStdString(v.reason));
    switch (v.status) {
    case LineStatus::Ok: return ListRowsModel::tr("OK");
    case LineStatus::Failed:
        if (v.compared.size() < 2 && v.notTried.empty() && v.slow.empty()) return ListRowsModel::tr("FAILED: the file has changed");
        return UnnamedFailure(v);
    case LineStatus::Missing: return v.ignored ? ListRowsModel::tr("Missing (ignored)") : ListRowsModel::tr("Missing");
    case LineStatus::Unreadable:
        return ListRowsModel::tr("Unreadable: %1")
            .arg(v.error != 0 ? QString::fromLocal8Bit(std::strerror(v.error)) : QString::fromStdString(v.reason));
    case LineStatus::Unchecked: return ListRowsModel::tr("Cannot be checked: %1").arg(Reason(v));
    case LineStatus::Misformatted: return ListRowsModel::tr("Cannot be checked: not a checksum line");
    }
    return {};
}

QString ShownName(const std::string& bytes) {
    QString shown;
    std::size_t i = 0;
    while (i < bytes.size()) {
        // The longest run of valid UTF-8 from here.
        const auto c = static_cast<unsigned char>(bytes[i]);
        std::size_t length = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        bool valid = length > 0 && i + length <= bytes.size();
        for (std::size_t k = 1; valid && k < length; ++k)
            valid = (static_cast<unsigned char>(bytes[i + k]) & 0xC0) == 0x80;
        if (valid && length > 1) {
            // Overlong forms and surrogates are not UTF-8 either.
            const QString decoded = QString::fromUtf8(bytes.data() + i, static_cast<qsizetype>(length));
            valid = !decoded.contains(QChar::ReplacementCharacter) && decoded.toUtf8() == QByteArray(bytes.data() + i, static_cast<qsizetype>(length));
        }
        if (valid && c >= 0x20 && c != 0x7F) {
            shown += QString::fromUtf8(bytes.data() + i, static_cast<qsizetype>(length));
            i += length;
        } else {
            shown += QStringLiteral("\\x") + QString::number(c, 16).toUpper().rightJustified(2, QLatin1Char('0'));
            ++i;
        }
    }
    return shown;
}

QString RowDetail(const ListRow& row) {
    // Both digests in one case, the window's, and in one column (the line
    // is in a fixed font, and the two words may differ in length in a
    // language), so that they compare by eye.
    QString expected = ListRowsModel::tr("Expected: %1"), computed = ListRowsModel::tr("Computed: %1");
    const qsizetype width = std::max(expected.indexOf(QLatin1String("%1")), computed.indexOf(QLatin1String("%1")));
    for (QString* label : {&expected, &computed}) {
        const qsizetype at = label->indexOf(QLatin1String("%1"));
        if (at >= 0 && at < width) label->insert(at, QString(width - at, QLatin1Char(' ')));
    }
    QString text = ShownName(row.name) + QLatin1Char('\n') + StatusText(row) + QLatin1Char('\n') +
                   expected.arg(QString::fromStdString(row.expected).toUpper());
    if (row.done && !row.verdict.computed.empty())
        text += QLatin1Char('\n') + computed.arg(QString::fromStdString(row.verdict.computed).toUpper());
    return text;
}

std::string QuorsumLine(const ListRow& row) {
    if (!row.done) return {};
    check::VerdictWords words({});
    std::string line = words.Line(row.verdict).line;
    if (!line.empty()) line.pop_back();
    return line;
}

std::string CopiedText(const std::vector<const ListRow*>& rows, const CopyContext& context, bool withEnd) {
    check::VerdictWords words({});
    words.StartList(context.list, context.listRow, context.unvouched);
    const std::string program = "quorsum: ";
    std::string text;
    check::ListTally tally;
    bool checked = false;  // some row was checked, not made
    for (const ListRow* row : rows) {
        if (!row->done) continue;
        const check::LineVerdict& v = row->verdict;
        if (row->made) {
            // A list just made: the line written for the file, or why none was.
            if (v.status == LineStatus::Ok && row->row) text += check::ListText({{v.name, v.computed}}, *row->row, context.form);
            else text += program + check::QuoteName(v.name) + ": " + (v.error != 0 ? std::strerror(v.error) : v.reason) + "\n";
            continue;
        }
        checked = true;
        const check::Said said = words.Line(v);
        for (const std::string& message : said.messages) text += program + message + "\n";
        text += said.line;
        switch (v.status) {
        case LineStatus::Ok: ++tally.ok; break;
        case LineStatus::Failed: ++tally.failed; break;
        case LineStatus::Missing: tally.missing += v.ignored ? 0 : 1; break;
        case LineStatus::Unreadable: ++tally.unreadable; break;
        case LineStatus::Unchecked: ++tally.unchecked; break;
        case LineStatus::Misformatted: ++tally.misformatted; break;
        }
        tally.properlyFormatted = tally.properlyFormatted || v.status != LineStatus::Misformatted;
    }
    if (withEnd && checked)
        for (const std::string& message : words.EndOfList(tally)) text += program + message + "\n";
    return text;
}

std::string CopiedLines(const ListRow& row, const CopyContext& context) { return CopiedText({&row}, context, false); }

void ListRowsModel::Reset(std::vector<ListRow> rows) {
    beginResetModel();
    m_rows = std::move(rows);
    m_next = 0;
    m_reading = 0;
    m_marked = SIZE_MAX;
    endResetModel();
}

void ListRowsModel::Append(const std::vector<check::LineVerdict>& listed) {
    if (listed.empty()) return;
    const int first = static_cast<int>(m_rows.size());
    beginInsertRows({}, first, first + static_cast<int>(listed.size()) - 1);
    for (const check::LineVerdict& line : listed) {
        ListRow row;
        row.line = line.line;
        row.name = line.name;
        row.expected = line.expected;
        row.row = line.row;
        row.tag = line.tag;
        row.made = m_making;
        m_rows.push_back(std::move(row));
    }
    endInsertRows();
    MarkReading();
}

void ListRowsModel::Apply(const std::vector<check::LineVerdict>& verdicts) {
    std::size_t first = m_rows.size(), last = 0;
    for (const check::LineVerdict& v : verdicts) {
        // Verdicts come in the list's order: the row is at or after the
        // last one found.
        std::size_t i = m_next;
        while (i < m_rows.size() && m_rows[i].line < v.line) ++i;
        if (i == m_rows.size() || m_rows[i].line != v.line) continue;
        ListRow& row = m_rows[i];
        row.done = true;
        row.verdict = v;
        if (v.row) row.row = v.row;
        m_next = i;
        first = std::min(first, i);
        last = std::max(last, i);
    }
    if (first <= last && first < m_rows.size())
        emit dataChanged(index(static_cast<int>(first), 0), index(static_cast<int>(last), ColumnCount - 1));
    // The file being read is the first still waiting: verdicts come in order.
    while (m_reading < m_rows.size() && m_rows[m_reading].done) ++m_reading;
    MarkReading();
}

void ListRowsModel::MarkReading() {
    if (m_reading >= m_rows.size() || m_rows[m_reading].reading || m_rows[m_reading].done || m_rows[m_reading].stopped)
        return;
    // The whole row: each cell's description says its status too.
    const auto changed = [this](std::size_t i) {
        emit dataChanged(index(static_cast<int>(i), 0), index(static_cast<int>(i), ColumnCount - 1));
    };
    if (m_marked < m_rows.size() && m_rows[m_marked].reading) {
        m_rows[m_marked].reading = false;
        changed(m_marked);
    }
    m_rows[m_reading].reading = true;
    m_marked = m_reading;
    changed(m_reading);
}

void ListRowsModel::MarkStopped() {
    for (ListRow& row : m_rows) {
        row.stopped = !row.done;
        row.reading = false;
    }
    if (!m_rows.empty()) emit dataChanged(index(0, Status), index(static_cast<int>(m_rows.size()) - 1, Status));
}

void ListRowsModel::MarkUnwritten() {
    for (ListRow& row : m_rows) row.unwritten = row.made;
    if (!m_rows.empty()) emit dataChanged(index(0, Status), index(static_cast<int>(m_rows.size()) - 1, Status));
}

bool ListRowsModel::Again(std::uintmax_t line) {
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        ListRow& row = m_rows[i];
        if (row.line != line || row.made) continue;
        row.done = row.stopped = false;
        row.verdict = {};
        if (m_marked < m_rows.size()) m_rows[m_marked].reading = false;
        row.reading = true;
        m_marked = i;
        // Verdicts are looked for from here; the row is the one being read.
        m_next = i;
        m_reading = i;
        emit dataChanged(index(static_cast<int>(i), 0), index(static_cast<int>(i), ColumnCount - 1));
        return true;
    }
    return false;
}

const ListRow* ListRowsModel::Reading() const {
    if (m_reading >= m_rows.size() || m_rows[m_reading].done || m_rows[m_reading].stopped) return nullptr;
    return &m_rows[m_reading];
}

int ListRowsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int ListRowsModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ColumnCount; }

QVariant ListRowsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= static_cast<int>(m_rows.size())) return {};
    const ListRow& row = m_rows[static_cast<std::size_t>(index.row())];
    const int column = index.column();
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole) {
        if (column == Name) return ShownName(row.name);
        if (column == Algorithm) return row.row ? QString::fromUtf8(check::Caption(*row.row)) : QString::fromStdString(row.tag);
        return StatusText(row);
    }
    // The whole row, for the tooltip and for a screen reader on any cell.
    if (role == Qt::ToolTipRole || role == Qt::AccessibleDescriptionRole) return RowDetail(row);
    if (role == kSortRole) {
        if (column == Name) return ShownName(row.name);
        if (column == Algorithm) return row.row ? QString::fromUtf8(check::Caption(*row.row)) : QString::fromStdString(row.tag);
        return StatusRank(row);
    }
    if (column != Status || !row.done) return {};
    const LineStatus status = row.verdict.status;
    if (role == Qt::DecorationRole) {
        const QStyle::StandardPixmap icon = status == LineStatus::Ok       ? QStyle::SP_DialogApplyButton
                                            : status == LineStatus::Failed ? QStyle::SP_MessageBoxCritical
                                                                           : QStyle::SP_MessageBoxWarning;
        return QApplication::style()->standardIcon(icon);
    }
    if (role == Qt::ForegroundRole) {
        // Dark enough to read on a light base, bright enough on a dark one.
        const bool dark = QApplication::palette().color(QPalette::Base).lightness() < 128;
        if (status == LineStatus::Ok) return QColor(dark ? QStringLiteral("#7fd47f") : QStringLiteral("#1a6b1a"));
        if (status == LineStatus::Failed) return QColor(dark ? QStringLiteral("#ff8080") : QStringLiteral("#b00000"));
        return QColor(dark ? QStringLiteral("#f0c060") : QStringLiteral("#8a5a00"));
    }
    return {};
}

QVariant ListRowsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    switch (section) {
    case Name: return tr("File");
    case Algorithm: return tr("Algorithm");
    case Status: return tr("Status");
    default: return {};
    }
}

void ProblemsFilter::SetProblemsOnly(bool only) {
    m_only = only;
    invalidateRowsFilter();
}

bool ProblemsFilter::lessThan(const QModelIndex& left, const QModelIndex& right) const {
    const QVariant a = left.data(sortRole()), b = right.data(sortRole());
    if (QVariant::compare(a, b) != QPartialOrdering::Equivalent) return QSortFilterProxyModel::lessThan(left, right);
    // Descending, the sort asks with the two swapped: the list's order
    // either way.
    return sortOrder() == Qt::AscendingOrder ? left.row() < right.row() : left.row() > right.row();
}

bool ProblemsFilter::filterAcceptsRow(int sourceRow, const QModelIndex&) const {
    if (!m_only) return true;
    const auto* model = static_cast<const ListRowsModel*>(sourceModel());
    return IsProblem(model->Rows()[static_cast<std::size_t>(sourceRow)]);
}

}  // namespace quorlin::ui
