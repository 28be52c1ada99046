// The calculation run behind the "Calculate" button.
#pragma once

#include <chrono>

#include "calculation_window.h"

namespace quorlin::check {

// How often the window's thread, waiting for a file's digests, hands itself
// back to the toolkit: a screen reader asking the window for a property
// during a run has its answer within about this long.
inline constexpr std::chrono::milliseconds kBreathInterval{10};

// Reads the chosen source once and hashes it with every ticked algorithm,
// side by side on the checking core's pool (`jobs` threads at most; 0: one
// per processor this process may use). Drives the progress bar as the bytes
// are hashed and writes each ticked algorithm's text into its result field.
// Errors the user can cause are shown in the window's positioned error box;
// exceptions propagate to the caller, the pool's threads stopped first.
void RunCalculation(CalculationWindow& window, unsigned jobs = 0);

}  // namespace quorlin::check
