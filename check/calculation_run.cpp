#include "calculation_run.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

#include "hash_pool.h"
#include "progress_plan.h"
#include "progress_sink.h"

namespace quorlin::check {
namespace {

// The run's messages, marked for the window's translations (lupdate reads
// this file, as it reads QT_TRANSLATE_NOOP) and translated by the window.
#define QUORLIN_WINDOW_TEXT(context, text) text

// The box opens near the window's centre: 100 px left of and 50 px above it.
void ShowMessage(CalculationWindow& window, const std::string& text) {
    const WindowRect r = window.OuterRect();
    window.ShowErrorAt(text, r.left + r.width / 2 - 100, r.top + r.height / 2 - 50);
}

// `text` with `value` in place of `marker`, once: a value holding the
// marker stays as it is.
std::string Filled(std::string text, const char* marker, const std::string& value) {
    if (const std::size_t at = text.find(marker); at != std::string::npos) text.replace(at, std::strlen(marker), value);
    return text;
}

std::vector<std::size_t> RowsOf(const std::bitset<kAlgorithmCount>& checked) {
    std::vector<std::size_t> rows;
    for (std::size_t row = 0; row < kAlgorithmCount; ++row)
        if (checked[row]) rows.push_back(row);
    return rows;
}

// The file's length as the pool found it when it was handed in, and the
// bytes every ticked row has hashed, told by the pool's threads.
class HashedBytes final : public ProgressSink {
public:
    std::uint64_t Expected() const { return m_expected; }
    std::uint64_t Now() const { return m_done.load(std::memory_order_relaxed); }

private:
    void Expect(std::uint64_t bytes, bool) override { m_expected = bytes; }  // the calling thread
    void AllExpected() override {}
    void Done(std::uint64_t bytes, std::uint64_t) override { m_done.fetch_add(bytes, std::memory_order_relaxed); }
    void Tick() override {}
    void Clear() override {}
    bool Shown() const override { return true; }
    std::uint64_t m_expected = 0;
    std::atomic<std::uint64_t> m_done{0};
};

// What is hashed: a regular file or a block device, opened without ever
// waiting. A directory would pass off the digests of zero bytes as its own;
// a FIFO, socket or character device (/dev/zero) may never end. -1 when it
// cannot be hashed.
int OpenToHash(const std::string& name) {
    const int fd = open(name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return -1;
    struct stat info {};
    if (fstat(fd, &info) != 0 || !(S_ISREG(info.st_mode) || S_ISBLK(info.st_mode))) {
        close(fd);
        return -1;
    }
    return fd;
}

// Publishes the texts of the rows that were hashed and are still ticked.
void Publish(CalculationWindow& window, const std::vector<std::size_t>& rows, const std::vector<std::string>& texts) {
    const auto checked = window.CheckedRows();
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (checked[rows[i]]) window.SetResultText(rows[i], texts[i]);
}

void HashText(CalculationWindow& window, const std::vector<std::size_t>& rows) {
    std::string text = window.MemoText();
    // The bytes before the first zero byte, so the text never holds one.
    if (const auto zero = text.find('\0'); zero != std::string::npos) text.resize(zero);
    const HashResult result = HashBytes(text, rows, true, "(message)");
    window.SetProgressPosition(2);
    window.SetProgressMax(2);
    window.SetProgressMin(1);
    window.SetProgressStep(1);
    Publish(window, rows, result.digests);
}

// Steps the bar once per `blocksPerStep` blocks of the file hashed: a block
// whole while the run goes on, the last short block too once it is over.
class Stepper {
public:
    Stepper(CalculationWindow& window, std::int64_t blocksPerStep) : m_window(window), m_perStep(blocksPerStep) {}
    void To(std::uint64_t bytes, bool over) {
        const std::uint64_t blocks = (bytes + (over ? kBlockSize - 1 : 0)) / kBlockSize;
        for (const std::uint64_t steps = blocks / static_cast<std::uint64_t>(m_perStep); m_steps < steps; ++m_steps)
            m_window.StepProgress();
    }

private:
    CalculationWindow& m_window;
    const std::int64_t m_perStep;
    std::uint64_t m_steps = 0;
};

// A file that cannot be hashed is told to the user, and nothing published.
void HashFile(CalculationWindow& window, const std::vector<std::size_t>& rows, unsigned jobs) {
    const std::string name = window.InputFileName();
    if (name.empty()) {
        ShowMessage(window, window.WindowText(QUORLIN_WINDOW_TEXT("quorlin::ui::TForm1", "Please enter filename!")));
        return;
    }
    const int fd = OpenToHash(name);
    if (fd < 0) {
        ShowMessage(window, Filled(window.WindowText(QUORLIN_WINDOW_TEXT("quorlin::ui::TForm1", "Failed opening file \"%1\"!")),
                                   "%1", name));
        return;
    }
    HashedBytes hashed;
    // The pool owns the file from here: on every path it is closed, and
    // leaving this function, by a return or an exception, stops its threads.
    // Its workers share the program's file table: they read the descriptor
    // opened here.
    PoolLimits limits;
    limits.ownFileTables = false;
    HashPool pool(jobs != 0 ? jobs : AvailableCores(), true, nullptr, &hashed, limits);
    // Abandoned by an exception (the user closed the window, the toolkit
    // refused a setting): the pool stops at its next piece, not at the end.
    struct CancelOnExit {
        HashPool& pool;
        bool armed = true;
        ~CancelOnExit() {
            if (armed) pool.Cancel();
        }
    } cancel{pool};
    std::optional<HashResult> result;
    pool.SubmitOpen(name, fd, rows, [&](const std::string&, const HashResult& r) { result = r; });

    const ProgressPlan plan = PlanProgress(static_cast<std::int64_t>(hashed.Expected()));
    window.SetProgressPosition(0);
    window.SetProgressMax(plan.maximum);
    if (window.ProgressMax() < 2) window.SetProgressMax(2);
    window.SetProgressMin(1);
    window.SetProgressStep(1);

    Stepper stepper(window, plan.blocksPerStep);
    while (!pool.DeliverFor(kBreathInterval)) {
        stepper.To(hashed.Now(), false);
        window.HandlePendingEvents();
    }
    cancel.armed = false;
    if (result->ok) stepper.To(result->bytes, true);
    window.SetProgressPosition(window.ProgressMax());
    if (!result->ok) {
        // A read that failed part-way is not published as the file's digest.
        // Why, as sha256sum says it ("Input/output error"), where the
        // system said.
        const char* const text =
            result->error != 0 ? QUORLIN_WINDOW_TEXT("quorlin::ui::TForm1", "Failed reading file \"%1\": %2")
                               : QUORLIN_WINDOW_TEXT("quorlin::ui::TForm1", "Failed reading file \"%1\"!");
        ShowMessage(window, Filled(Filled(window.WindowText(text), "%2", std::strerror(result->error)), "%1", name));
        return;
    }
    Publish(window, rows, result->digests);
    // A file large enough has the candidates of its algorithms weighed,
    // once per machine, as the pool fed them.
    pool.WeighWhatWasHashed();
}

}  // namespace

void RunCalculation(CalculationWindow& window, unsigned jobs) {
    // The boxes are read once for the hashing and once more before
    // publishing; the run takes no input in between.
    const std::vector<std::size_t> rows = RowsOf(window.CheckedRows());
    if (window.IsTextSourceChecked()) HashText(window, rows);
    if (window.IsFileSourceChecked()) HashFile(window, rows, jobs);
}

}  // namespace quorlin::check
