// What a calculation run reads from and writes to the main window. The window
// class implements it on its widgets; tests implement it with a recording fake,
// so the run never sees a widget.
#pragma once

#include <bitset>
#include <cstddef>
#include <stdexcept>
#include <string>

#include "algorithm_catalogue.h"

namespace quorlin {

struct WindowRect {
    int left = 0;
    int top = 0;
    int width = 0;   // outer width, frame included
    int height = 0;  // outer height, frame included
};

class CalculationWindow {
public:
    virtual ~CalculationWindow() = default;

    // Source selection: the two radio buttons.
    virtual bool IsTextSourceChecked() = 0;
    virtual bool IsFileSourceChecked() = 0;

    // The memo's whole text as 8-bit (UTF-8) bytes, lines joined with CR LF.
    virtual std::string MemoText() = 0;
    // The file field's text, as typed (nothing trimmed).
    virtual std::string InputFileName() = 0;

    // The sixteen check boxes as they stand now, bit i for catalogue row i
    // (0-based processing index). The run reads them once for what it hashes
    // and once more before publishing.
    virtual std::bitset<kAlgorithmCount> CheckedRows() = 0;
    // The result field of catalogue row `row`.
    virtual void SetResultText(std::size_t row, const std::string& text) = 0;

    // The progress bar, with the toolkit's semantics: a maximum below the
    // minimum (or a minimum above the maximum) is rejected with an exception;
    // a position outside the range is clamped into it.
    virtual void SetProgressPosition(int position) = 0;
    virtual void SetProgressMin(int minimum) = 0;
    virtual void SetProgressMax(int maximum) = 0;
    virtual int ProgressMax() = 0;
    virtual void SetProgressStep(int step) = 0;
    virtual void StepProgress() = 0;

    // The main window's outer rectangle in screen pixels.
    virtual WindowRect OuterRect() = 0;

    // Modal error box captioned "Error" with one OK button, its top-left corner
    // at x, y; a negative coordinate centres the box on the screen along that axis.
    virtual void ShowErrorAt(const std::string& text, int x, int y) = 0;

    // `english`, a message of the run's (marked with QUORLIN_WINDOW_TEXT),
    // in the user's language; as it is by default.
    virtual std::string WindowText(const char* english) { return english; }

    // Called by a file run about every kBreathInterval (calculation_run.h)
    // while it waits for the digests: the window lets the toolkit repaint and
    // answer the window manager and screen readers, but takes no user input.
    // Throwing RunAbandoned (the user closed the window) ends the run as any
    // exception does: the file is closed and no result field changes.
    virtual void HandlePendingEvents() = 0;
};

// Thrown out of HandlePendingEvents to abandon a run.
class RunAbandoned : public std::runtime_error {
public:
    RunAbandoned() : std::runtime_error("calculation abandoned") {}
};

}  // namespace quorlin
