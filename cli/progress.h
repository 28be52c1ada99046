// Progress on standard error while quorsum works through a large file or many
// files: one line, redrawn in place, cleared at the end and before any other
// output reaches the terminal.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <string>

#include "progress_sink.h"

namespace quorlin::cli {

struct ProgressFigures {
    std::uint64_t bytesDone = 0;
    std::uint64_t bytesTotal = 0;
    bool totalKnown = false;  // every input handed in, and each one's size known
    std::uint64_t filesDone = 0;
    std::uint64_t filesTotal = 0;
    double seconds = 0;  // since the work began
    bool allHandedIn = false;  // the count of files is final (a walk has listed every folder)
};

// "quorsum: 3 of 10 files, 1.2 GiB of 4.0 GiB (30%), 812.0 MiB/s, 0:04 left"
std::string ProgressText(const ProgressFigures& figures);

// `text` cut to fit a terminal `columns` wide without wrapping (the last
// column is left free: a line that fills it wraps on some terminals, and "\r"
// then returns to the wrong line). Unchanged when `columns` is not known (0).
std::string FitToColumns(const std::string& text, unsigned columns);

// "512 B", "1.5 KiB", "4.0 GiB".
std::string ByteSize(double bytes);

// How long work goes on before its progress is shown: a second, as the
// help says. Tests make it shorter in QUORLIN_TEST_PROGRESS_DELAY_MS, so
// that a run need not last a second to be seen with or without progress.
std::chrono::milliseconds ProgressDelay();

class Progress : public check::ProgressSink {
public:
    // Nothing is drawn unless `show`, and nothing before `delay` has passed:
    // short work leaves no trace.
    Progress(bool show, std::chrono::milliseconds delay);
    ~Progress();

    // The calling thread: an input of `bytes` handed in (`known`: its size
    // is known; a stream's is not).
    void Expect(std::uint64_t bytes, bool known) override;
    // The calling thread: no more inputs will come.
    void AllExpected() override;
    // Any thread: bytes hashed, inputs finished.
    void Done(std::uint64_t bytes, std::uint64_t files) override;
    // The calling thread: redraws the line when it is due.
    void Tick() override;
    void Clear() override;
    // Whether the line is drawn at all (else the figures are only counted).
    bool Shown() const override { return m_show; }

private:
    const bool m_show;
    const std::chrono::milliseconds m_delay;
    const std::chrono::steady_clock::time_point m_start;
    std::chrono::steady_clock::time_point m_lastDrawn;
    std::uint64_t m_bytesTotal = 0;
    std::uint64_t m_filesTotal = 0;
    bool m_unknownSize = false;
    bool m_allExpected = false;
    std::atomic<std::uint64_t> m_bytesDone{0};
    std::atomic<std::uint64_t> m_filesDone{0};
};

// Whether progress is drawn: --progress or --no-progress if given, else when
// standard error is a terminal. Never while quorsum reads what the user types
// (`readsStandardInput` and standard input a terminal): the line would write
// over it.
bool ShowProgress(int choice /* 1 on, 0 off, -1 not given */, bool readsStandardInput);

}  // namespace quorlin::cli
