#include "calculation_run.h"

#include <array>
#include <chrono>
#include <cstring>
#include <cstdint>

#include <cryptopp/cryptlib.h>

#include "algorithm_catalogue.h"
#include "chosen_implementations.h"
#include "digest_text.h"
#include "progress_plan.h"

namespace quorlin {
namespace {

// The run's messages, marked for the window's translations (lupdate reads
// this file, as it reads QT_TRANSLATE_NOOP) and translated by the window.
#define QUORLIN_WINDOW_TEXT(context, text) text

// The box opens near the window's centre: 100 px left of and 50 px above it.
void ShowMessage(CalculationWindow& window, const std::string& text) {
    const WindowRect r = window.OuterRect();
    window.ShowErrorAt(text, r.left + r.width / 2 - 100, r.top + r.height / 2 - 50);
}

// The check boxes are read for every piece fed: the run keeps no copy of the
// selection.
void FeedTicked(CalculationWindow& window, HashObjects& hashes, const unsigned char* data,
                std::size_t size) {
    // Only the ticked rows are visited, in processing order (lowest bit first).
    for (unsigned long rows = window.CheckedRows().to_ulong(); rows != 0; rows &= rows - 1)
        hashes[static_cast<std::size_t>(__builtin_ctzl(rows))]->Update(data, size);
}

void HashText(CalculationWindow& window, HashObjects& hashes) {
    std::string text = window.MemoText();
    // The bytes before the first zero byte, so the text never holds one.
    if (const auto zero = text.find('\0'); zero != std::string::npos) text.resize(zero);
    FeedTicked(window, hashes, reinterpret_cast<const unsigned char*>(text.data()), text.size());
    window.SetProgressPosition(2);
    window.SetProgressMax(2);
    window.SetProgressMin(1);
    window.SetProgressStep(1);
}

struct CloseOnExit {
    FileInput& input;
    ~CloseOnExit() { input.Close(); }
};

// False when the file could not be hashed; the user has been told why.
bool HashFile(CalculationWindow& window, HashObjects& hashes, FileInput& input, std::uint64_t& bytes) {
    const std::string name = window.InputFileName();
    if (name.empty()) {
        ShowMessage(window, window.WindowText(QUORLIN_WINDOW_TEXT("quorlin::ui::TForm1", "Please enter filename!")));
        return false;
    }
    if (!input.Open(name)) {
        // The name in place of %1, once: a name holding "%1" stays as it is.
        std::string text = window.WindowText(QUORLIN_WINDOW_TEXT("quorlin::ui::TForm1", "Failed opening file \"%1\"!"));
        if (const std::size_t at = text.find("%1"); at != std::string::npos) text.replace(at, 2, name);
        ShowMessage(window, text);
        return false;
    }
    CloseOnExit closer{input};
    // Aligned for the libraries that take a faster path on aligned input.
    alignas(64) std::array<unsigned char, kBlockSize> block;

    const ProgressPlan plan = PlanProgress(input.Length());
    window.SetProgressPosition(0);
    window.SetProgressMax(plan.maximum);
    if (window.ProgressMax() < 2) window.SetProgressMax(2);
    window.SetProgressMin(1);
    window.SetProgressStep(1);

    std::int64_t sinceStep = 0;
    // The clock is read every kBlocksPerClockRead blocks (64 KiB, a few ms
    // even for MD2), so timing costs nothing next to hashing.
    constexpr unsigned kBlocksPerClockRead = 64;
    unsigned sinceClockRead = 0;
    auto lastBreath = std::chrono::steady_clock::now();
    while (const std::size_t k = input.Read(block.data(), block.size())) {
        FeedTicked(window, hashes, block.data(), k);
        bytes += k;
        if (++sinceStep == plan.blocksPerStep) {
            window.StepProgress();
            sinceStep = 0;
        }
        if (++sinceClockRead == kBlocksPerClockRead) {
            sinceClockRead = 0;
            if (const auto now = std::chrono::steady_clock::now(); now - lastBreath >= kBreathInterval) {
                window.HandlePendingEvents();
                lastBreath = std::chrono::steady_clock::now();
            }
        }
    }
    // A read that failed part-way must not be published as the file's digest.
    const bool failed = input.Failed();
    input.Close();
    window.SetProgressPosition(window.ProgressMax());
    if (failed) {
        // Why, as sha256sum says it ("Input/output error"), where the
        // system said.
        const int error = input.Error();
        std::string text =
            error != 0 ? window.WindowText(QUORLIN_WINDOW_TEXT("quorlin::ui::TForm1", "Failed reading file \"%1\": %2"))
                       : window.WindowText(QUORLIN_WINDOW_TEXT("quorlin::ui::TForm1", "Failed reading file \"%1\"!"));
        if (const std::size_t at = text.find("%2"); at != std::string::npos) text.replace(at, 2, std::strerror(error));
        if (const std::size_t at = text.find("%1"); at != std::string::npos) text.replace(at, 2, name);
        ShowMessage(window, text);
        return false;
    }
    return true;
}

// Returns the rows it published, as it read them from the window.
auto Publish(CalculationWindow& window, HashObjects& hashes) {
    const auto checked = window.CheckedRows();
    for (std::size_t row = 0; row < kAlgorithmCount; ++row) {
        if (!checked[row]) continue;
        window.SetResultText(row, RowText(row, *hashes[row]));
    }
    return checked;
}

}  // namespace

void RunCalculation(CalculationWindow& window, FileInput& input) {
    HashObjects hashes = MakeHashObjects();
    if (window.IsTextSourceChecked()) HashText(window, hashes);
    std::uint64_t bytes = 0;
    if (window.IsFileSourceChecked() && !HashFile(window, hashes, input, bytes)) return;
    const auto checked = Publish(window, hashes);
    // A file large enough has the candidates of its published algorithms
    // weighed, once per machine, fed as the run feeds them.
    std::array<std::uint64_t, kRowCount> bytesByRow{};
    for (std::size_t row = 0; row < kAlgorithmCount; ++row)
        if (checked[row]) bytesByRow[row] = bytes;
    WeighAfterRun(bytesByRow, kBlockSize);
}

void RunCalculation(CalculationWindow& window) {
    BufferedFileInput input;
    RunCalculation(window, input);
}

}  // namespace quorlin
