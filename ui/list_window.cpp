#include "list_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QDateTime>
#include <QDesktopServices>
#include <QFileDialog>
#include <QDir>
#include <QFileInfo>
#include <QFocusEvent>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPointer>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QShortcut>
#include <QStyle>
#include <QStackedLayout>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <cstring>
#include <thread>

#include "folder_walk.h"
#include "known_signers.h"
#include "line_attribution.h"
#include "list_rows.h"
#include "list_run.h"
#include "new_list_dialog.h"
#include "signature_panel.h"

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

// Text for the clipboard, its bytes kept: a name that is not UTF-8 is
// pasted as it is listed, as sha256sum -c prints it. Empty text leaves the
// clipboard as it was.
void CopyBytes(const std::string& bytes) {
    if (bytes.empty()) return;
    const QByteArray data(bytes.data(), static_cast<qsizetype>(bytes.size()));
    const QString text = QString::fromUtf8(data);
    if (text.toUtf8() == data) {
        QApplication::clipboard()->setText(text);
        return;
    }
    auto* mime = new QMimeData;
    mime->setData(QStringLiteral("text/plain"), data);
    QApplication::clipboard()->setMimeData(mime);
}

// The table, with a row's menu from a right click, the Menu key or
// Shift+F10; the keyboard opens it at the current row.
class RowsTable : public QTableView {
public:
    std::function<void(const QModelIndex&, const QPoint&)> menuAt;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier) {
            OpenMenu(currentIndex(), {});
            return;
        }
        QTableView::keyPressEvent(event);
    }
    void contextMenuEvent(QContextMenuEvent* event) override {
        if (event->reason() == QContextMenuEvent::Mouse) {
            const QModelIndex at = indexAt(event->pos());
            if (at.isValid() && !selectionModel()->isRowSelected(at.row(), at.parent()))
                selectionModel()->setCurrentIndex(at, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
            OpenMenu(at, event->globalPos());
        } else {
            OpenMenu(currentIndex(), {});
        }
        event->accept();
    }

private:
    void OpenMenu(const QModelIndex& at, QPoint where) {
        if (!at.isValid() || !menuAt) return;
        if (where.isNull()) {
            scrollTo(at);
            where = viewport()->mapToGlobal(visualRect(at).bottomLeft());
        }
        menuAt(at, where);
    }
};

}  // namespace

// The table of rows: one line a row, each as high as the font, the name
// column taking what the others leave.
void ListWindow::MakeTable() {
    auto* table = new RowsTable;
    table->menuAt = [this](const QModelIndex& at, const QPoint& where) { ShowRowMenu(at, where); };
    m_table = table;
    m_table->setModel(m_filter);
    m_table->setAccessibleName(tr("Files"));
    // Tab goes on to the next control, as in any form; the arrows move
    // between rows.
    m_table->setTabKeyNavigation(false);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Several rows may be chosen, for Ctrl+C and Copy Line.
    m_table->setSelectionMode(QAbstractItemView::ExtendedSelection);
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
    // Wide enough for the common verdicts whole, with their icon, in the
    // user's language (a longer translation widens it; English fits 230).
    int statusWidth = 230;
    const int iconSpace = style()->pixelMetric(QStyle::PM_SmallIconSize) + 4 * m_table->fontMetrics().averageCharWidth();
    for (const QString& verdict : {ListRowsModel::tr("FAILED: the file has changed"), ListRowsModel::tr("Missing (ignored)"),
                                   ListRowsModel::tr("Not checked")})
        statusWidth = std::max(statusWidth, m_table->fontMetrics().horizontalAdvance(verdict) + iconSpace);
    m_table->setColumnWidth(ListRowsModel::Status, statusWidth);
    // A click on a column's head sorts by it; a third click goes back to
    // the list's own order.
    m_table->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    m_table->horizontalHeader()->setSortIndicatorClearable(true);
    m_table->setSortingEnabled(true);

    m_noProblems = new QLabel;
    m_noProblems->setAlignment(Qt::AlignCenter);
    m_noProblems->setTextFormat(Qt::PlainText);
    m_noProblems->setAutoFillBackground(true);
    m_noProblems->setBackgroundRole(QPalette::Base);
}

