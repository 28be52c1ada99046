// The list window: a checksum list's verdicts, one row per line, checked on
// every core as soon as it opens; and the lists it makes for folders.
#pragma once

#include <QPersistentModelIndex>
#include <QWidget>

#include <chrono>
#include <functional>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "accessible_roles.h"
#include "list_check.h"
#include "list_making.h"
#include "list_signature.h"

class QCheckBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QStackedLayout;
class QTableView;
class QTimer;

namespace quorlin::ui {

class ListRowsModel;
struct ListRow;
struct CopyContext;
class ListRun;
class ProblemsFilter;
class SignaturePanel;

class ListWindow : public QWidget {
    Q_OBJECT
public:
    explicit ListWindow(QWidget* parent = nullptr);
    ~ListWindow() override;

    // Shows `listPath`'s lines and checks them at once. A detached
    // signature opened by itself checks the list or the download it signs.
    void Check(const std::string& listPath);
    // Asks how to make a list for `folder` (algorithm, form, file), then
    // makes it; false when the user cancelled the question.
    bool MakeListFor(const std::string& folder);

    // Makes the list asked for, without asking.
    void Make(const check::ListRequest& request) { StartMaking(request); }

    // Whether a run is going on.
    bool Running() const;

    // The summary, as the window says it ("12 OK, 1 FAILED, 2 missing").
    QString Summary() const;

signals:
    // A check or the making of a list has ended (done, stopped or failed).
    void RunEnded();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void MakeControls();
    void MakeTable();
    void LayOut();
    void Connect();
    void StartMaking(const check::ListRequest& request);
    void VerifyFile(const std::string& file, const std::string& signature);
    // A new run: the last one's rows, tally and signatures gone, the title
    // and heading its own; then, once its ListRun is started, the controls
    // of a running window.
    void Begin(const QString& named, const QString& heading, bool making, bool verifyingFile);
    void Started();
    void Poll();
    std::function<void()> WakeUp();
    void EndRun();
    void ShowProgress(bool wordsDue = true);
    void UpdateSummary();
    QString Problems(const std::vector<check::LineVerdict>& verdicts) const;
    void WidenStatus(const std::vector<check::LineVerdict>& verdicts);
    void DescribeTable();
    bool eventFilter(QObject* watched, QEvent* event) override;
    void ShowDetail();
    void CopyLines();
    void CopySelectedLines();
    void ShowRowMenu(const QModelIndex& at, const QPoint& where);
    void CheckRowAgain(std::uintmax_t line);
    void OpenContainingFolder(const ListRow& row);
    std::vector<const ListRow*> SelectedRows() const;
    CopyContext Copying() const;
    std::string ListedFile() const;  // a signed download's name, when one is verified
    std::uint64_t FilesInRun() const;
    void ShowNoProblems();
    void ShowSignatures(const check::SignedList& signedList);
    void NewList();
    void SetRunning(bool running);

    ListRowsModel* m_model = nullptr;
    ProblemsFilter* m_filter = nullptr;
    QLabel* m_heading = nullptr;
    SignaturePanel* m_signatures = nullptr;  // who signed the list, above the table
    QTableView* m_table = nullptr;
    QLabel* m_noProblems = nullptr;      // in the table's place when the filter leaves nothing
    QStackedLayout* m_tableOrNone = nullptr;
    QLabel* m_detail = nullptr;
    QProgressBar* m_progress = nullptr;
    QLabel* m_progressText = nullptr;
    StatusLine* m_summary = nullptr;    // the run's summary; what a screen reader is told as it happens
    QCheckBox* m_problemsOnly = nullptr;
    QPushButton* m_newList = nullptr;
    QPushButton* m_copy = nullptr;
    QPushButton* m_again = nullptr;
    QPushButton* m_stop = nullptr;
    QPushButton* m_close = nullptr;
    QTimer* m_poll = nullptr;
    std::chrono::steady_clock::time_point m_lastShown{};  // when the run's words last changed
    int m_statusWidth = 0;                                // the widest status the run has shown
    // The table's current row while the focus is elsewhere: a screen
    // reader is told a current cell is focused, so none is current then.
    QPersistentModelIndex m_parked;
    std::optional<check::ListRequest> m_made;              // the choices of the list last made

    std::unique_ptr<ListRun> m_run;
    std::string m_listPath;    // the list shown, once there is one
    QString m_title;           // the window's title without a run's progress
    bool m_making = false;     // the run makes a list
    bool m_stopped = false;
    bool m_recheck = false;    // the run checks one row again
    bool m_verifyingFile = false;  // the run checks a signed download's signature
    std::optional<check::ListTally> m_listTally;  // of the last check of the whole list
    check::ListRequest m_request;
};

}  // namespace quorlin::ui
