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
    int Step() const { return m_step; }
    // Advances by one step, clamped at the maximum.
    void StepIt();

private:
    void ClampPosition();
    QProgressBar* m_bar;
    int m_step = 10;
};

}  // namespace quorlin::ui