ListWindow::ListWindow(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_DeleteOnClose, false);
    setWindowTitle(tr("Checksum List - Quorlin"));
    m_model = new ListRowsModel(this);
    m_filter = new ProblemsFilter(this);
    m_filter->setSourceModel(m_model);
    m_filter->setDynamicSortFilter(true);
    m_filter->setSortRole(kSortRole);

    MakeControls();
    LayOut();
    Connect();
    SetRunning(false);
    resize(820, 560);
}

// The window's controls, each with what a screen reader says of it.
void ListWindow::MakeControls() {
    m_heading = new QLabel;
    m_heading->setTextFormat(Qt::PlainText);
    m_heading->setWordWrap(true);
    m_signatures = new SignaturePanel;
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
    m_summary = new StatusLine;
    m_summary->setAccessibleDescription(tr("Summary"));
    m_summary->setTextFormat(Qt::PlainText);
    // Reached by Tab, as the verdict is: a keyboard user reads it there.
    m_summary->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_summary->setFocusPolicy(Qt::StrongFocus);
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
}

// The heading, the signature panel, the table, the selected file, the
// summary, the progress and the buttons, top to bottom.
void ListWindow::LayOut() {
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
    layout->addWidget(m_signatures);
    m_tableOrNone = new QStackedLayout;
    m_tableOrNone->addWidget(m_table);
    m_tableOrNone->addWidget(m_noProblems);
    layout->addLayout(m_tableOrNone, 1);
    layout->addWidget(m_detail);
    layout->addWidget(m_summary);
    layout->addLayout(progressRow);
    layout->addWidget(m_progressText);
    layout->addLayout(buttons);
}

