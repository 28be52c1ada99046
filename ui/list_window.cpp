#include "list_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

#include <cstring>

#include "calculation_run.h"
#include "list_rows.h"
#include "list_run.h"
#include "new_list_dialog.h"

namespace quorlin::ui {

namespace {

constexpr int kProgressSteps = 1000;
constexpr qint64 kListMeasuredFirst = 64 * 1024;  // bytes of list: some 700 lines

// "1 file", "3 files": English plurals without a translation loaded.
QString Files(std::uint64_t n) {
    return n == 1 ? ListWindow::tr("1 file") : ListWindow::tr("%1 files").arg(n);
}

// A path as people read it: the home folder as "~".
QString Readable(const QString& path) {
    const QString absolute = QFileInfo(path).absoluteFilePath();
    const QString home = QDir::homePath();
    if (home.size() > 1 && absolute.startsWith(home + QLatin1Char('/')))
        return QStringLiteral("~") + absolute.mid(home.size());
    return QDir::toNativeSeparators(absolute);
}

QString Size(std::uint64_t bytes) { return QLocale().formattedDataSize(static_cast<qint64>(bytes)); }

// "1 min 20 s", "5 s": the time left, said as people say it.
QString Duration(double seconds) {
    const auto whole = static_cast<long long>(seconds + 0.5);
    if (whole >= 3600) return ListWindow::tr("%1 h %2 min").arg(whole / 3600).arg(whole % 3600 / 60);
    if (whole >= 60) return ListWindow::tr("%1 min %2 s").arg(whole / 60).arg(whole % 60);
    return ListWindow::tr("%1 s").arg(whole);
}

}  // namespace

// The table of rows: one line a row, each as high as the font, the name
// column taking what the others leave.
void ListWindow::MakeTable() {
    m_table = new QTableView;
    m_table->setModel(m_filter);
    m_table->setAccessibleName(tr("Files"));
    // Tab goes on to the next control, as in any form; the arrows move
    // between rows.
    m_table->setTabKeyNavigation(false);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setShowGrid(false);
    m_table->setWordWrap(false);
    // A long name loses its middle, not its end (the ".iso"); the row's
    // tooltip and the line under the table say it whole.
    m_table->setTextElideMode(Qt::ElideMiddle);
    m_table->verticalHeader()->hide();
    // Every row as high as the font: the view need not measure a hundred
    // thousand of them.
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_table->verticalHeader()->setDefaultSectionSize(m_table->fontMetrics().height() + 6);
    m_table->horizontalHeader()->setSectionResizeMode(ListRowsModel::Name, QHeaderView::Stretch);
    m_table->horizontalHeader()->setSectionResizeMode(ListRowsModel::Algorithm, QHeaderView::Interactive);
    m_table->horizontalHeader()->setSectionResizeMode(ListRowsModel::Status, QHeaderView::Interactive);
    m_table->setColumnWidth(ListRowsModel::Algorithm, 110);
    m_table->setColumnWidth(ListRowsModel::Status, 230);
}

ListWindow::ListWindow(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_DeleteOnClose, false);
    setWindowTitle(tr("Checksum List - Quorlin"));
    m_model = new ListRowsModel(this);
    m_filter = new ProblemsFilter(this);
    m_filter->setSourceModel(m_model);
    m_filter->setDynamicSortFilter(true);

    m_heading = new QLabel;
    m_heading->setTextFormat(Qt::PlainText);
    m_heading->setWordWrap(true);
    MakeTable();

    m_detail = new QLabel;
    m_detail->setAccessibleDescription(tr("Selected file"));
    m_detail->setTextFormat(Qt::PlainText);
    m_detail->setWordWrap(true);
    // A name longer than the window widens nothing: it is cut on screen and
    // read whole by a screen reader, and its row's tooltip.
    m_detail->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_detail->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_detail->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));

    m_progress = new QProgressBar;
    m_progress->setAccessibleName(tr("Progress"));
    m_progress->setRange(0, kProgressSteps);
    m_progressText = new QLabel;
    m_progressText->setAccessibleDescription(tr("Progress"));
    m_progressText->setTextFormat(Qt::PlainText);

    // Its text is what a screen reader says; the description tells what it is.
    m_summary = new QLabel;
    m_summary->setAccessibleDescription(tr("Summary"));
    m_summary->setTextFormat(Qt::PlainText);
    QFont bold = m_summary->font();
    bold.setBold(true);
    m_summary->setFont(bold);

    m_problemsOnly = new QCheckBox(tr("Show &problems only"));
    m_newList = new QPushButton(tr("&New List..."));
    m_copy = new QPushButton(tr("&Copy"));
    m_copy->setToolTip(tr("Copy the results as quorsum -c prints them"));
    m_again = new QPushButton(tr("Check &Again"));
    m_stop = new QPushButton(tr("&Stop"));
    m_close = new QPushButton(tr("Cl&ose"));

    auto* progressRow = new QHBoxLayout;
    progressRow->addWidget(m_progress, 1);
    progressRow->addWidget(m_stop);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_problemsOnly);
    buttons->addStretch(1);
    buttons->addWidget(m_newList);
    buttons->addWidget(m_copy);
    buttons->addWidget(m_again);
    buttons->addWidget(m_close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_heading);
    layout->addWidget(m_table, 1);
    layout->addWidget(m_detail);
    layout->addWidget(m_summary);
    layout->addLayout(progressRow);
    layout->addWidget(m_progressText);
    layout->addLayout(buttons);
    Connect();
    SetRunning(false);
    resize(820, 560);
}

