#include "progress.h"

#include <cstdlib>

#include <sys/ioctl.h>
#include <unistd.h>

#include <cstdio>

#include "messages.h"
#include "translation.h"

namespace quorlin::cli {

using check::Fill;
using check::Translated;
using check::TranslatedPlural;

std::string ByteSize(double bytes) {
    // The units in the user's language (French writes "Mio"), the number
    // with the user's decimal sign: this line is for people only.
    const char* const units[] = {Translated("%1 B"),   Translated("%1 KiB"), Translated("%1 MiB"),
                                 Translated("%1 GiB"), Translated("%1 TiB"), Translated("%1 PiB")};
    std::size_t unit = 0;
    while (bytes >= 1024 && unit + 1 < std::size(units)) {
        bytes /= 1024;
        ++unit;
    }
    char number[32];
    std::snprintf(number, sizeof number, unit == 0 ? "%.0f" : "%.1f", bytes);
    return Fill(units[unit], {number});
}

namespace {

std::string Duration(double seconds) {
    const auto total = static_cast<unsigned long long>(seconds + 0.5);
    char text[32];
    if (total >= 3600) std::snprintf(text, sizeof text, "%llu:%02llu:%02llu", total / 3600, total / 60 % 60, total % 60);
    else std::snprintf(text, sizeof text, "%llu:%02llu", total / 60, total % 60);
    return text;
}

}  // namespace

std::string ProgressText(const ProgressFigures& f) {
    std::string text = "quorsum: ";
    if (f.filesTotal > 1) {
        const std::string done = std::to_string(f.filesDone), total = std::to_string(f.filesTotal);
        const auto count = static_cast<unsigned long>(f.filesTotal);
        text += Fill(f.allHandedIn ? TranslatedPlural("%1 of %2 file, ", "%1 of %2 files, ", count)
                                   : TranslatedPlural("%1 of at least %2 file, ", "%1 of at least %2 files, ", count),
                     {done, total});
    }
    const bool total = f.totalKnown && f.bytesTotal > 0;
    if (total) {
        const std::uint64_t done = std::min(f.bytesDone, f.bytesTotal);
        text += Fill(Translated("%1 of %2 (%3%)"), {ByteSize(static_cast<double>(f.bytesDone)),
                                                    ByteSize(static_cast<double>(f.bytesTotal)),
                                                    std::to_string(done * 100 / f.bytesTotal)});
    } else {
        text += ByteSize(static_cast<double>(f.bytesDone));
    }
    if (f.seconds > 0) {
        const double rate = static_cast<double>(f.bytesDone) / f.seconds;
        text += Fill(Translated(", %1/s"), {ByteSize(rate)});
        if (total && rate > 0 && f.bytesDone < f.bytesTotal)
            text += Fill(Translated(", %1 left"), {Duration(static_cast<double>(f.bytesTotal - f.bytesDone) / rate)});
    }
    return text;
}

std::string FitToColumns(const std::string& text, unsigned columns) {
    if (columns == 0 || text.size() < columns) return text;
    return text.substr(0, columns - 1);
}

namespace {

unsigned TerminalColumns() {
    winsize size{};
    return ioctl(STDERR_FILENO, TIOCGWINSZ, &size) == 0 ? size.ws_col : 0;
}

}  // namespace

std::chrono::milliseconds ProgressDelay() {
    if (const char* test = std::getenv("QUORLIN_TEST_PROGRESS_DELAY_MS"); test != nullptr && *test != '\0')
        return std::chrono::milliseconds(std::strtoul(test, nullptr, 10));
    return std::chrono::seconds(1);
}

Progress::Progress(bool show, std::chrono::milliseconds delay)
    : m_show(show), m_delay(delay), m_start(std::chrono::steady_clock::now()) {}

Progress::~Progress() { Clear(); }

void Progress::Expect(std::uint64_t bytes, bool known) {
    m_bytesTotal += bytes;
    ++m_filesTotal;
    m_unknownSize |= !known;
}

void Progress::AllExpected() { m_allExpected = true; }

void Progress::Done(std::uint64_t bytes, std::uint64_t files) {
    m_bytesDone.fetch_add(bytes, std::memory_order_relaxed);
    m_filesDone.fetch_add(files, std::memory_order_relaxed);
}

void Progress::Tick() {
    if (!m_show) return;
    const auto now = std::chrono::steady_clock::now();
    if (now - m_start < m_delay || now - m_lastDrawn < std::chrono::milliseconds(200)) return;
    m_lastDrawn = now;
    ProgressFigures f;
    f.bytesDone = m_bytesDone.load(std::memory_order_relaxed);
    f.filesDone = m_filesDone.load(std::memory_order_relaxed);
    f.bytesTotal = m_bytesTotal;
    f.filesTotal = m_filesTotal;
    f.totalKnown = m_allExpected && !m_unknownSize;
    f.allHandedIn = m_allExpected;
    f.seconds = std::chrono::duration<double>(now - m_start).count();
    ShowStatus(FitToColumns(ProgressText(f), TerminalColumns()));
}

void Progress::Clear() { ClearStatus(); }

bool ShowProgress(int choice, bool readsStandardInput) {
    if (readsStandardInput && isatty(STDIN_FILENO) == 1) return false;
    const bool show = choice >= 0 ? choice == 1 : isatty(STDERR_FILENO) == 1;
    if (show) EraseStatusOnSignals();
    return show;
}

}  // namespace quorlin::cli