// What each control does.
void ListWindow::Connect() {
    // Escape and Ctrl+W close the window, as a dialog-like window's keys do;
    // a run is stopped by the close.
    for (const QKeySequence& keys : {QKeySequence(Qt::Key_Escape), QKeySequence(QKeySequence::Close)})
        connect(new QShortcut(keys, this), &QShortcut::activated, this, &QWidget::close);
    m_poll = new QTimer(this);
    // Verdicts come in batches: a few repaints a second show them all.
    m_poll->setInterval(90);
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
    connect(m_signatures, &SignaturePanel::KeyImported, this, [this] {
        if (!m_listPath.empty()) Check(m_listPath);
    });
    connect(m_close, &QPushButton::clicked, this, &QWidget::close);
    connect(m_problemsOnly, &QCheckBox::toggled, m_filter, &ProblemsFilter::SetProblemsOnly);
    connect(m_problemsOnly, &QCheckBox::toggled, this, &ListWindow::ShowNoProblems);
    for (auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        connect(m_filter, signal, this, &ListWindow::ShowNoProblems);
    connect(m_filter, &QAbstractItemModel::modelReset, this, &ListWindow::ShowNoProblems);
    // Ctrl+C copies the chosen rows' lines.
    auto* copy = new QShortcut(QKeySequence::Copy, m_table, nullptr, nullptr, Qt::WidgetShortcut);
    connect(copy, &QShortcut::activated, this, &ListWindow::CopySelectedLines);
    connect(m_table->selectionModel(), &QItemSelectionModel::currentChanged, this, &ListWindow::ShowDetail);
    m_table->installEventFilter(this);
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
    // A detached signature opened by itself: of a list, the list (which
    // finds it beside itself); of a download, the download alone.
    if (const auto target = check::TargetOfSignature(listPath)) {
        if (target->isList) {
            Check(target->file);
            return;
        }
        VerifyFile(target->file, listPath);
        return;
    }
    m_listPath = listPath;
    const QString shown = QString::fromLocal8Bit(listPath.c_str());
    Begin(shown, tr("Checking the files listed in %1").arg(Readable(shown)), false, false);
    // The rows come from the checker as it reads the list, each before its
    // verdict. A short list's files are measured first, for progress over
    // bytes (a few large downloads); a long one's progress counts files,
    // sparing a look at each file before it is read.
    m_run->StartCheck(listPath, QFileInfo(shown).size() <= kListMeasuredFirst);
    Started();
}

void ListWindow::VerifyFile(const std::string& file, const std::string& signature) {
    m_listPath = signature;
    const QString shown = QString::fromLocal8Bit(file.c_str());
    Begin(shown, tr("Checking the signature of %1").arg(Readable(shown)), false, true);
    m_run->StartVerifyFile(file, signature);
    Started();
}

void ListWindow::Begin(const QString& named, const QString& heading, bool making, bool verifyingFile) {
    m_run.reset();  // a run still going is cancelled and waited for
    m_making = making;
    m_verifyingFile = verifyingFile;
    m_recheck = m_stopped = false;
    m_listTally.reset();
    m_signatures->Clear();
    m_model->SetMaking(making);
    m_parked = QPersistentModelIndex();
    m_model->Reset({});
    // A new list in its own order: the last one's sort does not carry over.
    m_table->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    m_filter->sort(-1);
    m_statusWidth = 0;
    m_table->setAccessibleDescription(QString());
    m_title = tr("%1 - Quorlin").arg(QFileInfo(named).fileName());
    setWindowTitle(m_title);
    m_heading->setText(heading);
    m_run = std::make_unique<ListRun>(WakeUp());
}

void ListWindow::Started() {
    // Where the user was: the table, not the next control the disabled
    // buttons hand their focus to; a window still to be shown opens on it.
    m_table->setFocus(Qt::OtherFocusReason);
    m_lastShown = {};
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
    // The choices last made, else the folder of the list shown.
    if (m_made) {
        NewListDialog dialog(QString::fromLocal8Bit(m_made->folder.c_str()), this);
        dialog.Preset(*m_made);
        if (dialog.exec() == QDialog::Accepted) StartMaking(dialog.Request());
        return;
    }
    const QString folder = m_listPath.empty() ? QDir::currentPath()
                                              : QFileInfo(QString::fromLocal8Bit(m_listPath.c_str())).absolutePath();
    MakeListFor(folder.toStdString());
}

void ListWindow::StartMaking(const check::ListRequest& request) {
    m_request = request;
    m_made = request;
    m_listPath.clear();
    const QString target = QString::fromLocal8Bit(request.target.c_str());
    Begin(target,
          tr("Making %1 for the files in %2").arg(Readable(target), Readable(QString::fromLocal8Bit(request.folder.c_str()))),
          true, false);
    m_run->StartMake(request);
    Started();
}

std::function<void()> ListWindow::WakeUp() {
    // Queued to this window's thread; dropped if the window is gone.
    QPointer<ListWindow> self(this);
    return [self] { QMetaObject::invokeMethod(self.data(), [self] { if (self) self->Poll(); }, Qt::QueuedConnection); };
}

void ListWindow::Poll() {
    if (!m_run) return;
    const bool finished = m_run->Finished();
    if (!m_making && !m_recheck && !m_signatures->Signed()) {
        if (auto signatures = m_run->Signatures()) ShowSignatures(*signatures);
    }
    const ListRun::Updates updates = m_run->TakeUpdates();
    // A row checked again keeps its place: its line is listed already.
    if (!m_recheck) m_model->Append(updates.listed);
    m_model->Apply(updates.verdicts);
    // The window opens on its first row, chosen, not on a faint ring.
    if (!m_table->currentIndex().isValid() && !m_parked.isValid() && m_filter->rowCount() > 0) {
        const QModelIndex first = m_filter->index(0, 0);
        if (m_table->hasFocus()) {
            m_table->selectionModel()->setCurrentIndex(first, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        } else {
            // Current once the table has the focus (eventFilter).
            m_table->selectionModel()->select(first, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
            m_parked = first;
            ShowDetail();
        }
    }
    // Said at once; a problem found as the run ends is in the summary's
    // counts, said then.
    const QString news = Problems(updates.verdicts);
    if (!news.isEmpty() && !finished) m_summary->Announce(news);
    WidenStatus(updates.verdicts);
    // Words a listener can follow: the counts and the progress's words
    // change once a second at most; the bar and the rows as they come.
    const auto now = std::chrono::steady_clock::now();
    const bool due = finished || now - m_lastShown >= std::chrono::seconds(1);
    ShowProgress(due);
    if (due) {
        UpdateSummary();
        m_lastShown = now;
    }
    if (finished) EndRun();
}

QString ListWindow::Problems(const std::vector<check::LineVerdict>& verdicts) const {
    // A failure as it happens: the first of those just come, and how many
    // more there are.
    QString first;
    int more = 0;
    for (const check::LineVerdict& v : verdicts) {
        const bool problem = v.status == check::LineStatus::Failed || v.status == check::LineStatus::Unreadable ||
                             (v.status == check::LineStatus::Missing && !v.ignored);
        if (!problem) continue;
        if (!first.isEmpty()) {
            ++more;
            continue;
        }
        ListRow row;
        row.name = v.name;
        row.done = true;
        row.verdict = v;
        first = tr("%1: %2").arg(ShownName(v.name), StatusText(row));
    }
    if (first.isEmpty()) return {};
    return more == 0 ? first : tr("%1, and %n more", nullptr, more).arg(first);
}

void ListWindow::WidenStatus(const std::vector<check::LineVerdict>& verdicts) {
    // Wide enough for each reason whole, up to half the table: a reason cut
    // in its middle says nothing.
    const int icon = style()->pixelMetric(QStyle::PM_SmallIconSize) + 4 * m_table->fontMetrics().averageCharWidth();
    int widest = m_statusWidth;
    for (const check::LineVerdict& v : verdicts) {
        ListRow row;
        row.done = true;
        row.verdict = v;
        row.made = m_making;
        widest = std::max(widest, m_table->fontMetrics().horizontalAdvance(StatusText(row)) + icon);
    }
    if (widest <= m_statusWidth) return;
    m_statusWidth = widest;
    const int room = std::max(m_table->viewport()->width() / 2, m_table->columnWidth(ListRowsModel::Status));
    m_table->setColumnWidth(ListRowsModel::Status,
                            std::min(room, std::max(m_table->columnWidth(ListRowsModel::Status), widest)));
}

void ListWindow::EndRun() {
    m_poll->stop();
    setWindowTitle(m_title);
    m_model->MarkStopped();
    if (m_making) {
        const auto& made = m_run->Made();
        if (made && made->written) m_listPath = m_request.target;
        else m_model->MarkUnwritten();
    } else if (!m_recheck) {
        m_listTally = m_run->Tally();
    }
    SetRunning(false);
    UpdateSummary();
    ShowNoProblems();
    // How the run ended, said; and the table described by it and by who
    // signed the list, for a listener who lands on the table.
    m_summary->Announce(m_summary->text());
    DescribeTable();
    emit RunEnded();
}

void ListWindow::DescribeTable() {
    QStringList said;
    if (const QString verdict = m_signatures->FirstLine(); !verdict.isEmpty()) said << verdict;
    if (!Running()) said << m_summary->text();
    m_table->setAccessibleDescription(said.join(QStringLiteral(". ")));
}

void ListWindow::ShowProgress(bool wordsDue) {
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
    } else if (FilesInRun() > 0) {
        // Files of a long list, or of a folder: their count is known.
        const std::uint64_t total = FilesInRun();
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
    if (const ListRow* reading = m_model->Reading())
        text = (m_making ? tr("Reading %1 - %2") : tr("Checking %1 - %2")).arg(ShownName(reading->name), text);
    if (wordsDue) m_progressText->setText(text);
    // The progress in the title too, for a window out of sight (a taskbar).
    if (m_progress->maximum() > 0)
        setWindowTitle(tr("%1% - %2").arg(100 * m_progress->value() / m_progress->maximum()).arg(m_title));
}

std::uint64_t ListWindow::FilesInRun() const {
    if (m_recheck) return 1;
    // A folder's files are all known once its walk is over.
    return static_cast<std::uint64_t>(m_model->Rows().size());
}

QString ListWindow::Summary() const { return m_summary->text(); }

bool ListWindow::Running() const { return m_poll->isActive(); }

void ListWindow::UpdateSummary() {
    // The rows shown, counted as the core counts verdicts: a row checked
    // again may have changed what the list's own check counted.
    check::ListTally counted;
    std::size_t waiting = 0;
    for (const ListRow& row : m_model->Rows()) {
        if (row.done) counted.Count(row.verdict);
        else ++waiting;
    }
    const std::uintmax_t ok = counted.ok, failed = counted.failed, missing = counted.missing,
                         unreadable = counted.unreadable, unchecked = counted.unchecked + counted.misformatted;
    QStringList parts;
    // Counted forms: a language's words agree with the number ("1 fehlt",
    // "2 fehlen").
    const auto count = [](auto n) { return static_cast<int>(n); };
    parts << tr("%n OK", nullptr, count(ok));
    if (failed) parts << tr("%n FAILED", nullptr, count(failed));
    if (missing) parts << tr("%n missing", nullptr, count(missing));
    if (unreadable) parts << tr("%n unreadable", nullptr, count(unreadable));
    if (unchecked) parts << tr("%n cannot be checked", nullptr, count(unchecked));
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
    } else if (m_listTally) {
        // The list's own troubles from its whole check; the files' from the
        // rows, which a row checked again may have changed.
        const check::ListTally& tally = *m_listTally;
        const std::optional<check::SignedList>& signedList = m_signatures->Signed();
        if (tally.openError != 0) text = tr("The list could not be read: %1").arg(QString::fromLocal8Bit(std::strerror(tally.openError)));
        else if (tally.readError) text = tr("The list could not be read to its end");
        else if (tally.NoChecksumLines()) text = tr("No checksum lines were found in this file");
        else if (signedList && signedList->Refuted()) text = tr("%1 - the list cannot be trusted: its signature is not good").arg(text);
        else if (signedList && signedList->Signed() && !signedList->Vouched())
            text = tr("%1 - the list proves nothing until its signer's key is checked").arg(text);
        else if (ok > 0 && ok == m_model->Rows().size()) text = ok == 1 ? tr("The file is OK") : tr("All %1 files OK").arg(ok);
    }
    if (m_summary->text() != text) m_summary->setText(text);
}

bool ListWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_table) return QWidget::eventFilter(watched, event);
    // Qt tells a screen reader that the view's current cell is focused
    // whether or not the view has the focus: while it has not (a popup of
    // its own aside), no cell is current, the row stays chosen and the line
    // under the table keeps saying it; the row is current again with the
    // focus.
    if (event->type() == QEvent::FocusOut && static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason &&
        m_table->currentIndex().isValid()) {
        m_parked = m_table->currentIndex();
        m_table->selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    } else if (event->type() == QEvent::FocusIn && m_parked.isValid() && !m_table->currentIndex().isValid()) {
        m_table->selectionModel()->setCurrentIndex(m_parked, QItemSelectionModel::NoUpdate);
        m_parked = QPersistentModelIndex();
    }
    return QWidget::eventFilter(watched, event);
}