// What each control does.
void ListWindow::Connect() {
    // Escape and Ctrl+W close the window, as a dialog-like window's keys do;
    // a run is stopped by the close.
    for (const QKeySequence& keys : {QKeySequence(Qt::Key_Escape), QKeySequence(QKeySequence::Close)})
        connect(new QShortcut(keys, this), &QShortcut::activated, this, &QWidget::close);
    m_poll = new QTimer(this);
    m_poll->setInterval(static_cast<int>(kBreathInterval.count()) * 3);
    connect(m_poll, &QTimer::timeout, this, &ListWindow::Poll);
    connect(m_stop, &QPushButton::clicked, this, [this] {
        m_stopped = true;
        if (m_run) m_run->Cancel();
    });
    connect(m_again, &QPushButton::clicked, this, [this] {
        if (!m_listPath.empty()) Check(m_listPath);
    });
    connect(m_copy, &QPushButton::clicked, this, &ListWindow::CopyLines);
    connect(m_newList, &QPushButton::clicked, this, &ListWindow::NewList);
    connect(m_close, &QPushButton::clicked, this, &QWidget::close);
    connect(m_problemsOnly, &QCheckBox::toggled, m_filter, &ProblemsFilter::SetProblemsOnly);
    connect(m_table->selectionModel(), &QItemSelectionModel::currentChanged, this, &ListWindow::ShowDetail);
    connect(m_model, &QAbstractItemModel::dataChanged, this, &ListWindow::ShowDetail);
}

ListWindow::~ListWindow() = default;

void ListWindow::SetRunning(bool running) {
    m_stop->setEnabled(running);
    m_again->setEnabled(!running && !m_listPath.empty());
    m_newList->setEnabled(!running);
    m_progress->setVisible(running);
    m_stop->setVisible(running);
    m_progressText->setVisible(running);
}

void ListWindow::Check(const std::string& listPath) {
    m_run.reset();  // a run still going is cancelled and waited for
    m_listPath = listPath;
    m_making = false;
    m_stopped = false;
    const QString shown = QString::fromLocal8Bit(listPath.c_str());
    m_title = tr("%1 - Quorlin").arg(QFileInfo(shown).fileName());
    setWindowTitle(m_title);
    m_heading->setText(tr("Checking the files listed in %1").arg(Readable(shown)));
    // The rows come from the checker as it reads the list, each before its
    // verdict. A short list's files are measured first, for progress over
    // bytes (a few large downloads); a long one's progress counts files,
    // sparing a look at each file before it is read.
    m_model->Reset({});
    m_run = std::make_unique<ListRun>(WakeUp());
    m_run->StartCheck(listPath, QFileInfo(shown).size() <= kListMeasuredFirst);
    SetRunning(true);
    UpdateSummary();
    m_poll->start();
}

bool ListWindow::MakeListFor(const std::string& folder) {
    NewListDialog dialog(QString::fromLocal8Bit(folder.c_str()), isVisible() ? this : nullptr);
    if (dialog.exec() != QDialog::Accepted) return false;
    StartMaking(dialog.Request());
    return true;
}

void ListWindow::NewList() {
    const QString folder = m_listPath.empty() ? QDir::currentPath()
                                              : QFileInfo(QString::fromLocal8Bit(m_listPath.c_str())).absolutePath();
    MakeListFor(folder.toStdString());
}

