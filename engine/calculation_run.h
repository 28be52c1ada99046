// The calculation run behind the "Calculate" button.
#pragma once

#include "calculation_window.h"
#include "file_input.h"

#include <chrono>

namespace quorlin {

// How often a file run hands the window's thread back to the toolkit: often
// enough that a screen reader asking the window for a property during a run
// has its answer within 50 ms.
inline constexpr std::chrono::milliseconds kBreathInterval{30};

// Reads the chosen source once, feeds it to every ticked algorithm in catalogue
// order, drives the progress bar and writes each ticked algorithm's text into
// its result field. Errors the user can cause are shown in the window's
// positioned error box; exceptions propagate to the caller.
void RunCalculation(CalculationWindow& window, FileInput& input);

// The same, reading files with BufferedFileInput.
void RunCalculation(CalculationWindow& window);

}  // namespace quorlin