void ListWindow::ShowDetail() {
    // A row parked while the focus is elsewhere is still the one shown.
    const QModelIndex current =
        m_filter->mapToSource(m_table->currentIndex().isValid() ? m_table->currentIndex() : QModelIndex(m_parked));
    if (!current.isValid()) {
        m_detail->clear();
        return;
    }
    m_detail->setText(RowDetail(m_model->Rows()[static_cast<std::size_t>(current.row())]));
}

std::string ListWindow::ListedFile() const {
    return m_model->Rows().empty() ? std::string() : m_model->Rows().front().name;
}

CopyContext ListWindow::Copying() const {
    CopyContext context;
    context.list = m_listPath;
    context.listRow = m_listPath.empty() ? std::nullopt : check::RowNamedByList(m_listPath);
    context.form = m_request.form;
    if (const auto& signedList = m_signatures->Signed(); signedList && signedList->LinesUnvouched(false))
        context.unvouched = check::UnvouchedReason(*signedList, false);
    return context;
}

void ListWindow::CopyLines() {
    // The rows shown, in the list's order whatever the table's, then -c's
    // last words: what quorsum -c prints of them.
    std::vector<const ListRow*> rows;
    for (int i = 0; i < m_filter->rowCount(); ++i)
        rows.push_back(&m_model->Rows()[static_cast<std::size_t>(m_filter->mapToSource(m_filter->index(i, 0)).row())]);
    std::stable_sort(rows.begin(), rows.end(), [](const ListRow* a, const ListRow* b) { return a->line < b->line; });
    std::string text = CopiedText(rows, Copying(), true);
    if (!text.empty()) {
        // Who signed the list first, as quorsum -c says it before the lines.
        std::string signatures;
        if (const auto& signedList = m_signatures->Signed())
            for (const check::SignatureVerdict& v : signedList->verdicts)
                signatures += "quorsum: " +
                              check::SignatureMessage(v, m_verifyingFile ? ListedFile() : m_listPath,
                                                      m_verifyingFile ? "file" : "list") +
                              "\n";
        text = signatures + text;
    }
    // Nothing to copy (no problem among the rows shown) leaves the
    // clipboard as it was, not emptied.
    CopyBytes(text);
}