void ListWindow::StartMaking(const check::ListRequest& request) {
    m_run.reset();
    m_request = request;
    m_making = true;
    m_stopped = false;
    m_listPath.clear();
    const QString target = QString::fromLocal8Bit(request.target.c_str());
    m_title = tr("%1 - Quorlin").arg(QFileInfo(target).fileName());
    setWindowTitle(m_title);
    m_heading->setText(tr("Making %1 for the files in %2")
                           .arg(Readable(target), Readable(QString::fromLocal8Bit(request.folder.c_str()))));
    m_model->Reset({});
    m_run = std::make_unique<ListRun>(WakeUp());
    m_run->StartMake(request);
    SetRunning(true);
    UpdateSummary();
    m_poll->start();
}

std::function<void()> ListWindow::WakeUp() {
    // Queued to this window's thread; dropped if the window is gone.
    QPointer<ListWindow> self(this);
    return [self] { QMetaObject::invokeMethod(self.data(), [self] { if (self) self->Poll(); }, Qt::QueuedConnection); };
}

void ListWindow::Poll() {
    if (!m_run) return;
    const bool finished = m_run->Finished();
    if (!m_making) {
        const ListRun::Updates updates = m_run->TakeUpdates();
        m_model->Append(updates.listed);
        m_model->Apply(updates.verdicts);
    }
    ShowProgress();
    UpdateSummary();
    if (finished) EndRun();
}

void ListWindow::EndRun() {
    m_poll->stop();
    setWindowTitle(m_title);
    if (!m_making) m_model->MarkStopped();
    if (m_making) {
        const auto& made = m_run->Made();
        if (made && made->written) {
            // The list just written, every row of it OK: the same rows a
            // check of it would give, without reading every file again.
            std::vector<ListRow> rows;
            rows.reserve(made->entries.size());
            std::uintmax_t line = 0;
            for (const check::MadeEntry& entry : made->entries) {
                ListRow row;
                row.line = ++line;
                row.name = entry.name;
                row.expected = entry.digest;
                row.row = m_request.row;
                row.done = true;
                row.made = true;
                row.verdict.line = row.line;
                row.verdict.name = entry.name;
                row.verdict.status = check::LineStatus::Ok;
                row.verdict.row = m_request.row;
                row.verdict.expected = row.verdict.computed = entry.digest;
                rows.push_back(std::move(row));
            }
            // Files that could not be read are not in the list: shown, so the
            // user knows the list is not the whole folder.
            for (const check::MadeProblem& problem : made->problems) {
                ListRow row;
                row.name = problem.path;
                row.done = true;
                row.made = true;
                row.verdict.name = problem.path;
                row.verdict.status = check::LineStatus::Unreadable;
                row.verdict.error = problem.error;
                row.verdict.reason = problem.reason;
                rows.push_back(std::move(row));
            }
            m_model->Reset(std::move(rows));
            m_listPath = m_request.target;
        }
    }
    SetRunning(false);
    UpdateSummary();
    emit RunEnded();
}

void ListWindow::ShowProgress() {
    const ListRun::Progress p = m_run->Now();
    const double seconds = std::chrono::duration<double>(p.elapsed).count();
    QString text;
    if (p.sizesKnown && p.bytesExpected > 0) {
        m_progress->setRange(0, kProgressSteps);
        m_progress->setValue(static_cast<int>(kProgressSteps * static_cast<double>(p.bytesDone) / static_cast<double>(p.bytesExpected)));
        text = tr("%1 of %2").arg(Size(p.bytesDone), Size(p.bytesExpected));
        if (p.bytesDone > 0 && seconds > 1)
            text += tr(", about %1 left")
                        .arg(Duration(seconds * static_cast<double>(p.bytesExpected - std::min(p.bytesDone, p.bytesExpected)) /
                                      static_cast<double>(p.bytesDone)));
    } else if (!m_making && !m_model->Rows().empty()) {
        // Files of a long list: their count is the list's.
        const auto total = static_cast<std::uint64_t>(m_model->Rows().size());
        m_progress->setRange(0, kProgressSteps);
        m_progress->setValue(static_cast<int>(kProgressSteps * static_cast<double>(std::min(p.filesDone, total)) /
                                              static_cast<double>(total)));
        text = tr("%1 of %2").arg(std::min(p.filesDone, total)).arg(Files(total));
        if (p.filesDone > 0 && seconds > 1)
            text += tr(", about %1 left")
                        .arg(Duration(seconds * static_cast<double>(total - std::min(p.filesDone, total)) /
                                      static_cast<double>(p.filesDone)));
    } else {
        m_progress->setRange(0, 0);  // busy: the total is not known
        text = tr("%1, %2").arg(Files(p.filesDone), Size(p.bytesDone));
    }
    // The file being read: the first one still waiting.
    if (!m_making) {
        for (const ListRow& row : m_model->Rows()) {
            if (!row.done) {
                text = tr("Checking %1 - %2").arg(ShownName(row.name), text);
                break;
            }
        }
    }
    m_progressText->setText(text);
    // The progress in the title too, for a window out of sight (a taskbar).
    if (m_progress->maximum() > 0)
        setWindowTitle(tr("%1% - %2").arg(100 * m_progress->value() / m_progress->maximum()).arg(m_title));
}

