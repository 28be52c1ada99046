// The progress bar with the toolkit semantics the calculation run relies on.
#pragma once

#include <stdexcept>

class QProgressBar;

namespace quorlin::ui {

// Thrown for a range whose maximum lies below its minimum.
class ToolkitError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ToolkitProgressBar {
public:
    explicit ToolkitProgressBar(QProgressBar* bar);

    // Clamped into the range, as the native control does.
    void SetPosition(int position);
    // A minimum above the maximum, or a maximum below the minimum, throws
    // ToolkitError and changes nothing.
    void SetMin(int minimum);
    void SetMax(int maximum);
    int Max() const;
    void SetStep(int step) { m_step = step; }
    // Advances by one step, clamped at the maximum. Steps smaller than one
    // pixel of the bar's width are gathered and shown together: every change
    // of a QProgressBar's value costs a geometry query and often a repaint,
    // which at one step per 1024-byte block slowed MD5 hashing by over 40%.
    void StepIt();
    // The position, steps not yet shown included.
    int Position() const;

private:
    void Flush();
    QProgressBar* m_bar;
    int m_step = 10;
    // While stepping, the range and position live here; any other call shows
    // the position and hands authority back to the widget.
    bool m_stepping = false;
    int m_low = 0, m_high = 0, m_position = 0, m_shown = 0, m_gap = 1;
};

}  // namespace quorlin::ui