std::vector<const ListRow*> ListWindow::SelectedRows() const {
    QModelIndexList chosen = m_table->selectionModel()->selectedRows();
    std::sort(chosen.begin(), chosen.end(), [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    std::vector<const ListRow*> rows;
    for (const QModelIndex& index : chosen)
        rows.push_back(&m_model->Rows()[static_cast<std::size_t>(m_filter->mapToSource(index).row())]);
    return rows;
}

void ListWindow::CopySelectedLines() {
    const CopyContext context = Copying();
    std::string text;
    for (const ListRow* row : SelectedRows()) text += CopiedLines(*row, context);
    CopyBytes(text);
}

void ListWindow::ShowRowMenu(const QModelIndex& at, const QPoint& where) {
    const std::size_t index = static_cast<std::size_t>(m_filter->mapToSource(at).row());
    if (index >= m_model->Rows().size()) return;
    // What the menu's actions need of the row, kept by value: a run may
    // change the rows while the menu is open.
    const ListRow row = m_model->Rows()[index];
    // A window of its own, among the application's: where a screen reader
    // looks for an open menu (popup_accessibility.h).
    QMenu menu;
    menu.setAccessibleName(ShownName(row.name));
    QAction* line = menu.addAction(tr("Copy &Line"), this, &ListWindow::CopySelectedLines);
    line->setShortcut(QKeySequence::Copy);
    line->setEnabled(!CopiedLines(row, Copying()).empty());
    QAction* expected = menu.addAction(tr("Copy &Expected Digest"), this,
                                       [row] { CopyBytes(QString::fromStdString(row.expected).toUpper().toStdString()); });
    expected->setEnabled(!row.expected.empty());
    QAction* computed = menu.addAction(tr("Copy C&omputed Digest"), this, [row] {
        CopyBytes(QString::fromStdString(row.verdict.computed).toUpper().toStdString());
    });
    computed->setEnabled(row.done && !row.verdict.computed.empty());
    menu.addSeparator();
    menu.addAction(tr("Open Containing &Folder"), this, [this, row] { OpenContainingFolder(row); });
    QAction* again = menu.addAction(tr("Check This File &Again"), this, [this, line = row.line] { CheckRowAgain(line); });
    again->setEnabled(!Running() && !row.made && !m_verifyingFile && !m_listPath.empty() && row.done &&
                      row.verdict.status != check::LineStatus::Misformatted);
    // Sorting from the keyboard, as a click on a column's head sorts.
    menu.addSeparator();
    QMenu* sort = menu.addMenu(tr("&Sort By"));
    const int sorted = m_table->horizontalHeader()->sortIndicatorSection();
    const auto sortBy = [this, sort, sorted](const QString& name, int column) {
        QAction* action = sort->addAction(name, this, [this, column] {
            if (column < 0) {
                m_table->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
                m_filter->sort(-1);
            } else {
                m_table->sortByColumn(column, Qt::AscendingOrder);
            }
        });
        action->setCheckable(true);
        action->setChecked(sorted == column || (column < 0 && (sorted < 0 || sorted >= ListRowsModel::ColumnCount)));
    };
    sortBy(tr("The &List's Order"), -1);
    sortBy(tr("&File"), ListRowsModel::Name);
    sortBy(tr("&Algorithm"), ListRowsModel::Algorithm);
    sortBy(tr("S&tatus"), ListRowsModel::Status);
    menu.exec(where);
}

void ListWindow::OpenContainingFolder(const ListRow& row) {
    // Listed names are opened from the list's folder; so is a made row's.
    const std::string list = m_making ? m_request.target : m_listPath;
    std::string path = check::ListedPath(check::FolderOf(list), row.name, row.verdict.escaped);
    if (row.made && row.verdict.status != check::LineStatus::Ok) path = row.name;  // as the walk found it
    // The nearest folder that is there: a missing file's, or its parent's.
    QFileInfo folder(QFileInfo(QString::fromLocal8Bit(path.c_str())).absolutePath());
    while (!folder.isDir() && !folder.isRoot()) folder.setFile(folder.absolutePath());
    // xdg-open, as QDesktopServices runs it, but waited for: a desktop with
    // no file manager to answer is told so, not left silent.
    const QString shown = folder.absoluteFilePath();
    auto* opener = new QProcess(this);
    const auto failed = [this, opener, shown](const QString& why) {
        opener->deleteLater();
        QMessageBox box(QMessageBox::Warning, tr("Open Containing Folder"),
                        tr("No file manager opened %1.").arg(shown), QMessageBox::Ok, this);
        box.setInformativeText(why);
        box.exec();
    };
    connect(opener, &QProcess::errorOccurred, this, [opener, failed](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart) failed(opener->errorString());
    });
    connect(opener, &QProcess::finished, this, [opener, failed](int code, QProcess::ExitStatus status) {
        if (status == QProcess::NormalExit && code == 0) {
            opener->deleteLater();
            return;
        }
        const QString said = QString::fromLocal8Bit(opener->readAllStandardError()).trimmed();
        failed(said.isEmpty() ? tr("xdg-open ended with status %1.").arg(code) : said);
    });
    opener->start(QStringLiteral("xdg-open"), {QUrl::fromLocalFile(shown).toString()});
}

void ListWindow::CheckRowAgain(std::uintmax_t line) {
    if (Running() || m_listPath.empty() || !m_model->Again(line)) return;
    // The other rows, the list's tally and who signed it stay as they are.
    m_run.reset();
    m_recheck = true;
    m_stopped = false;
    m_run = std::make_unique<ListRun>(WakeUp());
    m_run->StartCheck(m_listPath, true, line);
    Started();
}

void ListWindow::ShowSignatures(const check::SignedList& signedList) {
    if (const QString refuting = m_signatures->Show(signedList); !refuting.isEmpty()) m_summary->Announce(refuting);
    DescribeTable();
    UpdateSummary();
}

void ListWindow::ShowNoProblems() {
    const bool none = m_problemsOnly->isChecked() && m_filter->rowCount() == 0 && !m_model->Rows().empty();
    m_noProblems->setText(Running() ? tr("No problems so far") : tr("No problems"));
    m_tableOrNone->setCurrentWidget(none ? static_cast<QWidget*>(m_noProblems) : m_table);
}

void ListWindow::closeEvent(QCloseEvent* event) {
    // Closing ends the run: the pool stops at its next piece.
    m_poll->stop();
    m_run.reset();
    m_signatures->StopLookup();
    event->accept();
}

}  // namespace quorlin::ui