QString ListWindow::Summary() const { return m_summary->text(); }

bool ListWindow::Running() const { return m_poll->isActive(); }

void ListWindow::UpdateSummary() {
    std::size_t ok = 0, failed = 0, missing = 0, unreadable = 0, unchecked = 0, waiting = 0;
    for (const ListRow& row : m_model->Rows()) {
        if (!row.done) {
            ++waiting;
            continue;
        }
        switch (row.verdict.status) {
        case check::LineStatus::Ok: ++ok; break;
        case check::LineStatus::Failed: ++failed; break;
        case check::LineStatus::Missing: missing += row.verdict.ignored ? 0 : 1; break;
        case check::LineStatus::Unreadable: ++unreadable; break;
        case check::LineStatus::Unchecked:
        case check::LineStatus::Misformatted: ++unchecked; break;
        }
    }
    QStringList parts;
    parts << tr("%1 OK").arg(ok);
    if (failed) parts << tr("%1 FAILED").arg(failed);
    if (missing) parts << tr("%1 missing").arg(missing);
    if (unreadable) parts << tr("%1 unreadable").arg(unreadable);
    if (unchecked) parts << tr("%1 cannot be checked").arg(unchecked);
    QString text = parts.join(QStringLiteral(", "));
    const bool running = m_run && !m_run->Finished();
    if (m_making) {
        const auto* made = m_run && m_run->Finished() ? &m_run->Made() : nullptr;
        if (running) text = tr("Making the list...");
        else if (m_stopped) text = tr("Stopped: no list was written");
        else if (made && *made && (*made)->writeError != 0)
            text = tr("The list could not be written: %1").arg(QString::fromLocal8Bit(std::strerror((*made)->writeError)));
        else if (made && *made)
            text = tr("List written: %1").arg(Files((*made)->entries.size())) +
                   (unreadable ? tr("; %1 could not be read and are not in it").arg(unreadable) : QString());
    } else if (running) {
        text += tr(", %1 waiting").arg(waiting);
    } else if (m_stopped) {
        text = tr("Stopped: ") + text + (waiting ? tr(", %1 not checked").arg(waiting) : QString());
    } else if (m_run && m_run->Tally()) {
        const check::ListTally& tally = *m_run->Tally();
        if (tally.openError != 0) text = tr("The list could not be read: %1").arg(QString::fromLocal8Bit(std::strerror(tally.openError)));
        else if (tally.readError) text = tr("The list could not be read to its end");
        else if (tally.NoChecksumLines()) text = tr("No checksum lines were found in this file");
        else if (tally.Passed(false)) text = ok == 1 ? tr("The file is OK") : tr("All %1 files OK").arg(ok);
    }
    if (m_summary->text() != text) m_summary->setText(text);
}

void ListWindow::ShowDetail() {
    const QModelIndex current = m_filter->mapToSource(m_table->currentIndex());
    if (!current.isValid()) {
        m_detail->clear();
        return;
    }
    m_detail->setText(RowDetail(m_model->Rows()[static_cast<std::size_t>(current.row())]));
}

void ListWindow::CopyLines() {
    QString text;
    for (int i = 0; i < m_filter->rowCount(); ++i) {
        const QModelIndex source = m_filter->mapToSource(m_filter->index(i, 0));
        const std::string line = QuorsumLine(m_model->Rows()[static_cast<std::size_t>(source.row())]);
        if (!line.empty()) text += QString::fromLocal8Bit(line.c_str()) + QLatin1Char('\n');
    }
    // Nothing to copy (no problem among the rows shown) leaves the
    // clipboard as it was, not emptied.
    if (!text.isEmpty()) QApplication::clipboard()->setText(text);
}

void ListWindow::closeEvent(QCloseEvent* event) {
    // Closing ends the run: the pool stops at its next piece.
    m_poll->stop();
    m_run.reset();
    event->accept();
}

}  // namespace quorlin::ui
