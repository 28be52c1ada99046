// The main window: its controls, built from the stored description, the
// calculation run's view of them, and one handler per event.
#pragma once

#include <QWidget>

#include <array>
#include <optional>
#include <string>

#include "calculation_window.h"
#include "clipboard_digest.h"
#include "toolkit_controls.h"
#include "toolkit_open_dialog.h"
#include "toolkit_progress_bar.h"

class QGroupBox;
class QPlainTextEdit;
class QProgressBar;

namespace quorlin::ui {

class TForm1 : public QWidget, public CalculationWindow {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);

    QGroupBox* GroupBox1 = nullptr;
    TRadioButton* RadioButtonFile = nullptr;
    TRadioButton* RadioButtonString = nullptr;
    TEdit* EditInputFile = nullptr;
    TButton* Button2 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    TPanel* Panel1 = nullptr;
    TButton* Button1 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    TImage* Image1 = nullptr;
    TOpenDialog* OpenDialog1 = nullptr;

    // The sixteen result fields and check boxes (named EditMD5, CheckBoxMD5...),
    // indexed in the catalogue's processing order.
    TEdit* ResultField(std::size_t row) const { return m_resultFields[row]; }
    TCheckBox* CheckBox(std::size_t row) const { return m_checkBoxes[row]; }

    // The result field the next click selects whole, if any.
    TEdit* PendingSelectAll = nullptr;

    // CalculationWindow
    bool IsTextSourceChecked() override;
    bool IsFileSourceChecked() override;
    std::string MemoText() override;
    std::string InputFileName() override;
    std::bitset<kAlgorithmCount> CheckedRows() override;
    void SetResultText(std::size_t row, const std::string& text) override;
    void SetProgressPosition(int position) override;
    void SetProgressMin(int minimum) override;
    void SetProgressMax(int maximum) override;
    int ProgressMax() override;
    void SetProgressStep(int step) override;
    void StepProgress() override;
    WindowRect OuterRect() override;
    void ShowErrorAt(const std::string& text, int x, int y) override;
    std::string WindowText(const char* english) override;
    void HandlePendingEvents() override;

    // True while "Calculate" runs.
    bool Calculating() const { return m_running; }

    // Event handlers, bound by name from the stored description.
    Q_INVOKABLE void Button1Click(QObject* Sender);
    Q_INVOKABLE void Button2Click(QObject* Sender);
    Q_INVOKABLE void OpenDialog1Close(QObject* Sender);
    Q_INVOKABLE void MD_OnCheckedFile(QObject* Sender);
    Q_INVOKABLE void MD_OnCheckedString(QObject* Sender);
    Q_INVOKABLE void EditActivate(QObject* Sender);
    Q_INVOKABLE void EditClick(QObject* Sender);
    Q_INVOKABLE void ClearSel(QObject* Sender);
    Q_INVOKABLE void Image1Click(QObject* Sender);

    // A local file or folder dropped on the window: the File source is
    // selected as a click on "File" selects it, and the path goes into the
    // file field. Nothing is calculated.
    void DropFile(const QString& path);
    // The same with the name's exact bytes, which the run opens for as long
    // as the field shows them unedited (a name that is not UTF-8 is shown
    // with replacement characters).
    void DropFileName(const QByteArray& name);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    // Controls that take drops of their own (the memo and the edit fields
    // take text) hand file drops to the window.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void BuildControls();
    void MakeDescribedControls();
    void SetInitialState();
    void MakeResultRows();
    void SetTabOrder();
    void BindEvents();
    void CentreOnDesktop();
    void EnableSource(bool file);

    // The clipboard match: a result field computed from the source now
    // chosen whose digest equals the one on the clipboard is tinted and
    // says so. Computed from nothing but the fields and the clipboard.
    // The digest on the clipboard may name its algorithm, and a whole list
    // names files: only the result of that algorithm, or of one at least as
    // strong, and the line of the chosen file count (clipboard_match.cpp).
    void BindClipboardMatch();
    void ReadClipboard();
    void UpdateClipboardMatch();
    void SourceChanged();
    enum class ClipboardMark { None, Match, Mismatch };
    void MarkMatch(std::size_t row, ClipboardMark mark);
    void CompareWithClipboard(std::size_t row);
    const check::ClipboardReading& ClipboardNow();
    std::bitset<kAlgorithmCount> m_fromCurrentSource;
    std::array<ClipboardMark, kAlgorithmCount> m_marked{};
    // The mark inside a marked field, at its end: a match shown by more
    // than its colour.
    std::array<QAction*, kAlgorithmCount> m_markIcons{};
    std::string m_clipboardText;       // empty too when the user copied it from here
    std::string m_clipboardReadFor;    // the file name m_clipboardReading was read for
    std::optional<check::ClipboardReading> m_clipboardReading;  // none: to be read again

    std::array<TEdit*, kAlgorithmCount> m_resultFields{};
    std::array<TCheckBox*, kAlgorithmCount> m_checkBoxes{};
    // The boxes' states, kept by their toggled signals: a run reads the
    // selection before every 1024-byte block, and asking sixteen widgets
    // each time cost about 10 ms of a 256 MiB run. A box changes only while
    // events are handled, and its signal comes at once, so this is always
    // what the boxes show.
    std::bitset<kAlgorithmCount> m_checkedRows;
    std::unique_ptr<ToolkitProgressBar> m_progress;
    bool m_placed = false;
    QByteArray m_fileNameBytes;  // the dropped or given name, exactly
    QString m_fileNameShown;     // how the field shows it
    bool m_running = false;
    bool m_closeRequested = false;
};

// The text of the box "Compare with Clipboard" shows below its verdict: both
// digests whole, one above the other in groups of eight digits, each digit
// that differs marked in both, and the place of the first difference.
QString ComparisonDetails(const QString& result, const QString& clipboard);

// The program-wide main window.
extern TForm1* Form1;

// The window's font: Tahoma where installed, else the default sans-serif, at
// the largest size whose character cell (internal leading included) is at most
// 13 pixels high.
QFont WindowFont();

// The memo's text as the run hashes it: UTF-8, lines joined with CR LF.
std::string MemoBytes(const QPlainTextEdit& memo);

// The tooltip of a result field: its whole digest, fixed-width, in lines of 64.
QString DigestToolTip(const QString& digest);
// What a screen reader says of a result field beyond its text: the digest in
// lines of 64, as plain text (a description left empty would be the
// tooltip's markup).
QString DigestDescription(const QString& digest);

// What a result field says when it matches the clipboard.
inline constexpr char kMatchText[] = QT_TRANSLATE_NOOP("quorlin::ui::TForm1", "Matches the digest on the clipboard");
inline constexpr char kMismatchText[] = QT_TRANSLATE_NOOP("quorlin::ui::TForm1", "Does not match the digest on the clipboard");

}  // namespace quorlin::ui
